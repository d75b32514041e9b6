#pragma once
// PlayerPrefsX: the process-wide key-value save store. Keys and values are texts; the typed setters
// and getters turn numbers, flags and arrays into text and back by fixed forms (numbers always with
// "."). The table lives in memory and reaches "database.json" only through Save. The first call of
// any operation sets the store up and has the back end read the file.
//
// Text forms: int "-12"; float with 7 significant digits ("0.3333333", "1E+07"); bool "True"/"False"
// (arrays only); int, float and bool arrays joined by "|"; text arrays joined by a line feed or a
// named character; an array of int arrays as one row per sub-key "<key>_<i>" and the list of those
// sub-keys under the key.
//
// A stored text that does not read as the asked type: the scalar getters give 0, the array getters
// and ConvertStringtoIntArray give none (never a part of the array). The store then keeps the file it
// started from in a copy, since a caller may go on to replace the value.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

class PersistenceStrategy;
namespace engine {
class Behaviour;
}

class PlayerPrefsX {
public:
    // ---- Set-up and persistence
    /// Calls the back end's Init; after the set-up it reads nothing again.
    static void Init();
    /// False while the back end is not ready. The first call that finds it ready fills the table
    /// from the start-up text; later calls leave the table alone.
    static bool IsInitialized();
    /// Writes the whole table to the file; false, logged, when it could not.
    static bool Save();
    /// Hands a receiver of save results to the back end, which ignores it.
    static void SetCallbackBehaviour(engine::Behaviour* behaviour);
    /// Sets the store up anew over `backEnd`: an empty table, filled from its file at the next
    /// IsInitialized. The game sets itself up on first use; tests and tools name their own file.
    static void UseBackEnd(std::unique_ptr<PersistenceStrategy> backEnd);

    // ---- Keys and texts
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Empties the table; the file keeps its content until the next Save.
    static void DeleteAll();
    static void SetString(std::string_view key, std::string value);
    /// The value; "" when the key is absent.
    static std::string GetString(std::string_view key);
    /// The value, or `defaultValue` when that is "" (absent or empty).
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetInt(std::string_view key, int value);
    /// 0 when absent or when the text is not a whole 32-bit number.
    static int GetInt(std::string_view key);
    /// `defaultValue` when the text is ""; 0 when a present text does not read.
    static int GetInt(std::string_view key, int defaultValue);
    static void SetFloat(std::string_view key, float value);
    /// As GetInt, read as a float.
    static float GetFloat(std::string_view key);
    static float GetFloat(std::string_view key, float defaultValue);

    // ---- Arrays. A setter given no elements stores nothing, keeps what the key held and gives false.
    static bool SetIntArray(std::string_view key, std::span<const int> intArray);
    static bool SetFloatArray(std::string_view key, std::span<const float> floatArray);
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
    /// Texts joined by line feeds; a text holding one reads back as two.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
    static bool SetStringArray(std::string_view key, char separator,
                               const std::vector<std::string>& stringArray);
    /// Row i under "<key>_i" (an empty row writes nothing under its sub-key but is listed), the list
    /// of sub-keys under the key; rows left over from a longer earlier array stay unlisted.
    static bool SetIntArray(std::string_view key, std::span<const std::vector<int>> intArray);
    static bool SetVector3(std::string_view key, engine::Vec3 vector);

    /// Empty when absent; none when an element does not read.
    static std::optional<std::vector<int>> GetIntArray(std::string_view key);
    static std::optional<std::vector<float>> GetFloatArray(std::string_view key);
    static std::optional<std::vector<bool>> GetBoolArray(std::string_view key);
    /// `defaultSize` copies of `defaultValue` when absent; otherwise the stored array, whatever its length.
    static std::optional<std::vector<int>> GetIntArray(std::string_view key, int defaultValue,
                                                       int defaultSize);
    static std::optional<std::vector<float>> GetFloatArray(std::string_view key, float defaultValue,
                                                           int defaultSize);
    static std::optional<std::vector<bool>> GetBoolArray(std::string_view key, bool defaultValue,
                                                         int defaultSize);
    /// Split at line feeds, empty pieces kept ("" gives one empty text); empty when absent.
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, char separator);
    static std::vector<std::string> GetStringArray(std::string_view key, char separator,
                                                   std::string_view defaultValue, int defaultSize);
    /// With line feeds; `defaultSize` copies of `defaultValue` when absent (the track lists pass 0).
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int defaultSize);
    /// One row per listed sub-key (an absent sub-key gives an empty row); none when a row does not read.
    static std::optional<std::vector<std::vector<int>>> GetIntArrayJagged(std::string_view key);
    /// An array of int arrays read row by row, so that a damaged row or list costs no other row.
    struct IntArrayRows {
        std::vector<std::optional<std::vector<int>>> rows;  ///< By index; none for a row that does not read.
        bool listed = false;  ///< The key lists exactly these rows' sub-keys, as SetIntArray writes them.
        bool stored = false;  ///< The key or one of the rows' sub-keys is present.
    };
    /// The rows the key lists when it lists "<key>_0" onwards as SetIntArray writes them, at least
    /// `rows` of them (a longer list decides, as for GetIntArrayJagged); otherwise, the list being
    /// missing, short, damaged or foreign, rows 0 to `rows` - 1 from their own sub-keys "<key>_<i>".
    /// An absent sub-key gives an empty row.
    static IntArrayRows GetIntArrayRows(std::string_view key, size_t rows);
    /// The first three floats; the zero vector when there are fewer or they do not read.
    static engine::Vec3 GetVector3(std::string_view key);

    /// Reads a track design, piece ids joined by "|", every id kept in its place (-1 marks a free
    /// slot); none when a piece is not a whole number, an empty one included.
    static std::optional<std::vector<int>> ConvertStringtoIntArray(std::string_view pipes);

    /// The text under `key` does not read as its reader asked (the typed getters call this, and so do
    /// readers of stored records): the file the store started from is kept in a copy, since the
    /// caller may go on to replace the value. Logged once per key.
    static void NoteUnreadable(std::string_view key);
};
