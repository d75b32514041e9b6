/*
 * Builds GUI elements out of objects, layouts and graphics, all in one style. A Box wraps an
 * object: its calls add a named child with a Layout, size it, dress it with sprites, labels or
 * art, and return either the component to adjust or a new Box to fill. Containers may carry a
 * Stack, which then arranges the children added to them. Buttons, labels, icons and rows of marks
 * go through the shared helpers at the top, so a change there reaches each element built on them.
 * Several steps look children up by name, so those names are part of the contract.
 */
#include "scenes/kit/Box.h"

#include <algorithm>

#include "content/Marks.h"
#include "content/Theme.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/ScrollArea.h"
#include "scenes/kit/Metrics.h"
#include "scenes/kit/ScreenScale.h"

namespace kit {
namespace {

using engine::Object;
using engine::gui::Label;
using engine::gui::Layout;
using engine::gui::ShapeGraphic;
using engine::gui::Sprite;
using engine::gui::Stack;
using Colors = SimpleButtonHelper::ObjectColors;

constexpr float kDotBox = 22;       ///< A page dot's box, reference pixels.
constexpr float kSegmentHigh = 12;  ///< A progress segment's height, reference pixels.

// The Layout added here is what lets the rest of the code use GetComponent<Layout>() on a child
// without testing for null.
Object& Child(Object& parent, std::string_view name) {
    Object& o = Object::Create(name, &parent);
    o.AddComponent<Layout>();
    return o;
}

/// Anchors at a point of the parent with the element's centre as its pivot, so that a press scales
/// it about its middle: {1, 0} puts it in the bottom right corner.
Layout& AnchorCorner(Layout& layout, engine::Vec2 corner, Length width, Length height) {
    layout.anchorMin = layout.anchorMax = corner;
    layout.pivot = {0.5f, 0.5f};
    layout.size = {width, height};
    // The offset moves the centre inwards by half the size on each side the corner touches. For
    // {1, 0} it is half a width to the left and half a height up; for {0, 0.5} it is half a width
    // to the right and nothing vertically.
    layout.position = {width * (0.5f - corner.x), height * (0.5f - corner.y)};
    return layout;
}

Sprite& RoundedSprite(Object& o, engine::Color color, Length radius = kRadius) {
    auto& sprite = o.AddComponent<Sprite>();
    sprite.shape = Sprite::Shape::Rounded;
    sprite.cornerRadius = radius;
    sprite.color = color;
    return sprite;
}

Label& MakeLabel(Object& o, std::string_view text, TextStyle style) {
    auto& label = o.AddComponent<Label>();
    label.SetText(text);
    // Set before the switch, so that Caption can replace it with the dim colour. Body sets only a
    // size and keeps the label's own default font style.
    label.color = theme::kText;
    switch (style) {
        case TextStyle::Title:
            label.style = engine::FontStyle::BlackItalic;
            label.fontSize = kTitleText;
            break;
        case TextStyle::Heading:
            label.style = engine::FontStyle::BoldItalic;
            label.fontSize = kHeadingText;
            break;
        case TextStyle::Body:
            label.fontSize = kBodyText;
            break;
        case TextStyle::Caption:
            label.style = engine::FontStyle::Bold;
            label.fontSize = kCaptionText;
            label.color = theme::kTextDim;
            break;
        case TextStyle::Figure:
            label.style = engine::FontStyle::Bold;
            label.fontSize = kBodyText;
            // Digits of equal width keep a changing number from shifting sideways.
            label.tabularFigures = true;
            break;
    }
    return label;
}

/// Every kit button: a dark lip under a rounded face. The control sits on `o`; the face takes the
/// palette's colours and the pressed tint.
SimpleButtonHelper& MakeButton(Object& o, engine::Color face, Colors rest) {
    RoundedSprite(o, engine::Color{0, 0, 0, 0.32f});
    Object& faceObject = Object::Create("Face", &o);
    // Fill takes left, bottom, right, top. Raising only the bottom edge leaves a strip of the dark
    // sprite showing below the face.
    faceObject.AddComponent<Layout>().Fill(Px(0), kLip, Px(0), Px(0));
    Sprite& faceSprite = RoundedSprite(faceObject, face);
    auto& button = o.AddComponent<SimpleButtonHelper>();
    button.buttonSprites = {faceSprite};
    button.graphic = faceSprite;
    button.defaultColor = rest;
    button.SetButtonColorDefault();
    return button;
}

// Finds the face by the name MakeButton gives it and uses the result unchecked, so it is only for
// buttons made there. Renaming the child means changing both places.
Object& Face(SimpleButtonHelper& button) {
    return *button.Object().FindChild("Face");
}

Label& Caption(Object& face, std::string_view text) {
    Object& o = Child(face, "Label");
    o.GetComponent<Layout>()->Fill(Vh(2.2f), Px(0), Vh(2.2f), Px(0));
    Label& label = MakeLabel(o, text, TextStyle::Heading);
    // Replaces the heading size set by MakeLabel, leaving a bold italic caption at body size.
    label.fontSize = kBodyText;
    return label;
}

ShapeGraphic& IconArt(Object& o, content::Icon icon) {
    auto& art = o.AddComponent<ShapeGraphic>();
    art.designBox = content::kIconBox;
    art.paint = content::IconPainter(icon);
    return art;
}

/// A row of marks drawn in reference pixels: an anchor object that scales with the screen, holding
/// an inactive template of `box` reference pixels.
Object& MarksRow(Object& holder, std::string_view name, engine::Vec2 anchor, engine::Vec2 box) {
    Object& row = Child(holder, name);
    row.GetComponent<Layout>()->Anchor(anchor).Pivot({0.5f, 0.5f});
    row.AddComponent<ScreenScale>();
    // The callers fetch this child by its name to add their art to it, then hand that art over as
    // the indicator template.
    Object& mark = Child(row, "Template");
    mark.GetComponent<Layout>()->Sized(Px(box.x), Px(box.y));
    mark.SetActive(false);
    return row;
}

PagingMarker& Dots(Object& holder, int count, bool waiting) {
    Object& row = MarksRow(holder, "Dots", {0.5f, 0.5f}, {kDotBox, kDotBox});
    Object& mark = *row.FindChild("Template");
    auto& art = mark.AddComponent<ShapeGraphic>();
    // This is the box the art is designed in, a different constant from the local kDotBox, which
    // sizes the dot on screen.
    art.designBox = content::kDotBox;
    art.paint = content::DotPainter(0.42f);
    auto& marker = row.AddComponent<PagingMarker>();
    marker.indicatorTemplate = art;
    marker.maxPages = count;
    marker.isLoading = waiting;
    marker.normalColor = theme::kTextDim.WithAlpha(0.35f);
    marker.selectedColor = waiting ? theme::kAccent : theme::kText;
    // The template carries the unlit colour, so the dots copied from it start unlit.
    art.color = marker.normalColor;
    // A waiting indicator starts with no dot lit: its first step lights the first.
    if (waiting) marker.currentPageIndex = -1;
    return marker;
}

}  // namespace

// Each edge is moved in by the canvas's inset for that side plus its safe margin, and the top by
// `extraTop` as well. A layout with no canvas above it gets no insets and a margin of Vh(2). The
// insets are read at the time of the call, so the element must already be under its canvas for
// them to count.
engine::gui::Layout& FillSafe(engine::gui::Layout& layout, Length extraTop) {
    const auto* canvas = layout.GetCanvas();
    const engine::Vec4 insets = canvas ? canvas->screenInsets : engine::Vec4(0);
    const Length edge = canvas ? canvas->safeMargin : Vh(2);
    return layout.Fill(Px(insets.x) + edge, Px(insets.y) + edge, Px(insets.z) + edge,
                       Px(insets.w) + edge + extraTop);
}

engine::gui::Layout& PinTo(engine::Component& component, engine::Vec2 corner) {
    Layout& layout = Place(component);
    // The offset is worked out from the size the layout has now, so size the element first.
    // Resizing it afterwards leaves it off the corner until it is pinned again.
    return AnchorCorner(layout, corner, layout.size.x, layout.size.y);
}

// Gives back the layout the component's object already has and adds one only when there is none,
// so repeated calls reach the same layout.
engine::gui::Layout& Place(engine::Component& component) {
    Object& o = component.Object();
    Layout* layout = o.GetComponent<Layout>();
    return layout ? *layout : o.AddComponent<Layout>();
}

Box::Box(engine::Object& object, engine::Object* outer) : object_(&object), outer_(outer ? outer : &object) {
    // Guarantees what Layout() relies on. Nothing is added to `outer`, so an outer object passed
    // in must already have a layout for Place() to return.
    if (!object.GetComponent<engine::gui::Layout>()) object.AddComponent<engine::gui::Layout>();
}

engine::gui::Layout& Box::Layout() const {
    return *object_->GetComponent<engine::gui::Layout>();
}

// Differs from Layout() only when an outer object was given, as Card does: there Place() moves the
// whole card with its edge, while Layout() is the padded content area inside it.
engine::gui::Layout& Box::Place() const {
    return *outer_->GetComponent<engine::gui::Layout>();
}

// ---- Containers -------------------------------------------------------------------------------

Box Box::Area(std::string_view name, Length inset) const {
    engine::Object& o = Child(*object_, name);
    o.GetComponent<engine::gui::Layout>()->Fill(inset);
    return Box(o);
}

Box Box::Safe(std::string_view name, Length extraTop) const {
    engine::Object& o = Child(*object_, name);
    FillSafe(*o.GetComponent<engine::gui::Layout>(), extraTop);
    return Box(o);
}

Box Box::Column(std::string_view name, Length spacing) const {
    // The new area fills its parent until the caller gives its layout another place; the stack
    // arranges whatever is added to the column later.
    Box column = Area(name);
    auto& stack = column.Object().AddComponent<Stack>();
    stack.direction = Stack::Direction::Column;
    stack.spacing = spacing;
    return column;
}

Box Box::Row(std::string_view name, Length spacing) const {
    Box row = Area(name);
    auto& stack = row.Object().AddComponent<Stack>();
    stack.direction = Stack::Direction::Row;
    stack.spacing = spacing;
    // Aligns across the row, so that children of different heights share one middle line.
    stack.align = Stack::Align::Center;
    return row;
}

Box Box::Card(std::string_view name) const {
    Box card = Area(name);
    // The face lies one pixel inside this sprite, which leaves a hairline around it. A radius one
    // pixel larger keeps that line equally thick round the corners.
    Sprite& edge = RoundedSprite(card.Object(), theme::kHairline, kRadius + Px(1));
    engine::Object& face = Child(card.Object(), "Face");
    face.GetComponent<engine::gui::Layout>()->Fill(Px(1));
    // Keeps the face filling the card even if the card's own object is given a Stack.
    face.GetComponent<engine::gui::Layout>()->ignoreStack = true;
    edge.coveredBy = RoundedSprite(face, theme::kPanel);
    // Children go into the padded content area, while the card's own object is passed as the outer
    // one for placing it.
    return Box(Box(face).Area("Content", kMargin).Object(), &card.Object());
}

RowList Box::List(std::string_view name) const {
    engine::Object& area = Child(*object_, name);
    area.GetComponent<engine::gui::Layout>()->Fill();
    auto& scroll = area.AddComponent<engine::gui::ScrollArea>();
    engine::Object& rows = Child(area, "Rows");
    auto& column = rows.AddComponent<Stack>();
    column.direction = Stack::Direction::Column;
    column.spacing = Vh(1.4f);
    // The column's height follows its rows, which is what gives the fixed-size area around it
    // something to scroll.
    column.fitContent = true;
    scroll.SetContent(*rows.GetComponent<engine::gui::Layout>());
    return RowList(area, rows);
}

// ---- Leaves -----------------------------------------------------------------------------------

Label& Box::Text(std::string_view text, TextStyle style, int lines) const {
    engine::Object& o = Child(*object_, "Text");
    Label& label = MakeLabel(o, text, style);
    // Zero or a negative count is treated as one line.
    const float rows = static_cast<float>(std::max(1, lines));
    label.wrap = lines > 1;
    // Across the whole width, as high as its lines; in a column it takes that height.
    auto& layout = *o.GetComponent<engine::gui::Layout>();
    layout.anchorMin = {0, 0.5f};
    layout.anchorMax = {1, 0.5f};
    // The anchors already span the parent, so a width of Px(0) means full width. One line is 1.2
    // font sizes high; three are 3 * lineSpacing font sizes. The height comes from `lines` and the
    // style's font size, not from the text, so a caller who changes fontSize afterwards has to set
    // the height again, as Item does.
    layout.size = {Px(0), label.fontSize * (lines > 1 ? rows * label.lineSpacing : 1.2f)};
    return label;
}

ShapeGraphic& Box::Icon(content::Icon icon, Length size) const {
    engine::Object& o = Child(*object_, "Icon");
    o.GetComponent<engine::gui::Layout>()->Sized(size, size);
    return IconArt(o, icon);
}

SimpleButtonHelper& Box::Button(std::string_view label) const {
    engine::Object& o = Child(*object_, "Button");
    o.GetComponent<engine::gui::Layout>()->Sized(kButtonWidth, kTarget);
    SimpleButtonHelper& button = MakeButton(o, theme::kButton, Colors::Gray);
    Caption(Face(button), label);
    return button;
}

SimpleButtonHelper& Box::PrimaryButton(std::string_view label) const {
    engine::Object& o = Child(*object_, "Primary");
    auto& layout = *o.GetComponent<engine::gui::Layout>();
    // In a stack the button needs only a size, as the stack places it; anywhere else it goes to
    // the bottom right corner. The test is made now, so a Stack has to be on the box before this
    // call.
    if (object_->GetComponent<Stack>()) {
        layout.Sized(kButtonWidth, kTarget);
    } else {
        AnchorCorner(layout, {1, 0}, kButtonWidth, kTarget);
    }
    SimpleButtonHelper& button = MakeButton(o, theme::kAccent, Colors::Orange);
    Caption(Face(button), label);
    return button;
}

SimpleButtonHelper& Box::IconButton(content::Icon icon, std::string_view name) const {
    engine::Object& o = Child(*object_, name);
    o.GetComponent<engine::gui::Layout>()->Sized(kTarget, kTarget);
    SimpleButtonHelper& button = MakeButton(o, theme::kButton, Colors::Gray);
    engine::Object& art = Child(Face(button), "Icon");
    art.GetComponent<engine::gui::Layout>()->Fill(Vh(2.6f));
    IconArt(art, icon);
    return button;
}

Box Box::Actions() const {
    Box row = Row("Actions", kGap);
    // Band's first argument is the height in the parent, 0 at the bottom and 1 at the top. This
    // makes the row a strip one button high along the bottom edge, and the End justification below
    // gathers its buttons at the right.
    row.Layout().Band(0, kTarget);
    row.Object().GetComponent<Stack>()->justify = Stack::Align::End;
    return row;
}

PagingMarker& Box::PageDots(int pages) const {
    engine::Object& holder = Child(*object_, "PageDots");
    holder.GetComponent<engine::gui::Layout>()->Band(0.5f, Vh(4));
    return Dots(holder, pages, false);
}

PagingMarker& Box::Waiting(int dots) const {
    engine::Object& holder = Child(*object_, "Waiting");
    holder.GetComponent<engine::gui::Layout>()->Band(0.5f, Vh(4));
    return Dots(holder, dots, true);
}

SimpleProgressBar& Box::Progress(int segments) const {
    engine::Object& holder = Child(*object_, "Progress");
    holder.GetComponent<engine::gui::Layout>()->Band(0.5f, Vh(3));
    // The bar is built once, so its width is fixed here in reference pixels: 40% of the height.
    const float width = 0.4f * kReferenceHeight;
    // At least one segment is assumed, to avoid dividing by zero. With 4 segments the bar is 40%
    // of the height wide and each segment 10%, so the row's offset below is -(40 - 10) / 2 = -15
    // Vh, with the first segment reaching from -20 to -10.
    const float segment = width / static_cast<float>(std::max(1, segments));
    engine::Object& row = MarksRow(holder, "Bar", {0.5f, 0.5f}, {segment, kSegmentHigh});
    // The first segment's middle lies at the anchor: half a segment in from the bar's left end.
    row.GetComponent<engine::gui::Layout>()->Offset(Vh(-(width - segment) * 0.5f / kReferenceHeight * 100),
                                                    Px(0));
    engine::Object& mark = *row.FindChild("Template");
    auto& art = mark.AddComponent<ShapeGraphic>();
    // Same size as the template's layout, so the art is drawn one to one in reference pixels.
    art.designBox = {0, 0, segment, kSegmentHigh};
    art.paint = content::SegmentPainter({segment, kSegmentHigh}, 1.5f);
    auto& bar = row.AddComponent<SimpleProgressBar>();
    bar.indicatorTemplate = art;
    bar.maxProgress = segments;
    bar.normalColor = theme::kText.WithAlpha(0.14f);
    bar.selectedColor = theme::kDone;
    art.color = bar.normalColor;  // the copies start empty
    return bar;
}

engine::gui::Slider& Box::Slider(std::string_view name, bool vertical, Length thickness,
                                 engine::Color railColor, engine::Color fillColor) const {
    engine::Object& o = Child(*object_, name);
    auto& slider = o.AddComponent<engine::gui::Slider>();
    slider.vertical = vertical;
    // Starts as a display of a value; a caller who wants the player to move it has to turn this
    // on.
    slider.interactable = false;
    // Rail and fill are `thickness` across; along, the rail stretches over the slider and the slider sets
    // the fill's anchors from 0 to the value.
    const engine::gui::Length2 band =
        vertical ? engine::gui::Length2{thickness, Px(0)} : engine::gui::Length2{Px(0), thickness};
    auto rounded = [thickness](engine::Object& part, engine::Color color) -> Sprite& {
        auto& sprite = part.AddComponent<Sprite>();
        sprite.shape = Sprite::Shape::Rounded;
        // Half the thickness makes the ends full half circles.
        sprite.cornerRadius = thickness * 0.5f;
        sprite.color = color;
        return sprite;
    };
    engine::Object& rail = Child(o, "Rail");
    // Centred across the slider first; the two assignments after it then open the anchors from 0
    // to 1 along it. The band's Px(0) in that direction adds nothing to the stretch.
    engine::gui::Layout& railLayout = rail.GetComponent<engine::gui::Layout>()
                                          ->Anchor({0.5f, 0.5f})
                                          .Offset(Px(0), Px(0))
                                          .Sized(band.x, band.y);
    (vertical ? railLayout.anchorMin.y : railLayout.anchorMin.x) = 0;
    (vertical ? railLayout.anchorMax.y : railLayout.anchorMax.x) = 1;
    rounded(rail, railColor);
    engine::Object& fill = Child(rail, "Fill");
    // Both anchors start at the zero end, the bottom when vertical and the left otherwise, so the
    // fill has no length until the slider sets its anchors.
    const engine::Vec2 start = vertical ? engine::Vec2{0.5f, 0} : engine::Vec2{0, 0.5f};
    slider.fill =
        fill.GetComponent<engine::gui::Layout>()->Anchor(start).Offset(Px(0), Px(0)).Sized(band.x, band.y);
    // The fill lies over the rail, so it must let the pointer through for a press there to reach
    // what is beneath.
    rounded(fill, fillColor).blocksPointer = false;
    return slider;
}

Box Box::Notice(State state, std::string_view heading, std::string_view line) const {
    engine::Object& o = Child(*object_, "Notice");
    o.GetComponent<engine::gui::Layout>()->Band(0.5f, Px(0), kMargin);
    auto& stack = o.AddComponent<Stack>();
    stack.spacing = kGap;
    // The band above gives the notice a height of Px(0); fitting it to its content supplies the
    // real height, about the parent's middle.
    stack.fitContent = true;
    const Box notice(o);
    // The mark is added before the texts, so it comes first in the stack.
    switch (state) {
        case State::Loading: {
            engine::Object& dots = Child(o, "Mark");
            // Waiting() centres its own band, Vh(4) high, in this holder, so the holder needs a
            // height. Its width of Px(0) is left to the stack's stretching.
            dots.GetComponent<engine::gui::Layout>()->Sized(Px(0), Vh(8));
            Box(dots).Waiting(4);
            break;
        }
        case State::Empty:
            notice.Icon(content::Icon::Track, Vh(12)).color = theme::kTextDim;
            break;
        case State::Locked:
            notice.Icon(content::Icon::Padlock, Vh(12)).color = theme::kLocked;
            break;
        case State::Failed:
            notice.Icon(content::Icon::Cross, Vh(12)).color = theme::kDanger;
            break;
    }
    stack.align = Stack::Align::Stretch;
    notice.Text(heading, TextStyle::Heading);
    notice.Text(line, TextStyle::Body).color = theme::kTextDim;
    return notice;
}

Box Box::Item(content::Icon icon, std::string_view title, std::string_view line) const {
    engine::Object& o = Child(*object_, "Item");
    o.GetComponent<engine::gui::Layout>()->Sized(Px(0), Vh(15));
    const Length disc = Vh(11);
    engine::Object& badge = Child(o, "Badge");
    // Sits against the left edge at mid height; the words below start one gap beyond its width.
    AnchorCorner(*badge.GetComponent<engine::gui::Layout>(), {0, 0.5f}, disc, disc);
    auto& back = badge.AddComponent<Sprite>();
    back.shape = Sprite::Shape::Disc;
    back.color = theme::kPanelRaised;
    engine::Object& art = Child(badge, "Icon");
    // Leaves the icon 11 - 2 * 2.8 = 5.4 Vh across inside the disc.
    art.GetComponent<engine::gui::Layout>()->Fill(Vh(2.8f));
    IconArt(art, icon);
    engine::Object& words = Child(o, "Words");
    words.GetComponent<engine::gui::Layout>()->Fill(disc + kGap, Px(0), Px(0), Px(0));
    auto& stack = words.AddComponent<Stack>();
    stack.spacing = Vh(0.6f);
    stack.justify = Stack::Align::Center;
    const Box text(words);
    Label& heading = text.Text(title, TextStyle::Heading);
    heading.fontSize = kBodyText * 1.1f;
    Label& detail = text.Text(line, TextStyle::Body, 2);
    detail.color = theme::kTextDim;
    // Thin strokes of regular text fade below about 17 pixels: keep the line from shrinking further.
    detail.fontSize = kBodyText * 0.88f;
    detail.minScale = 0.9f;
    // Text() worked out the heights from the style's font size, and both sizes have been changed
    // since, so they are set again here: 1.2 font sizes for the heading and two full lines for the
    // wrapped detail. Without this the stack would space the labels by their old heights.
    for (Label* label : {&heading, &detail}) {
        label->align = engine::TextAlign::Left;
        label->valign = Label::VerticalAlign::Top;
        kit::Place(*label).size.y = label->fontSize * (label->wrap ? 2 * label->lineSpacing : 1.2f);
    }
    return Box(o);
}

TopBar MakeTopBar(engine::Object& parent, std::string_view title, bool withBack, bool safeArea) {
    TopBar bar;
    engine::Object& o = Child(parent, "Top Bar");
    o.GetComponent<engine::gui::Layout>()->Band(1, kTopBar).safeArea = safeArea;
    const Box box(o);
    Length titleLeft = Px(0);
    // `bar.back` is assigned only in this branch; without a back button the title starts at the
    // bar's left edge.
    if (withBack) {
        bar.back = &box.IconButton(content::Icon::Back, "Back");
        PinTo(*bar.back, {0, 0.5f});
        titleLeft = kTarget + kGap * 1.5f;
    }
    engine::Object& titleObject = Child(o, "Title");
    // The 48 Vh kept free on the right hold the "Top Right" row, 46 Vh wide, with 2 Vh to spare
    // before a long title.
    titleObject.GetComponent<engine::gui::Layout>()->Fill(titleLeft, Px(0), Vh(48), Px(0));
    Label& label = MakeLabel(titleObject, title, TextStyle::Heading);
    label.fontSize = kHeadingText * 1.2f;
    label.align = engine::TextAlign::Left;
    bar.title = &label;
    Box right = box.Row("Top Right", kGap);
    // Row() makes an area that fills the bar, so it is cut down here to its place at the right
    // end.
    right.Layout().Anchor({1, 0.5f}).Sized(Vh(46), kTopBar);
    right.Object().GetComponent<Stack>()->justify = Stack::Align::End;
    bar.right = &right.Object();
    return bar;
}

// ---- Lists ------------------------------------------------------------------------------------

SimpleButtonHelper& RowList::Row(std::string_view title, std::string_view value) const {
    engine::Object& o = Child(*rows_, "Row");
    o.GetComponent<engine::gui::Layout>()->Sized(Px(0), kRowHeight);
    SimpleButtonHelper& row = MakeButton(o, theme::kPanelRaised, Colors::Gray);
    engine::Object& face = Face(row);
    // An empty value gets no label at all, and the title has its width as well.
    const Length valueWidth = value.empty() ? Px(0) : Vh(30);
    engine::Object& name = Child(face, "Title");
    name.GetComponent<engine::gui::Layout>()->Fill(Vh(3), Px(0), Vh(3) + valueWidth, Px(0));
    Label& titleLabel = MakeLabel(name, title, TextStyle::Body);
    titleLabel.style = engine::FontStyle::Bold;
    titleLabel.align = engine::TextAlign::Left;
    titleLabel.minScale = 0.85f;  // a long name ends in "…" before it gets small
    if (!value.empty()) {
        // Pinning alone would put the centre 15 Vh in from the right edge. The position is
        // replaced by -3 - 15 = -18 Vh, so the value spans 33 to 3 Vh from that edge and begins
        // exactly where the title's right inset of 3 + 30 Vh ends.
        engine::Object& v = Child(face, "Value");
        AnchorCorner(*v.GetComponent<engine::gui::Layout>(), {1, 0.5f}, valueWidth, kRowHeight).position.x =
            Vh(-3) - valueWidth * 0.5f;
        Label& valueLabel = MakeLabel(v, value, TextStyle::Figure);
        valueLabel.align = engine::TextAlign::Right;
        valueLabel.color = theme::kTextDim;
    }
    return row;
}

SimpleButtonHelper& RowList::Row(content::Icon icon, std::string_view title, std::string_view value) const {
    // Builds the plain row, then adds the icon and lays the title out afresh. The value's width of
    // 30 Vh is written in both overloads, so change them together or title and value will no
    // longer meet.
    SimpleButtonHelper& row = Row(title, value);
    engine::Object& face = Face(row);
    engine::Object& art = Child(face, "Icon");
    const Length size = kRowHeight * 0.55f;
    // Replaces the pinned position so that the icon's left edge, not its centre, lies 3 Vh in,
    // where a row without an icon starts its title.
    AnchorCorner(*art.GetComponent<engine::gui::Layout>(), {0, 0.5f}, size, size).position.x =
        Vh(3) + size * 0.5f;
    IconArt(art, icon);
    // The title moves over to make room.
    face.FindChild("Title")->GetComponent<engine::gui::Layout>()->Fill(
        Vh(3) + size + Vh(2), Px(0), Vh(3) + (value.empty() ? Px(0) : Vh(30)), Px(0));
    return row;
}

}  // namespace kit
