#pragma once
// ParseJSON: the readers of the track server's replies, one class for each kind of reply, and the
// table of key names that the replies and the request forms share. A parser returns nothing when the
// body is not a JSON object; the request layer turns that into a failure that repeats the body.
//
// Reading rules: "error" must be a whole number or a text holding one ("" and false count as 0); a
// reply without it, or with anything else there, reads as error 1. Other integer members read 0 when
// missing or unreadable. Text members are taken as written (a number or a bool in its text form);
// missing or null leaves them absent.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/requests/MessageJSON.h"
#include "engine/text/Json.h"

class ParseJSON {
public:
    // Key names; writable, as the server scripts could be renamed.
    static inline std::string FIELD_HASH = "hash";           ///< Request: the request-proof value.
    static inline std::string FIELD_ERROR = "error";         ///< Reply: the outcome, 0 success.
    static inline std::string FIELD_MSG_ERROR = "msgError";  ///< Reply: a message for the player.
    static inline std::string FIELD_USER_NAME = "userName";
    static inline std::string FIELD_ID = "id";  ///< Request and reply: a track's server id.
    static inline std::string FIELD_NUM_PAGES = "numPages";
    static inline std::string FIELD_TOTAL_TRACKS = "totalTracks";
    static inline std::string FIELD_TRACK_INFO = "arrTrackInfo";  ///< Reply: the array of tracks.
    static inline std::string FIELD_ID_USER_TRACK = "idUserTrack";
    static inline std::string FIELD_DT_INSERT = "dtInsert";
    static inline std::string FIELD_DT_UPDATE = "dtUpdate";
    static inline std::string FIELD_CREATED_BY = "createdBy";
    static inline std::string FIELD_NAME = "name";
    static inline std::string FIELD_BEST_LAP = "bestLap";
    static inline std::string FIELD_IDENTIFIER = "identifier";  ///< Request: the device identifier.
    static inline std::string FIELD_COUNTRY = "country";
    static inline std::string FIELD_CONTENT = "content";
    static inline std::string FIELD_URL = "url";
    static inline std::string FIELD_DOWNLOADED = "downloaded";
    static inline std::string FIELD_RATING_AVERAGE = "ratingAverage";
    static inline std::string FIELD_PLATFORM = "platform";
    static inline std::string FIELD_VERSION = "version";
    static inline std::string FIELD_TRACK_VERSION = "trackVersion";
    static inline std::string FIELD_TRACK_WINNER = "trackWinner";  ///< Optional in a track object.

    ParseJSON() = default;
    ParseJSON(const ParseJSON&) = delete;
    ParseJSON& operator=(const ParseJSON&) = delete;
    virtual ~ParseJSON() = default;

    /// Decodes the body as UTF-8 (ill-formed bytes replaced) and reads the text.
    virtual std::unique_ptr<MessageJSON> Parse(const std::vector<uint8_t>& body);
    /// The reply, or nothing when the text is not a JSON object.
    virtual std::unique_ptr<MessageJSON> Parse(const std::string& text) = 0;

    /// The top-level object of a text, or nothing.
    static std::optional<engine::Json> ReadObject(std::string_view text);
    /// The "error" of a reply object, by the rules above.
    static int ReadError(const engine::Json& reply);
    /// A whole 32-bit number or a text holding one; 0 for anything else.
    static int ReadInteger(const engine::Json& value);
    /// A value in text form: strings unchanged, numbers in their shortest form, "True"/"False";
    /// absent for null (and so for a missing member).
    static OptionalText ReadText(const engine::Json& value);
};

/// Track lists, the single-track query and the version check: a ListTrackMessageJSON.
class RequestListTrackParseJSON : public ParseJSON {
public:
    using ParseJSON::Parse;
    std::unique_ptr<MessageJSON> Parse(const std::string& text) override;
};

/// Sharing, rating and downloading a track: a MessageJSON with user name, id and track version.
class RequestShareTrackParseJSON : public ParseJSON {
public:
    using ParseJSON::Parse;
    std::unique_ptr<MessageJSON> Parse(const std::string& text) override;
};

/// The contest rules: a ContestRulesMessageJSON.
class RequestShareTrackContestRulesJSON : public ParseJSON {
public:
    using ParseJSON::Parse;
    std::unique_ptr<MessageJSON> Parse(const std::string& text) override;
};

/// The contest check of a track. A body that is not an object still gives a reply, unfilled
/// (error -1), which the request layer ends as a failure carrying that reply.
class RequestCheckTrackContestParseJSON : public ParseJSON {
public:
    using ParseJSON::Parse;
    std::unique_ptr<MessageJSON> Parse(const std::string& text) override;
};

/// A track's picture: error 0 with the picture when the body is a PNG, error 1 without one otherwise.
class RequestTrackImageParseJSON : public ParseJSON {
public:
    std::unique_ptr<MessageJSON> Parse(const std::vector<uint8_t>& body) override;
    /// A picture does not come as text: nothing.
    std::unique_ptr<MessageJSON> Parse(const std::string& text) override;
};
