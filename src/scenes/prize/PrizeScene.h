#pragma once
// The prize scene "FinalDeJogo": the car on the podium in a lit card at the left, the level just
// finished with its trophy and what it unlocks at the right, confetti over the backdrop, the crowd and
// the winner's tune, and two ways on: the garage, and where the player was going.

namespace scenes {

void BuildPrize();

}  // namespace scenes
