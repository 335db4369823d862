/*
 * Lets QML start the clearing as a task. The tracker, the content system and the screen factory
 * are held by reference and used while it runs, so they must outlive it.
 */
#pragma once

#include "ui/base/PlugScreen.h"

namespace Engine {
class ContentSystem;
}

namespace Episodes {
class ContentKeyTracker;
}

namespace Shell {

/// Removes every download. The keys are forgotten only once the files are gone.
class ClearCache : public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")

public:
    ClearCache(Episodes::ContentKeyTracker& keyTracker, Engine::ContentSystem& content,
               Ui::PlugScreen::Factory& plugScreenFactory)
        : _keyTracker(keyTracker), _content(content), _plugScreenFactory(plugScreenFactory) {}

    // Returns without the result, which ClearAsync() reports itself.
    Q_INVOKABLE void Clear() { Start(ClearAsync()); }

private:
    Engine::Task<> ClearAsync();

    Episodes::ContentKeyTracker& _keyTracker;
    Engine::ContentSystem& _content;
    Ui::PlugScreen::Factory& _plugScreenFactory;
};

} // namespace Shell
