/*
 * Turns a design's ids into placed, linked and numbered track pieces. OnFrame reads the request
 * flags and starts the work; a build walks the slots with a running pose and four lane cursors,
 * then parents the pieces, fits the closing piece to its detached joint and numbers the lanes.
 * Clearing destroys what a build made and creates the root that the next build fills. The derived
 * builders change where building is allowed, how placed pieces are kept and how a design arrives.
 */
#include "tracks/model/TrackEd.h"

#include <fmt/format.h>

#include "core/store/PlayerPrefsX.h"
#include "engine/host/Log.h"
#include "engine/scene/World.h"
#include "tracks/model/LaneLinks.h"
#include "tracks/model/PieceObjects.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/RaceDesign.h"
#include "tracks/model/TrackData.h"
#include "tracks/model/nextWay.h"

namespace {

void SetNext(engine::Object* from, engine::Object* to) {
    if (!from) return;
    if (auto* node = from->GetComponent<nextWay>()) node->Next = to;
}

/// Copies `ids` into `design` from slot 0 and frees the slots after them.
void CopyDesign(std::vector<int>& design, const std::vector<int>& ids) {
    // The design grows but never shrinks: 3 ids copied into 6 slots leave slots 3 to 5 at -1.
    if (design.size() < ids.size()) design.resize(ids.size());
    std::fill(design.begin(), design.end(), -1);
    std::copy(ids.begin(), ids.end(), design.begin());
}

}  // namespace

// ---- Building ---------------------------------------------------------------------------------------

void TrackBuilder::GeraPistaM() {
    // Refused before the flag is cleared, so the request stays pending.
    if (!MayBuildHere()) return;
    GeraPista = false;
    aready = true;
    if (!largada) {
        engine::Log::Warning("The track builder has no start object");
        return;
    }
    for (int k = 0; k < 4; ++k) {
        wayprimeiro[k] = largada->FindChild(fmt::format("W{}p", k + 1));
        wayultima[k] = largada->FindChild(fmt::format("W{}u", k + 1));
        // The cursors begin at the start object's lane ends, so the first piece is linked behind
        // them.
        wayatual[k] = wayultima[k];
    }
    positione = Object().Position();
    rotatione = Object().Rotation();
    // Drops references only; the objects of an earlier track are destroyed by MataPistaF, which
    // has to run first.
    ForgetPlaced(pistavec.size());
    for (size_t slot = 0; slot < pistavec.size(); ++slot) {
        const int id = pistavec[slot];
        // Ids come from outside: one without a template places nothing.
        if (id < 0 || static_cast<size_t>(id) >= pecas.size() || !pecas[static_cast<size_t>(id)]) continue;
        engine::Object& piece = tracks::PlaceCopy(*pecas[static_cast<size_t>(id)], static_cast<int>(slot),
                                                  {positione, rotatione});
        Keep(static_cast<int>(slot), piece);
        if (id == tracks::PieceShapes::kClosingId) {
            if (engine::Object* joint = piece.FindChild("joint2")) {
                // Once detached, the joint can stand at the start object while the piece stays
                // where it is; FitClosingPieces uses it as the target.
                joint->SetParent(nullptr);
                joint->SetPositionAndRotation(largada->Position(), engine::EulerToQuat(rotacaoinicial));
                child = *joint;
            }
        }
        LinkPiece(piece, id);
        if (const auto next = tracks::NextAfter(piece)) {
            positione = next->pose.position;
            rotatione = next->pose.rotation;
            angulo = next->angulo;
        }
        Object().SetPositionAndRotation(positione, rotatione);
    }
    if (Paidetodos) {
        for (const auto& piece : pecascolocadas)
            if (piece) piece->SetParent(Paidetodos.Get());
        if (const engine::Object* exit = largada->FindChild("locator1"))
            Paidetodos->SetPosition(exit->Position());
    }
    FitClosingPieces();
    // Numbering comes last, when the links are set and the closing piece has been fitted.
    std::array<engine::Object*, 4> starts{};
    for (int k = 0; k < 4; ++k) starts[k] = wayultima[k].Get();
    indexar(starts);
}

void TrackBuilder::LinkPiece(engine::Object& piece, int id) {
    for (int k = 0; k < 4; ++k) {
        // Found by the root path, while the piece still stands on its own.
        engine::Object* first = engine::Object::Find(fmt::format("/{}/W{}p", piece.Name(), k + 1));
        engine::Object* last = engine::Object::Find(fmt::format("/{}/W{}u", piece.Name(), k + 1));
        // A lane is entered at the piece's first waypoint, or at its last when it has no first. A
        // closing piece without W<k>p leads to the start's own W<k>p instead, which closes the
        // lane into a loop.
        engine::Object* into = first ? first : last;
        if (!first && id == tracks::PieceShapes::kClosingId) into = wayprimeiro[k].Get();
        SetNext(wayatual[k].Get(), into);
        wayatual[k] = last;
    }
}

