#pragma once

#include "engine/async/Task.h"
#include "engine/json/Json.h"

namespace Platform {

/// Values that the cloud keeps for the signed-in player. Every operation raises an error while signed out.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    /// Nothing when the player has no such key.
    virtual Engine::Task<std::optional<Engine::Json>> Load(QString key) = 0;
    virtual Engine::Task<> Save(QString key, Engine::Json value) = 0;
    virtual Engine::Task<> Delete(QString key) = 0;
};

} // namespace Platform
