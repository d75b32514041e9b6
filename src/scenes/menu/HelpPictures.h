#pragma once
// The how-to-play pictures: shots of the game that scripts/make-help-pictures takes with the scripted
// player and keeps in the assets folder as PNGs. They are decoded on a worker while the menu opens, and
// each sprite takes its picture on the first frame it is ready.

#include <future>
#include <string>
#include <string_view>

#include "engine/gui/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace scenes::menu {

/// The picture `name` ("touch", "controls") of assets/Help as a texture, decoded now; none when the file
/// is missing or is not a PNG.
engine::TexturePtr LoadHelpPicture(std::string_view name);

/// Gives its object's sprite a help picture once a worker has decoded it.
class PictureWhenReady : public engine::Behaviour {
public:
    std::string name;                                ///< Of the picture, for the log.
    std::shared_future<engine::TexturePtr> picture;  ///< Being decoded.
    engine::Color shown{1, 1, 1, 1};                 ///< The sprite's tint once it has its picture.
    void OnFrame() override;
};

/// Starts decoding picture `name` and hands it to `sprite` when it is ready.
void ShowHelpPicture(engine::gui::Sprite& sprite, std::string_view name);

}  // namespace scenes::menu
