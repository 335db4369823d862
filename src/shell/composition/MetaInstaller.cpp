/*
 * Fills the project's container with the services that outlive single scenes, such as server
 * access, time, content delivery, settings, modals, currency and accounts. InstallBindings calls
 * one helper for each area and then the installers of other modules. Besides binding, BindSignals
 * and BindConfigs resolve an object at once and hand it to a static function, so whatever that
 * object depends on must be bound by then.
 */
#include "shell/composition/MetaInstaller.h"

#include "accounts/AuthServiceInstaller.h"
#include "accounts/handlers/SystemBrowserAuthHandler.h"
#include "accounts/reconnection/UserDisconnect.h"
#include "data/currency/ClientCurrencyService.h"
#include "data/currency/ConnectivityAwareCurrencyService.h"
#include "data/database/DBProcessor.h"
#include "data/gamedata/GameBalance.h"
#include "data/gamedata/GameDataLoader.h"
#include "data/gamedata/StoryList.h"
#include "data/records/StorySlots.h"
#include "data/server/ServerBackEndInstaller.h"
#include "data/settings/LocalConfigService.h"
#include "data/settings/SettingsManager.h"
#include "data/storage/LocalFileHelper.h"
#include "data/time/OfflineServerTimeProvider.h"
#include "data/time/OnlineServerTimeProvider.h"
#include "data/time/ServerTimeProxy.h"
#include "economy/EconomyInstaller.h"
#include "economy/daily/LocalLoginAttemptsService.h"
#include "engine/container/SignalBus.h"
#include "engine/core/Config.h"
#include "engine/scene/MainThreadDispatcher.h"
#include "episodes/delivery/ContentKeyTracker.h"
#include "episodes/delivery/ContentServiceResolver.h"
#include "episodes/delivery/DownloadQueue.h"
#include "episodes/loading/SceneDoors.h"
#include "episodes/saves/SaveDataLoader.h"
#include "platform/http/HttpContentTransport.h"
#include "shell/composition/FeatureInstallers.h"
#include "shell/composition/StorySceneBuilder.h"
#include "shell/settings/Settings.h"
#include "shell/tools/UIFramerateCounter.h"
#include "story/hud/SetAutoClick.h"
#include "ui/base/PlugScreen.h"
#include "ui/base/UIBuildGuard.h"
#include "ui/base/UICanvas.h"
#include "ui/device/AndroidDeviceTypeProvider.h"
#include "ui/modal/ModalFactory.h"
#include "ui/modal/ModalManager.h"
#include "ui/modal/SaveFailureNotice.h"
#include "ui/window/LocalizationRoot.h"

