#pragma once
// What a race hands to the lap-record client of its scene (`NetworkRecords`), which lives above the
// race: the lap and the track to upload, and the client itself. The client's class derives from this
// record and registers itself while it lives; without one, a race skips its upload steps.

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class NetworkRecordsHandOff : public engine::Behaviour {
public:
    /// The state of the last upload.
    enum class Status { NONE = 0, SENDING = 1, SUCCESSFULLY = 2, FAILED = 3 };

    /// The lap text the upload sends as "score"; the in-race screens write the best lap there.
    static inline std::string bestLap;
    /// Server id of the player-built track being raced, decimal; none for built-in tracks.
    static inline std::optional<std::string> idCustomTrack;
    /// Server version of that track, decimal; none for built-in tracks.
    static inline std::optional<std::string> versionCustomTrack;

    Status sendRecordStatus = Status::NONE;  ///< Set by the upload and the client's frame step.

    /// The upload: posts the lap record and leaves `sendRecordStatus` at SENDING; start it to run.
    virtual engine::Routine SendRecord() = 0;

    /// The scene's client; nullptr when none is registered or its scene is gone.
    static NetworkRecordsHandOff* Registered() { return registered_.Get(); }
    /// Registers the scene's client (nullptr: none).
    static void Register(NetworkRecordsHandOff* client) { registered_ = client; }

private:
    static inline engine::Ref<NetworkRecordsHandOff> registered_;
};
