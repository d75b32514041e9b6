#pragma once
// CustomTrackInfo: the record of one player-built track (own, listed by the track server, or
// downloaded), fourteen texts in a fixed order. The list of texts is the stored format: own tracks
// are kept under "<name>_trackInfo", downloaded ones under "trackInfo_<server id>".
//
// Copies of a record share its list, so a screen, the race scene and the editor that hold the same
// track see each other's changes. Numbers are decimal texts ("." for the best lap), flags exactly
// "true" or "false" (any other text reads as false).

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class CustomTrackInfo {
public:
    static constexpr int infoLength = 14;  ///< Texts in a record.
    static constexpr int trackIDIdx = 0;
    static constexpr int isPlayerIdx = 1;
    static constexpr int isSharedIdx = 2;
    static constexpr int isTrackClosedIdx = 3;
    static constexpr int trackDesignIdx = 4;
    static constexpr int userNameIdx = 5;
    static constexpr int trackNameIdx = 6;
    static constexpr int bestLapIdx = 7;
    static constexpr int ratesAverageIdx = 8;
    static constexpr int totalDownloadsIdx = 9;
    static constexpr int trackVersionIdx = 10;
    static constexpr int userCountryIdx = 11;
    static constexpr int trackWinnerIdx = 12;
    static constexpr int trackContestIdx = 13;

    /// Thrown by a typed getter whose text is not a number of its type.
    struct FormatError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// A new track: id -1, not shared, not closed, no design, named "NewTrack1", by the player as
    /// named now.
    CustomTrackInfo();
    /// A record over these texts, unchecked (a list read back from the store).
    explicit CustomTrackInfo(std::vector<std::string> prefs);
    /// A record over a list that others hold too.
    explicit CustomTrackInfo(std::shared_ptr<std::vector<std::string>> prefs);

    /// The record stored under `key` when it holds fourteen texts whose numbers read; none otherwise
    /// (a record there that does not read has the store keep the file it came from).
    static std::optional<CustomTrackInfo> Read(std::string_view key);
    /// Whether these texts make a record whose every typed entry reads.
    static bool IsReadable(const std::vector<std::string>& texts);
    /// Stores the fourteen texts under `key`. A line feed inside a text (a name from the server) is
    /// stored as a blank, since the stored list is joined by line feeds.
    void Write(std::string_view key) const;

    // Typed entries. A getter throws FormatError for a text that does not read and std::out_of_range
    // past the end of a short list; a setter writes its one text.
    int TrackID() const;  ///< Id on the track server; -1 while not on it.
    void SetTrackID(int value);
    bool IsPlayer() const;  ///< Built on this device.
    void SetIsPlayer(bool value);
    bool IsShared() const;  ///< On the track server.
    void SetIsShared(bool value);
    bool IsClosed() const;  ///< The chain of pieces closes, so it can be raced.
    void SetIsClosed(bool value);
    std::string TrackDesign() const;  ///< Piece ids joined by "|".
    void SetTrackDesign(std::string value);
    std::string Username() const;  ///< The author.
    void SetUsername(std::string value);
    std::string TrackName() const;
    void SetTrackName(std::string value);
    float BestLap() const;  ///< Seconds; 0 = no lap yet.
    void SetBestLap(float value);
    int RateAverage() const;  ///< Average rating as the server reports it.
    void SetRateAverage(int value);
    std::string TotalDownloads() const;  ///< The server's download count, as text.
    void SetTotalDownloads(std::string value);
    int TrackVersion() const;  ///< The server's version number of the track.
    void SetTrackVersion(int value);
    std::string PlayerCountry() const;  ///< "<code> - <country name>" as the server sends it.
    void SetPlayerCountry(std::string value);
    int TrackWinner() const;  ///< 1 for the contest's winner.
    void SetTrackWinner(int value);
    int TrackContest() const;  ///< 1 when listed by the contest.
    void SetTrackContest(int value);

    /// The code before the first "-" of PlayerCountry, trimmed; "" without a "-".
    std::string GetPlayerCountryFormatado() const;
    /// What follows the "-" and the one character after it, trimmed; "" without a "-".
    std::string GetPlayerCountryFullNameFormatado() const;
    /// The multi-line log text of the typed values.
    std::string ToString() const;
    /// The list itself, shared with every copy of the record.
    std::vector<std::string>& ToStringArray() { return *infoList; }
    const std::vector<std::string>& ToStringArray() const { return *infoList; }

private:
    const std::string& Text(int index) const;
    void SetText(int index, std::string value);
    int Int(int index, const char* name) const;
    bool Flag(int index) const;

    std::shared_ptr<std::vector<std::string>> infoList;  ///< The fourteen texts.
};
