/*
 * Loads pictures without holding up the frame loop. ShowHelpPicture starts LoadHelpPicture on a
 * worker and leaves the future in a PictureWhenReady beside the sprite. That component polls it
 * each frame, hands over the texture and switches itself off.
 */
#include "scenes/menu/HelpPictures.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/CoreSettings.h"
#include "engine/host/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"

namespace scenes::menu {

engine::TexturePtr LoadHelpPicture(std::string_view name) {
    const std::filesystem::path path =
        std::filesystem::path(CoreSettings::Current().assetsFolder) / "Help" / (std::string(name) + ".png");
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that cannot be opened yields no bytes, so it ends in the same null return as a bad
    // PNG.
    std::optional<engine::Image> image = engine::Image::DecodePng(bytes);
    if (!image) return nullptr;
    // The image's rows run from the top down, a texture's from the bottom up.
    const size_t row = static_cast<size_t>(image->width) * 4;
    std::vector<uint8_t> flipped(image->rgba.size());
    for (int y = 0; y < image->height; ++y) {
        // In an image 3 rows high, row 0 lands in row 2 and row 1 stays.
        std::copy_n(image->rgba.begin() + static_cast<std::ptrdiff_t>(row * y), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * (image->height - 1 - y)));
    }
    return engine::Texture::FromPixels(image->width, image->height, std::move(flipped));
}

void PictureWhenReady::OnFrame() {
    if (!picture.valid() || picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    // Switched off before the outcome is known, so a missing picture is logged once, not every
    // frame.
    SetEnabled(false);
    auto* sprite = Object().GetComponent<engine::gui::Sprite>();
    engine::TexturePtr texture = picture.get();
    if (!texture) {
        engine::Log::Error("[HowToPlay] the picture \"{}\" is missing from the assets' Help folder", name);
        return;
    }
    if (sprite) {
        sprite->texture = std::move(texture);
        sprite->color = shown;
    }
}

void ShowHelpPicture(engine::gui::Sprite& sprite, std::string_view name) {
    auto& later = sprite.Object().AddComponent<PictureWhenReady>();
    later.name = std::string(name);
    // The worker gets its own copy of the name, since the view's characters may be gone before it
    // runs.
    later.picture =
        std::async(std::launch::async, [file = std::string(name)] { return LoadHelpPicture(file); }).share();
}

}  // namespace scenes::menu
