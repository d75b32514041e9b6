#pragma once
// The race scenes' track builder: places a design's pieces from the start object on, links the four
// lanes piece by piece and numbers them, all within one frame. Other parts ask for work through the
// request flags, served one a frame; the player-track scene hands it the design to race.
//
//   semente.pistavec = design;
//   semente.GeraPista = true;   // built on the next frame

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "tracks/model/PiecePath.h"

/// What the race builder and its network twin share: fields, requests, building, clearing, saving.
class TrackBuilder : public engine::Behaviour {
public:
    // ---- Requests, served by the per-frame step
    bool GeraPista = false;     ///< Build.
    bool MataPista = false;     ///< Clear.
    bool GravaPista = false;    ///< Save the design under `Pistanome`.
    bool CarregaPista = false;  ///< Clear, load the design from `Pistanome` and build.
    bool aready = false;        ///< A track is built.

    std::string Pistanome = "Nova1";                 ///< Save-store key of the builder's own save and load.
    std::vector<int> pistavec;                       ///< The design: piece ids, -1 for trailing free slots.
    std::vector<engine::Ref<engine::Object>> pecas;  ///< Templates by piece id (scene-set).
    std::vector<engine::Ref<engine::Object>> pecascolocadas;  ///< The placed pieces.
    engine::Vec3 positione{0};                                ///< Where the next piece goes.
    engine::Quat rotatione{1, 0, 0, 0};                       ///< How the next piece is turned.
    engine::Vec3 angulo{0};               ///< The same as Euler angles, degrees, each 0 to 360.
    engine::Vec3 rotacaoinicial{0};       ///< Euler angles, degrees, given to the closing piece's "joint2".
    engine::Ref<engine::Object> largada;  ///< The start object (scene-set).
    engine::Ref<engine::Object> Paidetodos;                  ///< The root of the placed track.
    engine::Ref<engine::Object> child;                       ///< The closing piece's "joint2", once detached.
    std::array<engine::Ref<engine::Object>, 4> wayprimeiro;  ///< The start's W1p to W4p.
    std::array<engine::Ref<engine::Object>, 4> wayultima;    ///< The start's W1u to W4u.
    std::array<engine::Ref<engine::Object>, 4> wayatual;     ///< The lane cursors of the linking.

    /// Remakes a placed closing piece's look and collider once its "joint2" has moved to `joint2` (in the
    /// piece's frame). The rules make no meshes: the content side registers this; none leaves the piece's
    /// waypoints and exit refitted but its art as it was.
    static inline std::function<void(engine::Object& piece, const tracks::Pose& joint2)> remakeClosingPiece;

    /// Builds the track of `pistavec`.
    void GeraPistaM();
    /// Removes the built track and makes a new empty root.
    void MataPistaF();
    /// Stores `pistavec` under `Pistanome`.
    void GravaPistaF();
    /// `pistavec` = the design stored under `Pistanome`, when there is one.
    void CarregaPistaF();
    /// Numbers the four lanes from the start's W1u to W4u; the waypoints numbered, or -1.
    static int indexar(std::span<engine::Object* const> startWaypoints);

    void OnFrame() override;

protected:
    /// Whether this builder may build in the loaded scene.
    virtual bool MayBuildHere() const { return true; }
    /// Keeps a placed piece of `slot`.
    virtual void Keep(int slot, engine::Object& piece);
    /// Empties the placed pieces, ready for a design of `slots` slots.
    virtual void ForgetPlaced(size_t slots);

private:
    void LinkPiece(engine::Object& piece, int id);
    void FitClosingPieces();
};

/// The race-scene builder (`TrackEd`): builds only in the player-track scene.
class TrackEd : public TrackBuilder {
public:
    static constexpr const char* kPlayerTrackScene = "PistaPlayer_veyra";

    bool ISEditor = false;       ///< Stands in an editor scene: asks for nothing at start.
    bool ForceCarregar = false;  ///< Builds at once when the scene starts, from its own design.

    void OnStart() override;

protected:
    bool MayBuildHere() const override;
};

/// The network variant (`TrackEdNetwork`): builds in any scene, asks for nothing at start, and keeps its
/// pieces by slot in an array of scene-set length.
class TrackEdNetwork : public TrackBuilder {
public:
    /// The text stored under `name` + "_track", or "-1" when that key is absent.
    std::string GetPistaString(const std::string& name) const;
    /// Loads the design stored under `name` + "_track" into `pistavec` from slot 0, the rest -1.
    bool CarregaPistaString(const std::string& name);
    /// Loads the ids of a design text into `pistavec` from slot 0, the rest -1; false when it is unreadable.
    bool CarregaPistaStringArray(std::string_view design);

protected:
    void Keep(int slot, engine::Object& piece) override;
    void ForgetPlaced(size_t slots) override;
};
