#pragma once

#include "engine/tween/Tween.h"

namespace Narrex {
class ICharacterDialogElements;
}

namespace Characters {

/// Slides and fades one character's portrait. For a character without one, the moves only take their time.
class ICEAnimData {
public:
    explicit ICEAnimData(Narrex::ICharacterDialogElements* renderer) : _renderer(renderer) {}

    /// On screen, or on its way there.
    bool IsShown() const { return _shown; }

    // Each takes over from the move before it.
    Engine::Future<> Show(double seconds, const Engine::Action& draw);
    Engine::Future<> Hide(double seconds);
    void Disable();

private:
    Engine::Future<> Move(bool shown, double seconds);

    Narrex::ICharacterDialogElements* _renderer;
    bool _shown = false;
    Engine::Owner _owner;
};

} // namespace Characters
