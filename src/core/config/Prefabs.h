#pragma once
// Objects the rules load by name ("roda1" to "roda7", "Sombra", "Music1" ...). What they look like is
// content, above the rules: the scene table registers a maker for each name, and the rules ask for a
// fresh copy by name, as they would load a resource and copy it.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}

class Prefabs {
public:
    /// Makes the object under `parent` (a root when none).
    using Maker = std::function<engine::Object&(engine::Object* parent)>;

    /// Registers (or replaces) the maker of `name`.
    static void Register(std::string name, Maker maker);
    static bool Has(std::string_view name);
    /// A new copy under `parent`, named after the resource plus "(Clone)"; none, with an error logged,
    /// when nothing is registered under `name`.
    static engine::Object* Instantiate(std::string_view name, engine::Object* parent = nullptr);
};
