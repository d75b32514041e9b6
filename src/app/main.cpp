// ravolt: the game in a window.

#include <cstdio>

#include "app/Game.h"
#include "app/Settings.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Host.h"

int main(int argc, char** argv) {
    engine::CommandLine commandLine("ravolt", "Ravolt: slot-car racing. You work the throttle; the slot steers.");
    app::RawSettings raw;
    app::DeclareSettings(commandLine, raw);
    const auto parsed = commandLine.Parse(argc, argv);
    if (parsed.outcome == engine::CommandLine::Outcome::HelpShown) {
        std::fputs(parsed.message.c_str(), stdout);
        return 0;
    }
    if (parsed.outcome == engine::CommandLine::Outcome::Error) {
        std::fprintf(stderr, "ravolt: %s\n", parsed.message.c_str());
        return 2;
    }
    app::Settings settings;
    if (auto problem = app::ParseSettings(raw, settings)) {
        std::fprintf(stderr, "ravolt: %s\n", problem->c_str());
        return 2;
    }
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
    app::StartGame(settings);
    host->Run();
    return 0;
}
