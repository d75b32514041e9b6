// The in-race screen's other panels: pause with the camera choice, the results, the lap-record
// upload, the lost connection; the start lights and the player's marker, the fly-over panel and the
// loading overlay.

#include "content/RaceHudArt.h"
#include "content/Theme.h"
#include "engine/gui/ShapeGraphic.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/Stack.h"
#include "race/screens/Navigation_GameplayLoading.h"
#include "race/screens/PlayerMarker.h"
#include "race/screens/StartLights.h"
#include "scenes/Backdrop.h"
#include "scenes/race/InGameBuild.h"
#include "scenes/race/InGameScreen.h"

namespace scenes::ingame {
namespace {

using content::Icon;
using engine::Object;
using kit::Px;
using kit::TextStyle;
using kit::Vh;

/// The results card: as wide as its two columns, as high as its rows, and lifted clear of the actions
/// and the note beside them.
constexpr kit::Length kResultsWidth = Vh(100), kResultsHeight = Vh(26), kResultsLift = Vh(17);
/// The note on a shut next track, at the bottom left: clear of two buttons at the right on a 4:3 screen.
constexpr kit::Length kWhyWidth = Vh(52);

/// An icon with a caption beside it, shown or hidden as one.
Object& Badge(const kit::Box& row, std::string_view name, Icon icon, std::string_view caption,
              engine::Color tint) {
    const kit::Box badge(Spot(row.Object(), name, {0.5f, 0.5f}, {Px(0), Px(0)}, {Vh(30), Vh(9)}));
    engine::gui::ShapeGraphic& art = badge.Icon(icon, Vh(8));
    art.color = tint;
    kit::Place(art).Anchor({0, 0.5f});
    engine::gui::Label& label = badge.Text(caption, TextStyle::Heading);
    label.align = engine::TextAlign::Left;
    kit::Place(label).Fill(Vh(9.5f), Px(0), Px(0), Px(0));
    return badge.Object();
}

/// A row of the coin table: what was paid for, the coin and the amount.
engine::gui::Label& CoinRow(const kit::Box& column, std::string_view what) {
    const kit::Box row(Spot(column.Object(), what, {0.5f, 0.5f}, {Px(0), Px(0)}, {Px(0), Vh(6)}));
    engine::gui::Label& label = row.Text(what, TextStyle::Caption);
    label.align = engine::TextAlign::Left;
    engine::gui::ShapeGraphic& coin = row.Icon(Icon::Coin, Vh(4.5f));
    kit::Place(coin).Anchor({1, 0.5f});
    engine::gui::Label& value = row.Text("0", TextStyle::Figure);
    value.align = engine::TextAlign::Right;
    kit::Place(value).Fill(Px(0), Px(0), Vh(6), Px(0));
    return value;
}

}  // namespace

void BuildRaceStart(const kit::Screen& screen, Navigation_InGame& nav, FollowCar* follow) {
    Object& root = screen.Canvas().Object();
    Object& takes = Object::Create("PANEL_TAKES", &root);
    takes.AddComponent<engine::gui::Layout>().Fill().safeArea = true;
    // The fly-over blinks this prompt by its name: a pill that reads over sky and grass alike.
    Object& prompt = Spot(takes, "TAP TO SKIP", {0.5f, 0}, {Px(0), Vh(5)}, {Vh(46), Vh(9)});
    auto& pill = prompt.AddComponent<engine::gui::Sprite>();
    pill.shape = engine::gui::Sprite::Shape::Rounded;
    pill.cornerRadius = Vh(4.5f);
    pill.color = theme::kPanel.WithAlpha(0.78f);
    pill.blocksPointer = false;
    const kit::Box words(prompt);
    engine::gui::Label& tap = words.Text("TAP TO SKIP", TextStyle::Heading);
    kit::Place(tap).Fill(Vh(2), Px(0), Vh(2), Px(0));
    nav.PANEL_TAKES = takes;

    // Over the race, hidden with the pause: the start lights and the player's marker.
    Object& overlay = Object::Create("Race Overlay", &root);
    overlay.AddComponent<engine::gui::Layout>().Fill();
    nav.cameraSemaforo = overlay;

    Object& mark = Spot(overlay, "Player Marker", {0, 0}, {Px(0), Px(0)}, {Vh(7), Vh(7)});
    mark.GetComponent<engine::gui::Layout>()->Pivot({0.5f, 0.5f});
    Object& ring = Object::Create("Ring", &mark);
    ring.AddComponent<engine::gui::Layout>().Fill();
    ring.AddComponent<engine::gui::ShapeGraphic>().paint = content::PaintMarkerRing;
    const engine::Rect arrowBox = content::kMarkerArrowBox;
    Object& arrow =
        Spot(mark, "Arrow", {0.5f, 1}, {Px(0), Vh(0.4f)}, {Vh(5.5f), Vh(5.5f * arrowBox.h / arrowBox.w)});
    arrow.GetComponent<engine::gui::Layout>()->Pivot({0.5f, 0});
    auto& arrowArt = arrow.AddComponent<engine::gui::ShapeGraphic>();
    arrowArt.designBox = arrowBox;
    arrowArt.paint = content::PaintMarkerArrow;
    mark.SetActive(false);
    auto& marker = overlay.AddComponent<PlayerMarker>();
    marker.follow = follow;
    marker.marker = mark;
    marker.ring = ring;
    marker.ringInside = content::kMarkerRingInside;

    // The lights under the position and lap cards and the track's plate, above the cars in the middle.
    const kit::Box area = kit::Box(overlay).Safe("Start Lights Area");
    const engine::Rect lightsBox = content::kStartLightsBox;
    const kit::Length height = Vh(10), width = height * (lightsBox.w / lightsBox.h);
    Object& lights = Spot(area.Object(), "semaforo", {0.5f, 1}, {Px(0), Vh(-26.5f)}, {width, height});
    auto& art = lights.AddComponent<engine::gui::ShapeGraphic>();
    art.designBox = lightsBox;
    art.paint = content::PaintStartLights;
    auto& face = overlay.AddComponent<StartLights>();
    face.raceControl = nav.instanciador;
    face.lights = lights;
    for (int i = 0; i < content::kStartLamps; ++i) {
        const engine::Vec2 c = content::StartLampCentre(i);
        const float d = content::kStartLampSize;
        Object& lamp = Object::Create("Lamp", &lights);
        auto& layout = lamp.AddComponent<engine::gui::Layout>();
        layout.anchorMin = {(c.x - d / 2 - lightsBox.x) / lightsBox.w,
                            (c.y - d / 2 - lightsBox.y) / lightsBox.h};
        layout.anchorMax = {(c.x + d / 2 - lightsBox.x) / lightsBox.w,
                            (c.y + d / 2 - lightsBox.y) / lightsBox.h};
        auto& glass = lamp.AddComponent<engine::gui::ShapeGraphic>();
        glass.paint = content::PaintStartLamp;
        glass.color = face.off;
        face.lamps.emplace_back(glass);
    }
    lights.SetActive(false);
    nav.semaforo = lights;
}

void BuildPause(const kit::Screen& screen, Navigation_InGame& nav) {
    kit::Dialog pause = screen.Dialog("PAUSED");
    pause.Line("RACE CAMERA");
    kit::Box cameras = pause.Row("Cameras", kit::kGap);
    cameras.Layout().Band(0.5f, kit::kTarget * 1.2f);
    cameras.Object().GetComponent<engine::gui::Stack>()->justify = engine::gui::Stack::Align::Center;
    const char* methods[] = {"SetCameraToTop", "SetCameraToRacer", "SetCameraToPerspective"};
    engine::Ref<engine::gui::Graphic>* radios[] = {&nav.camera_RadioButton_Top, &nav.camera_RadioButton_Racer,
                                                   &nav.camera_RadioButton_Perspective};
    for (int i = 0; i < 3; ++i) {
        SimpleButtonHelper& radio = cameras.IconButton(Icon::Camera, methods[i]);
        radio.Calls(nav, methods[i]);
        kit::Place(radio).Sized(kit::kTarget * 1.6f, kit::kTarget * 1.2f);
        auto* art = radio.Object().GetComponentsInChildren<engine::gui::ShapeGraphic>(true).front();
        art->paint = content::CameraIconPainter(i);
        *radios[i] = radio.buttonSprites.front();
        if (i == 2) nav.cameraPerspective = radio.Object();
    }
    // Three actions in the card's width: a little narrower than the kit's buttons.
    for (SimpleButtonHelper* b : {&pause.Button("MENU").Calls(nav, "CallMainMenu"),
                                  &pause.Button("RESTART").Calls(nav, "RestartRace"),
                                  &pause.PrimaryButton("RESUME").Calls(nav, "PauseGame")}) {
        kit::Place(*b).Sized(Vh(28), kit::kTarget);
    }
    nav.PANEL_IN_GAME_PAUSE = pause.Panel();
}

void BuildResults(const kit::Panel& panel, Navigation_InGame& nav) {
    const kit::TopBar bar = kit::MakeTopBar(panel.Object(), "RESULTS", true, false);
    bar.back->Calls(nav, "CallMainMenu");
    // A white title over a snowy or sunny podium needs a plate under it, drawn before it.
    Object& titlePlate = Spot(*bar.title->Object().Parent(), "Title Plate", {0, 0.5f},
                              {kit::kTarget + kit::kGap, Px(0)}, {Vh(34), kit::kTarget});
    titlePlate.SetSiblingIndex(bar.title->Object().SiblingIndex());
    auto& titleBack = titlePlate.AddComponent<engine::gui::Sprite>();
    titleBack.shape = engine::gui::Sprite::Shape::Rounded;
    titleBack.cornerRadius = kit::kRadius;
    titleBack.color = theme::kPanel;
    nav.btnMenu = bar.back->Object();

    // A low card along the bottom, over the actions: the podium and its three cars stand above it at
    // every screen shape, from 4:3 to 21:9. The place and the best lap on its left, the coins on its
    // right; why the next track is shut goes below it, beside the actions, where that track's button
    // would be.
    kit::Box card = panel.Card("Results Card");
    card.Place().Anchor({0.5f, 0}).Offset(Px(0), kResultsLift).Sized(kResultsWidth, kResultsHeight);
    const auto part = [&card](std::string_view name, float from, float to) {
        kit::Box area = card.Area(name);
        area.Layout().anchorMin.x = from;
        area.Layout().anchorMax.x = to;
        return area.Column("Rows", Vh(1));
    };
    const kit::Box place = part("Place", 0, 0.5f), coins = part("Coins", 0.56f, 1);
    kit::Box podium(Spot(place.Object(), "Podium", {0.5f, 0.5f}, {Px(0), Px(0)}, {Px(0), Vh(10)}));
    nav.rankFirst = Badge(podium, "rankFirst", Icon::Medal, "1ST PLACE", engine::Color{1, 1, 1, 1});
    nav.rankSecond = Badge(podium, "rankSecond", Icon::MedalSilver, "2ND PLACE", engine::Color{1, 1, 1, 1});
    nav.rankThird = Badge(podium, "rankThird", Icon::MedalBronze, "3RD PLACE", engine::Color{1, 1, 1, 1});
    nav.rankFourth = Badge(podium, "rankFourth", Icon::Star, "4TH PLACE", theme::kLocked);
    kit::Box lap(Spot(place.Object(), "Best Lap", {0.5f, 0.5f}, {Px(0), Px(0)}, {Px(0), Vh(8)}));
    engine::gui::Label& caption = lap.Text("BEST LAP", TextStyle::Caption);
    caption.align = engine::TextAlign::Left;
    engine::gui::Label& best = lap.Text("0:00.00", TextStyle::Figure);
    best.fontSize = kit::kHeadingText;
    best.align = engine::TextAlign::Right;
    kit::Place(best).Fill(Px(0), Px(0), Vh(7), Px(0));
    nav.endGameBestLap = best;
    engine::gui::ShapeGraphic& record = lap.Icon(Icon::Star, Vh(5.5f));
    record.color = engine::Color::FromHex(0xf6c343);
    kit::Place(record).Anchor({1, 0.5f});
    nav.recordIcon_First = record.Object();
    engine::gui::ShapeGraphic& noRecord = lap.Icon(Icon::Star, Vh(5.5f));
    noRecord.color = theme::kLocked;
    kit::Place(noRecord).Anchor({1, 0.5f});
    nav.recordIcon_Last = noRecord.Object();
    nav.endGame_EarnedCoins_Position = CoinRow(coins, "POSITION");
    nav.endGame_EarnedCoins_Record = CoinRow(coins, "RECORD");
    nav.endGame_EarnedCoins_Total = CoinRow(coins, "TOTAL");
    nav.endGame_EarnedCoins_Total->color = theme::kAccent;
    // On a navy plate of its own, so that its dim line reads over the podium's grass and sky.
    Object& plate = Spot(panel.Object(), "Why", {0, 0}, {Px(0), Px(0)}, {kWhyWidth, kit::kTarget * 1.55f});
    auto& back = plate.AddComponent<engine::gui::Sprite>();
    back.shape = engine::gui::Sprite::Shape::Rounded;
    back.cornerRadius = kit::kRadius;
    back.color = theme::kPanel;
    kit::Box info =
        kit::Box(plate).Item(Icon::Padlock, "NEXT TRACK LOCKED", "Win this race to open the next track.");
    info.Object().GetComponent<engine::gui::Layout>()->Fill(Vh(1.5f), Vh(1), Vh(1.5f), Vh(1));
    // The plate comes and goes with the note.
    nav.btnInfoRank = plate;

    const kit::Box actions = panel.Actions();
    nav.btnSendRecord = actions.Button("SEND RECORD").Calls(nav, "SendRecord").Object();
    nav.btnViewRecord = actions.Button("RECORDS").Calls(nav, "ViewRanking").Object();
    nav.btnTryAgain = actions.Button("TRY AGAIN").Calls(nav, "RestartRace").Object();
    nav.btnNextTrack = actions.PrimaryButton("NEXT TRACK").Calls(nav, "NextTrack").Object();
}

void BuildRecordUpload(const kit::Screen& screen, Navigation_InGame& nav) {
    const kit::Panel sending = screen.Panel("PANEL_IN_GAME_SENDING_RECORD");
    sending.Notice(kit::State::Loading, "SENDING YOUR LAP", "Your best lap goes to the online records.");
    nav.PANEL_IN_GAME_SENDING_RECORD = sending.Root();

    const kit::Panel sent = screen.Panel("PANEL_IN_GAME_SEND_RECORD_SUCCESS");
    kit::Box done = sent.Column("Done", kit::kGap);
    done.Layout().Band(0.5f, Vh(34), kit::kMargin);
    done.Icon(Icon::Check, Vh(12)).color = theme::kDone;
    done.Text("LAP SENT", TextStyle::Heading);
    done.Text("Your best lap is in the online records.", TextStyle::Body).color = theme::kTextDim;
    sent.Actions().PrimaryButton("OK").Calls(nav, "CloseSendRecordNotification");
    nav.PANEL_IN_GAME_SEND_RECORD_SUCCESS = sent.Root();

    const kit::Panel failed = screen.Panel("PANEL_IN_GAME_SEND_RECORD_FAIL");
    failed.Notice(kit::State::Failed, "LAP NOT SENT", "The online records could not be reached.");
    failed.Actions().PrimaryButton("OK").Calls(nav, "CloseSendRecordNotification");
    nav.PANEL_IN_GAME_SEND_RECORD_FAIL = failed.Root();
}

void BuildLostConnection(const kit::Screen& screen, Navigation_InGame& nav) {
    kit::Dialog lost = screen.Dialog("CONNECTION LOST");
    lost.Line("The online service is out of reach. Your ghost race waits here.", 2);
    lost.Button("MENU").Calls(nav, "CallMainMenuLostConnection");
    lost.PrimaryButton("RESUME").Calls(nav, "PauseGame");
    nav.PANEL_IN_GAME_LOST_CONNECTION_ERROR = lost.Panel();
}

void BuildLoadingOverlay(Navigation_InGame& nav, Object* mainCamera, Object& hudCamera) {
    auto& canvas = engine::gui::Canvas::Create("Loading Overlay", kLoadingLayer, 200);
    Object& root = canvas.Object();
    Object& backdrop = Object::Create("Backdrop", &root);
    backdrop.AddComponent<engine::gui::Layout>().Fill();
    auto& back = backdrop.AddComponent<engine::gui::Sprite>();
    back.color = theme::kBackground;
    const kit::Box stage(Spot(root, "Stage", {0.5f, 0.5f}, {Px(0), Px(0)}, {Vh(90), Vh(30)}));
    stage.Text("LOADING", TextStyle::Heading);
    PagingMarker& dots = stage.Waiting(4);
    kit::Place(dots).Offset(Px(0), Vh(-9));
    auto& overlay = root.AddComponent<Navigation_GameplayLoading>();
    overlay.loadingFeedbackPaging = dots;
    overlay.mainCamera = mainCamera;
    overlay.hudCamera = hudCamera;
    root.SetActive(false);
    nav.fakeLoading = root;
}

}  // namespace scenes::ingame
