#pragma once

#include "engine/scene/SceneManager.h"

#include <QRegularExpression>

namespace Episodes {

/// An author's aid: logs the letters and the number in the active scene's name.
class LoadNextEpisode : public Engine::SceneObject {
public:
    static void Load() {
        const QString scene = Engine::SceneManager::Current().ActiveName();
        Engine::Log::Info("{0} {1}", QRegularExpression("[A-Za-z]+").match(scene).captured(),
                          QRegularExpression("[0-9]+").match(scene).captured());
    }
};

} // namespace Episodes
