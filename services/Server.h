#pragma once

#include "services/Backstage.h"
#include "services/http/Faults.h"
#include "services/http/HttpServer.h"

namespace Services {

/// Every service, on the thread that makes it. Each lives under its own name: <base URL>/account/…
struct Server {
    Server(const Options& options, const Engine::Clock& clock);

    Backstage backstage;
    Faults faults;
    HttpServer http;
};

} // namespace Services
