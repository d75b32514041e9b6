// The downloaded community tracks, kept in the save store: the server ids in download order under
// "trackNames_downloaded" (joined by line feeds, absent when empty) and one record per id under
// "trackInfo_<id>".

#include <algorithm>
#include <set>

#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/TrackEditorHandOff.h"
#include "core/requests/SendStatistics.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/text/Number.h"

namespace {

constexpr const char* kListKey = "trackNames_downloaded";

std::string IdText(const CustomTrackInfo& track) {
    return engine::FormatInt(track.TrackID());
}
std::string RecordKey(std::string_view id) {
    return "trackInfo_" + std::string(id);
}

std::vector<std::string> ListedIds() {
    return PlayerPrefsX::GetStringArray(kListKey, "", 0);
}

bool Listed(const std::string& id) {
    const std::vector<std::string> ids = ListedIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void AppendId(const std::string& id) {
    std::vector<std::string> ids = ListedIds();
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(id);
    PlayerPrefsX::SetStringArray(kListKey, ids);
}

void SendUsageEvent(const std::string& event) {
    SendStatistics::send(event);
}

}  // namespace

std::vector<CustomTrackInfo> Navigation_Intermediate::GetDownloadedTracksList() {
    std::vector<CustomTrackInfo> tracks;
    std::set<std::string, std::less<>> seen;
    for (const std::string& id : ListedIds()) {
        if (!seen.insert(id).second) continue;
        const std::string key = RecordKey(id);
        std::optional<CustomTrackInfo> track = CustomTrackInfo::Read(key);
        // A track that cannot be raced or shown is left out rather than breaking every list; a new
        // download of it may replace the record, so the file it came from is kept.
        if (!track) continue;
        if (!PlayerPrefsX::ConvertStringtoIntArray(track->TrackDesign())) {
            PlayerPrefsX::NoteUnreadable(key);
            continue;
        }
        tracks.push_back(std::move(*track));
    }
    return tracks;
}

bool Navigation_Intermediate::AlreadyDownloaded(int track_ID) {
    const std::vector<CustomTrackInfo> tracks = GetDownloadedTracksList();
    return std::any_of(tracks.begin(), tracks.end(),
                       [track_ID](const CustomTrackInfo& track) { return track.TrackID() == track_ID; });
}

void Navigation_Intermediate::DownloadTrack(const CustomTrackInfo& currenTrack) {
    if (AlreadyDownloaded(currenTrack.TrackID())) return;
    const std::string id = IdText(currenTrack);
    currenTrack.Write(RecordKey(id));
    // A listed id whose record did not read is written anew and keeps its place.
    AppendId(id);
    SendUsageEvent("CustomTrack_Download");
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::DeleteTrackMemory(const CustomTrackInfo& currentTrack) {
    const std::string id = IdText(currentTrack);
    PlayerPrefsX::DeleteKey(RecordKey(id));
    if (!PlayerPrefsX::HasKey(kListKey)) return;
    std::vector<std::string> ids = ListedIds();
    std::erase(ids, id);
    if (ids.empty()) {
        PlayerPrefsX::DeleteKey(kListKey);
    } else {
        PlayerPrefsX::SetStringArray(kListKey, ids);
    }
}

void Navigation_Intermediate::DeleteTrack(const CustomTrackInfo& currentTrack) {
    DeleteTrackMemory(currentTrack);
    PlayerPrefsX::Save();
}

void Navigation_Intermediate::RateTrack(const CustomTrackInfo& currentTrack, int rateValue,
                                        const std::string& contest) {
    SendUsageEvent("CustomTrack_Rate");
    if (!requestRateTrack) return;
    requestRateTrack(IdText(currentTrack), engine::FormatInt(rateValue), GlobalInfo::PLATFORM,
                     GlobalInfo::VERSION, contest);
}

void Navigation_Intermediate::EditTrack(const CustomTrackInfo& currentTrack) {
    TrackEditorHandOff::externalTrackInfo = currentTrack;
}

bool GlobalInfo::SaveTrack(const CustomTrackInfo& trackInfo, bool forceUpdate) {
    const std::string id = IdText(trackInfo);
    if (Listed(id) && !forceUpdate) return false;
    trackInfo.Write(RecordKey(id));
    AppendId(id);
    return true;
}
