#pragma once
// A table of named tween arguments, the way screens written against tables describe a tween:
//   TweenArgs{{"position", Vec3(0, 2, 0)}, {"time", 0.5f}, {"easetype", "easeOutBack"},
//             {"oncomplete", "ShowButtons"}, {"oncompletetarget", menu}}
// Names are matched ignoring case. Names a tween does not know stay in the table for whoever reads it.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace engine {

/// One argument's value: a number, a flag, a vector, a text or a handle.
class TweenValue {
public:
    using Storage = std::variant<float, bool, Vec3, std::string, Ref<Behaviour>, Ref<Object>>;

    TweenValue(float v) : value_(v) {}
    TweenValue(double v) : value_(static_cast<float>(v)) {}
    TweenValue(int v) : value_(static_cast<float>(v)) {}
    TweenValue(bool v) : value_(v) {}
    TweenValue(Vec3 v) : value_(v) {}
    TweenValue(Vec2 v) : value_(Vec3(v, 0)) {}
    TweenValue(const char* v) : value_(std::string(v)) {}
    TweenValue(std::string v) : value_(std::move(v)) {}
    TweenValue(std::string_view v) : value_(std::string(v)) {}
    TweenValue(Behaviour& v) : value_(Ref<Behaviour>(v)) {}
    TweenValue(Ref<Behaviour> v) : value_(std::move(v)) {}
    TweenValue(Object& v) : value_(Ref<Object>(v)) {}

    const Storage& Value() const { return value_; }
    /// The value if it holds a T, else nullptr.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }

private:
    Storage value_;
};

class TweenArgs {
public:
    using Entry = std::pair<std::string, TweenValue>;

    TweenArgs() = default;
    TweenArgs(std::initializer_list<Entry> entries) : entries_(entries) {}

    /// Adds or replaces an argument.
    TweenArgs& Set(std::string_view name, TweenValue value);
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// The argument's value, or nullptr.
    const TweenValue* Find(std::string_view name) const;

    /// Typed reads; nothing when the argument is missing or of another type (ints count as floats).
    std::optional<float> Float(std::string_view name) const;
    std::optional<bool> Bool(std::string_view name) const;
    std::optional<Vec3> Vector(std::string_view name) const;
    std::optional<std::string> Text(std::string_view name) const;

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
