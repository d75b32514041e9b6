/*
 * Builds the log lines of the reply records and the plain copy of a reply. The derived lines all
 * start from MessageJSON::ToString, called by its qualified name, and append their own values.
 * Absent texts print as nothing, through Or, so a line does not tell them from empty ones.
 */
#include "core/requests/MessageJSON.h"

#include <fmt/format.h>

#include <utility>

namespace {
// The view points into `text`, which must outlive it; the callers pass members, not temporaries.
std::string_view Or(const OptionalText& text) {
    return text ? std::string_view(*text) : std::string_view();
}

/// The track fields in the order of the log line.
const std::pair<const char*, OptionalText TrackInfo::*> kTrackFields[] = {
    {"idUserTrack", &TrackInfo::idUserTrack},
    {"dtInsert", &TrackInfo::dtInsert},
    {"dtUpdate", &TrackInfo::dtUpdate},
    {"createdBy", &TrackInfo::createdBy},
    {"name", &TrackInfo::name},
    {"bestLap", &TrackInfo::bestLap},
    {"identifier", &TrackInfo::identifier},
    {"country", &TrackInfo::country},
    {"content", &TrackInfo::content},
    {"url", &TrackInfo::url},
    {"downloaded", &TrackInfo::downloaded},
    {"ratingAverage", &TrackInfo::ratingAverage},
    {"platform", &TrackInfo::platform},
    {"version", &TrackInfo::version},
    {"trackVersion", &TrackInfo::trackVersion},
    {"trackWinner", &TrackInfo::trackWinner},
};
}  // namespace

// Copies field by field into a new base object, so the values of a derived reply are dropped; a
// field added to MessageJSON needs its line here too.
std::unique_ptr<MessageJSON> MessageJSON::Clone() const {
    auto copy = std::make_unique<MessageJSON>();
    copy->msgError = msgError;
    copy->error = error;
    copy->userName = userName;
    copy->product = product;
    copy->id = id;
    copy->trackVersion = trackVersion;
    return copy;
}

std::string MessageJSON::ToString() const {
    // The user name has no label and "trackVersion" no blank before it; log readers expect the line so.
    return fmt::format("error = {}; {}; product = {}; id = {};trackVersion = {}; msgError = {}", error,
                       Or(userName), Or(product), Or(id), trackVersion, Or(msgError));
}

std::string ListTrackMessageJSON::ToString() const {
    std::string line = MessageJSON::ToString();
    line += fmt::format("; numPages = {}\n; totalTracks = {}\n", numPages, totalTracks);
    for (const TrackInfo& t : listTracks) {
        // `t.*field` picks the member of this track that the table row points to, so a new row is
        // enough to log another field.
        for (const auto& [name, field] : kTrackFields) line += fmt::format("{}={}\n", name, Or(t.*field));
        line += std::string(27, '#') + "\n";
    }
    return line;
}

std::string TrackImageMessageJSON::ToString() const {
    std::string line = MessageJSON::ToString() + "\n";
    // Without a picture the text ends at the line break.
    if (trackImage) line += fmt::format("image {} x {}", trackImage->width, trackImage->height);
    return line;
}

std::string CheckTrackContestMessageJSON::ToString() const {
    return MessageJSON::ToString() + "\n";
}

std::string ContestRulesMessageJSON::ToString() const {
    return MessageJSON::ToString() + "\n";
}
