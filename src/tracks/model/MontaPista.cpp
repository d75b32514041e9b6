/*
 * Builds a preview model from a design text by placing template copies end to end. Both builds
 * read the ids, then for each one place a copy at `positione`/`rotatione`, refit it if it is the
 * closing piece, and step the pose on to that copy's exit. They are coroutines sharing one set of
 * members, so `build_` serves as a ticket: starting a build or destroying the model raises it, and
 * an older build that wakes with a stale number stops. `pistaGerada` goes false at the start and
 * true only after the last piece is attached.
 */
#include "tracks/model/MontaPista.h"

#include <algorithm>
#include <charconv>

#include "engine/host/Log.h"
#include "tracks/model/PieceObjects.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/TrackEd.h"

using engine::Vec3;

namespace {

/// The largest and smallest x and z of the classic model's pieces, world units.
struct Extents {
    // Starting at zero keeps the origin inside the box, so each minimum is at most 0 and each
    // maximum at least 0. Pieces lying between x = 10 and x = 50 still give minX = 0.
    float maxX = 0, minX = 0, maxZ = 0, minZ = 0;

    void Widen(Vec3 p) {
        maxX = std::max(maxX, p.x), minX = std::min(minX, p.x);
        maxZ = std::max(maxZ, p.z), minZ = std::min(minZ, p.z);
    }
};

/// Whether `object` lies somewhere under `root`.
bool IsUnder(const engine::Object& object, const engine::Object& root) {
    for (const engine::Object* o = object.Parent(); o; o = o->Parent()) {
        if (o == &root) return true;
    }
    return false;
}

}  // namespace

void MontaPista::OnStart() {
    // A screen may have started a build before this first step: its pieces stay listed.
    pecascolocadas.reserve(400);
    startPos = Object().Position();
}

void MontaPista::OnFrame() {
    // A request made while the text is empty stays pending until a design text arrives.
    if (pistaTracado.empty() || !geraPista) return;
    StartRoutine(GeraPista());
    geraPista = false;
}

// ---- The two builds ---------------------------------------------------------------------------------

engine::Routine MontaPista::GeraPista() {
    const engine::Ref<MontaPista> self(*this);
    // The closing piece goes to where the start pivot's parent stands, so the pivot stays where the scene
    // put it; only a pivot that a newer build left inside the old model comes out before that goes.
    const bool pivotInModel = largadapivo && Paidetodos && IsUnder(*largadapivo, *Paidetodos);
    const unsigned build = BeginBuild(pivotInModel);
    engine::Object& own = Object();
    // The classic build lays the model out around the world origin with no parent or turn in the
    // way, so piece positions can be measured directly. The object returns to its place through
    // `centro` at the end.
    own.SetParent(nullptr);
    own.SetPositionAndRotation(Vec3(0), engine::Quat(1, 0, 0, 0));
    if (centro) centro->SetRotation(engine::Quat(1, 0, 0, 0));
    Extents extents;
    Paidetodos = engine::Object::Create("Paidetodos");
    Paidetodos->SetLayer(own.Layer());
    const std::vector<int> design = ReadDesign();
    pecascolocadas.clear();
    pecascolocadas.reserve(design.size());
    positione = own.Position();
    rotatione = own.Rotation();
    // With zero extents this only recentres the camera; its size stays, since a half-depth of 0 is
    // not above `kCameraDepth`.
    cameraDeslocamentoSize(0, 0, 0, 0);
    if (centro) centro->SetLayer(own.Layer());
    for (size_t slot = 0; slot < design.size(); ++slot) {
        engine::Object* piece = PlaceNext(static_cast<int>(slot), design[slot]);
        if (!piece) break;
        if (design[slot] == tracks::PieceShapes::kClosingId) {
            const engine::Object* pivotParent = largadapivo ? largadapivo->Parent() : nullptr;
            FitClosingPiece(*piece, pivotParent ? pivotParent->Position() : own.Position(),
                            engine::EulerToQuat(rotacaoinicial));
        }
        // The next pose is read from the piece's exit, so `StepPast` has to come after the closing
        // piece has been refitted.
        extents.Widen(piece->Position());
        StepPast(*piece);
        piece->SetParent(Paidetodos.Get());
        SetLayerRecursively(*piece, own.Layer());
        co_await engine::NextFrame();
        // During the wait this component may have been destroyed or a newer build begun. `self` is
        // tested first because `build_` is a member and can't be read once the component is gone.
        if (!self || build != build_) co_return;
    }
    if (centro) {
        // The pivot goes to the middle of the model before the model is hung under it; moving the
        // pivot to `startPos` then brings that middle along, and the quarter turn happens about
        // it. With x from -40 to 200 the pivot is first set at x = 80. Parenting before centring
        // would leave the model off to one side.
        centro->SetPosition({(extents.maxX + extents.minX) / 2, 0, (extents.maxZ + extents.minZ) / 2});
        Paidetodos->SetParent(&own);
        centro->SetParent(nullptr);
        own.SetParent(centro.Get());
        centro->SetPosition(startPos);
        centro->SetEulerAngles({0, 90, 0});
    } else {
        Paidetodos->SetParent(&own);
    }
    cameraDeslocamentoSize(extents.maxZ, extents.minZ, extents.maxX, extents.minX);
    pistaGerada = true;
    co_await engine::NextFrame();
}

