/*
 * Starts a three-second fade once count passes 4 and loads the next scene once it passes 5.
 */
#include "core/startup/AutoSaveInfo.h"

void AutoSaveInfo::OnFrame() {
    if (count > 4 && !isFading) FadeToBlack(3);
    if (count > 5) HandOver();
    ClockStep();
}
