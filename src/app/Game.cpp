#include "app/Game.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "engine/host/Device.h"
#include "engine/host/Time.h"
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

/// Secret values come from the environment only, so they show in no command line; a bad one is named,
/// never printed.
std::optional<std::string> ApplySecrets() {
    CoreSettings& core = CoreSettings::Current();
    for (size_t i = 0; i < 3; ++i) {
        const std::string name = "RAVOLT_REQUEST_PROOF_" + std::to_string(i);
        if (const char* value = std::getenv(name.c_str())) {
            if (!core.SetRequestProof(i, value)) return name + ": expected exactly 44 bytes";
        }
    }
    if (const char* phrase = std::getenv("RAVOLT_CONFIG_PASS_PHRASE")) {
        if (std::string_view(phrase).size() != 11)
            return std::string("RAVOLT_CONFIG_PASS_PHRASE: expected 11 characters");
        core.configPassPhrase = phrase;
    }
    if (const char* assets = std::getenv("RAVOLT_ASSETS_DIR")) core.assetsFolder = assets;
    return std::nullopt;
}

/// The web pages the main menu opens, and the options' placeholder e-mail; each empty unless set.
void ApplyAddresses() {
    CoreSettings& core = CoreSettings::Current();
    const std::pair<const char*, std::string*> settings[] = {
        {"RAVOLT_STORE_PAGE_URL", &core.storePageUrl},
        {"RAVOLT_ANDROID_STORE_PAGE_URL", &core.androidStorePageUrl},
        {"RAVOLT_IOS_STORE_PAGE_URL", &core.iosStorePageUrl},
        {"RAVOLT_MAKER_SITE_URL", &core.makerSiteUrl},
        {"RAVOLT_SOCIAL_PAGE_URL", &core.socialPageUrl},
        {"RAVOLT_PLACEHOLDER_EMAIL", &core.placeholderEmail}};
    for (auto [name, value] : settings) {
        if (const char* text = std::getenv(name)) *value = text;
    }
}

/// Whether the race cameras blur: "1" (the default) blurs, "0" turns it off, "motion" shows what blurs.
std::optional<std::string> ApplyMotionBlur() {
    const char* blur = std::getenv("RAVOLT_MOTION_BLUR");
    if (!blur) return std::nullopt;
    const std::string_view value(blur);
    if (value != "0" && value != "1" && value != "motion")
        return "RAVOLT_MOTION_BLUR: \"" + std::string(value) + "\" is not 0, 1 or motion";
    CoreSettings& core = CoreSettings::Current();
    core.motionBlur = value != "0";
    core.motionBlurShowsMotion = value == "motion";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PrepareGame(const Settings& settings) {
    scenes::RegisterScenes();
    if (!settings.scene.empty()) {
        if (auto problem = UnknownScene(settings.scene)) return "--scene: " + *problem;
    }
    if (auto problem = ApplySecrets()) return problem;
    ApplyAddresses();
    if (auto problem = ApplyMotionBlur()) return problem;
    std::string error;
    CallerFolder();  // taken before the data folder becomes the working directory
    if (!engine::Device::UseDataFolder(FromCaller(settings.dataDir).string(), error))
        return "--data-dir: " + error;
    engine::Random::Seed(settings.seed ? *settings.seed : FreshSeed());
    engine::Input::SetPlatform(settings.platform);
    GlobalInfo::DOMAIN_SERVER = settings.server;
    return std::nullopt;
}

void StartGame(const Settings& settings) {
    if (settings.scene.empty()) {
        engine::World::Current().LoadScene(scenes::kFirstScene);
        return;
    }
    OpenScene(settings.scene);
}

void OpenScene(const std::string& name) {
    // A scene opened by name skips the start-up chain that loads the player's state; it opens as a
    // scene reached from a race would, at the race's time scale.
    if (!GlobalInfo::PlayerPrefsLoaded) GlobalInfo::LoadAllPlayerPrefsVariables();
    engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
    engine::World::Current().LoadScene(name);
}

std::optional<std::string> UnknownScene(const std::string& name) {
    const engine::World& world = engine::World::Current();
    if (world.HasScene(name)) return std::nullopt;
    std::string scenes;
    for (const std::string& scene : world.SceneNames())
        scenes += (scenes.empty() ? "\"" : ", \"") + scene + "\"";
    return "there is no scene named \"" + name + "\"; the scenes are " + scenes;
}

const std::filesystem::path& CallerFolder() {
    // A working directory that has been removed has no path: relative paths then stay relative.
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path here = std::filesystem::current_path(ec);
        return ec ? std::filesystem::path() : here;
    }();
    return folder;
}

std::filesystem::path FromCaller(const std::filesystem::path& path) {
    return path.is_relative() ? CallerFolder() / path : path;
}

}  // namespace app
