/*
 * Keeps named arguments in a list in the order they were added and looks them up by a linear
 * search that ignores case. The typed reads all go through Find and give nothing when the name is
 * missing or its value has another type, so callers choose their own defaults.
 */
#include "engine/anim/TweenArgs.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

TweenArgs& TweenArgs::Set(std::string_view name, TweenValue value) {
    for (auto& [n, v] : entries_) {
        if (SameName(n, name)) {
            // Only the value changes; the entry keeps its place and the spelling it was first
            // given.
            v = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(std::string(name), std::move(value));
    return *this;
}

// The pointer leads into entries_, so adding an argument may invalidate it.
const TweenValue* TweenArgs::Find(std::string_view name) const {
    // The last of repeated names wins, as it would in a table built by assignment.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (SameName(it->first, name)) return &it->second;
    }
    return nullptr;
}

std::optional<float> TweenArgs::Float(std::string_view name) const {
    if (const TweenValue* v = Find(name)) {
        if (const float* f = v->As<float>()) return *f;
    }
    return std::nullopt;
}

std::optional<bool> TweenArgs::Bool(std::string_view name) const {
    if (const TweenValue* v = Find(name)) {
        if (const bool* b = v->As<bool>()) return *b;
        // Numbers serve as flags too: {"islocal", 1} is stored as the float 1 and reads as true.
        // Float does not do the reverse for a bool.
        if (const float* f = v->As<float>()) return *f != 0;
    }
    return std::nullopt;
}

std::optional<Vec3> TweenArgs::Vector(std::string_view name) const {
    if (const TweenValue* v = Find(name)) {
        if (const Vec3* p = v->As<Vec3>()) return *p;
    }
    return std::nullopt;
}

std::optional<std::string> TweenArgs::Text(std::string_view name) const {
    if (const TweenValue* v = Find(name)) {
        if (const std::string* s = v->As<std::string>()) return *s;
    }
    return std::nullopt;
}

}  // namespace engine
