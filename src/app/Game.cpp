#include "app/Game.h"

#include <fstream>

#include "core/GlobalInfo.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/World.h"
#include "scenes/SceneTable.h"

namespace app {
namespace {

/// A seed from the system, for runs that name none.
uint32_t FreshSeed() {
    uint32_t seed = 0;
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    urandom.read(reinterpret_cast<char*>(&seed), sizeof seed);
    return seed;
}

}  // namespace

std::optional<std::string> PrepareGame(const Settings& settings) {
    scenes::RegisterScenes();
    if (!settings.scene.empty() && !engine::World::Current().HasScene(settings.scene)) {
        return "--scene: there is no scene named \"" + settings.scene + "\"";
    }
    std::string error;
    if (!engine::Device::UseDataFolder(settings.dataDir, error)) return "--data-dir: " + error;
    engine::Random::Seed(settings.seed ? *settings.seed : FreshSeed());
    engine::Input::SetPlatform(settings.platform);
    GlobalInfo::DOMAIN_SERVER = settings.server;
    return std::nullopt;
}

void StartGame(const Settings& settings) {
    engine::World::Current().LoadScene(settings.scene.empty() ? scenes::kFirstScene : settings.scene);
}

}  // namespace app
