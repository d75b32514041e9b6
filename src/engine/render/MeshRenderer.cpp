#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
std::vector<MeshRenderer*>& Active() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
uint64_t lastSerial = 0;
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::AllActive() {
    return Active();
}

void MeshRenderer::OnEnable() {
    if (serial_.value == 0) serial_.value = ++lastSerial;
    activeIndex_ = Active().size();
    Active().push_back(this);
}

void MeshRenderer::OnDisable() {
    // Swap with the last so that unloading a scene of thousands stays linear.
    std::vector<MeshRenderer*>& active = Active();
    if (activeIndex_ >= active.size() || active[activeIndex_] != this) return;
    active[activeIndex_] = active.back();
    active[activeIndex_]->activeIndex_ = activeIndex_;
    active.pop_back();
}

}  // namespace engine
