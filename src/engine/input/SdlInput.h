#pragma once
// Turns SDL's events into input events. The host's event loop hands every event here; SDL must have
// been started with its game-controller part for gamepads to appear.

namespace engine {

/// Feeds one SDL_Event (passed untyped, so that this header needs no SDL) to Input: mouse, wheel,
/// touch fingers (scaled to pixels), keys, typed text and game controllers, which are opened as they
/// appear. `screenHeightPixels` is the drawable's height, for flipping y so that the origin is bottom
/// left. Losing the focus, or going to the background, releases everything. Other events are ignored.
void FeedSdlEvent(const void* sdlEvent, float screenHeightPixels);

/// Closes the game controllers opened so far; before SDL_Quit.
void CloseSdlControllers();

}  // namespace engine
