/*
 * Switches components on and off and hands calls by name to the World. The flags created_ and
 * hooked_ make OnCreate run once and pair OnEnable with OnDisable. The cast table that
 * ComponentCast reads is filled here too.
 */
#include "engine/scene/Component.h"

#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

Component::Component(const Component& other)
    : Tracked(other), cloner_(other.cloner_), enabled_(other.enabled_) {}

Component::~Component() {
    EndLife();
    World::Current().Unregister(*this);
}

const CallTable& Component::Calls() const {
    static const CallTable none;
    return none;
}

bool Component::IsActiveAndEnabled() const {
    return hooked_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || dying_) return;
    if (enabled && owner_->ActiveInHierarchy()) {
        // OnCreate may destroy or disable this component, so both are tested again before
        // OnEnable.
        Ref<Component> alive(this);
        if (!created_) {
            created_ = true;
            World::Current().Guard("OnCreate", *this, [this] { OnCreate(); });
        }
        if (alive && enabled_ && !hooked_) {
            // Set before the hook, so that SetEnabled(false) called inside OnEnable still runs
            // OnDisable.
            hooked_ = true;
            World::Current().NoteHooked(*this);
            World::Current().Guard("OnEnable", *this, [this] { OnEnable(); });
        }
    } else if (!enabled && hooked_) {
        hooked_ = false;
        World::Current().Guard("OnDisable", *this, [this] { OnDisable(); });
    }
}

void CallByName(Ref<Behaviour> target, std::string_view method) {
    World::Current().QueueCall(std::move(target), std::string(method));
}

void Behaviour::Invoke(std::string_view method) {
    CallByName(Ref<Behaviour>(this), method);
}

}  // namespace engine

namespace engine::detail {

void CastTable::Add(const std::type_info* type, std::ptrdiff_t offset) {
    // Staying at most half full leaves an empty slot for every probe to stop at: of 16 slots the
    // eighth entry still fits, the ninth doubles them to 32.
    if ((used_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& s : old) {
            if (s.type) Add(s.type, s.offset);
        }
    }
    size_t i = Hash(type);
    while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = {type, offset};
    ++used_;
}

}  // namespace engine::detail
