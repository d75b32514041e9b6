/*
 * Owns the object tree and drives its components through start, per-frame hooks, queued calls and
 * destruction. A component holds a slot in components_, and bit sets indexed by slot (starting_,
 * live_, and takes_ for each skippable hook) let the loops jump to the slots worth visiting. Hooks
 * run through Guard and are followed by DrainCalls, so calls queued by a hook run before the next
 * component's turn. Queued destruction and scene changes wait for EndFrame, which also compacts
 * the slots.
 */
#include "engine/scene/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/host/Log.h"
#include "engine/host/Time.h"

namespace engine {

World& World::Current() {
    static World world;
    return world;
}

World::~World() {
    // Roots go first: a dying behaviour calls StopRoutines, which walks routines_, so that list
    // must still be intact.
    roots_.clear();
    routines_.clear();
}

// ---- Scenes -----------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

void World::UnregisterScene(std::string_view name) {
    if (auto it = scenes_.find(name); it != scenes_.end()) scenes_.erase(it);
}

bool World::HasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes_) names.push_back(name);
    return names;
}

void World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("unknown scene \"{}\"", name);
        return;
    }
    // Only noted here; EndFrame makes the change. A second request in the same frame replaces the
    // first.
    pendingScene_ = name;
}

void World::LoadPendingScene() {
    // The name is taken out first, so a LoadScene made by a hook during this change stays pending
    // for the next EndFrame instead of being wiped.
    const std::string name = std::exchange(pendingScene_, {});
    // The old scene dies before the new one wakes.
    for (size_t i = roots_.size(); i-- > 0;) {
        // Hooks may destroy other roots too, so the index is checked again before each use. Roots
        // marked kept_ survive the change.
        if (i < roots_.size() && !roots_[i]->kept_) DestroyImmediately(*roots_[i]);
    }
    ++sceneGeneration_;
    sceneName_ = name;
    TimeState::Current().sceneStart = TimeState::Current().gameTime;
    auto it = scenes_.find(name);
    Guarded("building scene " + name, it->second);
}

// ---- Registry ---------------------------------------------------------------------------------

void World::AddRoot(std::unique_ptr<Object> object) {
    roots_.push_back(std::move(object));
}

