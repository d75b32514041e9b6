#pragma once
// Scene objects: a tree of named objects with ordered children, a transform, a layer, a tag and
// components. Objects are made and destroyed through these functions; handles to them are Ref<Object>.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object final : public Tracked {
public:
    /// Makes an object under `parent` (a root of the current scene when none).
    static Object& Create(std::string_view name, Object* parent = nullptr);
    /// Deep copy of `original` and its children, named after it plus "(Clone)"; handles inside the
    /// copy that pointed into the original point into the copy.
    static Object& Clone(const Object& original, Object* parent = nullptr);
    /// Destroys at the end of the frame, children first and components with them.
    static void Destroy(Object& object);
    /// Destroys at once.
    static void DestroyNow(Object& object);
    /// The first active object with this name; "/A/B" is a path from a root.
    static Object* Find(std::string_view nameOrPath);

    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    /// Sets the layer of this object and everything under it.
    void SetLayerRecursively(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }

    // Activity
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    /// Keeps this root object alive through scene changes.
    void KeepAcrossScenes();
    bool KeptAcrossScenes() const { return kept_; }
    bool Dying() const { return dying_; }

    // Hierarchy
    Object* Parent() const { return parent_; }
    /// Moves under a new parent (a root when nullptr); keeps the world pose unless told otherwise.
    void SetParent(Object* parent, bool keepWorldPose = true);
    size_t ChildCount() const { return children_.size(); }
    Object& Child(size_t index) const { return *children_.at(index); }
    /// A child by name, or a path of names joined by "/".
    Object* FindChild(std::string_view nameOrPath) const;
    /// Position among the parent's children.
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    /// "/Root/Child" style path.
    std::string Path() const;

    // Transform, local to the parent
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 LocalEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // Transform in the world
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    Quat Rotation() const;
    void SetRotation(Quat q);
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    /// Scale as seen in the world (exact for unrotated scaled parents).
    Vec3 LossyScale() const;
    void SetPositionAndRotation(Vec3 p, Quat q);
    const Mat4& WorldMatrix() const;
    Mat4 WorldToLocalMatrix() const { return glm::inverse(WorldMatrix()); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocalMatrix() * Vec4(world, 1)); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns +z towards a world point.
    void LookAt(Vec3 worldPoint, Vec3 up = kUp);
    /// Bumps whenever this object's world pose changes; renderers and bodies watch it.
    uint64_t PoseVersion() const;
    /// Bumps whenever any object's world pose changes: one look tells that nothing moved.
    static uint64_t PoseEpoch();

    // Components
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        if constexpr (std::is_copy_constructible_v<T>) {
            c->cloner_ = [](const Component& from) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(from));
            };
        }
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentCast<T>(c.get()); t && !c->dying_) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = ComponentCast<T>(c.get()); t && !c->dying_) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    /// Removes a component at the end of the frame; the object stays.
    static void Destroy(Component& component);

    /// Calls `method` by name on every behaviour of this object, after the current handler.
    void SendMessage(std::string_view method);
    /// As SendMessage, on this object and every active object under it.
    void BroadcastMessage(std::string_view method);

private:
    friend class World;
    friend class Component;
    explicit Object(std::string_view name) : name_(name) {}

    void Attach(std::unique_ptr<Component> component);
    static std::unique_ptr<Object> CopyTree(const Object& original, void* cloneSession);
    void MarkPoseDirty();
    void PropagateActivity(bool nowActive);
    void StopRoutinesInTree();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool kept_ = false;
    bool dying_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool worldDirty_ = true;
    uint64_t poseVersion_ = 0;
};

}  // namespace engine
