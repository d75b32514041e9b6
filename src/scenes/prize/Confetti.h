#pragma once
// Confetti over a screen's backdrop: paper bits in the theme's bright colours that flutter down, sway
// and turn over, and start again at the top once they have fallen out of view. Screen fractions
// throughout, so a resize keeps the shower as it was.

#include <vector>

#include "engine/gui/Layout.h"
#include "engine/scene/Component.h"

namespace scenes {

class Confetti : public engine::Behaviour {
public:
    int pieces = 70;       ///< Bits of paper in the shower.
    float fallTime = 7;    ///< Real seconds a bit takes from the top of the screen to the bottom, at most.
    unsigned seed = 1905;  ///< The shower's own draw, so that every visit looks alike.

    void OnStart() override;
    void OnFrame() override;

private:
    struct Piece {
        engine::gui::Layout* layout = nullptr;
        float x = 0, y = 0;         ///< Fractions of the screen; y from the bottom.
        float speed = 0;            ///< Screen heights a real second.
        float sway = 0, phase = 0;  ///< Sideways swing, screen widths; where it is in its swing, radians.
        float turn = 0;             ///< Turns over this many radians a real second.
        float width = 0;            ///< Screen heights, face on.
    };
    std::vector<Piece> pieces_;
    unsigned draw_ = 0;  ///< The shower's random state.

    float Next();  ///< 0 to 1.
    void Place(Piece& piece) const;
};

}  // namespace scenes
