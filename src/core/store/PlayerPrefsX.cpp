/*
 * Keeps the save table in one Store, made on demand, and turns single values into text and back
 * over it. Operations reach it through S(), which builds it with the platform's back end on first
 * use. The back end reads the file at set-up, but the text enters the table only at the first
 * IsInitialized or Save. A non-empty text then replaces the whole table, so IsInitialized has to
 * come before values are read or set.
 */
#include "core/store/PlayerPrefsX.h"

#include <set>

#include "core/store/DatabaseText.h"
#include "core/store/SaveFile.h"
#include "engine/host/Log.h"
#include "engine/input/Input.h"
#include "engine/text/Number.h"

namespace {

struct Store {
    store::Table db;                                   ///< The table.
    std::unique_ptr<PersistenceStrategy> persistence;  ///< The file back end.
    bool filled = false;                               ///< The start-up text has been taken in.
    std::set<std::string, std::less<>> unreadable;     ///< Keys already reported as unreadable.
};

// Null until the first S() or UseBackEnd; replacing it drops the table and the set of reported
// keys together.
std::unique_ptr<Store> current;

std::unique_ptr<PersistenceStrategy> PlatformBackEnd() {
    const std::string& platform = engine::Input::Platform();
    if (platform == "android" || platform == "ios") return std::make_unique<MobileStrategy>();
    return std::make_unique<PCMacStrategy>();
}

// An earlier Store is destroyed here with whatever it had not saved. The new one starts with
// filled false, so its text is still to be taken in by IsInitialized.
void SetUp(std::unique_ptr<PersistenceStrategy> backEnd) {
    current = std::make_unique<Store>();
    current->persistence = std::move(backEnd);
    current->persistence->Init();
}

Store& S() {
    if (!current) SetUp(PlatformBackEnd());
    return *current;
}

void KeepStartupFile(Store& s) {
    const std::string copy = s.persistence->KeepStartupCopy();
    if (!copy.empty()) engine::Log::Warning("the save file as it was is kept in {}", copy);
}

/// Takes the start-up text in. Whatever of a damaged or foreign file can be read is kept, and the
/// file itself is copied aside before the next save replaces it.
void Fill(Store& s) {
    const std::string& text = s.persistence->GetData();
    if (text.empty()) return;
    store::DecodedTable decoded = store::DecodeTable(text);
    s.db = std::move(decoded.table);
    if (decoded.problems.empty()) return;
    for (const std::string& problem : decoded.problems) engine::Log::Warning("database.json: {}", problem);
    KeepStartupFile(s);
}

// The pointer leads into the table, so it holds only until that entry is erased or the table is
// cleared or replaced; GetString copies the text at once.
const std::string* Find(std::string_view key) {
    const store::Table& db = S().db;
    auto it = db.find(key);
    return it == db.end() ? nullptr : &it->second;
}

}  // namespace

void PlayerPrefsX::Init() {
    S().persistence->Init();
}

bool PlayerPrefsX::IsInitialized() {
    Store& s = S();
    if (!s.persistence->IsInitialized()) return false;
    if (!s.filled) {
        // The flag limits the fill to once per Store; a second one would throw away the values set
        // since.
        s.filled = true;
        Fill(s);
    }
    return true;
}

bool PlayerPrefsX::Save() {
    // A save before the file was taken in would write over it with less than it holds.
    IsInitialized();
    return S().persistence->SaveDB(store::EncodeTable(S().db));
}

void PlayerPrefsX::SetCallbackBehaviour(engine::Behaviour* behaviour) {
    S().persistence->SetCallbackBehaviour(behaviour);
}

void PlayerPrefsX::UseBackEnd(std::unique_ptr<PersistenceStrategy> backEnd) {
    SetUp(std::move(backEnd));
}

bool PlayerPrefsX::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void PlayerPrefsX::DeleteKey(std::string_view key) {
    store::Table& db = S().db;
    if (auto it = db.find(key); it != db.end()) db.erase(it);
}

void PlayerPrefsX::DeleteAll() {
    S().db.clear();
}

void PlayerPrefsX::SetString(std::string_view key, std::string value) {
    S().db.insert_or_assign(std::string(key), std::move(value));
}

std::string PlayerPrefsX::GetString(std::string_view key) {
    const std::string* value = Find(key);
    return value ? *value : std::string();
}

std::string PlayerPrefsX::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value = GetString(key);
    return value.empty() ? std::string(defaultValue) : value;
}

void PlayerPrefsX::SetInt(std::string_view key, int value) {
    SetString(key, engine::FormatInt(value));
}

int PlayerPrefsX::GetInt(std::string_view key) {
    return GetInt(key, 0);
}

// An absent key and a stored "" both give the default, but an unreadable text does not: with a
// default of 5, "" gives 5 while "abc" gives 0 and is noted.
int PlayerPrefsX::GetInt(std::string_view key, int defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;
    if (std::optional<int> value = engine::ParseInt(text)) return *value;
    NoteUnreadable(key);
    return 0;
}

void PlayerPrefsX::SetFloat(std::string_view key, float value) {
    SetString(key, engine::FormatFloat(value));
}

float PlayerPrefsX::GetFloat(std::string_view key) {
    return GetFloat(key, 0.0f);
}

float PlayerPrefsX::GetFloat(std::string_view key, float defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;
    if (std::optional<float> value = engine::ParseFloat(text, true)) return *value;
    NoteUnreadable(key);
    return 0.0f;
}

void PlayerPrefsX::NoteUnreadable(std::string_view key) {
    Store& s = S();
    // insert gives false for a key already in the set, so a getter called again and again on the
    // same bad text logs one warning and asks for the copy once.
    if (!s.unreadable.insert(std::string(key)).second) return;
    engine::Log::Warning("database.json: \"{}\" does not read as the value asked for", key);
    KeepStartupFile(s);
}
