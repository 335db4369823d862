#pragma once

#include "engine/world/SpriteRenderer.h"

namespace Engine {
class SignalBus;
}

namespace Narrex {

/// A sprite that tells the event dispatcher when it is pressed.
class Clickable2D : public Engine::SpriteRenderer {
public:
    struct Clicked {
        const Clickable2D* clickable;
    };

    /// Where Clicked is fired.
    static Engine::SignalBus& Dispatcher();

    bool clickEnabled = true;

private:
    void OnFrame() override;
};

} // namespace Narrex
