#pragma once

#include "story/scenery/Background.h"

namespace Narrex {

/// An object inside a background whose animation a whole number steers.
class IAnimated {
public:
    virtual ~IAnimated() = default;
    virtual void SetInteger(const QString& parameter, int value) = 0;
};

/// Passes a state on to whichever background is on screen.
class BackgroundAnimation : public Engine::WorldObject {
public:
    explicit BackgroundAnimation(QString parameterName) : _animationParameterName(std::move(parameterName)) {}

    void SetAnimationState(int state) const {
        const Background* background = Background::Instance();
        BackgroundView* shown = background ? background->ActiveBackgroundView() : nullptr;
        if (IAnimated* animator = shown ? shown->Find<IAnimated>() : nullptr) {
            animator->SetInteger(_animationParameterName, state);
        }
    }

private:
    QString _animationParameterName;
};

} // namespace Narrex
