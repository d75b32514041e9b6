/*
 * Gives typed access to a list of fourteen texts that the copies of a record share. Nothing is
 * cached: a getter parses its text on each call and a setter formats its value straight into the
 * list, so a change shows at once in every copy but reaches the store only through Write. Read
 * tests a stored list with IsReadable before it builds a record, while the constructors take what
 * they are given. Numeric getters can therefore throw on a record that did not come through Read.
 */
#include "core/CustomTrackInfo.h"

#include <algorithm>

#include "core/GlobalInfo.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/text/Number.h"

namespace {

// The entries read through Int, which IsReadable tries one by one. An entry that gets an Int
// getter belongs here too, or Read would let through a record whose getter throws. Flags and free
// texts are left out because no text makes them fail.
constexpr int kIntEntries[] = {CustomTrackInfo::trackIDIdx, CustomTrackInfo::ratesAverageIdx,
                               CustomTrackInfo::trackVersionIdx, CustomTrackInfo::trackWinnerIdx,
                               CustomTrackInfo::trackContestIdx};

// Cuts blanks from both ends only, so "Costa Rica" keeps its inner one and a text of nothing but
// blanks becomes "". The result is a copy that does not depend on the viewed string.
std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The stored spelling. Flag compares with exactly "true", so the letter case matters.
const char* FlagText(bool value) {
    return value ? "true" : "false";
}
// For ToString only: "True" put in the list would read back as false.
const char* ShownFlag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// The texts stand in the order of the Idx constants, and there must be infoLength of them for
// IsReadable to accept the record once stored. The author's name is taken at construction, so a
// later rename does not reach this record.
CustomTrackInfo::CustomTrackInfo()
    : CustomTrackInfo(std::vector<std::string>{"-1", "false", "false", "false", "", GlobalInfo::PlayerName(),
                                               "NewTrack1", "0.0", "0", "0", "0", "", "0", "0"}) {}

CustomTrackInfo::CustomTrackInfo(std::vector<std::string> prefs)
    : infoList(std::make_shared<std::vector<std::string>>(std::move(prefs))) {}

// A null pointer becomes an empty list, so ToStringArray still has something to return; the
// getters then throw std::out_of_range.
CustomTrackInfo::CustomTrackInfo(std::shared_ptr<std::vector<std::string>> prefs)
    : infoList(std::move(prefs)) {
    if (!infoList) infoList = std::make_shared<std::vector<std::string>>();
}

bool CustomTrackInfo::IsReadable(const std::vector<std::string>& texts) {
    // The size comes first because the lookups below use unchecked indexing.
    if (texts.size() != infoLength) return false;
    for (int index : kIntEntries) {
        if (!engine::ParseInt(texts[static_cast<size_t>(index)])) return false;
    }
    // Parsed with the same arguments as in BestLap, so both accept the same texts.
    return engine::ParseFloat(texts[bestLapIdx], true).has_value();
}

std::optional<CustomTrackInfo> CustomTrackInfo::Read(std::string_view key) {
    // A missing key is an ordinary case and leaves no note in the store, unlike a list that fails
    // the check.
    if (!PlayerPrefsX::HasKey(key)) return std::nullopt;
    std::vector<std::string> texts = PlayerPrefsX::GetStringArray(key);
    if (!IsReadable(texts)) {
        PlayerPrefsX::NoteUnreadable(key);
        return std::nullopt;
    }
    return CustomTrackInfo(std::move(texts));
}

void CustomTrackInfo::Write(std::string_view key) const {
    // The blanks go into a copy, since the list is shared and replacing in place would change the
    // name that other holders see. A name "A\nB" left as it is would split in two on reading,
    // giving fifteen texts and a record that IsReadable refuses.
    std::vector<std::string> texts = *infoList;
    for (std::string& text : texts) std::replace(text.begin(), text.end(), '\n', ' ');
    PlayerPrefsX::SetStringArray(key, texts);
}

// A negative index turns into a huge size_t, so at() throws for it as well. The reference points
// into the shared list and follows later changes, which is why the public getters return copies.
const std::string& CustomTrackInfo::Text(int index) const {
    return infoList->at(static_cast<size_t>(index));
}

void CustomTrackInfo::SetText(int index, std::string value) {
    infoList->at(static_cast<size_t>(index)) = std::move(value);
}

// `name` serves only the error text, which also quotes the text that did not parse.
int CustomTrackInfo::Int(int index, const char* name) const {
    const std::string& text = Text(index);
    if (std::optional<int> value = engine::ParseInt(text)) return *value;
    throw FormatError(std::string("CustomTrackInfo.") + name + " is not a whole number: \"" + text + "\"");
}

bool CustomTrackInfo::Flag(int index) const {
    return Text(index) == "true";
}

int CustomTrackInfo::TrackID() const {
    return Int(trackIDIdx, "TrackID");
}
void CustomTrackInfo::SetTrackID(int value) {
    SetText(trackIDIdx, engine::FormatInt(value));
}
bool CustomTrackInfo::IsPlayer() const {
    return Flag(isPlayerIdx);
}
void CustomTrackInfo::SetIsPlayer(bool value) {
    SetText(isPlayerIdx, FlagText(value));
}
bool CustomTrackInfo::IsShared() const {
    return Flag(isSharedIdx);
}
void CustomTrackInfo::SetIsShared(bool value) {
    SetText(isSharedIdx, FlagText(value));
}
bool CustomTrackInfo::IsClosed() const {
    return Flag(isTrackClosedIdx);
}
void CustomTrackInfo::SetIsClosed(bool value) {
    SetText(isTrackClosedIdx, FlagText(value));
}
std::string CustomTrackInfo::TrackDesign() const {
    return Text(trackDesignIdx);
}
void CustomTrackInfo::SetTrackDesign(std::string value) {
    SetText(trackDesignIdx, std::move(value));
}
std::string CustomTrackInfo::Username() const {
    return Text(userNameIdx);
}
void CustomTrackInfo::SetUsername(std::string value) {
    SetText(userNameIdx, std::move(value));
}
std::string CustomTrackInfo::TrackName() const {
    return Text(trackNameIdx);
}
void CustomTrackInfo::SetTrackName(std::string value) {
    SetText(trackNameIdx, std::move(value));
}

float CustomTrackInfo::BestLap() const {
    const std::string& text = Text(bestLapIdx);
    if (std::optional<float> value = engine::ParseFloat(text, true)) return *value;
    throw FormatError("CustomTrackInfo.BestLap is not a number: \"" + text + "\"");
}
void CustomTrackInfo::SetBestLap(float value) {
    SetText(bestLapIdx, engine::FormatFloat(value));
}

int CustomTrackInfo::RateAverage() const {
    return Int(ratesAverageIdx, "RateAverage");
}
void CustomTrackInfo::SetRateAverage(int value) {
    SetText(ratesAverageIdx, engine::FormatInt(value));
}
// Never parsed, so it is absent from kIntEntries and any text from the server is accepted.
std::string CustomTrackInfo::TotalDownloads() const {
    return Text(totalDownloadsIdx);
}
void CustomTrackInfo::SetTotalDownloads(std::string value) {
    SetText(totalDownloadsIdx, std::move(value));
}
int CustomTrackInfo::TrackVersion() const {
    return Int(trackVersionIdx, "TrackVersion");
}
void CustomTrackInfo::SetTrackVersion(int value) {
    SetText(trackVersionIdx, engine::FormatInt(value));
}
std::string CustomTrackInfo::PlayerCountry() const {
    return Text(userCountryIdx);
}
void CustomTrackInfo::SetPlayerCountry(std::string value) {
    SetText(userCountryIdx, std::move(value));
}
int CustomTrackInfo::TrackWinner() const {
    return Int(trackWinnerIdx, "TrackWinner");
}
void CustomTrackInfo::SetTrackWinner(int value) {
    SetText(trackWinnerIdx, engine::FormatInt(value));
}
int CustomTrackInfo::TrackContest() const {
    return Int(trackContestIdx, "TrackContest");
}
void CustomTrackInfo::SetTrackContest(int value) {
    SetText(trackContestIdx, engine::FormatInt(value));
}

// "BR - Brazil" has its dash at 3; the first three characters "BR " are trimmed to "BR".
std::string CustomTrackInfo::GetPlayerCountryFormatado() const {
    const std::string country = PlayerCountry();
    const size_t dash = country.find('-');
    return dash == std::string::npos ? std::string() : Trimmed(std::string_view(country).substr(0, dash));
}

// "BR - Brazil" is cut from 3 + 2 = 5, giving "Brazil". Only the first dash counts, so "GW -
// Guinea-Bissau" keeps its second one. The length test keeps substr from throwing on a text that
// ends at its dash.
std::string CustomTrackInfo::GetPlayerCountryFullNameFormatado() const {
    const std::string country = PlayerCountry();
    const size_t dash = country.find('-');
    // The server puts one blank after the "-"; a name written right after it loses its first letter.
    if (dash == std::string::npos || dash + 2 > country.size()) return std::string();
    return Trimmed(std::string_view(country).substr(dash + 2));
}

// Uses the typed getters, so logging a record with an unreadable number throws FormatError.
std::string CustomTrackInfo::ToString() const {
    // Appended one by one, so the getters run in index order and the first bad entry is the one reported.
    std::string text = "CustomTrackInfo:";
    // The line feed goes in front, so the text ends without one.
    const auto line = [&text](const char* name, const std::string& value) {
        text += '\n';
        text += name;
        text += '=';
        text += value;
    };
    line("TrackID", engine::FormatInt(TrackID()));
    line("IsPlayer", ShownFlag(IsPlayer()));
    line("IsShared", ShownFlag(IsShared()));
    line("IsClosed", ShownFlag(IsClosed()));
    // Free texts go in as they stand; a line feed inside one splits its line in the log.
    line("TrackDesign", TrackDesign());
    line("Username", Username());
    line("TrackName", TrackName());
    line("BestLap", engine::FormatFloat(BestLap()));
    line("RateAverage", engine::FormatInt(RateAverage()));
    line("TotalDownloads", TotalDownloads());
    line("TrackVersion", engine::FormatInt(TrackVersion()));
    line("PlayerCountry", PlayerCountry());
    line("TrackWinner", engine::FormatInt(TrackWinner()));
    line("TrackContest", engine::FormatInt(TrackContest()));
    return text;
}
