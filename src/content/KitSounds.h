#pragma once
// The screen kit's sounds, synthesised at their first use (a few milliseconds of work, once).

#include "engine/audio/AudioClip.h"

namespace content {

/// A short, dry click for buttons: a bright tick over a soft low knock, 40 ms, peaking at half scale.
engine::AudioClipPtr ClickSound();

}  // namespace content
