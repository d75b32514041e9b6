/*
 * Runs a visit to the loading scene: the old ghost is removed, a new one is fetched if a built-in
 * race in ghost mode comes next, and the target scene is loaded. OnStart starts
 * RequestGhostModeData, which awaits ReadGhost; both report to OnFrame through requestFinished and
 * requestSucessful. OnFrame holds the scene change until the request has finished, whether or not
 * it brought a ghost.
 */
#include "core/loading/Navigation_Loading.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/GlobalInfo.h"
#include "core/RavoltUtils.h"
#include "core/ghost/GhostModeFromServer.h"
#include "core/ghost/GhostReply.h"
#include "core/loading/LoadingManager.h"
#include "core/requests/ParseJSON.h"
#include "core/requests/SendStatistics.h"
#include "core/requests/WWWManager.h"
#include "core/requests/WebServer.h"
#include "core/services/BannerManager.h"
#include "engine/host/Log.h"
#include "engine/host/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kMainMenu = "Menu_Veyra_Mobile_New";

/// Real seconds of sample parsing per frame, so the scene keeps drawing and its indicator stepping.
constexpr double kSliceSeconds = 0.03;

// These scenes are loaded without sending a usage event.
bool IsStartUpScene(std::string_view scene) {
    return scene == "MardekoIntro" || scene == "MardekoAutoSaveInfo" || scene == "Intro_pc";
}

/// Whether a scene is one of the 20 built-in race scenes (the prize scene that ends the list is not).
bool IsBuiltInRace(const std::string& scene) {
    const std::vector<std::string>& scenes = GlobalInfo::listScenesGameplay;
    // Writing the bound as i + 1 leaves out the last entry and also copes with an empty list,
    // where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < scenes.size(); ++i) {
        if (scenes[i] == scene) return true;
    }
    return false;
}

void DestroyGhostHolders() {
    // The loop relies on Find passing over a holder already given to Destroy; otherwise it would
    // not end.
    while (engine::Object* holder = engine::Object::Find(GlobalInfo::KEY_CURRENT_GHOST_MODE_DATA)) {
        engine::Object::Destroy(*holder);
    }
}

}  // namespace

const std::optional<std::string>& Navigation_Loading::Target() {
    return SceneTarget::Latest(nextLevel, LoadingManager::nextLevel).Name();
}

void Navigation_Loading::OnStart() {
    // The ghost of the previous race goes on every visit, whatever comes next.
    DestroyGhostHolders();
    GlobalInfo::GhostModeEnabled = GlobalInfo::currentGameMode == GlobalInfo::GameModes::GhostMode;
    const std::optional<std::string>& target = Target();
    if (!target || !GlobalInfo::GhostModeEnabled) return;
    isGameplayScene = IsBuiltInRace(*target);
    if (!isGameplayScene) return;
    const int lane = engine::Random::Range(0, 4);
    if (loadingFeedback) loadingFeedback->SetActive(true);
    StartRoutine("RequestGhostModeData", RequestGhostModeData(lane, RavoltUtils::GetTrackName(*target)));
}

void Navigation_Loading::OnFrame() {
    if (handedOver_ || !Target()) return;
    if (GlobalInfo::GhostModeEnabled && isGameplayScene) {
        // Waiting for the server has a time limit and failures set requestFinished too, so a
        // silent server delays the race but does not block it.
        if (!requestFinished) return;
        GlobalInfo::GhostDataLoadedSucessful = requestSucessful;
    }
    LoadNextLevel();
}

void Navigation_Loading::LoadNextLevel() {
    // Set before loading, so that when neither the target nor the main menu exists the error is
    // logged once and not on every frame.
    handedOver_ = true;
    BannerManager::GetInstance().HideBannerAd();
    const std::string target = Target().value_or("");
    if (!IsStartUpScene(target)) SendStatistics::send(target);
    LoadOrMainMenu(target);
}

void Navigation_Loading::LoadOrMainMenu(const std::string& scene) {
    engine::World& world = engine::World::Current();
    // A missing main menu is refused by the engine, which says so.
    if (world.HasScene(scene) || scene == kMainMenu) {
        world.LoadScene(scene);
        return;
    }
    if (!world.HasScene(kMainMenu)) {
        engine::Log::Error(
            "loading: there is no scene named \"{}\" in this build, nor the main menu \"{}\"; "
            "staying on the loading screen",
            scene, kMainMenu);
        return;
    }
    // An error: the build offers a screen it lacks. The player still lands on the main menu.
    engine::Log::Error("loading: there is no scene named \"{}\" in this build; going to the main menu",
                       scene);
    world.LoadScene(kMainMenu);
}

