#pragma once

#include "engine/async/Event.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Shell {

/// Tells the rest of the menu when the story preview comes and goes.
class PreviewUpdate : public Engine::SceneObject {
public:
    static Engine::Event<bool>& OnPreviewUpdate() { return Engine::AppState<Shared>().event; }

private:
    struct Shared {
        Engine::Event<bool> event;
    };

    void OnEnabled() override { OnPreviewUpdate().Raise(true); }
    void OnDisabled() override { OnPreviewUpdate().Raise(false); }
};

} // namespace Shell