engine::Routine MontaPista::GeraPistaForMenu(bool onSameFrame) {
    const engine::Ref<MontaPista> self(*this);
    engine::Object& own = Object();
    // The pivot may still sit under the old root, which `BeginBuild` destroys, so it is taken out
    // first and reset to this object's position.
    if (Paidetodos && largadapivo) {
        largadapivo->SetParent(&own);
        largadapivo->SetLocalPosition(Vec3(0));
    }
    const unsigned build = BeginBuild(true);
    float largestX = own.Position().x, smallestX = own.Position().x;
    Paidetodos = engine::Object::Create("Paidetodos", &own);
    Paidetodos->SetLayer(own.Layer());
    Paidetodos->SetLocalPosition(Vec3(0));
    // The pivot joins the root before the root moves, so it is carried to the new place and the
    // first piece starts from there. Attached after the move, it would stay behind at this
    // object's position.
    if (largadapivo) largadapivo->SetParent(Paidetodos.Get());
    Paidetodos->SetLocalPosition(centralizePaiDeTodos ? centralizePaiDeTodos() : Vec3(0));
    const std::vector<int> design = ReadDesign();
    pecascolocadas.clear();
    pecascolocadas.reserve(design.size());
    const engine::Object& start = largadapivo ? *largadapivo : own;
    positione = start.Position();
    rotatione = start.Rotation();
    // A design of 100 ids is still built in one frame; 101 ids take one frame each unless the
    // caller asked for the same frame.
    const bool overFrames = !onSameFrame && design.size() > AVERAGE_NUMBER_PIECE_TRACK;
    for (size_t slot = 0; slot < design.size(); ++slot) {
        engine::Object* piece = PlaceNext(static_cast<int>(slot), design[slot]);
        if (!piece) break;
        if (design[slot] == tracks::PieceShapes::kClosingId) {
            // Only the joint's position is pulled to the start; its turn stays as the template has
            // it, unlike the classic build, which takes the turn from `rotacaoinicial`.
            const engine::Object* joint = piece->FindChild("joint2");
            FitClosingPiece(*piece, start.Position(), joint ? joint->Rotation() : piece->Rotation());
        }
        const Vec3 at = piece->Position();
        if (at.x > largestX) {
            largestX = at.x;
            if (maxX) maxX->SetPosition(at);
        }
        if (at.x < smallestX) {
            smallestX = at.x;
            if (minX) minX->SetPosition(at);
        }
        StepPast(*piece);
        if (overFrames) {
            // Until it joins the root, this piece would not go with the model, so it is remembered
            // here for `DestroyModel` to remove if the build is cut short.
            unattached_ = *piece;
            co_await engine::NextFrame();
            if (!self || build != build_) co_return;
            unattached_.Reset();
        }
        piece->SetParent(Paidetodos.Get());
        SetLayerRecursively(*piece, own.Layer());
    }
    pistaGerada = true;
    co_await engine::NextFrame();
}

// ---- Steps ------------------------------------------------------------------------------------------

unsigned MontaPista::BeginBuild(bool pivotHome) {
    pistaGerada = false;
    // Either branch reaches `DestroyModel` once, which raises `build_`; the value returned is
    // therefore the new build's own ticket.
    if (pivotHome) {
        DestroiPista();
    } else {
        DestroyModel();
    }
    child.Reset();
    return build_;
}

