/*
 * Builds the scenes shown while the game starts. Each builder adds a clearing camera and a
 * backdrop canvas, hangs badge and text under the canvas, and puts the component that drives the
 * scene on an object of its own. The splash and the notice also give that component a CameraFade
 * from AddFade; the database scene has none. Places and sizes are in % of the screen's height,
 * measured from its centre with up positive, so a layout keeps its proportions on any screen
 * shape.
 */
#include "scenes/StartupScenes.h"

#include "content/SplashArt.h"
#include "content/Theme.h"
#include "core/startup/AlternaSplash.h"
#include "core/startup/AutoSaveInfo.h"
#include "core/startup/CameraFade.h"
#include "core/startup/Navigation_StartingDatabase.h"
#include "engine/gui/Label.h"
#include "engine/gui/Layout.h"
#include "engine/gui/ShapeGraphic.h"
#include "engine/gui/Sprite.h"
#include "engine/scene/Object.h"
#include "scenes/Backdrop.h"

namespace scenes {
namespace {

using engine::Object;
using engine::gui::Layout;
using engine::gui::Vh;

CameraFade& AddFade() {
    auto& fade = Object::Create("Fade").AddComponent<CameraFade>();
    fade.fadeDuration = 1;  // the opening fade from black takes about half a second
    return fade;
}

Object& AddText(Object& parent, std::string_view name, std::string_view text, float y, float size,
                engine::FontStyle style, engine::Color color) {
    auto& o = Object::Create(name, &parent);
    o.AddComponent<Layout>().Anchor({0.5f, 0.5f}).Offset(Vh(0), Vh(y)).Sized(Vh(160), Vh(size * 1.2f));
    auto& label = o.AddComponent<engine::gui::Label>();
    label.SetText(text);
    label.style = style;
    label.fontSize = Vh(size);
    label.color = color;
    return o;
}

/// The game's badge, `size` high, centred and raised by `y` (both in % of the screen's height).
Object& AddBadge(Object& parent, float y, float size) {
    auto& badge = Object::Create("Badge", &parent);
    badge.AddComponent<Layout>().Anchor({0.5f, 0.5f}).Offset(Vh(0), Vh(y)).Sized(Vh(size), Vh(size));
    auto& art = badge.AddComponent<engine::gui::ShapeGraphic>();
    art.designBox = content::kBadgeBox;
    art.paint = content::PaintSplashBadge;
    return badge;
}

/// The badge, the game's name, an accent bar and the caption, centred on the screen.
Object& AddMakerSplash(Object& canvas) {
    // One parent holds the whole splash, so AlternaSplash reaches all of it through a single
    // reference.
    auto& splash = Object::Create("MardekoSplash", &canvas);
    splash.AddComponent<Layout>().Fill();

    auto& glow = Object::Create("Glow", &splash);
    // Shares its centre with the badge and is created before it, so that it lies behind. At 120
    // high it reaches past the top of the screen, which keeps its upper edge out of sight.
    glow.AddComponent<Layout>().Anchor({0.5f, 0.5f}).Offset(Vh(0), Vh(12)).Sized(Vh(120), Vh(120));
    auto& glowArt = glow.AddComponent<engine::gui::ShapeGraphic>();
    glowArt.designBox = content::kGlowBox;
    glowArt.paint = content::PaintSplashGlow;

    AddBadge(splash, 12, 44);

    AddText(splash, "Title", "RAVOLT", -19, 13, engine::FontStyle::BlackItalic, theme::kText);
    auto& bar = Object::Create("Accent", &splash);
    // The title's box ends at -26.8 and this bar runs from -27.1 to -27.9, just clear of it. The
    // corner radius below is half the height, which rounds the ends fully.
    bar.AddComponent<Layout>().Anchor({0.5f, 0.5f}).Offset(Vh(0), Vh(-27.5f)).Sized(Vh(12), Vh(0.8f));
    auto& barSprite = bar.AddComponent<engine::gui::Sprite>();
    barSprite.shape = engine::gui::Sprite::Shape::Rounded;
    barSprite.cornerRadius = Vh(0.4f);
    barSprite.color = theme::kAccent;
    AddText(splash, "Caption", content::kSplashCaption, -33, 3.6f, engine::FontStyle::Bold, theme::kTextDim);
    return splash;
}

}  // namespace

void BuildSplash() {
    AddClearCamera();
    auto& canvas = AddBackdropCanvas("Splash Canvas");
    auto& maker = AddMakerSplash(canvas.Object());
    auto& splash = Object::Create("Splash").AddComponent<AlternaSplash>();
    splash.fadeScript = AddFade();
    splash.mardekoSplash = maker;
}

void BuildAutoSaveNotice() {
    AddClearCamera();
    auto& canvas = AddBackdropCanvas("Notice Canvas");
    auto& notice = Object::Create("Notice", &canvas.Object());
    notice.AddComponent<Layout>().Fill();
    AddBadge(notice, 16, 26);
    AddText(notice, "Heading", "AUTO-SAVE", -6, 7, engine::FontStyle::BlackItalic, theme::kText);
    // Each line's box is 4.8 high, so the step of 6 from this line to the next leaves 1.2 free
    // between them.
    AddText(notice, "Line1", "Your progress is saved automatically.", -16, 4, engine::FontStyle::Regular,
            theme::kTextDim);
    AddText(notice, "Line2", "Please don't close the game while it is saving.", -22, 4,
            engine::FontStyle::Regular, theme::kTextDim);
    auto& notices = Object::Create("AutoSave").AddComponent<AutoSaveInfo>();
    notices.fadeScript = AddFade();
}

void BuildStartingDatabase() {
    AddClearCamera();
    auto& canvas = AddBackdropCanvas("Loading Canvas");
    AddBadge(canvas.Object(), 6, 22);
    AddText(canvas.Object(), "Loading", "LOADING", -12, 4.5f, engine::FontStyle::BoldItalic, theme::kTextDim);
    // This component gets no references from the builder, unlike the drivers of the other two
    // scenes.
    Object::Create("Starting Database").AddComponent<Navigation_StartingDatabase>();
}

}  // namespace scenes