namespace Shell::MetaInstaller {
namespace {

using Engine::Container;

// Resolves the bus straight away, because declaring a signal and passing the bus to DBProcessor
// both need the object and not just its binding.
void BindSignals(Container& container) {
    container.BindSingle<Engine::SignalBus>();
    auto& signalBus = container.Resolve<Engine::SignalBus>();
    signalBus.Declare<Data::ActiveSlotChangedSignal>();
    // A static call, so its effect is not confined to this container: installing into a second
    // container calls it again with that container's bus.
    Data::DBProcessor::SetSignalBus(signalBus);
}

// Both clocks share one interface and are told apart by name. Code that asks for
// IServerTimeProvider without a name gets the proxy.
void BindServerTime(Container& container) {
    container.BindNamed<Data::IServerTimeProvider, Data::OnlineServerTimeProvider>("online");
    container.BindNamed<Data::IServerTimeProvider, Data::OfflineServerTimeProvider>("offline");
    container.BindSingle<Data::ServerTimeProxy>();
    // An alias and not a second BindSingle, so that the interface and ServerTimeProxy lead to the
    // same object.
    container.BindAlias<Data::IServerTimeProvider, Data::ServerTimeProxy>();
}

void BindContent(Container& container) {
    container.BindSingle<Episodes::ISaveDataLoader, Episodes::SaveDataLoader>();
    container.BindSelfAndInterfaces<Episodes::ContentKeyTracker>();
    container.BindSingle<Episodes::IDownloadQueue, Episodes::DownloadQueue>();
    container.BindSingle<Episodes::ContentDeliveryService>();
    container.BindSingle<Episodes::ContentLocalService>();
    container.BindSingle<Episodes::ContentServiceResolver>();
    container.BindSingle<Engine::IContentTransport, Platform::HttpContentTransport>();
    container.BindSingle<Engine::ContentSystem>();
    // The contract belongs to the episodes module and the class to this one. Through this binding
    // the episodes code can have scenes built without knowing the installers.
    container.BindSingle<Episodes::IStorySceneBuilder, StorySceneBuilder>();
    container.BindSingle<Episodes::ContentScenes>();
}

void BindCore(Container& container) {
    container.BindNewObject<Ui::LocalizationRoot>();
    container.BindNewObject<Data::SettingsManager>();
    // The argument selects the story's template; the menu binds the same factory without one.
    container.BindSingle<Settings::Factory>(QString(Settings::StoryTemplate));
    container.BindSingle<Narrex::ISettingsDoor, SettingCreator>();
    container.BindSingle<Data::GameBalance>();
    container.BindSingle<Data::StoryList>();
    container.BindSingle<Data::GameDataLoader>();
    container.BindNewObject<Engine::MainThreadDispatcher>();
    container.BindNewObject<Ui::UICanvas>();
}

void BindConfigs(Container& container) {
    container.BindSingle<Ui::IDeviceTypeProvider, Ui::AndroidDeviceTypeProvider>();
    container.BindSelfAndInterfaces<Ui::DeviceTypeDetector>();
    container.BindSingle<Data::LocalConfigService>();
    // LocalFileHelper takes the configuration through a static Init, so the service is needed as
    // an object here. Its dependencies must be in the container before BindConfigs runs.
    Data::LocalFileHelper::Init(container.Resolve<Data::LocalConfigService>());
}

// ShowStartFailure binds the same modal factory, manager and canvas into its small runtime. A new
// dependency of the modals has to be added there too, or the start failure cannot be shown.
void BindModalSystem(Container& container) {
    container.BindSingle<Ui::PlugScreen::Factory>();
    container.BindTransient<Ui::ModalFactory>();
    container.BindNewObject<Ui::ModalManager>();
}

void BindLoadingSystem(Container& container) {
    container.BindSingle<Data::ConnectivityManager>();
    container.BindSingle<Data::ICurrencyService, Data::ClientCurrencyService>();
    container.BindSingle<Ui::UIBuildGuard>();
    container.BindSingle<Episodes::LoadingScene::Factory>();
    container.BindSingle<Narrex::ISceneDoors, Episodes::SceneDoors>();
    // Wraps the ICurrencyService bound above, so it must follow that binding. A request for the
    // interface then reaches ConnectivityAwareCurrencyService, with ClientCurrencyService behind
    // it.
    container.Decorate<Data::ICurrencyService, Data::ConnectivityAwareCurrencyService>();
}

} // namespace

void InstallBindings(Container& container) {
    // First in the sequence, so the bus exists and its signal is declared before any service below
    // is bound.
    BindSignals(container);
    Data::ServerBackEndInstaller::InstallBindings(container);
    container.BindSingle<Economy::LocalLoginAttemptsService>();
    BindServerTime(container);
    BindContent(container);
    BindCore(container);
    container.BindSingle<Accounts::SystemBrowserAuthHandler::Factory>();
    BindConfigs(container);
    BindModalSystem(container);
    Economy::BindAdsSystem(container);
    BindLoadingSystem(container);
    container.BindSingle<Narrex::SetAutoClick::Factory>();
    container.BindNewObject<Accounts::UserDisconnect>();
    // Started after the project's other services, which keep the order they start in.
    container.BindSelfAndInterfaces<Ui::SaveFailureNotice>();
    // INewsInbox, a contract of the accounts module, is bound only by the next call, so nothing
    // that needs the inbox can be resolved while this one runs.
    Accounts::AuthServiceInstaller::InstallBindings(container);
    NotificationServiceInstaller::InstallBindings(container);
    RatingInstaller::InstallBindings(container);
}

void BindUIFramerateCounter(Container& container) {
    container.BindNewObject<UIFramerateCounter>();
}

} // namespace Shell::MetaInstaller
