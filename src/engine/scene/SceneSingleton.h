#pragma once
// The scene-singleton pattern: a behaviour of which a scene holds one. The first instance created keeps a
// weak handle to itself; a later one, while the first lives, removes itself at the end of the frame. The
// handle expires with its instance, so an instance whose scene was unloaded counts as absent and the next
// scene's first instance takes the place.
//
//   class MusicControl : public engine::Behaviour, public engine::SceneSingleton<MusicControl> {
//       void OnCreate() override {
//           if (!Claim(*this)) return;
//           ...
//       }
//   };

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

template <class T>
class SceneSingleton {
public:
    /// The live instance, or nullptr when none was created or it was destroyed.
    static T* Instance() { return instance_.Get(); }

protected:
    /// Takes the place for `self`, or removes `self` when another live instance holds it. True when
    /// `self` holds the place; its creation hook should go on only then.
    static bool Claim(T& self) {
        if (instance_ && instance_.Get() != &self) {
            Object::Destroy(static_cast<Component&>(self));
            return false;
        }
        instance_ = &self;
        return true;
    }

private:
    static inline Ref<T> instance_;  ///< The first live instance.
};

}  // namespace engine
