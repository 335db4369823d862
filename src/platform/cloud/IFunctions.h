#pragma once

#include "platform/http/IHttpClient.h"

namespace Platform {

/// Code that runs in the cloud. A failure that the service reports is an HttpError.
class IFunctions {
public:
    virtual ~IFunctions() = default;

    /// The result of a function that anyone may call.
    virtual Engine::Task<Engine::Json> Call(QString name, Engine::Json arguments) = 0;
    /// The same in the signed-in player's name. An endpoint of a module is named "Module/Endpoint".
    virtual Engine::Task<Engine::Json> CallAsPlayer(QString name, Engine::Json arguments) = 0;
};

} // namespace Platform
