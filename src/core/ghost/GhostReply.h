#pragma once
// The reply that carries one ghost: a decimal length, a JSON header of that many characters that
// begins at the first "{", then the samples, one a line. Lengths count UTF-16 units, as the server
// measures them.
//
//   123{"error":0,"arrInfo":[{"id":"7","idCar":"3",...}]}
//   0.02#0#1.5_0.2_30#0_90_0
//
// Sample fields are separated by "#": time (real seconds), action, position "x_y_z", rotation
// "x_y_z"; a missing or unreadable field reads as 0, and fields after the fourth are ignored.

#include <optional>
#include <string>
#include <string_view>

#include "core/ghost/GhostTrackInfo.h"
#include "core/ghost/RecordedEvent.h"
#include "engine/text/Json.h"

class GhostReply {
public:
    /// The request that asks for one ghost of a track and lane.
    static inline const std::string PATH = "/games/ravolt/user_ghost_mode/get_ghost_data.php";

    struct Parts {
        engine::Json header;  ///< A JSON object.
        std::string samples;  ///< Everything after the header.
    };
    /// Cuts a reply; nothing without a "{", with a length that is not a whole number, negative or
    /// past the end, or with a header that is not a JSON object.
    static std::optional<Parts> Cut(std::string_view reply);

    /// Whether the header's "error" says success: a whole 0 (or "0", "", false); a missing "error" fails.
    static bool Succeeded(const engine::Json& header);

    /// The record of the last object in "arrInfo", with `lane` as its lane. Nothing when "arrInfo" is
    /// not an array, holds no object, or an object holds a number, bool, array or object where a
    /// text belongs (null counts as missing).
    static std::optional<GhostTrackInfo> ReadRecord(const engine::Json& header, int lane);

    /// One line of sample text (without its line feed; a trailing carriage return is white space).
    static RecordedEvent ReadSample(std::string_view line);
};