std::unique_ptr<Object> World::TakeRoot(Object& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    // Ownership moves out before the erase, so erasing drops an empty pointer and the caller
    // decides when the object dies.
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

namespace {
// Sets or clears one slot's bit: slot 70 is bit 6 of word 1. Setting grows the vector as needed;
// clearing beyond its end does nothing, as absent words count as zero.
void SetBit(std::vector<uint64_t>& bits, size_t slot, bool on) {
    const size_t word = slot / 64;
    const uint64_t bit = uint64_t{1} << (slot % 64);
    if (word >= bits.size()) {
        if (!on) return;
        bits.resize(word + 1, 0);
    }
    bits[word] = on ? bits[word] | bit : bits[word] & ~bit;
}

/// The first set bit at or after `from` and before `end` of a bit set read a word at a time by `wordAt`
/// (`words` of them); `end` when none.
template <typename WordAt>
size_t NextSet(WordAt&& wordAt, size_t words, size_t from, size_t end) {
    for (size_t word = from / 64; word < words && word * 64 < end; ++word) {
        uint64_t bits = wordAt(word);
        // Drops the bits before `from` in the first word only: from 70, word 1 loses bits 0 to 5,
        // and the search goes on at bit 6.
        if (word == from / 64) bits &= ~uint64_t{0} << (from % 64);
        if (bits) return std::min(end, word * 64 + static_cast<size_t>(std::countr_zero(bits)));
    }
    return end;
}
}  // namespace

// Appends the component, so slot order is registration order and the loops visit in that order.
// Setting registered_ makes a running RunPendingStarts do another pass.
void World::Register(Component& c) {
    c.slot_ = static_cast<uint32_t>(components_.size());
    components_.push_back(&c);
    if (c.hooked_ && c.started_) MarkLive(c.slot_, true);
    for (size_t h = 0; h < takes_.size(); ++h) SetBit(takes_[h], c.slot_, !(c.skipped_ & HookBit(h)));
    registered_ = true;
}

// The order of this table defines the index h into takes_; HookIndex is its inverse and gives 3,
// the GUI entry, for a bit it does not find.
uint8_t World::HookBit(size_t h) {
    constexpr uint8_t bits[] = {Component::kSkipFrame, Component::kSkipPhysicsStep, Component::kSkipLateFrame,
                                Component::kSkipGui};
    return bits[h];
}

size_t World::HookIndex(uint8_t skipBit) {
    for (size_t h = 0; h < 4; ++h) {
        if (HookBit(h) == skipBit) return h;
    }
    return 3;
}

size_t World::NextVisit(size_t h, size_t from, size_t end) const {
    const std::vector<uint64_t>& takes = takes_[h];
    // The two sets grow separately, so only words that both have are read; a slot missing from
    // either cannot be due a visit.
    return NextSet([&](size_t word) { return takes[word] & live_[word]; },
                   std::min(takes.size(), live_.size()), from, end);
}

// A first enabling puts the slot among those waiting for OnStart; a later one only makes it live
// again. A component that does not hold its slot is ignored.
void World::NoteHooked(Component& c) {
    if (c.slot_ >= components_.size() || components_[c.slot_] != &c) return;
    if (c.started_) {
        MarkLive(c.slot_, true);
    } else {
        MarkStarting(c.slot_, true);
    }
}

// A live bit is a hint that may be stale: disabling or unregistering does not clear it here. The
// dispatch loops check the component itself and clear the bit when they find it out of date.
void World::MarkLive(size_t slot, bool live) {
    SetBit(live_, slot, live);
}

void World::MarkStarting(size_t slot, bool waiting) {
    SetBit(starting_, slot, waiting);
}

size_t World::NextStarting(size_t from) const {
    return NextSet([&](size_t word) { return starting_[word]; }, starting_.size(), from, SIZE_MAX);
}

// Closes the gaps, keeping the order. Since slots change, the bit sets are rebuilt from the
// components' own flags, and no loop may go on using slot numbers it took earlier.
void World::CompactComponents() {
    std::erase(components_, nullptr);
    removedComponents_ = 0;
    starting_.clear();
    live_.clear();
    for (auto& takes : takes_) takes.clear();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        c.slot_ = static_cast<uint32_t>(i);
        if (c.hooked_ && !c.started_) MarkStarting(i, true);
        if (c.hooked_ && c.started_) MarkLive(i, true);
        for (size_t h = 0; h < takes_.size(); ++h) SetBit(takes_[h], i, !(c.skipped_ & HookBit(h)));
    }
}

void World::Unregister(Component& c) {
    if (c.slot_ < components_.size() && components_[c.slot_] == &c) {
        // The slot is emptied, not erased, so the indices of a loop in progress and the other
        // components' slots stay valid.
        components_[c.slot_] = nullptr;
        MarkStarting(c.slot_, false);
        ++removedComponents_;
    }
}

// ---- Dispatch ---------------------------------------------------------------------------------

namespace {
/// The class of a component as its source names it, for the log.
std::string ClassName(const Component& c) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter; if it fails, the
    // raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : typeid(c).name();
}
}  // namespace

// Logs what the hook throws and returns normally, so one failing component does not keep the
// others from their turn. MissingReference lands in the first handler.
void World::Guard(const char* what, Component& c, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{} of {} on \"{}\": {}", what, ClassName(c), c.owner_ ? c.owner_->Name() : "?", e.what());
    } catch (...) {
        Log::Error("{} on \"{}\": unknown exception", what, c.owner_ ? c.owner_->Name() : "?");
    }
}

