/*
 * Keeps a table from resource name to maker function and builds objects from it on request. A name
 * must be registered before Instantiate can find it.
 */
#include "core/config/Prefabs.h"

#include <map>

#include "engine/host/Log.h"
#include "engine/scene/Object.h"

namespace {

// Built on first use, so makers can be registered even during static initialization. The
// transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, Prefabs::Maker, std::less<>>& Makers() {
    static std::map<std::string, Prefabs::Maker, std::less<>> makers;
    return makers;
}

}  // namespace

void Prefabs::Register(std::string name, Maker maker) {
    Makers()[std::move(name)] = std::move(maker);
}

bool Prefabs::Has(std::string_view name) {
    return Makers().find(name) != Makers().end();
}

engine::Object* Prefabs::Instantiate(std::string_view name, engine::Object* parent) {
    const auto it = Makers().find(name);
    if (it == Makers().end()) {
        engine::Log::Error("no resource named \"{}\"", name);
        return nullptr;
    }
    engine::Object& made = it->second(parent);
    // Set after the maker has run, so it replaces any name the maker gave.
    made.SetName(std::string(name) + "(Clone)");
    return &made;
}