void TrackBuilder::FitClosingPieces() {
    engine::Object* joint = child.Get();
    if (!joint) return;
    for (const auto& placed : pecascolocadas) {
        if (!placed || placed->GetComponent<TrackData>() == nullptr) continue;
        if (placed->GetComponent<TrackData>()->pecaiId != tracks::PieceShapes::kClosingId) continue;
        // The joint seen from the piece: with the piece unturned and unscaled at (10, 0, 0) and
        // the joint at (10, 0, 25), the local position is (0, 0, 25).
        const tracks::Pose local{placed->InverseTransformPoint(joint->Position()),
                                 glm::inverse(placed->Rotation()) * joint->Rotation()};
        tracks::RefitClosingPiece(*placed, local);
        if (remakeClosingPiece) remakeClosingPiece(*placed, local);
    }
}

void TrackBuilder::Keep(int, engine::Object& piece) {
    pecascolocadas.emplace_back(piece);
}

void TrackBuilder::ForgetPlaced(size_t slots) {
    pecascolocadas.clear();
    pecascolocadas.reserve(slots);
}

int TrackBuilder::indexar(std::span<engine::Object* const> startWaypoints) {
    return tracks::IndexLanes(startWaypoints);
}

// ---- Clearing, saving, loading ----------------------------------------------------------------------

void TrackBuilder::MataPistaF() {
    MataPista = false;
    aready = false;
    positione = engine::Vec3(0);
    rotatione = engine::Quat(1, 0, 0, 0);
    // GeraPistaM takes its first pose from this object and moves it along with each piece, so it
    // has to be back at the origin before another build.
    Object().SetPositionAndRotation(positione, rotatione);
    for (const auto& piece : pecascolocadas)
        if (piece) engine::Object::DestroyNow(*piece);
    ForgetPlaced(pistavec.size());
    if (Paidetodos) engine::Object::DestroyNow(*Paidetodos);
    // The joint was taken out of its piece during the build, so destroying the pieces does not
    // remove it.
    if (child) engine::Object::DestroyNow(*child);
    child.Reset();
    Paidetodos = engine::Object::Create("Paidetodos");
}

void TrackBuilder::GravaPistaF() {
    PlayerPrefsX::SetIntArray(Pistanome, pistavec);
}

void TrackBuilder::CarregaPistaF() {
    if (!PlayerPrefsX::HasKey(Pistanome)) return;
    // When the stored value cannot be read, the current design stays as it is.
    if (auto stored = PlayerPrefsX::GetIntArray(Pistanome)) pistavec = std::move(*stored);
}

// With a track standing, a build request goes first and a save or load waits with its flag still
// set. With none standing, a save goes before a build. A standing track is cleared before the
// rebuild because GeraPistaM destroys nothing itself.
void TrackBuilder::OnFrame() {
    if (GeraPista && aready) {
        MataPistaF();
        GeraPistaM();
    } else if (GravaPista) {
        GravaPista = false;
        GravaPistaF();
    } else {
        if (CarregaPista) {
            CarregaPista = false;
            MataPistaF();
            CarregaPistaF();
            GeraPistaM();
        }
        // A load that was allowed to build has already cleared GeraPista and MataPista, so the
        // same frame neither builds twice nor removes the new track.
        if (GeraPista && !aready)
            GeraPistaM();
        else if (MataPista)
            MataPistaF();
    }
}

// ---- The race-scene builder -------------------------------------------------------------------------

void TrackEd::OnStart() {
    pecascolocadas.clear();
    pecascolocadas.reserve(tracks::kMaxRacePieces);
    GeraPista = MataPista = GravaPista = CarregaPista = false;
    if (ISEditor) return;
    if (ForceCarregar) {
        aready = false;
        // Clearing first also creates the root that GeraPistaM parents the pieces to.
        MataPistaF();
        GeraPistaM();
    }
    GeraPista = true;
}

bool TrackEd::MayBuildHere() const {
    return engine::World::Current().SceneName() == kPlayerTrackScene;
}

// ---- The network variant ----------------------------------------------------------------------------

std::string TrackEdNetwork::GetPistaString(const std::string& name) const {
    const std::string key = name + "_track";
    return PlayerPrefsX::HasKey(key) ? PlayerPrefsX::GetString(key) : "-1";
}

bool TrackEdNetwork::CarregaPistaString(const std::string& name) {
    CarregaPista = false;
    // The key stays changed even when nothing is loaded: after a call with "Oval", GravaPistaF
    // saves under "Oval_track".
    Pistanome = name + "_track";
    if (!PlayerPrefsX::HasKey(Pistanome)) return false;
    const auto stored = PlayerPrefsX::GetIntArray(Pistanome);
    if (!stored) return false;
    CopyDesign(pistavec, *stored);
    return true;
}

bool TrackEdNetwork::CarregaPistaStringArray(std::string_view design) {
    CarregaPista = false;
    const auto ids = tracks::ParseDesign(design);
    // Unreadable text returns before the copy, so the previous design survives.
    if (!ids) return false;
    CopyDesign(pistavec, *ids);
    return true;
}

void TrackEdNetwork::ForgetPlaced(size_t) {
    // Entries are emptied but the length is kept, because Keep stores by slot and ignores slots
    // beyond the end; a cleared array would hold no piece at all.
    std::fill(pecascolocadas.begin(), pecascolocadas.end(), engine::Ref<engine::Object>{});
}

void TrackEdNetwork::Keep(int slot, engine::Object& piece) {
    if (slot >= 0 && static_cast<size_t>(slot) < pecascolocadas.size()) pecascolocadas[slot] = piece;
}
