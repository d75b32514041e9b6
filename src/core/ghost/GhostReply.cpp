/*
 * Takes a ghost reply apart and reads its pieces. Cut splits the text into a JSON header, whose
 * length stands in front of it, and whatever follows; Succeeded and ReadRecord then interpret the
 * header, and ReadSample reads one "#"-separated sample line. A malformed header or record gives
 * none, while a malformed sample falls back field by field to defaults.
 */
#include "core/ghost/GhostReply.h"

#include <cmath>

#include "core/ghost/Utils.h"
#include "core/requests/ParseJSON.h"
#include "engine/text/Number.h"
#include "engine/text/Utf.h"

using engine::Json;

namespace {

using Setter = void (GhostTrackInfo::*)(GhostTrackInfo::Text);
// Pairs each JSON key with the setter that takes its text; ReadRecord walks this table for every
// item, so a further text member needs only a row here.
const std::pair<const char*, Setter> kRecordMembers[] = {
    {"id", &GhostTrackInfo::SetGhostId},
    {"idCar", &GhostTrackInfo::SetIdCar},
    {"idChassi", &GhostTrackInfo::SetIdChassi},
    {"idEngine", &GhostTrackInfo::SetIdEngine},
    {"idTire", &GhostTrackInfo::SetIdTire},
    {"idTrack", &GhostTrackInfo::SetIdTrack},
    {"playerName", &GhostTrackInfo::SetPlayerName},
    {"totalTime", &GhostTrackInfo::SetTotalTime},
    {"country", &GhostTrackInfo::SetCountry},
};

/// The next "#"-separated field of a line, consumed; "" once the line is used up.
std::string_view NextField(std::string_view& rest, bool& more) {
    // For "12.5#1" the first call gives "12.5" with `more` true, and the second gives "1" with
    // `more` false. Without a "#", substr takes the whole rest.
    const size_t hash = rest.find('#');
    std::string_view field = rest.substr(0, hash);
    more = hash != std::string_view::npos;
    rest = more ? rest.substr(hash + 1) : std::string_view();
    return field;
}

}  // namespace

std::optional<GhostReply::Parts> GhostReply::Cut(std::string_view reply) {
    // The length counts UTF-16 units from the brace on, so the cut is made in UTF-16; counting
    // UTF-8 bytes would misplace it after any non-ASCII character. In 7{"a":1}xyz the header is
    // {"a":1} and the rest is xyz.
    const std::u16string text = engine::Utf8ToUtf16(reply);
    const size_t brace = text.find(u'{');
    if (brace == std::u16string::npos) return std::nullopt;
    const std::optional<int32_t> length = engine::ParseInt(engine::Utf16ToUtf8(text.substr(0, brace)));
    // Comparing with what remains after the brace keeps `end` within the text.
    if (!length || *length < 0 || static_cast<size_t>(*length) > text.size() - brace) return std::nullopt;
    const size_t end = brace + static_cast<size_t>(*length);
    std::optional<Json> header = ParseJSON::ReadObject(engine::Utf16ToUtf8(text.substr(brace, end - brace)));
    if (!header) return std::nullopt;
    return Parts{std::move(*header), engine::Utf16ToUtf8(text.substr(end))};
}

bool GhostReply::Succeeded(const Json& header) {
    // The field must be present as well as zero, so a header without it does not count as success.
    return header.Contains(ParseJSON::FIELD_ERROR) && ParseJSON::ReadError(header) == 0;
}

std::optional<GhostTrackInfo> GhostReply::ReadRecord(const Json& header, int lane) {
    const Json& list = header["arrInfo"];
    if (!list.IsArray()) return std::nullopt;
    std::optional<GhostTrackInfo> record;
    for (const Json& item : list.Items()) {
        if (!item.IsObject()) continue;
        GhostTrackInfo info;
        for (const auto& [key, set] : kRecordMembers) {
            const Json& value = item[key];
            // Absent and null members are accepted, but a number or other kind refuses the whole
            // record, not just the item.
            if (!value.IsNull() && !value.IsString()) return std::nullopt;
            (info.*set)(value.String());
        }
        // The lane comes from the caller, not from the reply.
        info.SetSlotNumber(engine::FormatInt(lane));
        // Each object replaces the one before, so the last in the list is returned; an empty list
        // gives none.
        record = std::move(info);
    }
    return record;
}

RecordedEvent GhostReply::ReadSample(std::string_view line) {
    RecordedEvent sample;
    bool more = true;
    const float time = engine::ParseFloat(NextField(line, more), true).value_or(0.0f);
    // Infinity and NaN become 0, so the sample time is always finite.
    sample.time = std::isfinite(time) ? time : 0.0f;
    // A line may end after any field; the fields not reached keep the defaults of a new
    // RecordedEvent, so "2.5" alone sets just the time.
    if (!more) return sample;
    // Out of range reads as plain movement, so the replay never meets an action it does not know.
    const int action = engine::ParseInt(NextField(line, more)).value_or(0);
    sample.recordedAction = action >= 0 && action <= RecordedEvent::LAST_ACTION
                                ? static_cast<RecordedEvent::RecordActions>(action)
                                : RecordedEvent::RecordActions::playerMovement;
    if (!more) return sample;
    sample.position = Utils::StringToVector3(NextField(line, more));
    if (!more) return sample;
    sample.rotation = Utils::StringToVector3(NextField(line, more));
    return sample;
}
