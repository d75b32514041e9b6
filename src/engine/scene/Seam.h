#pragma once
// A seam that a higher layer fills: an interface that the lower side calls and that one behaviour
// implements and registers while it lives. The registration expires with that behaviour, so a caller
// finds no implementation once it was destroyed, and the lower side runs on without one.
//
//   class InRaceScreen : public engine::Seam<InRaceScreen> { ... virtual void ShowResults() = 0; };
//   if (InRaceScreen* screen = InRaceScreen::Registered()) screen->ShowResults();

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

template <class Interface>
class Seam {
public:
    /// The registered implementation; nullptr when none registered or its behaviour was destroyed.
    static Interface* Registered() { return owner_ ? registered_ : nullptr; }
    /// Registers `implementation`, which lives as long as its behaviour `owner`; replaces any other.
    static void Register(Behaviour& owner, Interface& implementation) {
        owner_ = &owner;
        registered_ = &implementation;
    }

protected:
    ~Seam() = default;

private:
    static inline Ref<Behaviour> owner_;             ///< The implementation's behaviour.
    static inline Interface* registered_ = nullptr;  ///< Read only while `owner_` lives.
};

}  // namespace engine
