/*
 * Hands a given list of scene keys to the tracker when the object is created, then sets a stored
 * flag so that later runs skip the work. The keys take the ordinary AddKey path, so those already
 * tracked are not added twice.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/files/Preferences.h"
#include "episodes/delivery/ContentKeyTracker.h"

namespace Episodes {

/// Tells the tracker, once for each installation, of scenes that were loaded before keys were tracked.
class InitialSceneKeySeeder : public Engine::SceneObject {
public:
    InitialSceneKeySeeder(QStringList legacySceneKeys, ContentKeyTracker& tracker)
        : _legacySceneKeys(std::move(legacySceneKeys)), _tracker(tracker) {}

private:
    static constexpr auto SeededKey = "InitialSceneKeysSeeded";

    void OnCreated() override {
        if (Engine::Preferences::GetInt(SeededKey) == 1) {
            return;
        }
        for (const QString& key : _legacySceneKeys) {
            _tracker.AddKey(key);
            Engine::Log::Info("[KeySeeder] Added legacy scene key: {0}", key);
        }
        // Set after the loop: if the run ends before this point, the next one seeds again instead
        // of missing keys.
        Engine::Preferences::SetInt(SeededKey, 1);
        Engine::Preferences::Save();
        Engine::Log::Info("[KeySeeder] Legacy scene keys seeded successfully.");
    }

    QStringList _legacySceneKeys;
    ContentKeyTracker& _tracker;
};

} // namespace Episodes
