/*
 * Builds two loading screens from code, each with a driver component that is handed the objects it
 * controls. One shows a badge, the word LOADING and a notice for a ghost download; the other holds
 * two full pictures with tips and one row of waiting dots. The Art and Words helpers lay out the
 * pictures, and each picture function returns its root so that the driver can switch art and words
 * together.
 */
#include "scenes/LoadingScenes.h"

#include "content/LoadingArt.h"
#include "content/SplashArt.h"
#include "content/Theme.h"
#include "core/loading/LoadingManager.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/gui/ShapeGraphic.h"
#include "scenes/kit/Screen.h"

namespace scenes {
namespace {

using engine::Object;
using kit::Px;
using kit::TextStyle;
using kit::Vh;

// Heights on the stage, from its middle, screen heights in percent: the art above, the words below.
constexpr float kWordsAt = -26;
constexpr float kDotsAt = -33.5f;
// The tip stands lowest, leaving the dots their own row between it and the word LOADING.
constexpr float kTipAt = -40;

void Art(const kit::Box& picture, engine::Rect box, void (*paint)(engine::Mesh&, float), float height,
         float at) {
    Object& o = Object::Create("Art", &picture.Object());
    // The width follows from the height and the design box, so the art keeps its proportions: a
    // box twice as wide as high, at height 40, is 80 wide. Both use screen heights, so a wider
    // screen does not stretch it.
    o.AddComponent<engine::gui::Layout>()
        .Anchor({0.5f, 0.5f})
        .Offset(Vh(0), Vh(at))
        .Sized(Vh(height * box.w / box.h), Vh(height));
    auto& art = o.AddComponent<engine::gui::ShapeGraphic>();
    art.designBox = box;
    art.paint = paint;
}

void Words(const kit::Box& picture, std::string_view tip) {
    engine::gui::Label& loading = picture.Text("LOADING", TextStyle::Title);
    loading.fontSize = kit::kHeadingText;
    kit::Place(loading).Offset(Px(0), Vh(kWordsAt)).size.y = kit::kHeadingText * 1.2f;
    engine::gui::Label& line = picture.Text(tip, TextStyle::Body);
    line.color = theme::kTextDim;
    kit::Place(line).Offset(Px(0), Vh(kTipAt)).size.x = -kit::kMargin * 2;
}

}  // namespace

Object& AddCircuitPicture(const kit::Box& stage, std::string_view name) {
    const kit::Box picture = stage.Area(name);
    // At height 52 centred on 10 the art runs from -16 to 36, clear of the words at -26.
    Art(picture, content::kCircuitBox, content::PaintCircuit, 52, 10);
    Words(picture, "TIP: Ease off before a curve. Too fast, and your car leaves its slot.");
    return picture.Object();
}

Object& AddRacerPicture(const kit::Box& stage, std::string_view name) {
    const kit::Box picture = stage.Area(name);
    // This art is lower, 40 centred on 12, so it runs from -8 to 32.
    Art(picture, content::kRacerBox, content::PaintRacer, 40, 12);
    Words(picture, "TIP: Off the track? Tap the screen to put your car back in its slot.");
    return picture.Object();
}

void BuildNewerLoading() {
    const kit::Screen screen = kit::Screen::Create("Loading", kit::Screen::Bar::None);
    const kit::Box stage = screen.Stage();
    Object& badge = Object::Create("Badge", &stage.Object());
    badge.AddComponent<engine::gui::Layout>().Anchor({0.5f, 0.5f}).Offset(Vh(0), Vh(9)).Sized(Vh(36), Vh(36));
    auto& badgeArt = badge.AddComponent<engine::gui::ShapeGraphic>();
    badgeArt.designBox = content::kBadgeBox;
    badgeArt.paint = content::PaintSplashBadge;
    engine::gui::Label& loading = stage.Text("LOADING", TextStyle::Heading);
    kit::Place(loading).Offset(Px(0), Vh(-17));

    // The notice of a ghost download, under the words, with its waiting dots.
    kit::Box notice = stage.Card("Ghost Download");
    notice.Place().Anchor({0.5f, 0.5f}).Offset(Vh(0), Vh(-33)).Sized(Vh(92), Vh(17));
    engine::gui::Label& line = notice.Text("DOWNLOADING YOUR RIVAL'S GHOST", TextStyle::Caption);
    line.color = theme::kText;
    kit::Place(line).Offset(Px(0), Vh(2.6f));
    PagingMarker& dots = notice.Waiting(5);
    kit::Place(dots).Offset(Px(0), Vh(-3.2f));

    auto& driver = Object::Create("Loading").AddComponent<Navigation_Loading>();
    Object& noticeRoot = notice.Place().Object();
    // The notice starts hidden, and the driver holds the reference needed to show it. Its dots and
    // text are children of the card, so they appear and vanish with it.
    noticeRoot.SetActive(false);
    driver.loadingFeedback = noticeRoot;
    driver.loadingFeedbackPaging = dots;
}

void BuildOlderLoading() {
    const kit::Screen screen = kit::Screen::Create("Loading", kit::Screen::Bar::None);
    const kit::Box stage = screen.Stage();
    auto& driver = Object::Create("Loading").AddComponent<LoadingManager>();
    driver.tela1 = AddCircuitPicture(stage, "tela1");
    driver.tela2 = AddRacerPicture(stage, "tela2");
    // The dots belong to the stage and not to either picture, so one row serves both and stays
    // when the pictures change.
    PagingMarker& dots = stage.Waiting(4);
    kit::Place(dots).Offset(Px(0), Vh(kDotsAt));
}

}  // namespace scenes
