#pragma once
// Weak handles to objects and components. A handle to something destroyed tests as absent;
// using it through -> throws MissingReference, which the engine logs and which ends that call.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class Component;

/// The part of an object or component that handles watch. Copies get a life of their own.
class Tracked {
public:
    Tracked() : life_(std::make_shared<const Tracked*>(this)) {}
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    /// A token that expires when this dies.
    std::weak_ptr<const Tracked*> Life() const { return life_; }

protected:
    /// Ends the life that handles watch; called just before destruction.
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<const Tracked*> life_;
};

class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
/// While a template is copied, handles copied along are noted so they can be pointed into the copy.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase&);
    RefBase& operator=(const RefBase&) = default;
    virtual ~RefBase();
    /// Points this handle at the copy of its target, when its target was copied too.
    virtual void Remap(const void* cloneMap) = 0;
};
/// Looks up the copy of a tracked thing in a running clone; nullptr when it was not copied.
Tracked* FindClone(const void* cloneMap, const Tracked* original);
}  // namespace detail

template <class T>
class Ref final : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }
    Ref(T& target) { Set(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Set(other.Get());
    }

    /// The target, or nullptr when there is none or it was destroyed.
    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Required(); }
    T& operator*() const { return Required(); }
    T& Required() const {
        T* t = Get();
        if (!t) throw MissingReference("missing reference");
        return *t;
    }
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Remap(const void* cloneMap) override {
        if (T* t = Get()) {
            if (Tracked* copy = detail::FindClone(cloneMap, static_cast<const Tracked*>(t))) {
                Set(dynamic_cast<T*>(copy));
            }
        }
    }

private:
    void Set(T* target) {
        target_ = target;
        if (target) {
            life_ = static_cast<const Tracked*>(target)->Life();
        } else {
            life_.reset();
        }
    }

    T* target_ = nullptr;
    std::weak_ptr<const Tracked*> life_;
};

}  // namespace engine
