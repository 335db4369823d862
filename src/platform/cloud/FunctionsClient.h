#pragma once

#include "platform/cloud/IFunctions.h"

namespace Platform {

struct Endpoints;
class IPlayerAccount;

/// Posts {"data": arguments} and is answered {"result": value}.
class FunctionsClient final : public IFunctions {
public:
    FunctionsClient(const Endpoints& endpoints, IHttpClient& http, IPlayerAccount& account);

    Engine::Task<Engine::Json> Call(QString name, Engine::Json arguments) override;
    Engine::Task<Engine::Json> CallAsPlayer(QString name, Engine::Json arguments) override;

private:
    QString _url;
    IHttpClient& _http;
    IPlayerAccount& _account;
};

} // namespace Platform
