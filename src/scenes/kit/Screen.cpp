/*
 * Builds the object tree of a screen and hands back a handle of plain pointers into it. Both
 * factories end in Make, which sets up the manager, the palette and the layers. Panels and dialogs
 * then go the same way: a plain root in their layer, registered and placed by Park, with a
 * laid-out Content under it that a PanelFrame shifts as the root moves. A dialog adds a scrim and
 * a card whose height follows its lines.
 */
#include "scenes/kit/Screen.h"

#include "content/Theme.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/Stack.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "scenes/Backdrop.h"
#include "scenes/kit/Metrics.h"
#include "scenes/kit/PanelFrame.h"

namespace kit {
namespace {

using engine::Object;
using engine::gui::Layout;
using engine::gui::Stack;

constexpr float kDialogWidth = 100;  ///< Vh: fits a 4:3 screen with room to spare.

Object& Plain(std::string_view name, Object& parent) {
    return Object::Create(name, &parent);
}

SimpleInterfaceManager& AddPalette(SimplePanelTransitionManager& panels) {
    auto& palette = Object::Create("Interface").AddComponent<SimpleInterfaceManager>();
    palette.mainPanelManager = panels;
    palette.color_Blue = theme::kSelected;
    palette.color_Red = theme::kDanger;
    palette.color_Orange = theme::kAccent;
    palette.color_Green = theme::kDone;
    palette.color_Gray = theme::kButton;
    palette.color_White = theme::kText;
    return palette;
}

/// The look of a card behind whatever stacks on it: a hairline edge round a navy face.
void CardFace(Object& card) {
    auto& edge = card.AddComponent<engine::gui::Sprite>();
    edge.shape = engine::gui::Sprite::Shape::Rounded;
    // One pixel more than the face's radius, because the face is inset by one pixel; this keeps
    // the edge equally wide round the corners.
    edge.cornerRadius = kRadius + Px(1);
    edge.color = theme::kHairline;
    Object& face = Object::Create("Face", &card);
    Layout& faceLayout = face.AddComponent<Layout>().Fill(Px(1));
    // The dialog's card gets a Stack on this same object, which would otherwise place the face in
    // line with the title and buttons.
    faceLayout.ignoreStack = true;
    auto& faceSprite = face.AddComponent<engine::gui::Sprite>();
    faceSprite.shape = engine::gui::Sprite::Shape::Rounded;
    faceSprite.cornerRadius = kRadius;
    faceSprite.color = theme::kPanel;
    edge.coveredBy = faceSprite;
}

}  // namespace

Screen Screen::Create(std::string_view title, Bar bar) {
    scenes::AddClearCamera();
    return Make(scenes::AddBackdropCanvas(std::string(title) + " Canvas"), title, bar);
}

Screen Screen::Overlay(std::string_view title) {
    return Make(engine::gui::Canvas::Create(std::string(title) + " Canvas"), title, Bar::None);
}

Screen Screen::Make(engine::gui::Canvas& canvas, std::string_view title, Bar bar) {
    Screen screen;
    screen.canvas_ = &canvas;
    auto& panels = Object::Create("Panels Manager").AddComponent<SimplePanelTransitionManager>();
    panels.panelsCamera = canvas.camera;
    screen.panels_ = &panels;
    // Made before the first button, whose colours come from it.
    screen.palette_ = &AddPalette(panels);
    // Kept in the screen because each later Panel insets its content by it; dialogs pass zero and
    // may cover the bar.
    screen.barHeight_ = bar == Bar::None ? Px(0) : kTopBar + kGap;

    Object& root = canvas.Object();
    Object& stage = Object::Create("Stage", &root);
    stage.AddComponent<Layout>().Fill(Px(0), Px(0), Px(0), screen.barHeight_).safeArea = true;
    screen.stage_ = &stage;
    // Drawn in this order: the panels, the bar over them, the dialogs over everything.
    screen.panelLayer_ = &Plain("Panels", root);
    // With Bar::None the three pointers stay null, so Back, Title and TopRight must not be called;
    // with Bar::Title, Back must not be.
    if (bar != Bar::None) {
        const TopBar top = MakeTopBar(root, title, bar == Bar::Back, true);
        screen.back_ = top.back;
        screen.title_ = top.title;
        screen.topRight_ = top.right;
    }
    screen.dialogLayer_ = &Plain("Dialogs", root);
    return screen;
}

void Screen::Park(Object& root, bool first) const {
    SimplePanelTransitionManager& panels = *panels_;
    const engine::Vec3 centre = canvas_->camera->Object().Position();
    // The distance grows with the camera's view: an xPanelOffset of 3 and an orthoSize of 5 put
    // the root 15 units right of the camera.
    const float out = first ? 0 : panels.xPanelOffset * canvas_->camera->orthoSize;
    root.SetPosition({centre.x + out, centre.y, 0});
    panels.m_panels.push_back(root);
    if (first) panels.currentPanel = root;
}

Object& Screen::Content(Object& root, Length topInset) const {
    // The panel's root is a plain object, so the content takes the safe margins itself.
    Object& content = Object::Create("Content", &root);
    Layout& layout = FillSafe(content.AddComponent<Layout>(), topInset);
    auto& frame = root.AddComponent<PanelFrame>();
    frame.manager = *panels_;
    frame.content = layout;
    // Taken after FillSafe has set the layout. PanelFrame rewrites the layout's position as this
    // plus the slide, so a later change to the content's place belongs in restPosition.
    frame.restPosition = layout.position;
    return content;
}

kit::Panel Screen::Panel(std::string_view name) const {
    Object& root = Plain(name, *panelLayer_);
    // The manager's current panel is empty only until the first panel is parked, which makes that
    // one current.
    Park(root, !panels_->currentPanel);
    return kit::Panel(root, Content(root, barHeight_));
}

kit::Dialog Screen::Dialog(std::string_view title) const {
    Object& root = Plain(title, *dialogLayer_);
    // Passing false keeps a dialog from becoming the current panel, even when it is made before
    // any panel.
    Park(root, false);
    // Made before the content so that it is drawn beneath the card. It hangs on the root, not the
    // content, so the frame's shift does not move it.
    Object& scrim = Object::Create("Scrim", &root);
    scrim.AddComponent<Layout>().Fill();
    auto& scrimSprite = scrim.AddComponent<engine::gui::Sprite>();
    scrimSprite.color = theme::kScrim;
    Object& content = Content(root, Px(0));
    // Content is what adds the PanelFrame, so it has to run before this lookup.
    auto* frame = root.GetComponent<PanelFrame>();
    frame->scrim = scrimSprite;
    frame->scrimColor = theme::kScrim;

    // The card hugs its column: title, lines, buttons.
    Object& cardRoot = Object::Create("Card", &content);
    // The zero height is only a start: fitContent below sizes the card from its column.
    cardRoot.AddComponent<Layout>().Anchor({0.5f, 0.5f}).Sized(Vh(kDialogWidth), Px(0));
    CardFace(cardRoot);
    auto& cardStack = cardRoot.AddComponent<Stack>();
    cardStack.fitContent = true;
    cardStack.padding = Px(1) + kMargin;
    cardStack.spacing = kGap;
    const Box column(cardRoot);
    engine::gui::Label& heading = column.Text(title, TextStyle::Heading);
    heading.Object().SetName("Title");
    Box body = column.Column("Body", Vh(1));
    body.Object().GetComponent<Stack>()->fitContent = true;
    body.Layout().size = {};
    body.Layout().Band(0.5f, Px(0));
    Box buttons = column.Row("Buttons", kGap);
    buttons.Layout().Band(0.5f, kTarget);
    // Under the centred title and lines, the row sits centred too; the main action still comes last.
    buttons.Object().GetComponent<Stack>()->justify = Stack::Align::Center;
    // The dialog's own box is the body, so Text and Line add there, while the button methods use
    // the separate row.
    return kit::Dialog(root, body.Object(), buttons.Object());
}

engine::gui::Label& Dialog::Line(std::string_view text, int lines) const {
    engine::gui::Label& label = Text(text, TextStyle::Body, lines);
    label.color = theme::kTextDim;
    return label;
}

SimpleButtonHelper& Dialog::Button(std::string_view label) const {
    return Box(*buttons_).Button(label);
}

// Buttons stand in the order they are made, so this one ends at the right only when called after
// the others.
SimpleButtonHelper& Dialog::PrimaryButton(std::string_view label) const {
    return Box(*buttons_).PrimaryButton(label);
}

}  // namespace kit
