#pragma once
// GhostTrackInfo: the record of a ghost, the recorded run of another player: eleven texts, each
// property reading or writing one slot as it stands. A text the server did not send is absent.
// The race puts the player's car on the ghost's lane and builds the ghost's car from its parts; the
// index readers give it those numbers checked against the catalogue, so that an id from the server
// never indexes past a table.

#include <array>
#include <optional>
#include <string>

class GhostTrackInfo {
public:
    using Text = std::optional<std::string>;

    /// Slot 0 "-1", the others "".
    GhostTrackInfo();

    std::array<Text, 11> infoList;

    const Text& GhostId() const { return infoList[0]; }  ///< The run's id on the server.
    void SetGhostId(Text v) { infoList[0] = std::move(v); }
    const Text& IdTrack() const { return infoList[1]; }  ///< The track's server name.
    void SetIdTrack(Text v) { infoList[1] = std::move(v); }
    const Text& PlayerName() const { return infoList[2]; }
    void SetPlayerName(Text v) { infoList[2] = std::move(v); }
    const Text& TotalTime() const { return infoList[3]; }  ///< The run's total time in seconds.
    void SetTotalTime(Text v) { infoList[3] = std::move(v); }
    const Text& Country() const { return infoList[4]; }
    void SetCountry(Text v) { infoList[4] = std::move(v); }
    const Text& IdCar() const { return infoList[5]; }  ///< A car id, 0 to 19.
    void SetIdCar(Text v) { infoList[5] = std::move(v); }
    const Text& IdEngine() const { return infoList[6]; }  ///< An engine id, 0 to 5.
    void SetIdEngine(Text v) { infoList[6] = std::move(v); }
    const Text& IdChassi() const { return infoList[7]; }  ///< A chassis id, 0 to 5.
    void SetIdChassi(Text v) { infoList[7] = std::move(v); }
    const Text& IdTire() const { return infoList[8]; }  ///< A tyre id, 0 to 5.
    void SetIdTire(Text v) { infoList[8] = std::move(v); }
    const Text& SlotNumber() const { return infoList[9]; }  ///< The lane, 0 to 3.
    void SetSlotNumber(Text v) { infoList[9] = std::move(v); }
    const Text& RecordedData() const { return infoList[10]; }  ///< The samples as text, when kept so.
    void SetRecordedData(Text v) { infoList[10] = std::move(v); }

    // The ids as indexes: 0 when absent, not a whole number or out of range.
    int CarIndex() const;     ///< 0 to 19, into GlobalInfo::Cars.
    int EngineIndex() const;  ///< 0 to 5, into GlobalInfo::Engine.
    int ChassiIndex() const;  ///< 0 to 5, into GlobalInfo::Chassi.
    int TireIndex() const;    ///< 0 to 5, into GlobalInfo::Wheel.
    int LaneIndex() const;    ///< 0 to 3.

    /// A text as an index below `count`; 0 when absent, not a whole number or out of range.
    static int Index(const Text& text, size_t count);
};