std::vector<int> MontaPista::ReadDesign() const {
    std::vector<int> ids;
    std::string_view text = pistaTracado;
    while (!text.empty()) {
        const size_t bar = text.find('|');
        const std::string_view part = text.substr(0, bar);
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The whole part has to be a number: "0|1x|2" gives just 0, and so does "0||2", as an
        // empty part does not parse. A trailing bar, as in "0|1|", ends the loop quietly with 0
        // and 1.
        if (error != std::errc{} || end != part.data() + part.size()) {
            engine::Log::Warning("The track preview ends at slot {}: \"{}\" is not a piece id", ids.size(),
                                 part);
            break;
        }
        ids.push_back(id);
        text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
    }
    return ids;
}

engine::Object* MontaPista::PlaceNext(int slot, int id) {
    // A negative id ends the design; so does an id without a template, so that the build still finishes
    // and no screen waits on `pistaGerada` for ever.
    const engine::Object* original = pecas ? pecas->Of(id) : nullptr;
    if (!original) {
        if (id >= 0)
            engine::Log::Warning("The track preview ends at slot {}: no template for piece {}", slot, id);
        return nullptr;
    }
    engine::Object& piece = tracks::PlaceCopy(*original, slot, {positione, rotatione});
    pecascolocadas.emplace_back(piece);
    return &piece;
}

void MontaPista::FitClosingPiece(engine::Object& piece, Vec3 position, engine::Quat rotation) {
    // The world pose is converted into the piece's own frame, because `RefitClosingPiece` sets
    // local poses on the children.
    const tracks::Pose local{piece.InverseTransformPoint(position),
                             glm::inverse(piece.Rotation()) * rotation};
    tracks::RefitClosingPiece(piece, local);
    if (TrackBuilder::remakeClosingPiece) TrackBuilder::remakeClosingPiece(piece, local);
    child = piece.FindChild("joint2");
}

void MontaPista::StepPast(const engine::Object& piece) {
    // A piece without "locator1" leaves the pose as it was, so the next piece would be placed at
    // the same spot.
    if (const auto next = tracks::NextAfter(piece)) {
        positione = next->pose.position;
        rotatione = next->pose.rotation;
        angulo = next->angulo;
    }
}

// ---- Model and camera -------------------------------------------------------------------------------

void MontaPista::DestroiPista() {
    // Left under the root, the pivot would be destroyed with the model and later builds would lose
    // their starting point.
    if (largadapivo) largadapivo->SetParent(&Object());
    DestroyModel();
}

void MontaPista::DestroyModel() {
    // A build still placing frame by frame ends with its model.
    ++build_;
    if (unattached_) engine::Object::DestroyNow(*unattached_);
    unattached_.Reset();
    if (Paidetodos) engine::Object::DestroyNow(*Paidetodos);
}

void MontaPista::cameraDeslocamentoSize(float limitezp, float limitezn, float limitexp, float limitexn) {
    if (!cameraPista) return;
    // Adding absolute values gives the full depth only when the limits lie on either side of zero,
    // as `Extents` ensures. For z from -100 to 200 the half-depth is 150 and dz is 50; with
    // `sizeCameraDinamico` at 5 the size becomes 150 * 5 / 124, about 6.05.
    const float halfDepth = (std::abs(limitezp) + std::abs(limitezn)) / 2;
    const float dz = (std::abs(limitezp) - std::abs(limitezn)) / 2;
    const float dx = (std::abs(limitexn) - std::abs(limitexp)) / 2;
    const Vec3 c = montaPistaCentro ? montaPistaCentro->Position() : Vec3(0);
    // The model lies a quarter turn round: its depth runs along the camera's x, its width along z.
    cameraPista->Object().SetLocalPosition({c.x + dz, c.y, c.z + dx});
    if (halfDepth > kCameraDepth) cameraPista->orthoSize = halfDepth * sizeCameraDinamico / kCameraDepth;
}

void MontaPista::returnTrackCenter(float, float, float limitexp, float limitexn) {
    if (!Paidetodos || !centro) return;
    const Vec3 own = Object().Position();
    centro->SetPosition({(limitexp + limitexn) / 2, own.y, own.z});
}

void MontaPista::SetLayerRecursively(engine::Object& object, int layer) {
    object.SetLayerRecursively(layer);
}
