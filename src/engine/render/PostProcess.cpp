/*
 * Keeps the enabled post-processes in the order of their enabling, makes an effect's material on
 * demand, and hands full-screen passes to whichever RenderDevice is current.
 */
#include "engine/render/PostProcess.h"

#include <algorithm>

#include "engine/host/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {
std::vector<PostProcess*>& EnabledEffects() {
    static std::vector<PostProcess*> effects;
    return effects;
}
}  // namespace

PostProcess::~PostProcess() {
    std::erase(EnabledEffects(), this);
}

const std::vector<PostProcess*>& PostProcess::AllActive() {
    return EnabledEffects();
}

void PostProcess::OnEnable() {
    // Enabling twice must not list an effect twice, or it would run twice on its camera.
    if (std::find(EnabledEffects().begin(), EnabledEffects().end(), this) == EnabledEffects().end())
        EnabledEffects().push_back(this);
}

void PostProcess::OnDisable() {
    std::erase(EnabledEffects(), this);
}

Material& ImageEffect::EffectMaterial() {
    // A replaced shader brings a fresh material: values set on the old one must be set again, and
    // a reference returned earlier should not be kept.
    if (!material_ || material_->shader != shader) {
        material_ = std::make_shared<Material>();
        material_->shader = shader;
    }
    return *material_;
}

void Graphics::Blit(const RenderTexture& source, RenderTexture* destination, const Material* material,
                    const Rect* area) {
    if (RenderDevice* device = RenderDevice::Current()) {
        device->Blit(source, destination, material, area);
    } else {
        Log::Error("renderer: a full-screen pass was asked for outside a frame's drawing");
    }
}

}  // namespace engine
