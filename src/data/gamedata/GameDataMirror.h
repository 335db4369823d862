#pragma once

#include "platform/Endpoints.h"

/// Where the game data is fetched from when the remote configuration cannot be.
namespace Data::GameDataMirror {

constexpr int TimeoutSeconds = 5;

inline QString UrlOf(const Platform::Endpoints& endpoints, const QString& remoteKey) {
    return endpoints.mirrorStorage + "/quillmere/gameData/" + remoteKey + ".json";
}

} // namespace Data::GameDataMirror
