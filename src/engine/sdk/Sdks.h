#pragma once
// The outside SDKs the game talks to. The app puts them here at start-up, tests their own; a game
// service takes them from here.

#include "engine/sdk/Ads.h"
#include "engine/sdk/AppServices.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Dispatcher.h"
#include "engine/sdk/LocalAds.h"
#include "engine/sdk/LocalAppServices.h"
#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/sdk/Notifications.h"

namespace engine::sdk {

struct Sdks {
    Ads* ads = nullptr;
    AppServices* appServices = nullptr;
    Attribution* attribution = nullptr;
    Notifications* notifications = nullptr;

    static Sdks& Current();
};

/// The stand-ins of this machine and the dispatcher they answer through (add it to the engine).
/// Made, they become Sdks::Current(); gone, they leave it empty.
class LocalSdks {
public:
    LocalSdks();
    ~LocalSdks();
    LocalSdks(const LocalSdks&) = delete;
    LocalSdks& operator=(const LocalSdks&) = delete;

    MainThreadDispatcher dispatcher;
    LocalAds ads{dispatcher};
    LocalAppServices appServices{dispatcher};
    LocalAttribution attribution;
    LocalNotifications notifications;
};

}  // namespace engine::sdk
