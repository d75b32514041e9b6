/*
 * Turns reply bodies into MessageJSON records. Text replies pass from the byte overload, which
 * repairs the UTF-8, to the class's own string overload, which gets the top-level object from
 * ReadObject and fills a record through ReadError, ReadText and, for a track version, ReadInteger.
 * Pictures skip that path: their class overrides the byte overload and decodes the body itself.
 * The parsers keep no state between calls; what they share is the set of writable key names.
 */
#include "core/requests/ParseJSON.h"

#include <limits>

#include "engine/text/Number.h"
#include "engine/text/Utf.h"

using engine::Json;

namespace {

/// The sixteen text members of a track object, in the order the server documents them.
struct TrackMember {
    // Held by address, so a key renamed at run time is used from the next read on.
    const std::string* key;
    OptionalText TrackInfo::*field;
};
const TrackMember kTrackMembers[] = {
    {&ParseJSON::FIELD_ID_USER_TRACK, &TrackInfo::idUserTrack},
    {&ParseJSON::FIELD_DT_INSERT, &TrackInfo::dtInsert},
    {&ParseJSON::FIELD_DT_UPDATE, &TrackInfo::dtUpdate},
    {&ParseJSON::FIELD_CREATED_BY, &TrackInfo::createdBy},
    {&ParseJSON::FIELD_NAME, &TrackInfo::name},
    {&ParseJSON::FIELD_BEST_LAP, &TrackInfo::bestLap},
    {&ParseJSON::FIELD_IDENTIFIER, &TrackInfo::identifier},
    {&ParseJSON::FIELD_COUNTRY, &TrackInfo::country},
    {&ParseJSON::FIELD_CONTENT, &TrackInfo::content},
    {&ParseJSON::FIELD_URL, &TrackInfo::url},
    {&ParseJSON::FIELD_DOWNLOADED, &TrackInfo::downloaded},
    {&ParseJSON::FIELD_RATING_AVERAGE, &TrackInfo::ratingAverage},
    {&ParseJSON::FIELD_PLATFORM, &TrackInfo::platform},
    {&ParseJSON::FIELD_VERSION, &TrackInfo::version},
    {&ParseJSON::FIELD_TRACK_VERSION, &TrackInfo::trackVersion},
};

// Gives nothing for a number outside the int range instead of wrapping it: 2147483647 is returned,
// 2147483648 is not. The callers choose the fallback, 1 in ReadError and 0 in ReadInteger.
std::optional<int> WholeInt32(const Json& value) {
    if (value.IsString()) return engine::ParseInt(*value.String());
    const std::optional<int64_t> n = value.Integer();
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

/// Whether PNG bytes claim a picture small enough to decode: track pictures are 257 x 161, and a
/// few bytes could otherwise claim gigabytes of pixels.
bool PlausiblePicture(const std::vector<uint8_t>& png) {
    constexpr uint32_t kMaxSide = 4096;
    // A PNG starts with an 8-byte signature, then the length and type of its first chunk, 4 bytes
    // each; width and height follow at 16 and 20, so reading both needs 24 bytes.
    if (png.size() < 24) return false;
    // Most significant byte first: 0, 0, 1, 1 reads as 256 + 1 = 257. The casts keep the shift by
    // 24 out of signed int.
    auto be32 = [&](size_t at) {
        return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 |
               png[at + 3];
    };
    return be32(16) <= kMaxSide && be32(20) <= kMaxSide;
}

TrackInfo ReadTrack(const Json& object) {
    TrackInfo track;
    // A member that the object lacks reads as null and so replaces the field's "" default with an
    // absent value.
    for (const TrackMember& m : kTrackMembers) track.*m.field = ParseJSON::ReadText(object[*m.key]);
    // Only contest lists name a winner; elsewhere the field stays "".
    if (object.Contains(ParseJSON::FIELD_TRACK_WINNER)) {
        track.trackWinner = ParseJSON::ReadText(object[ParseJSON::FIELD_TRACK_WINNER]);
    }
    return track;
}

}  // namespace

std::unique_ptr<MessageJSON> ParseJSON::Parse(const std::vector<uint8_t>& body) {
    return Parse(
        engine::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(body.data()), body.size())));
}

std::optional<Json> ParseJSON::ReadObject(std::string_view text) {
    Json::Parsed parsed = Json::Parse(text);
    if (!parsed.value || !parsed.value->IsObject()) return std::nullopt;
    return std::move(parsed.value);
}