void Navigation_Loading::StepWaitingIndicator() {
    if (loadingFeedbackPaging) engine::CallByName(loadingFeedbackPaging, "CallCoUpdate");
}

// The track name is taken by value: the caller passes a temporary, and the routine still needs its
// text after being suspended.
engine::Routine Navigation_Loading::RequestGhostModeData(int slotNumber, std::string trackName) {
    using engine::Time;
    requestFinished = false;
    requestSucessful = false;

    WWWManager transfer(WebServer::Address(GhostReply::PATH), false);
    transfer.AddField("track", trackName);
    transfer.AddField("slot", slotNumber);
    transfer.AddField("platform", GlobalInfo::PLATFORM);
    transfer.AddField("version", GlobalInfo::VERSION);
    transfer.AddField(ParseJSON::FIELD_HASH, RavoltUtils::Md5Sum(RavoltUtils::GetRandomCoseno()));
    transfer.Submit();
    const double requestStart = Time::RealTime();
    // The limit counts real seconds, so a changed or stopped game clock does not stretch it.
    while (!transfer.IsDone() && Time::RealTime() - requestStart <= MAX_REQUEST_TIME) {
        StepWaitingIndicator();
        co_await engine::NextFrame();
    }

    // Every failure leaves requestSucessful clear; the race then runs without a ghost.
    const bool arrived = transfer.IsDone() && transfer.GetErrorMsg().value_or("").empty();
    const std::optional<GhostReply::Parts> reply =
        arrived ? GhostReply::Cut(transfer.GetContent().value_or("")) : std::nullopt;
    // Awaiting the reader means requestFinished is set only once the ghost is in place or has been
    // given up.
    if (reply && GhostReply::Succeeded(reply->header)) co_await ReadGhost(*reply, slotNumber);
    requestFinished = true;
}

// `reply` is a reference into the awaiting routine, which keeps it alive through the waits below.
// Started on its own with a temporary, this routine would read freed text.
engine::Routine Navigation_Loading::ReadGhost(const GhostReply::Parts& reply, int lane) {
    DestroyGhostHolders();
    engine::Object& made = engine::Object::Create(GlobalInfo::KEY_CURRENT_GHOST_MODE_DATA);
    made.AddComponent<GhostModeFromServer>();
    // The object may be destroyed during a wait, so after the loop it is reached through this Ref
    // and not through `made`.
    const engine::Ref<engine::Object> holder(made);
    std::optional<GhostTrackInfo> record = GhostReply::ReadRecord(reply.header, lane);

    std::vector<RecordedEvent> samples;
    const std::string& text = reply.samples;
    double sliceStart = engine::Time::RealTime();
    for (size_t pos = 0; record && pos < text.size();) {
        // Parsing that takes 0.1 s in all is spread over about four frames. Restarting the clock
        // after the wait lets each frame read at least one line.
        if (engine::Time::RealTime() - sliceStart >= kSliceSeconds) {
            StepWaitingIndicator();
            co_await engine::NextFrame();
            sliceStart = engine::Time::RealTime();
        }
        // The last line may lack a newline: for "a\nb" the second search finds none, `end` becomes
        // 3, and `pos` moves to 4, which ends the loop.
        const size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line(text.data() + pos, end - pos);
        pos = end + 1;
        if (!line.empty()) samples.push_back(GhostReply::ReadSample(line));
    }

    // If the holder has gone, requestSucessful stays false and the race starts without a ghost.
    if (!holder) co_return;
    // A sample text of blank lines still gives the ghost: the race keeps a ghost without samples on
    // the grid.
    if (!record || text.empty()) {
        // Removed so that the race does not find a holder without data under this key.
        engine::Object::Destroy(*holder);
        co_return;
    }
    auto* ghost = holder->GetComponent<GhostModeFromServer>();
    ghost->SetGhostData(std::move(*record));
    ghost->SetReplayData(std::move(samples));
    // The holder has to outlive the scene change that OnFrame makes once the request is finished.
    // Success is reported last, when record, samples and holder are all ready.
    holder->KeepAcrossScenes();
    requestSucessful = true;
}
