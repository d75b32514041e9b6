#pragma once
// The reply records of the track server. MessageJSON is the base: "error" (-1 until a reply has been
// read, 0 for success), "msgError" for the player, and a few values some replies carry. A text member
// that the reply lacks (or holds as null) is absent rather than empty.
//
// Each record has its own ToString, a log line, and none of them is virtual: the line is that of the
// class through which the caller holds the reply.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

using OptionalText = std::optional<std::string>;

class MessageJSON {
public:
    MessageJSON() = default;
    MessageJSON(const MessageJSON&) = default;
    MessageJSON& operator=(const MessageJSON&) = default;
    virtual ~MessageJSON() = default;

    OptionalText msgError = "";  ///< A message for the player.
    int error = -1;              ///< 0 success; -1 no reply read yet; anything else a failure.
    OptionalText userName = "";
    OptionalText product = "";  ///< No reply fills it.
    OptionalText id;            ///< A track's server id, where the reply names one.
    int trackVersion = 0;

    /// A plain MessageJSON with the six values, whatever the class of this reply.
    std::unique_ptr<MessageJSON> Clone() const;
    /// "error = 0; NAME; product = ; id = 12;trackVersion = 3; msgError = ".
    std::string ToString() const;
};

/// One shared track of a list reply; every value as the server wrote it.
struct TrackInfo {
    OptionalText idUserTrack = "";    ///< The track's server id, a decimal integer.
    OptionalText dtInsert = "";       ///< When first stored (not read by the game).
    OptionalText dtUpdate = "";       ///< When last changed (not read by the game).
    OptionalText createdBy = "";      ///< The author's name.
    OptionalText name = "";           ///< The track's name.
    OptionalText bestLap = "";        ///< The best lap in the server's time text.
    OptionalText identifier = "";     ///< The author's device identifier (not read by the game).
    OptionalText country = "";        ///< The author's country.
    OptionalText content = "";        ///< The design: piece ids joined by "|".
    OptionalText url = "";            ///< Not read by the game.
    OptionalText downloaded = "";     ///< The download count.
    OptionalText ratingAverage = "";  ///< The average rating, a decimal integer.
    OptionalText platform = "";       ///< The uploading platform (not read by the game).
    OptionalText version = "";        ///< The uploading game version (not read by the game).
    OptionalText trackVersion = "";   ///< The track's version, a decimal integer.
    OptionalText trackWinner = "";    ///< In contest lists, "1" for the contest's winner.
};

/// The reply of the track lists, the single-track query and the version check.
class ListTrackMessageJSON : public MessageJSON {
public:
    std::string numPages;               ///< Pages of the list, as the server wrote the number.
    std::string totalTracks;            ///< Tracks in the whole list, likewise.
    std::vector<TrackInfo> listTracks;  ///< The tracks of this page, in the reply's order.

    /// The base line, the two counts, then sixteen "field=value" lines for each track and a rule.
    std::string ToString() const;
};

/// A track's picture.
class TrackImageMessageJSON : public MessageJSON {
public:
    std::optional<engine::Image> trackImage;  ///< The decoded picture; none when the body was none.

    std::string ToString() const;
};

/// The reply of the contest check of one track.
class CheckTrackContestMessageJSON : public MessageJSON {
public:
    std::string ToString() const;
};

/// The reply of the contest rules.
class ContestRulesMessageJSON : public MessageJSON {
public:
    std::string ToString() const;
};
