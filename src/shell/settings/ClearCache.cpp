/*
 * Clears the files and then the keys behind the plug screen; success is told to the player, and a
 * failure goes to the log alone.
 */
#include "shell/settings/ClearCache.h"

#include "engine/content/ContentSystem.h"
#include "episodes/delivery/ContentKeyTracker.h"
#include "ui/base/ScopedPlug.h"
#include "ui/modal/ModalManager.h"

namespace Shell {

Engine::Task<> ClearCache::ClearAsync() {
    try {
        // Its scope ends with the try block, so the plug is gone before the message is shown, and
        // also after an error.
        const Ui::ScopedPlug plug(_plugScreenFactory);
        co_await _content.ClearCacheAsync();
        co_await _keyTracker.ClearAllKeys();
    } catch (const std::exception& error) {
        Engine::Log::Error("[ClearCache] Failed to clear the cache: {0}", error.what());
        co_return;
    }
    Engine::Log::Info("[ClearCache] The cache is cleared.");
    Ui::ModalManager::Show("Tools.Clear", {{"OK"}});
}

} // namespace Shell
