/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, component by
 * component; the one trap is the quaternion order, since Bullet's constructor takes w last and the
 * engine's takes it first.
 */
#include "engine/physics/detail/BulletMath.h"

#include <LinearMath/btTransform.h>

#include "engine/physics/detail/Records.h"

namespace engine::detail {

btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Quat FromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
btTransform ToBt(const Pose& pose) {
    return btTransform(ToBt(pose.rotation), ToBt(pose.position));
}
Pose FromBt(const btTransform& t) {
    return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}

}  // namespace engine::detail