void World::RunPendingStarts() {
    // Each pass visits, in creation order, the components that were enabled and not started when it
    // reached them. A start may add components that must start in this pass too: another pass follows.
    for (int pass = 0; pass < 1000; ++pass) {
        registered_ = false;
        const size_t limit = components_.size();  // what a start adds waits for the next pass
        for (size_t i = NextStarting(0); i < limit; i = NextStarting(i + 1)) {
            Component* c = components_[i];
            if (!c || c->started_ || !c->hooked_) {
                MarkStarting(i, false);  // an enabling puts it back
                continue;
            }
            if (c->dying_) continue;
            // All three marks are set before the hook runs, so an OnStart that throws is not tried
            // again and the component still receives its later hooks.
            MarkStarting(i, false);
            c->started_ = true;
            MarkLive(i, true);
            Guard("OnStart", *c, [c] { c->OnStart(); });
            DrainCalls();
        }
        // Only a new registration brings another pass. A component registered earlier but enabled
        // behind the loop's position waits for the next pass or call.
        if (!registered_) return;
    }
}

uint8_t World::SkipBit(void (Component::*hook)()) {
    if (hook == &Component::OnFrame) return Component::kSkipFrame;
    if (hook == &Component::OnPhysicsStep) return Component::kSkipPhysicsStep;
    if (hook == &Component::OnLateFrame) return Component::kSkipLateFrame;
    return 0;
}

void World::Dispatch(const char* what, void (Component::*hook)()) {
    const uint8_t skip = SkipBit(hook);
    // Hooks without a skip bit have no set in takes_, so the whole component list is scanned.
    if (skip == 0) {
        const size_t n = components_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components_[i];
            if (!c || !c->hooked_ || !c->started_ || c->dying_) continue;
            // By reference, the call fits inside the std::function: a dispatch takes no memory.
            Guard(what, *c, [&] { (c->*hook)(); });
            DrainCalls();
        }
        return;
    }
    const size_t h = HookIndex(skip);
    // What a hook adds waits for the next dispatch.
    const size_t end = components_.size();
    for (size_t i = NextVisit(h, 0, end); i < end; i = NextVisit(h, i + 1, end)) {
        Component* c = i < components_.size() ? components_[i] : nullptr;
        if (!c || !c->hooked_ || !c->started_) {
            // Clears the stale bit; NoteHooked sets it again on the next enabling.
            MarkLive(i, false);
            continue;
        }
        if (c->dying_ || (c->skipped_ & skip)) continue;
        Guard(what, *c, [&] { (c->*hook)(); });
        // The flag is read again because it can be set during the call; the slot then drops out of
        // this hook's set and later dispatches jump over it.
        if (c->skipped_ & skip) SetBit(takes_[h], i, false);
        DrainCalls();
    }
}

void World::DispatchGui(ImmediateGui& gui) {
    const size_t h = HookIndex(Component::kSkipGui);
    const size_t end = components_.size();
    for (size_t i = NextVisit(h, 0, end); i < end; i = NextVisit(h, i + 1, end)) {
        Component* c = i < components_.size() ? components_[i] : nullptr;
        if (!c || !c->hooked_ || !c->started_) {
            MarkLive(i, false);
            continue;
        }
        if (c->dying_ || (c->skipped_ & Component::kSkipGui)) continue;
        Guard("OnGui", *c, [c, &gui] { c->OnGui(gui); });
        if (c->skipped_ & Component::kSkipGui) SetBit(takes_[h], i, false);
        DrainCalls();
    }
}

// Unlike the other dispatches, this one does not ask for started_, so an enabled component can get
// OnPause before its OnStart.
void World::DispatchPause(bool paused) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->hooked_ || c->dying_) continue;
        Guard("OnPause", *c, [c, paused] { c->OnPause(paused); });
        DrainCalls();
    }
}

void World::QueueCall(Ref<Behaviour> target, std::string method) {
    calls_.push_back({std::move(target), std::move(method)});
}

