#pragma once

#include "data/currency/ClientCurrencyService.h"
#include "data/records/Player.h"
#include "data/server/ServerBackEndInstaller.h"
#include "data/settings/LocalConfigService.h"
#include "data/settings/SettingsManager.h"
#include "data/storage/LocalFileHelper.h"
#include "platform/account/IPlayerAccount.h"
#include "tests/support/ServicesTest.h"

#include <QElapsedTimer>

namespace Tests {

/// The data layer's online half against the local services, with a new player's record in memory and nobody signed in.
class OnlineTest : public ServicesTest {
protected:
    /// Starts a run on the fixture's data folder and `endpoints`.
    void Boot() {
        Restart();
        InstallPlatform();
        Engine::Container& project = Project().Context();
        project.BindSingle<Data::LocalConfigService>(Engine::Config::Defaults());
        project.BindNewObject<Data::SettingsManager>();
        project.BindSingle<Data::ICurrencyService, Data::ClientCurrencyService>();
        Data::LocalFileHelper::Init(project.Resolve<Data::LocalConfigService>());
        Data::ServerBackEndInstaller::InstallBindings(project);
        Data::Player::Instance().playerData = std::make_shared<Data::PlayerData>();
        Currency().SetPlayerData(Data::Player::Instance().playerData);
    }

    QString SignInToAccount() {
        Await(Account().SignInAnonymously());
        return Account().PlayerId();
    }

    static Platform::IPlayerAccount& Account() { return Platform::Locate<Platform::IPlayerAccount>(); }
    static Data::ICurrencyService& Currency() { return Platform::Locate<Data::ICurrencyService>(); }
    double Seconds() { return runtime->Loop().Time(Engine::TimeBase::Unscaled); }

    /// Like Arrives, for what is acted on only in frames, which go on while nothing arrives.
    bool ArrivesInAFrame(const std::function<bool()>& condition) {
        QElapsedTimer patience;
        patience.start();
        while (!condition() && patience.elapsed() < 20'000) {
            driver.Step();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        return condition();
    }
};

} // namespace Tests
