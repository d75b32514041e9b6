/*
 * Reads the configuration text through PlayerDataFile, maps it into a tree of records held in
 * `root`, and answers lookups by walking that tree. Parse must succeed once before the lookups
 * find anything: none of them triggers a load, and without a model they return null or nothing.
 * The slot lookups go from difficulty to track to lane, while the prize car bars are computed from
 * the car's entry, or taken from a small fixed table when it has none.
 */
#include "core/config/LoadingJSON.h"

#include "core/config/PlayerDataFile.h"
#include "core/config/RecordMapper.h"
#include "engine/host/Log.h"
#include "engine/text/Json.h"
#include "engine/text/Number.h"

namespace {

// Bounds-checked access for lists that may be unset. An unset list, a negative index and an index
// past the end all give null, so callers can chain lookups without checking sizes first.
template <class T>
std::shared_ptr<T> At(const std::optional<std::vector<std::shared_ptr<T>>>& list, int index) {
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<size_t>(index)];
}

bool IsServedMode(int mode) {
    return mode == LoadingJSON::NORMAL || mode == LoadingJSON::HARD;
}

/// The two lists of the root object. A member that is not an array is passed over; a list element
/// of the wrong kind refuses the whole text.
bool MapRoot(const engine::Json& object, config::RootObject& model, std::string& error) {
    // The name passed on starts the path in error messages, so a fault in the third car reads like
    // "specialcar[2].id".
    const engine::Json& cars = object["specialcar"];
    if (cars.IsArray() && !config::AssignListProperty(cars, "specialcar", model.specialcar, error))
        return false;
    const engine::Json& difficulties = object["difficulties"];
    if (difficulties.IsArray() &&
        !config::AssignListProperty(difficulties, "difficulties", model.difficulties, error)) {
        return false;
    }
    return true;
}

// An unset or unreadable part counts as 0, so it only drops its term from the bar formulas.
float ReadFloat(const std::optional<std::string>& text) {
    return text ? engine::ParseFloat(*text).value_or(0.0f) : 0.0f;
}

}  // namespace

LoadingJSON& LoadingJSON::GetInstance() {
    static LoadingJSON instance;
    return instance;
}

std::optional<std::string> LoadingJSON::Load() {
    return PlayerDataFile().LoadPlayerDataWithoutEncry();
}

bool LoadingJSON::Parse() {
    const std::optional<std::string> text = Load();
    if (!text) {
        engine::Log::Error("Erro ao fazer o loading do arquivo: {}", FILE_NAME);
        return false;
    }
    const engine::Json::Parsed parsed = engine::Json::Parse(*text);
    std::string error;
    if (!parsed.value) {
        error = parsed.error;
    } else if (!parsed.value->IsObject()) {
        error = "the text is not a JSON object";
    } else {
        // The new model is filled apart and moved into `root` only when both lists were mapped, so
        // a fault halfway through never leaves a half-filled model for the lookups.
        auto model = std::make_shared<config::RootObject>();
        if (MapRoot(*parsed.value, *model, error)) {
            root = std::move(model);
            return true;
        }
    }
    engine::Log::Warning("{}: {}", FILE_NAME, error);
    engine::Log::Error("Erro ao fazer o parsing do JSON: {}", FILE_NAME);
    return false;
}

std::shared_ptr<config::Slot> LoadingJSON::GetSlotConfiguration(int track, int slot, int mode) const {
    // EASY and unknown modes stop here with null, even if the file has a difficulty of that type.
    if (!IsServedMode(mode) || !root || !root->difficulties) return nullptr;
    // A difficulty that has the track but too few lanes does not end the search.
    for (const auto& difficulty : *root->difficulties) {
        if (difficulty->type != mode) continue;
        const std::shared_ptr<config::Track> entry = At(difficulty->tracks, track);
        if (!entry) continue;
        if (std::shared_ptr<config::Slot> found = At(entry->slots, slot)) return found;
    }
    return nullptr;
}

std::shared_ptr<config::Slot> LoadingJSON::GetSlotConfiguration(const std::string& track, int slot,
                                                                int mode) const {
    if (!IsServedMode(mode) || !root || !root->difficulties) return nullptr;
    // Entries are dereferenced without a null check because the mapper refuses a list element that
    // is not an object, so a parsed list holds no null records.
    for (const auto& difficulty : *root->difficulties) {
        if (difficulty->type != mode || !difficulty->tracks) continue;
        for (const auto& entry : *difficulty->tracks) {
            if (entry->track != track) continue;
            // As in the lookup by index, a matching track with too few lanes lets the search go on
            // to later entries.
            if (std::shared_ptr<config::Slot> found = At(entry->slots, slot)) return found;
        }
    }
    return nullptr;
}

std::shared_ptr<config::Specialcar> LoadingJSON::GetSpecialCarByName(const std::string& name) const {
    if (!root || !root->specialcar) return nullptr;
    for (const auto& car : *root->specialcar) {
        if (car->name == name) return car;
    }
    return nullptr;
}

std::optional<std::vector<std::shared_ptr<config::Slot>>> LoadingJSON::GetSlotConfigurationByTrack(
    int track) const {
    if (!root || !root->difficulties) return std::nullopt;
    for (const auto& difficulty : *root->difficulties) {
        // The first difficulty that has the track decides, even when its lane list is unset; later
        // difficulties are then not tried. The type is not checked, so EASY entries count here
        // too.
        if (const std::shared_ptr<config::Track> entry = At(difficulty->tracks, track)) return entry->slots;
    }
    return std::nullopt;
}

bool LoadingJSON::ChangeHUDForSpecialCar(const std::string& name, float& speed, float& handling,
                                         float& grip) const {
    if (const std::shared_ptr<config::Specialcar> car = GetSpecialCarByName(name)) {
        // Worked example: chassi 2, engine 3, wheel 1 and id 5 give rating 5 / 50 = 0.1, speed (1
        // + 1 + 3) / 14 + 0.1 = about 0.457, handling (2 + 1 + 1.5) / 14 + 0.1 = about 0.421 and
        // grip (2 + 1 + 3) / 25.5 = about 0.235. The results are not clamped.
        const float a = ReadFloat(car->chassi);
        const float b = ReadFloat(car->engine);
        const float c = ReadFloat(car->wheel);
        const int d = car->id ? engine::ParseInt(*car->id).value_or(0) : 0;
        const float rating = static_cast<float>(d) / 50.0f;
        speed = (0.5f * a + 1.0f + b) / 10.0f / 1.4f + rating;
        handling = (a + 1.0f + 0.5f * b) / 10.0f / 1.4f + rating;
        grip = (a + 1.0f + 3.0f * c) / 25.5f;
        return true;
    }
    struct Fixed {
        const std::string& name;
        float speed, handling, grip;
    };
    const Fixed fixed[] = {{FEATURE_CAR_WINGY, 1.0f, 0.95f, 0.8f},
                           {FEATURE_CAR_INDY, 0.95f, 0.9f, 0.9f},
                           {FEATURE_CAR_ELIOT, 0.85f, 0.8f, 1.0f},
                           {FEATURE_CAR_CAPONE, 0.85f, 0.8f, 1.0f}};
    // The four names differ, so at most one row matches. The result is false even after a match:
    // it tells the caller that the car has no entry, not that the bars were left alone.
    for (const Fixed& f : fixed) {
        if (f.name != name) continue;
        speed = f.speed;
        handling = f.handling;
        grip = f.grip;
    }
    return false;
}
