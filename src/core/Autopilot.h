#pragma once
// Scripted play's hand on the player's throttle. The race registers one while it lives; the drive tool's
// `autopilot careful|flat-out` calls it once a frame, and it works the throttle through the input
// layer, as a player's thumb would.

#include <string>

class Autopilot {
public:
    virtual ~Autopilot() = default;
    /// Sets the throttle for this frame through the input layer; `mode` is "careful" or "flat-out".
    virtual void Drive(const std::string& mode) = 0;

    /// The registered autopilot, or nullptr.
    static Autopilot* Current() { return current; }
    /// Registers `autopilot`, replacing any other; nullptr clears.
    static void Register(Autopilot* autopilot) { current = autopilot; }
    /// Clears the registration when it is still `autopilot`'s.
    static void Unregister(Autopilot* autopilot) {
        if (current == autopilot) current = nullptr;
    }

private:
    static inline Autopilot* current = nullptr;
};
