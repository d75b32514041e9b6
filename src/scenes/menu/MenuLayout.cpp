/*
 * Splits a panel into a bar and a body, and the body into a hero side and a content side. HeroArea
 * and RightOf need the same share to meet with one gap between them; ShareButton relies on the
 * stretching that ShareRow sets.
 */
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

using kit::Px;

BarredPanel MakeBarredPanel(const kit::Screen& screen, std::string_view name, std::string_view title,
                            engine::Behaviour& back, std::string_view method) {
    const kit::Panel panel = screen.Panel(name);
    const kit::TopBar bar = kit::MakeTopBar(panel.Object(), title, true, false);
    bar.back->Calls(back, method);
    const kit::Box body = panel.Area("Body");
    body.Layout().Fill(Px(0), Px(0), Px(0), kit::kTopBar + kit::kGap);
    return {panel, body, bar.title};
}

kit::Box HeroArea(const kit::Box& body, float share, kit::Length bottom) {
    kit::Box hero = body.Area("Hero");
    hero.Layout().anchorMax = {share, 1};
    // The size is relative to the anchored span: with a centred pivot, half a gap comes off the
    // right edge only, and RightOf takes the other half off its left. At share 0.42, a body 100
    // wide with a gap of 2 gives 0 to 41 here and 43 to 100 there.
    hero.Layout().size = {-kit::kGap * 0.5f, -bottom};
    hero.Layout().position = {-kit::kGap * 0.25f, bottom * 0.5f};
    return hero;
}

kit::Box RightOf(const kit::Box& body, float share, kit::Length bottom) {
    kit::Box right = body.Area("Right");
    right.Layout().anchorMin = {share, 0};
    right.Layout().size = {-kit::kGap * 0.5f, -bottom};
    right.Layout().position = {kit::kGap * 0.25f, bottom * 0.5f};
    return right;
}

kit::Box ShareRow(const kit::Box& column, std::string_view name, kit::Length height) {
    kit::Box row = column.Row(name, kit::kGap);
    row.Layout().size = {Px(0), height};
    row.Object().GetComponent<engine::gui::Stack>()->align = engine::gui::Stack::Align::Stretch;
    return row;
}

SimpleButtonHelper& ShareButton(const kit::Box& row, std::string_view label, bool primary) {
    SimpleButtonHelper& button = primary ? row.PrimaryButton(label) : row.Button(label);
    engine::gui::Layout& layout = kit::Place(button);
    // From zero width, equal flex gives equal buttons whatever their labels; the height comes from
    // the row's stretch.
    layout.size = {Px(0), Px(0)};
    layout.flex = 1;
    return button;
}

engine::gui::Label& RowCaption(const kit::Box& row, std::string_view text, kit::Length width) {
    engine::gui::Label& label = row.Text(text, kit::TextStyle::Heading);
    label.fontSize = kit::kBodyText;
    label.align = engine::TextAlign::Left;
    kit::Place(label).size = {width, kit::kTarget};
    return label;
}

}  // namespace scenes::menu
