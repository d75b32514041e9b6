// ravolt: the game in a window.

#include <cstdio>
#include <iostream>

#include "app/Game.h"
#include "app/Settings.h"
#include "core/GlobalInfo.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Host.h"

int main(int argc, char** argv) {
    engine::CommandLine commandLine("ravolt",
                                    "Ravolt: slot-car racing. You work the throttle; the slot steers.");
    app::RawSettings raw;
    app::DeclareSettings(commandLine, raw);
    app::Settings settings;
    if (auto status = app::ReadCommandLine(commandLine, raw, argc, argv, settings, std::cout, std::cerr))
        return *status;
    if (auto problem = app::PrepareGame(settings)) {
        std::fprintf(stderr, "ravolt: %s\n", problem->c_str());
        return 2;
    }
    engine::HostSettings hostSettings;
    hostSettings.size = {settings.width, settings.height};
    hostSettings.fullscreen = settings.fullscreen;
    hostSettings.title = "Ravolt";
    std::string error;
    auto host = engine::Host::Create(std::move(hostSettings), error);
    if (!host) {
        std::fprintf(stderr, "ravolt: %s\n", error.c_str());
        return 1;
    }
    // What the player changed since the last save reaches the file on the way out, also when the
    // display goes away under the game.
    host->GetEngine().OnQuit([] {
        if (GlobalInfo::PlayerPrefsLoaded) PlayerPrefsX::Save();
    });
    app::StartGame(settings);
    host->Run();
    return 0;
}
