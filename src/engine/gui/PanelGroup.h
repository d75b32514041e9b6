#pragma once
// Named panels shown and hidden by name: the children of its object, by object name. The screens
// that keep their panels as names ("PANEL_MENU_EXIT") use this instead of handles to each panel.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::gui {

class PanelGroup : public Component {
public:
    /// Shows the child of that name (or path); with `alone`, hides every other panel.
    /// False when there is none.
    bool Show(std::string_view name, bool alone = false);
    /// Hides the child of that name; false when there is none.
    bool Hide(std::string_view name);
    /// Hides every panel.
    void HideAll();
    /// The panel of that name (or path) is active, its group too.
    bool IsShown(std::string_view name) const;
    /// The names of the panels shown now, in order.
    std::vector<std::string> Shown() const;
};

}  // namespace engine::gui
