#include "scenes/prize/Confetti.h"

#include <cmath>

#include "content/Theme.h"
#include "engine/gui/Sprite.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"

namespace scenes {
namespace {

constexpr engine::Color kPaper[] = {
    theme::kAccent, theme::kSelected, theme::kDone, theme::kDanger, engine::Color::FromHex(0xffd23f),
    theme::kText};
constexpr float kHeight = 0.012f;  ///< Of a bit, screen heights; its width is drawn per bit.

}  // namespace

float Confetti::Next() {
    // A small linear congruential draw: the shower needs variety, not quality.
    draw_ = draw_ * 1664525u + 1013904223u;
    return static_cast<float>(draw_ >> 8) / static_cast<float>(1u << 24);
}

void Confetti::OnStart() {
    draw_ = seed;
    for (int i = 0; i < pieces; ++i) {
        engine::Object& o = engine::Object::Create("Bit", &Object());
        Piece piece;
        piece.layout = &o.AddComponent<engine::gui::Layout>();
        piece.layout->anchorMin = piece.layout->anchorMax = {0, 0};
        auto& paper = o.AddComponent<engine::gui::Sprite>();
        paper.color = kPaper[i % std::size(kPaper)];
        paper.blocksPointer = false;
        piece.x = Next();
        piece.y = Next() * 1.2f;  // the first bits are already on their way down
        piece.speed = (0.6f + 0.4f * Next()) / fallTime;
        piece.sway = 0.01f + 0.02f * Next();
        piece.phase = Next() * 6.2832f;
        piece.turn = 2 + 4 * Next();
        piece.width = kHeight * (1.4f + 1.2f * Next());
        Place(piece);
        pieces_.push_back(piece);
    }
}

void Confetti::OnFrame() {
    const float dt = engine::Time::UnscaledDelta();
    for (Piece& piece : pieces_) {
        piece.y -= piece.speed * dt;
        piece.phase += piece.turn * dt;
        if (piece.y < -0.05f) {
            piece.y = 1.05f;
            piece.x = Next();
        }
        Place(piece);
    }
}

void Confetti::Place(Piece& piece) const {
    const float x = piece.x + piece.sway * std::sin(piece.phase * 0.5f);
    piece.layout->anchorMin = piece.layout->anchorMax = {x, piece.y};
    // Turning over, the bit shows its edge and then its face again.
    const float face = 0.15f + 0.85f * std::abs(std::cos(piece.phase));
    piece.layout->size = {engine::gui::Vh(piece.width * face * 100), engine::gui::Vh(kHeight * 100)};
}

}  // namespace scenes
