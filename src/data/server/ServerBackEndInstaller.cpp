#include "data/server/ServerBackEndInstaller.h"

#include "data/database/DBProcessor.h"
#include "data/online/AccountCache.h"
#include "data/server/CloudDatabaseService.h"
#include "data/server/WebSocketDatabaseService.h"
#include "engine/container/Container.h"

namespace Data {
namespace {

template <class BackEnd>
ServerBackEnds::Factory FactoryOf(Engine::Container& container) {
    return [&container](const QString& userID, ICurrencyService& currencyService) {
        return container.Make<BackEnd>(userID, currencyService);
    };
}

} // namespace

void ServerBackEndInstaller::InstallBindings(Engine::Container& container) {
    container.BindSingle<Platform::IAccountCache, AccountCache>();
    DBProcessor::SetServerBackEnds(
        container.Root(), {FactoryOf<CloudDatabaseService>(container), FactoryOf<WebSocketDatabaseService>(container)});
}

} // namespace Data
