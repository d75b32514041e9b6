#pragma once
// SendStatistics: usage events (scenes entered, races started, tracks shared, rated, downloaded and
// saved), each posted to the web server as its own form and forgotten. The reply is never read; an
// event whose transfer fails is lost. No request-proof value goes with it.

#include <string>

#include "engine/net/HttpTransfer.h"

class SendStatistics {
public:
    /// The path of the statistics script on the web server.
    static inline const std::string PATH = "/games/ravolt/statistics.php";

    /// The transfer of the latest event; nothing reads it, and a posted form finishes without it.
    static inline engine::HttpTransfer toPost;

    /// Posts "platform", "store", "identifier", "scene_item" (the event) and "game", in that order;
    /// only the event and the game's name are URL-escaped before the form's own encoding, so they
    /// reach the server still escaped. Returns at once.
    static void send(const std::string& event);
};
