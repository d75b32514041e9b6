#pragma once
// A dynamic_cast from Component to one of its classes, remembered for each most-derived class. A
// failed dynamic_cast compares class names as strings at every level of the hierarchy; GUI layout and
// physics steps look components up thousands of times a frame. The place of a class inside a given
// most-derived class never changes, so each pair is asked once per thread.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

/// Where a class sits inside each most-derived class seen so far: a small open-addressed table.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;  ///< The class is not among its bases.

    /// The offset from the Component part to the wanted part, or false when `type` is not known yet.
    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        if (slots_.empty()) return false;
        for (size_t i = Hash(type);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (s.type == type) {
                offset = s.offset;
                return true;
            }
            if (!s.type) return false;
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    size_t Hash(const std::type_info* type) const {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull >> 32) &
               (slots_.size() - 1);
    }
    std::vector<Slot> slots_;  ///< A power of two long, never more than half full.
    size_t used_ = 0;
};

}  // namespace detail

/// dynamic_cast<T*>(c), answered from a table after the first time for c's class.
template <class T>
T* ComponentCast(Component* c) {
    thread_local detail::CastTable table;
    const std::type_info* type = &typeid(*c);
    std::ptrdiff_t offset = 0;
    if (!table.Find(type, offset)) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::CastTable::kNotOne;
        table.Add(type, offset);
        return t;
    }
    return offset == detail::CastTable::kNotOne ? nullptr
                                                : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace engine
