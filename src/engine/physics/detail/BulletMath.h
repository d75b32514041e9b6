#pragma once
// Internal to the physics module: conversions between our vectors and Bullet's, for its .cpp files.

#include "engine/math/Math.h"

class btVector3;
class btQuaternion;
class btTransform;

namespace engine::detail {

struct Pose;

btVector3 ToBt(Vec3 v);
Vec3 FromBt(const btVector3& v);
btQuaternion ToBt(Quat q);
Quat FromBt(const btQuaternion& q);
btTransform ToBt(const Pose& pose);
Pose FromBt(const btTransform& t);

}  // namespace engine::detail