void World::DrainCalls() {
    // A drain inside a drain, as when a called method starts a routine, returns at once; what it
    // would have run is left to the outer loop's next round.
    if (drainingCalls_) return;
    drainingCalls_ = true;
    // A call may ask for more calls; they run in this drain, up to a bound against endless ping-pong.
    for (int round = 0; !calls_.empty() && round < 1000; ++round) {
        // The batch is swapped out so that the methods can queue calls while it is walked.
        // Whatever remains after 1000 rounds stays queued for a later drain.
        std::vector<PendingCall> batch;
        batch.swap(calls_);
        for (auto& call : batch) {
            Behaviour* target = call.target.Get();
            if (!target || target->dying_) continue;
            Guard(call.method.c_str(), *target, [&] { target->Calls().Invoke(*target, call.method); });
        }
    }
    drainingCalls_ = false;
}

// ---- Destruction ------------------------------------------------------------------------------

void World::QueueDestroy(Object& o) {
    // Held as a weak handle, so an object queued twice, or destroyed before EndFrame, is passed
    // over there.
    destroyObjects_.emplace_back(o);
}
void World::QueueDestroy(Component& c) {
    destroyComponents_.emplace_back(c);
}

// Children come before their parent, and within one object the OnDisable hooks all run before the
// first OnDestroy. Clearing hooked_ before the hook keeps a repeated pass from calling OnDisable
// twice.
void World::RunDestroyHooks(Object& o) {
    for (auto& child : o.children_) RunDestroyHooks(*child);
    for (auto& c : o.components_) {
        if (c->hooked_) {
            c->hooked_ = false;
            Guard("OnDisable", *c, [&c] { c->OnDisable(); });
        }
    }
    for (auto& c : o.components_) {
        c->dying_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->StopAllRoutines();
        if (c->created_) Guard("OnDestroy", *c, [&c] { c->OnDestroy(); });
    }
}

void World::DestroyImmediately(Object& o) {
    Ref<Object> alive(o);
    o.dying_ = true;
    RunDestroyHooks(o);
    if (!alive) return;  // a hook destroyed it already
    if (Object* parent = o.parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &o; });
        if (it != siblings.end()) {
            // The object is destroyed when `owned` leaves this block, after the erase, so its
            // destructors run with the sibling list already in order.
            auto owned = std::move(*it);
            siblings.erase(it);
        }
    } else {
        auto owned = TakeRoot(o);
    }
}

// Disables, stops routines, calls OnDestroy, then frees the component; the reference is dead once
// this returns.
void World::DestroyImmediately(Component& c) {
    c.dying_ = true;
    if (c.hooked_) {
        c.hooked_ = false;
        Guard("OnDisable", c, [&c] { c.OnDisable(); });
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->StopAllRoutines();
    if (c.created_) Guard("OnDestroy", c, [&c] { c.OnDestroy(); });
    Object& owner = *c.owner_;
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](auto& p) { return p.get() == &c; });
    if (it != owner.components_.end()) {
        auto owned = std::move(*it);
        owner.components_.erase(it);
    }
}

void World::EndFrame() {
    // Hooks may queue further destruction, so this repeats until both lists stay empty. Components
    // go before objects, and a handle whose target already went with something else gives null.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto objects = std::move(destroyObjects_);
        auto components = std::move(destroyComponents_);
        destroyObjects_.clear();
        destroyComponents_.clear();
        for (auto& c : components) {
            if (Component* p = c.Get()) DestroyImmediately(*p);
        }
        for (auto& o : objects) {
            if (Object* p = o.Get()) DestroyImmediately(*p);
        }
    }
    if (!pendingScene_.empty()) LoadPendingScene();
    // Compacts only when more than 64 slots are empty and they make up over half the list: 65 of
    // 129 qualifies, 65 of 130 does not. It comes last, after destruction and scene loading have
    // changed the list.
    if (removedComponents_ > 64 && removedComponents_ * 2 > components_.size()) CompactComponents();
}

// Destroys kept roots too. The lists are emptied after the hooks have run, so calls, destructions
// or a scene request they queued are dropped; registered scenes remain.
void World::Clear() {
    for (size_t i = roots_.size(); i-- > 0;) {
        if (i < roots_.size()) DestroyImmediately(*roots_[i]);
    }
    roots_.clear();
    routines_.clear();
    calls_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    CompactComponents();
    pendingScene_.clear();
    sceneName_.clear();
}

}  // namespace engine
