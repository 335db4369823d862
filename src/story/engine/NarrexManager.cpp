/*
 * Makes the one NarrexManager on first use, under the project's root, and hands it out from
 * application state after that.
 */
#include "story/engine/NarrexManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "story/audio/MusicManager.h"
#include "story/camera/CameraManager.h"
#include "story/variables/GlobalVariables.h"

namespace Narrex {
namespace {

struct Current {
    QPointer<NarrexManager> instance;
    // Stays true once the manager is gone, which tells a destroyed manager from one not made yet
    // and prevents a second.
    bool wasMade = false;
};

} // namespace

NarrexManager::NarrexManager()
    : SceneObject("NarrexManager"), _cameraManager(Add<CameraManager>()), _musicManager(Add<MusicManager>()) {}

NarrexManager* NarrexManager::Instance() {
    Current& current = Engine::AppState<Current>();
    // The flag is set before the manager is built, so a call to Instance from within that
    // construction gets null and a warning instead of starting another.
    if (!std::exchange(current.wasMade, true)) {
        current.instance = &Engine::SceneManager::Current().Project().Root().Add<NarrexManager>();
    }
    if (!current.instance || current.instance->IsDestroyed()) {
        Engine::Log::Warning(
            "NarrexManager.Instance() was called while application is quitting. Returning null instead.");
        return nullptr;
    }
    return current.instance;
}

GlobalVariables& NarrexManager::GetGlobalVariables() const {
    return Engine::AppState<GlobalVariables>();
}

} // namespace Narrex
