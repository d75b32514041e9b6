#pragma once
// The small 3D model of a track that the track lists show: copies of the piece templates placed by the
// race builder's rule, without lanes, under a root of its own and on this object's layer. A screen sets the
// design text and starts a build; screens with a loading panel wait for `pistaGerada`.
//
//   preview.pistaTracado = "0|0|1|1|10";
//   screen.StartRoutine(preview.GeraPistaForMenu(false));   // the newer screens
//   preview.geraPista = true;                                // the older screens, on the next frame

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "tracks/model/ListaPecas.h"
#include "tracks/model/PiecePath.h"

/// The track preview builder (`MontaPista`), one per preview in a scene.
class MontaPista : public engine::Behaviour {
public:
    /// Designs longer than this are placed one piece a frame by the newer build, when its caller allows.
    static constexpr size_t AVERAGE_NUMBER_PIECE_TRACK = 100;
    /// The classic camera keeps its size up to this half-depth of the model, world units.
    static constexpr float kCameraDepth = 124;

    /// Where the newer build puts its root, in this object's frame: the scene's preview manager registers
    /// its `centralizePaiDeTodos` while it lives. None leaves the root on this object.
    static inline std::function<engine::Vec3()> centralizePaiDeTodos;

    std::string pistaTracado = " ";  ///< The design text to build ("0|1|10").
    bool geraPista = false;          ///< Request: start the classic build on the next frame.
    bool pistaGerada = false;        ///< The last build has finished.
    engine::Ref<ListaPecas> pecas;   ///< The template table (scene-set).
    std::vector<engine::Ref<engine::Object>> pecascolocadas;  ///< The placed pieces, in placing order.
    engine::Ref<engine::Object> Paidetodos;                   ///< The root of the placed model.
    engine::Vec3 positione{0};                                ///< Where the next piece goes, world.
    engine::Quat rotatione{1, 0, 0, 0};                       ///< How the next piece is turned, world.
    engine::Vec3 angulo{0};          ///< The same as Euler angles, degrees, each 0 to 360.
    engine::Vec3 rotacaoinicial{0};  ///< Euler angles, degrees, of the closing piece's "joint2" (classic).
    engine::Ref<engine::Object> largadapivo;  ///< The start pivot: the newer build starts there (scene-set).
    engine::Ref<engine::Object> child;        ///< The closing piece's "joint2".
    engine::Ref<engine::Object> centro;       ///< The classic build's centre pivot (scene-set).
    engine::Vec3 startPos{0};                 ///< This object's position when its scene started.
    engine::Ref<engine::Camera> cameraPista;  ///< The classic preview's top camera (scene-set).
    engine::Ref<engine::Object> montaPistaCentro;  ///< Where the camera is placed from (scene-set).
    float sizeCameraDinamico =
        5;  ///< The camera's orthographic size for a model of half-depth 124 (scene-set).
    engine::Ref<engine::Object> maxX;  ///< Moved to the piece with the largest x (newer build; scene-set).
    engine::Ref<engine::Object> minX;  ///< Moved to the piece with the smallest x (newer build; scene-set).

    /// The classic build: one piece a frame, then the model centred on `startPos`, turned a quarter turn
    /// and the top camera fitted to it.
    engine::Routine GeraPista();
    /// The newer build: the model at the preview manager's place, all in the starting frame unless the
    /// design holds more than AVERAGE_NUMBER_PIECE_TRACK ids and `onSameFrame` is false.
    engine::Routine GeraPistaForMenu(bool onSameFrame);
    /// Puts the start pivot back under this object (keeping its world pose) and destroys the model now; a
    /// build still running ends with it.
    void DestroiPista();
    /// Places and sizes the classic top camera for a model of these extents, world units.
    void cameraDeslocamentoSize(float limitezp, float limitezn, float limitexp, float limitexn);
    /// Puts `centro` halfway between the x extents, at this object's y and z, when a model exists.
    void returnTrackCenter(float limiteyp, float limiteyn, float limitexp, float limitexn);
    /// Gives `object` and all its descendants `layer`.
    static void SetLayerRecursively(engine::Object& object, int layer);

    void OnStart() override;
    void OnFrame() override;

private:
    /// Starts a build: the one running ends at its next frame, and its piece not yet attached goes now;
    /// the start pivot goes back under this object first when `pivotHome`.
    unsigned BeginBuild(bool pivotHome);
    /// Destroys the model now, and the piece a running build has not attached yet; that build ends.
    void DestroyModel();
    /// The design's ids up to the first part that does not read as an integer.
    std::vector<int> ReadDesign() const;
    /// The copy of `id`'s template at the next pose, kept in the placed list; none for an id without one.
    engine::Object* PlaceNext(int slot, int id);
    /// Moves the closing piece's "joint2" to a world pose and refits the piece's end and look to it.
    void FitClosingPiece(engine::Object& piece, engine::Vec3 position, engine::Quat rotation);
    /// Where a build's next piece goes after `piece`.
    void StepPast(const engine::Object& piece);

    unsigned build_ = 0;  ///< Counts the builds started; a running one checks it is the last.
    engine::Ref<engine::Object> unattached_;  ///< A placed piece that waits a frame before joining the root.
};
