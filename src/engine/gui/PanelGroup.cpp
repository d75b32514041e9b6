/*
 * Switches panels by setting the active flag of objects found by name below this component's
 * object. No record of what is shown is kept here: the queries read the flags back from the scene,
 * so changes made elsewhere count too.
 */
#include "engine/gui/PanelGroup.h"

#include "engine/host/Log.h"
#include "engine/scene/Object.h"

namespace engine::gui {

bool PanelGroup::Show(std::string_view name, bool alone) {
    engine::Object* panel = Object().FindChild(name);
    if (!panel) {
        Log::Warning("no panel \"{}\" under {}", name, Object().Name());
        return false;
    }
    if (alone) {
        // The panel may be given by a path: keep the top-level panel that holds it.
        const engine::Object* keep = panel;
        while (keep->Parent() != &Object()) keep = keep->Parent();
        for (size_t i = 0; i < Object().ChildCount(); ++i) {
            if (&Object().Child(i) != keep) Object().Child(i).SetActive(false);
        }
    }
    // Activates the panel and its parents up to, but not including, the group's object; a panel
    // inside an inactive parent would stay hidden.
    for (engine::Object* o = panel; o != &Object(); o = o->Parent()) o->SetActive(true);
    return true;
}

bool PanelGroup::Hide(std::string_view name) {
    engine::Object* panel = Object().FindChild(name);
    if (!panel) return false;
    panel->SetActive(false);
    return true;
}

void PanelGroup::HideAll() {
    for (size_t i = 0; i < Object().ChildCount(); ++i) Object().Child(i).SetActive(false);
}

bool PanelGroup::IsShown(std::string_view name) const {
    const engine::Object* panel = Object().FindChild(name);
    return panel && panel->ActiveInHierarchy();
}

std::vector<std::string> PanelGroup::Shown() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < Object().ChildCount(); ++i) {
        // This tests the child's own flag, so names are listed even while the group itself is
        // inactive, when IsShown gives false.
        if (Object().Child(i).ActiveSelf()) out.push_back(Object().Child(i).Name());
    }
    return out;
}

}  // namespace engine::gui
