#pragma once

#include "engine/async/Task.h"
#include "engine/content/AssetSet.h"

namespace Data {

class ICurrencyService;

/// Signs a list of users in to the cloud back-end, one after another. The last one stays signed in.
class MigrationRunner {
public:
    explicit MigrationRunner(const Engine::AssetSet& resources = Engine::ShippedAssets()) : _resources(resources) {}

    /// The resource holds one user id a line. False only when it is missing.
    Engine::Task<bool> RunMigrationFromFile(QString resourceFileName, ICurrencyService& currencyService) const;
    static Engine::Task<> MigrateUser(QString uid, ICurrencyService& currencyService);

private:
    const Engine::AssetSet& _resources;
};

} // namespace Data
