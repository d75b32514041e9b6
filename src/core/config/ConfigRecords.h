#pragma once
// The records of the configuration "config.json": the computer cars' set-ups per difficulty, built-in
// track and lane, and the prize cars' parts. Plain value holders: a set-up number stays the text the
// file gives (a JSON number becomes its decimal text), and the cars convert it when they use it.
//
// Each record lists its fields once, in declaration order, with the JSON key and kind of each; the
// mapper (RecordMapper.h) is driven by that list alone.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace config {

/// A text field: a JSON text as it stands, or a number as its decimal text.
template <class R>
struct TextField {
    std::string_view key;
    std::optional<std::string> R::*member;
};
/// A text field that must hold a decimal integer, given as such a text or as a whole number.
template <class R>
struct IntegerTextField {
    std::string_view key;
    std::optional<std::string> R::*member;
};
/// A 32-bit integer field, given as a whole number or as the text of one.
template <class R>
struct IntegerField {
    std::string_view key;
    int R::*member;
};
/// A list of records of type E, given as a JSON array of objects.
template <class R, class E>
struct ListField {
    std::string_view key;
    std::optional<std::vector<std::shared_ptr<E>>> R::*member;
};

/// One computer car's set-up on one lane.
struct Slot {
    std::optional<std::string> engine;        ///< Engine index 0 to 8: the pulling divisor.
    std::optional<std::string> chassi;        ///< Chassis index 0 to 8: the mass.
    std::optional<std::string> wheel;         ///< Tyre index 0 to 8: the sideways grip.
    std::optional<std::string> acceleration;  ///< Base throttle force; 0 or less: the game's default.
    std::optional<std::string> deceleration;  ///< Pulling force on a slow-down waypoint; none: unchanged.

    static constexpr auto Fields() {
        return std::tuple{IntegerTextField<Slot>{"engine", &Slot::engine},
                          IntegerTextField<Slot>{"chassi", &Slot::chassi},
                          IntegerTextField<Slot>{"wheel", &Slot::wheel},
                          IntegerTextField<Slot>{"acceleration", &Slot::acceleration},
                          IntegerTextField<Slot>{"deceleration", &Slot::deceleration}};
    }
};

/// One track's set-ups, by lane.
struct Track {
    std::optional<std::string> track;  ///< Scene name; only the lookup by name reads it.
    std::optional<std::vector<std::shared_ptr<Slot>>> slots;  ///< Index = lane, from 0.

    static constexpr auto Fields() {
        return std::tuple{TextField<Track>{"track", &Track::track},
                          ListField<Track, Slot>{"slots", &Track::slots}};
    }
};

/// The set-ups of one difficulty.
struct Difficulty {
    int type = 0;                                               ///< A LoadingJSON::DIFFICULTY_MODE value.
    std::optional<std::vector<std::shared_ptr<Track>>> tracks;  ///< Index = built-in track number.

    static constexpr auto Fields() {
        return std::tuple{IntegerField<Difficulty>{"type", &Difficulty::type},
                          ListField<Difficulty, Track>{"tracks", &Difficulty::tracks}};
    }
};

/// The fixed parts of one prize car.
struct Specialcar {
    std::optional<std::string> name;  ///< "capone", "eliot", "indy" or "wingy".
    std::optional<std::string> id;    ///< A rating; id / 50 is added to the garage's speed and handling bars.
    std::optional<std::string> engine;  ///< Engine index.
    std::optional<std::string> chassi;  ///< Chassis index.
    std::optional<std::string> wheel;   ///< Tyre index.

    static constexpr auto Fields() {
        return std::tuple{TextField<Specialcar>{"name", &Specialcar::name},
                          IntegerTextField<Specialcar>{"id", &Specialcar::id},
                          IntegerTextField<Specialcar>{"engine", &Specialcar::engine},
                          IntegerTextField<Specialcar>{"chassi", &Specialcar::chassi},
                          IntegerTextField<Specialcar>{"wheel", &Specialcar::wheel}};
    }
};

/// The whole configuration. Its two lists are read by LoadingJSON::Parse, which passes over a
/// member that is not an array.
struct RootObject {
    std::optional<std::vector<std::shared_ptr<Specialcar>>> specialcar;  ///< The prize cars.
    std::optional<std::vector<std::shared_ptr<Difficulty>>> difficulties;
};

}  // namespace config
