#pragma once

#include "services/Options.h"
#include "services/auth/Gatekeeper.h"
#include "services/store/Database.h"
#include "services/store/JsonTree.h"

namespace Services {

/// What all the services stand on.
struct Backstage {
    Backstage(Options options, const Engine::Clock& clock);

    /// Keeps something that a game has told us: an analytics event, or feedback.
    void Report(const QString& kind, const Engine::Json& body);
    Engine::Json Reports(const QString& kind);

    /// False when the code with these claims has been spent before.
    bool SpendCode(const Engine::Json& claims);

    const Options options;
    const Engine::Clock& clock;
    Database database;
    const TokenSigner signer;
    Gatekeeper gatekeeper{database, signer};
    JsonTree tree{database};
};

} // namespace Services
