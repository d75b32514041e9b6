// Pictures of the prize scene as it is built, for people to look at (disabled; RAVOLT_PICTURE_DIR names
// the folder): each of its pages at four sizes, from 800x480 to 4K and 21:9.

#include <gtest/gtest.h>

#include "ScenePictures.h"
#include "core/GlobalInfo.h"
#include "race/prize/Congratulations.h"
#include "scenes/prize/PrizeScene.h"

namespace {

using Message = Congratulations::MESSAGE_TYPE;

void Shoot(const char* name, Message message, int width, int height) {
    GlobalInfo::Reset();
    GlobalInfo::PlayerPrefsLoaded = true;
    GlobalInfo::Equipments[0] = 12;
    Congratulations::message = message;
    Congratulations::level = Congratulations::LEVEL_TYPE::ADVANCED;
    Congratulations::lblButtonOptional = "RACE";
    ShootScene(fmt::format("prize_{}", name), width, height, 90, "FinalDeJogo", scenes::BuildPrize);
    GlobalInfo::PlayerPrefsLoaded = false;
    Congratulations::ClearStaticVars();
}

}  // namespace

TEST(PrizePictures, DISABLED_Pages) {
    const std::pair<const char*, Message> pages[] = {{"novice", Message::NOVICE},
                                                     {"advanced", Message::ADVANCED},
                                                     {"pro", Message::PRO},
                                                     {"extra", Message::EXTRA_TRACKS},
                                                     {"default", Message::DEFAULT}};
    for (auto [name, message] : pages) {
        for (auto [w, h] : {std::pair{800, 480}, {1280, 720}, {2560, 1080}, {3840, 2160}})
            Shoot(name, message, w, h);
    }
}
