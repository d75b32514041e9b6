#pragma once
// The piece templates of a preview, by piece id, as the scene sets them.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

/// The template table of the previews (`ListaPecas`): entry i is the template of piece id i.
class ListaPecas : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> pecas;  ///< Templates by piece id (scene-set); empty where none.

    /// The entry of `id`; grows the table when `id` lies past its end.
    engine::Ref<engine::Object>& operator[](size_t id) {
        if (id >= pecas.size()) pecas.resize(id + 1);
        return pecas[id];
    }
    /// The template of `id`, or nullptr for an id without one (a negative id included).
    engine::Object* Of(int id) const {
        return id >= 0 && static_cast<size_t>(id) < pecas.size() ? pecas[static_cast<size_t>(id)].Get()
                                                                 : nullptr;
    }
};