// For example, 0, "0", "" and false give 0, true and a missing member give 1, and 7 stays 7.
int ParseJSON::ReadError(const Json& reply) {
    const Json& value = reply[FIELD_ERROR];
    // An empty text and false have always meant success; anything unreadable must not.
    if (value.IsBool()) return *value.Bool() ? 1 : 0;
    if (value.IsString() && value.String()->empty()) return 0;
    return WholeInt32(value).value_or(1);
}

int ParseJSON::ReadInteger(const Json& value) {
    return WholeInt32(value).value_or(0);
}

OptionalText ParseJSON::ReadText(const Json& value) {
    switch (value.GetType()) {
        case Json::Type::Null:
            return std::nullopt;
        case Json::Type::String:
            return *value.String();
        case Json::Type::Number:
            return engine::FormatDouble(*value.Number());
        case Json::Type::Bool:
            return *value.Bool() ? "True" : "False";
        case Json::Type::Array:
        case Json::Type::Object:
            return value.Dump();
    }
    return std::nullopt;
}

std::unique_ptr<MessageJSON> RequestListTrackParseJSON::Parse(const std::string& text) {
    const std::optional<Json> object = ReadObject(text);
    if (!object) return nullptr;
    auto reply = std::make_unique<ListTrackMessageJSON>();
    reply->error = ReadError(*object);
    reply->msgError = ReadText((*object)[FIELD_MSG_ERROR]);
    reply->numPages = ReadText((*object)[FIELD_NUM_PAGES]).value_or("");
    reply->totalTracks = ReadText((*object)[FIELD_TOTAL_TRACKS]).value_or("");
    // Elements that are not objects are skipped, so `listTracks` can be shorter than the array.
    for (const Json& item : (*object)[FIELD_TRACK_INFO].Items()) {
        if (item.IsObject()) reply->listTracks.push_back(ReadTrack(item));
    }
    return reply;
}

std::unique_ptr<MessageJSON> RequestShareTrackParseJSON::Parse(const std::string& text) {
    const std::optional<Json> object = ReadObject(text);
    if (!object) return nullptr;
    auto reply = std::make_unique<MessageJSON>();
    reply->error = ReadError(*object);
    reply->msgError = ReadText((*object)[FIELD_MSG_ERROR]);
    reply->userName = ReadText((*object)[FIELD_USER_NAME]);
    reply->id = ReadText((*object)[FIELD_ID]);
    reply->trackVersion = ReadInteger((*object)[FIELD_TRACK_VERSION]);
    return reply;
}

std::unique_ptr<MessageJSON> RequestShareTrackContestRulesJSON::Parse(const std::string& text) {
    const std::optional<Json> object = ReadObject(text);
    if (!object) return nullptr;
    auto reply = std::make_unique<ContestRulesMessageJSON>();
    reply->error = ReadError(*object);
    reply->msgError = ReadText((*object)[FIELD_MSG_ERROR]);
    reply->userName = ReadText((*object)[FIELD_USER_NAME]);
    reply->id = ReadText((*object)[FIELD_ID]);
    return reply;
}

std::unique_ptr<MessageJSON> RequestCheckTrackContestParseJSON::Parse(const std::string& text) {
    // Made before the body is read, so that a body without an object returns it with `error` still
    // -1.
    auto reply = std::make_unique<CheckTrackContestMessageJSON>();
    const std::optional<Json> object = ReadObject(text);
    if (!object) return reply;
    reply->error = ReadError(*object);
    reply->msgError = ReadText((*object)[FIELD_MSG_ERROR]);
    return reply;
}

std::unique_ptr<MessageJSON> RequestTrackImageParseJSON::Parse(const std::vector<uint8_t>& body) {
    auto reply = std::make_unique<TrackImageMessageJSON>();
    // The claimed size is checked before decoding, since decoding is what needs memory for the
    // pixels. A refused body and one that fails to decode end alike, with no picture and error 1.
    if (PlausiblePicture(body)) reply->trackImage = engine::Image::DecodePng(body);
    reply->error = reply->trackImage ? 0 : 1;
    if (!reply->trackImage) reply->msgError = "PNG picture expected";
    return reply;
}

// The base declares this overload pure, so the class needs a definition to be instantiable.
std::unique_ptr<MessageJSON> RequestTrackImageParseJSON::Parse(const std::string&) {
    return nullptr;
}
