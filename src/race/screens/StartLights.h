#pragma once
// The start lights of the in-race screen as the player reads them: a row of lamps that come on red
// one by one with race control's countdown beeps, all turn green when the cars are sent off, and
// go away a moment later. It only reads race control; the start itself is race control's.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
namespace gui {
class Graphic;
}
}  // namespace engine
class Instanciador;

/// The start lights' face, on an object that stays active while the lights may show.
class StartLights : public engine::Behaviour {
public:
    /// What a lamp shows.
    enum class Lamp { Off, Red, Green };

    engine::Ref<Instanciador> raceControl;  ///< Whose countdown is shown; the scene's one when unset.
    engine::Ref<engine::Object> lights;     ///< The lights as a whole (`semaforo`); hidden once gone.
    std::vector<engine::Ref<engine::gui::Graphic>> lamps;  ///< Left to right; lit in this order.
    float greenSeconds = 9;  ///< Game seconds the green lights stay after the start (1.5 s at scale 6).
    engine::Color off = engine::Color::FromHex(0x3a3e49);    ///< An unlit lamp.
    engine::Color red = engine::Color::FromHex(0xff3b30);    ///< A lit lamp during the countdown.
    engine::Color green = engine::Color::FromHex(0x2fe06a);  ///< Every lamp once the cars are off.

    /// Lamp `index` of `count` while the countdown's next beep is due at `passby`, the first at `count`
    /// (each beep lights one more lamp), or once the cars are off (`started`).
    static Lamp LampAt(int index, int count, int passby, bool started);

    void OnFrame() override;

private:
    float greenFor_ = 0;  ///< Game seconds the lights have been green.
};
