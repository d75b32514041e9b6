/*
 * Keeps the scene tree: each parent owns its children and components, and the World owns the
 * roots. Whatever changes activity, by flag, by parent or by cloning, ends in the component hooks,
 * and the flags created_ and hooked_ keep these from running twice. Hooks are free to change the
 * tree, so state is tested again after them. Poses are stored local to the parent; a change marks
 * the whole subtree dirty, and world matrices are rebuilt when next asked for.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <unordered_map>

#include "engine/host/Log.h"
#include "engine/scene/World.h"

namespace engine {

// ---- Cloning ----------------------------------------------------------------------------------

namespace {
// Lives on the stack of one Clone call: `copies` leads from each original to its copy, `refs`
// lists the handles copied meanwhile that may need to point elsewhere.
struct CloneSession {
    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<detail::RefBase*> refs;
};
thread_local CloneSession* cloneSession = nullptr;
}  // namespace

namespace detail {
// Copying a component copies its handles through here, which is how Clone learns of them without
// knowing the component's fields.
RefBase::RefBase(const RefBase&) {
    if (cloneSession) cloneSession->refs.push_back(this);
}
// A temporary handle made while copying must leave the list, or Remap would run on a dead object.
// The search starts at the back, where the newest handles are.
RefBase::~RefBase() {
    if (cloneSession) {
        auto& refs = cloneSession->refs;
        if (auto it = std::find(refs.rbegin(), refs.rend(), this); it != refs.rend()) {
            // A reverse iterator's base() is one place further on, hence the next: for the last of
            // 5 entries this erases index 4.
            refs.erase(std::next(it).base());
        }
    }
}
// Null means that the target lies outside the copied tree or was skipped as dying.
Tracked* FindClone(const void* cloneMap, const Tracked* original) {
    const auto& copies = static_cast<const CloneSession*>(cloneMap)->copies;
    auto it = copies.find(original);
    return it == copies.end() ? nullptr : it->second;
}
}  // namespace detail

// ---- Creation and destruction -----------------------------------------------------------------

Object& Object::Create(std::string_view name, Object* parent) {
    std::unique_ptr<Object> object(new Object(name));
    Object& ref = *object;
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        World::Current().AddRoot(std::move(object));
    }
    return ref;
}

Object& Object::Clone(const Object& original, Object* parent) {
    CloneSession session;
    // The outer session is put aside because a copy constructor may itself clone something; each
    // clone then collects its own handles.
    CloneSession* outer = std::exchange(cloneSession, &session);
    std::unique_ptr<Object> copy;
    try {
        copy = CopyTree(original, &session);
    } catch (...) {
        // Without this the thread would keep a pointer to a session whose stack frame is gone.
        cloneSession = outer;
        throw;
    }
    // Has to wait for the whole tree: a handle in the first child may point to the last one, which
    // has no copy until then.
    for (detail::RefBase* ref : session.refs) ref->Remap(&session);
    // Ends the session before any hook runs, so handles copied inside OnCreate are not recorded.
    cloneSession = outer;

    copy->name_ = original.name_ + "(Clone)";
    Object& result = *copy;
    if (parent) {
        // Under a parent the copy keeps the original's local pose.
        copy->parent_ = parent;
        parent->children_.push_back(std::move(copy));
        result.MarkPoseDirty();
    } else {
        // As a root it starts where the original stands in the world.
        World::Current().AddRoot(std::move(copy));
        result.SetPositionAndRotation(original.Position(), original.Rotation());
        result.SetLocalScale(original.LossyScale());
    }
    // Wake the copy's components now that every handle points into it.
    std::vector<Object*> stack{&result};
    std::vector<Component*> woken;
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) {
            World::Current().Register(*c);
            woken.push_back(c.get());
        }
        // Pushed in reverse so that the first child is popped first; components are registered and
        // woken parent before child, siblings in order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    Ref<Object> alive(result);
    for (Component* c : woken) {
        if (!alive) break;
        if (c->owner_->ActiveInHierarchy() && !c->created_) {
            c->created_ = true;
            World::Current().Guard("OnCreate", *c, [c] { c->OnCreate(); });
        }
    }
    // A second pass, so that an OnEnable called here finds the copy's other active components
    // already created.
    for (Component* c : woken) {
        if (!alive) break;
        if (c->owner_->ActiveInHierarchy() && c->enabled_ && !c->hooked_ && !c->dying_) {
            c->hooked_ = true;
            World::Current().NoteHooked(*c);
            World::Current().Guard("OnEnable", *c, [c] { c->OnEnable(); });
        }
    }
    return result;
}

std::unique_ptr<Object> Object::CopyTree(const Object& original, void* sessionPtr) {
    auto& session = *static_cast<CloneSession*>(sessionPtr);
    std::unique_ptr<Object> copy(new Object(original.name_));
    // Recorded for the handles that point to the object itself; components are recorded one by one
    // below.
    session.copies[&original] = copy.get();
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->active_ = original.active_;
    copy->localPosition_ = original.localPosition_;
    copy->localRotation_ = original.localRotation_;
    copy->localScale_ = original.localScale_;
    for (const auto& c : original.components_) {
        if (c->dying_) continue;
        // AddComponent sets a cloner only for copy-constructible classes, so one component of
        // another kind makes the whole clone fail.
        if (!c->cloner_) throw std::runtime_error("a component of " + original.name_ + " cannot be copied");
        std::unique_ptr<Component> cc = c->cloner_(*c);
        // Set again because a class's own copy constructor may not pass its source on to
        // Component, and the copy could then not be cloned in turn.
        cc->cloner_ = c->cloner_;
        // Set directly rather than through Attach, which would run hooks before the handles are
        // remapped.
        cc->owner_ = copy.get();
        session.copies[c.get()] = cc.get();
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : original.children_) {
        if (child->dying_) continue;
        std::unique_ptr<Object> cc = CopyTree(*child, sessionPtr);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

void Object::Destroy(Object& object) {
    if (object.dying_) return;
    // The flag hides the object from searches at once, and keeps a second call from queueing it
    // again.
    object.dying_ = true;
    World::Current().QueueDestroy(object);
}

void Object::DestroyNow(Object& object) {
    World::Current().DestroyImmediately(object);
}

void Object::Destroy(Component& component) {
    if (component.dying_) return;
    component.dying_ = true;
    World::Current().QueueDestroy(component);
}

Object::~Object() {
    EndLife();
    // Children go first, while this object's components still exist; left to the members' own
    // destruction the components would go before them.
    children_.clear();
    components_.clear();
}

// A path also finds inactive objects, while a plain name skips them. "/A/B/C" looks for a root "A"
// and asks it for "B/C".
Object* Object::Find(std::string_view nameOrPath) {
    const auto& roots = World::Current().Roots();
    if (!nameOrPath.empty() && nameOrPath.front() == '/') {
        std::string_view rest = nameOrPath.substr(1);
        const size_t slash = rest.find('/');
        const std::string_view rootName = rest.substr(0, slash);
        for (const auto& root : roots) {
            if (root->name_ != rootName || root->dying_) continue;
            if (slash == std::string_view::npos) return root.get();
            // Roots may share a name, so a failed path goes on to the next root called the same.
            if (Object* found = root->FindChild(rest.substr(slash + 1))) return found;
        }
        return nullptr;
    }
    std::vector<Object*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        // Skipping before the children are pushed leaves out the whole subtree, so an active child
        // of an inactive object is not found.
        if (!o->active_ || o->dying_) continue;
        if (o->name_ == nameOrPath) return o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// ---- Activity ---------------------------------------------------------------------------------

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    // Hooks follow the activity in the hierarchy, not the flag: under an inactive parent the flag
    // changes and nothing else happens.
    const bool was = ActiveInHierarchy();
    active_ = active;
    const bool now = ActiveInHierarchy();
    if (was != now) PropagateActivity(now);
}

// Runs the hooks of this object, then of its children. Both loops go by index and read the size
// anew because a hook may add to the lists, and `self` ends them when a hook destroys this object.
void Object::PropagateActivity(bool nowActive) {
    Ref<Object> self(this);
    if (!nowActive) StopRoutinesInTree();
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component* c = components_[i].get();
        if (c->dying_) continue;
        if (nowActive) {
            if (!c->created_) {
                c->created_ = true;
                World::Current().Guard("OnCreate", *c, [c] { c->OnCreate(); });
            }
            // OnCreate may have disabled the component or deactivated the object again, in which
            // case OnEnable has to wait.
            if (self && c->enabled_ && !c->hooked_ && ActiveInHierarchy()) {
                c->hooked_ = true;
                World::Current().NoteHooked(*c);
                World::Current().Guard("OnEnable", *c, [c] { c->OnEnable(); });
            }
        } else if (c->hooked_) {
            c->hooked_ = false;
            World::Current().Guard("OnDisable", *c, [c] { c->OnDisable(); });
        }
    }
    for (size_t i = 0; i < children_.size() && self; ++i) {
        Object& child = *children_[i];
        // A child that is switched off itself was inactive before and stays so; its subtree needs
        // no hooks.
        if (child.active_) child.PropagateActivity(nowActive);
    }
}

void Object::StopRoutinesInTree() {
    for (auto& c : components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->StopAllRoutines();
    }
    for (auto& child : children_) child->StopRoutinesInTree();
}

void Object::KeepAcrossScenes() {
    // Only roots are kept: a child is moved out first, and SetParent clears the flag when a kept
    // object goes under a parent.
    if (parent_) SetParent(nullptr);
    kept_ = true;
}

void Object::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

// ---- Hierarchy --------------------------------------------------------------------------------

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Walking up from the new parent also catches the object itself; a cycle would make every walk
    // to the root endless.
    for (Object* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("cannot put {} under itself", name_);
            return;
        }
    }
    // Read before the links change, since afterwards these would be computed through the new
    // parent.
    const Vec3 worldPos = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    const bool wasActive = ActiveInHierarchy();

    // Holds the object between its old list and its new one; erasing the owning pointer in place
    // would destroy it.
    std::unique_ptr<Object> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = World::Current().TakeRoot(*this);
    }
    parent_ = parent;
    if (parent) {
        kept_ = false;
        parent->children_.push_back(std::move(self));
    } else {
        World::Current().AddRoot(std::move(self));
    }
    if (keepWorldPose) {
        SetPositionAndRotation(worldPos, worldRot);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        // Divides by the parent's size and puts its sign back: world 6 under parent -2 gives -3,
        // and -2 * -3 is 6 again. The lower bound avoids dividing by zero; a zero axis gives 0.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3(1e-12f)) * glm::sign(parentScale));
    } else {
        MarkPoseDirty();
    }
    const bool nowActive = ActiveInHierarchy();
    // Comes last, so that hooks see the new parent and the final pose.
    if (wasActive != nowActive && active_) PropagateActivity(nowActive);
}

Object* Object::FindChild(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != first || child->dying_) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name: when the rest of the path fails under one, the next is tried.
        if (Object* found = child->FindChild(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

size_t Object::SiblingIndex() const {
    if (!parent_) {
        const auto roots = World::Current().Roots();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i].get() == this) return i;
        }
        return 0;
    }
    for (size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i].get() == this) return i;
    }
    return 0;
}

void Object::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const size_t from = SiblingIndex();
    // The index counts places after the object is taken out: in A B C D, moving A to 2 gives B C A
    // D. Too large an index means the last place.
    index = std::min(index, siblings.size() - 1);
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

std::string Object::Path() const {
    return (parent_ ? parent_->Path() : std::string()) + "/" + name_;
}

// ---- Transform --------------------------------------------------------------------------------

namespace {
uint64_t poseEpoch = 0;  // see Object::PoseEpoch
}  // namespace

uint64_t Object::PoseEpoch() {
    return poseEpoch;
}

void Object::MarkPoseDirty() {
    worldDirty_ = true;
    ++poseVersion_;
    ++poseEpoch;
    // Goes on below children that are already dirty, as their PoseVersion must rise with each
    // change. The cost grows with the subtree, so set position and rotation together where both
    // change.
    for (auto& child : children_) child->MarkPoseDirty();
}

uint64_t Object::PoseVersion() const {
    return poseVersion_;
}

void Object::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkPoseDirty();
}
void Object::SetLocalRotation(Quat q) {
    // Kept at unit length, or the matrix built from it would scale as well as rotate.
    localRotation_ = glm::normalize(q);
    MarkPoseDirty();
}
void Object::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkPoseDirty();
}

const Mat4& Object::WorldMatrix() const {
    if (worldDirty_) {
        // Applied from right to left: scale, rotate, then move. Unrotated, x = 1 with scale 2 and
        // position 3 lands at 5. Asking the parent first brings every dirty ancestor up to date.
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        world_ = parent_ ? parent_->WorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Object::Position() const {
    return Vec3(WorldMatrix()[3]);
}

void Object::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkPoseDirty();
}

Quat Object::Rotation() const {
    // Composed from the quaternions, because the world matrix has scale mixed into its axes.
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Object::SetRotation(Quat q) {
    // Undoes the parent's rotation, so that Rotation(), which multiplies it back on, returns q.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
    MarkPoseDirty();
}

void Object::SetPositionAndRotation(Vec3 p, Quat q) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
    MarkPoseDirty();
}

Vec3 Object::LossyScale() const {
    // Multiplies axis by axis and ignores rotation between the levels: parent (2,1,1) and child
    // (1,3,1) give (2,3,1) however the child is turned.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Object::LookAt(Vec3 worldPoint, Vec3 up) {
    SetRotation(LookRotation(worldPoint - Position(), up));
}

// ---- Components -------------------------------------------------------------------------------

void Object::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    World::Current().Register(c);
    // On an inactive object the component is only registered; PropagateActivity runs OnCreate at
    // the first activation.
    if (!ActiveInHierarchy()) return;
    Ref<Component> alive(c);
    // Set before the hook, so that an OnCreate which switches its object off and on does not run a
    // second time.
    c.created_ = true;
    World::Current().Guard("OnCreate", c, [&c] { c.OnCreate(); });
    if (alive && c.enabled_ && !c.hooked_ && !c.dying_ && ActiveInHierarchy()) {
        c.hooked_ = true;
        World::Current().NoteHooked(c);
        World::Current().Guard("OnEnable", c, [&c] { c.OnEnable(); });
    }
}

// The calls are only queued, so no method runs, and none can change components_, during the loop.
// Inactive objects are reached too, unlike in BroadcastMessage.
void Object::SendMessage(std::string_view method) {
    for (auto& c : components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !c->dying_)
            CallByName(Ref<Behaviour>(b), method);
    }
}

void Object::BroadcastMessage(std::string_view method) {
    if (!ActiveInHierarchy()) return;
    SendMessage(method);
    // Each child tests its own activity, so an inactive one is passed over with everything below
    // it.
    for (auto& child : children_) child->BroadcastMessage(method);
}

}  // namespace engine
