#pragma once

#include "engine/async/Event.h"

#include <QPointer>

namespace Narrex {

class Character;
class View;

/// Brings speakers' portraits on and off the screen. There is one in each story scene.
class ISpeakerAnimator {
public:
    virtual ~ISpeakerAnimator() = default;

    /// Plays the transition from the last speaker. `characterDraw` is empty for a speaker without a portrait.
    /// A transition that a later call cuts short still completes.
    virtual void Show(Character& character, Engine::Action characterDraw, Engine::Action onComplete,
                      bool isFastMode) = 0;
    /// Hides the last speaker's portrait, if that speaker's box is still on screen.
    virtual void HideLast() = 0;
    /// Hides the last speaker's portrait, if there is one, and then completes.
    virtual void HideLast(Engine::Action onComplete) = 0;
    /// Takes every box and portrait away and forgets the last speaker.
    virtual void DisableAll() = 0;
    /// Forgets every speaker and the active view, as at the start of a scene.
    virtual void Clear() = 0;

    /// The view that the camera shows, and pans about when speakers change.
    QPointer<View> activeView;
};

} // namespace Narrex
