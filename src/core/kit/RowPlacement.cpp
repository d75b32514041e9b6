/*
 * Copies template objects into a row and fixes each at a world point. PlaceAt sets the transform
 * first and then writes the same point into the layout, so that both agree.
 */
#include "core/kit/RowPlacement.h"

#include "engine/gui/Layout.h"
#include "engine/render/Camera.h"

engine::Object& RowPlacement::CopyUnder(const engine::Object& item, engine::Object& parent,
                                        std::string_view name) {
    engine::Object& copy = engine::Object::Clone(item, &parent);
    copy.SetName(name);
    copy.SetActive(true);
    return copy;
}

float RowPlacement::BoxWorldWidth(const engine::Object& item) {
    const auto* layout = item.GetComponent<engine::gui::Layout>();
    if (!layout) return 0;
    return layout->size.x.Resolve(engine::Camera::ScreenSize().y) * item.LossyScale().x;
}

void RowPlacement::PlaceAt(engine::Object& item, engine::Object& parent, engine::Vec3 world) {
    if (item.Parent() != &parent) item.SetParent(&parent);
    item.SetPosition(world);
    item.SetRotation(parent.Rotation());
    auto* layout = item.GetComponent<engine::gui::Layout>();
    if (!layout) return;
    // Read after the world move, so it is the same point in the parent's own axes. The layout
    // offset counts from the middle of the rectangle, so a local x of 30 with the middle at 10
    // gives 20 px.
    const engine::Vec3 local = item.LocalPosition();
    // Anchored at the middle of the parent's rectangle; a centred parent has its middle at its origin.
    const auto* parentLayout = parent.GetComponent<engine::gui::Layout>();
    const engine::Vec2 middle = parentLayout ? parentLayout->LocalRect().Center() : engine::Vec2(0);
    layout->Anchor({0.5f, 0.5f});
    layout->position = {engine::gui::Px(local.x - middle.x), engine::gui::Px(local.y - middle.y)};
}
