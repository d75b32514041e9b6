#pragma once
// Calls by name: one table for each class, mapping a method's name to the method.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

class CallTable {
public:
    using Entry = std::pair<std::string, std::function<void(Behaviour&)>>;

    CallTable() = default;
    CallTable(const CallTable* base, std::vector<Entry> entries)
        : base_(base), entries_(std::move(entries)) {}

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Calls the method now; false when this class has no method of that name.
    bool Invoke(Behaviour& target, std::string_view name) const {
        if (const auto* f = Find(name)) {
            (*f)(target);
            return true;
        }
        return false;
    }
    /// The names this table answers, the base class's included.
    std::vector<std::string> Names() const {
        std::vector<std::string> names = base_ ? base_->Names() : std::vector<std::string>{};
        for (const auto& [n, f] : entries_) names.push_back(n);
        return names;
    }

private:
    const std::function<void(Behaviour&)>* Find(std::string_view name) const {
        for (const auto& [n, f] : entries_) {
            if (n == name) return &f;
        }
        return base_ ? base_->Find(name) : nullptr;
    }

    const CallTable* base_ = nullptr;
    std::vector<Entry> entries_;
};

/// Builds the call table of class T once:
///   const CallTable& Calls() const override { return CallsOf<Menu>({{"Back", &Menu::Back}}); }
/// Pass a base class's table as the second argument to inherit its names.
template <class T>
const CallTable& CallsOf(std::initializer_list<std::pair<const char*, void (T::*)()>> methods,
                         const CallTable* base = nullptr) {
    static const CallTable table = [&] {
        std::vector<CallTable::Entry> entries;
        for (const auto& [name, method] : methods) {
            // Clang 14 cannot capture a structured binding, only a copy of it.
            entries.emplace_back(name, [m = method](Behaviour& b) { (static_cast<T&>(b).*m)(); });
        }
        return CallTable(base, std::move(entries));
    }();
    return table;
}

}  // namespace engine
