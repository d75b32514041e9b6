// Pictures of the prize scene as it is built, for people to look at (disabled; RAVOLT_PICTURE_DIR names
// the folder): each of its pages at four sizes, from 800x480 to 4K and 21:9.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/gui/GuiSystem.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "race/prize/Congratulations.h"
#include "scenes/prize/PrizeScene.h"

namespace {

using Message = Congratulations::MESSAGE_TYPE;

std::string PictureDir() {
    const char* dir = std::getenv("RAVOLT_PICTURE_DIR");
    return dir ? dir : "/tmp";
}

void Shoot(const char* name, Message message, int width, int height) {
    // The scene writes the store: into a folder of the shot's own.
    const TempDir store("prize-pictures");
    auto ownedClock = std::make_unique<engine::ManualClock>();
    engine::ManualClock& clock = *ownedClock;
    engine::Engine engine{std::move(ownedClock)};
    auto context = engine::GraphicsContext::CreateHeadless(width, height);
    ASSERT_TRUE(context);
    engine::RenderSystem renderer(*context);
    engine::gui::GuiSystem gui;
    engine.AddSystem(gui);
    engine::Camera::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((store / "database.json").string()));
    GlobalInfo::Reset();
    GlobalInfo::PlayerPrefsLoaded = true;
    GlobalInfo::Equipments[0] = 12;
    Congratulations::message = message;
    Congratulations::level = Congratulations::LEVEL_TYPE::ADVANCED;
    Congratulations::lblButtonOptional = "RACE";
    engine::World::Current().RegisterScene("FinalDeJogo", scenes::BuildPrize);
    engine::World::Current().LoadScene("FinalDeJogo");
    for (int i = 0; i < 90; ++i) {
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    }
    renderer.Draw();
    ASSERT_TRUE(
        renderer.Capture().SavePng(fmt::format("{}/prize_{}_{}x{}.png", PictureDir(), name, width, height)));
    engine.Shutdown();
    engine.RemoveSystem(gui);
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
