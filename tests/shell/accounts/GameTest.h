#pragma once

#include "accounts/linking/AuthController.h"
#include "data/currency/ICurrencyService.h"
#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "data/records/SceneKeys.h"
#include "data/storage/LocalFileHelper.h"
#include "engine/localization/Localization.h"
#include "platform/account/IPlayerAccount.h"
#include "shell/app/Application.h"
#include "tests/support/ServicesTest.h"
#include "tools/pilot/Browser.h"
#include "tools/pilot/Pilot.h"

#include <QDirIterator>

namespace Tests {

/// The whole game, run on one device after another against the same services.
class GameTest : public testing::Test {
protected:
    GameTest() {
        driver.HeldRequests = [this] { return services.HeldRequests(); };
    }
    ~GameTest() override { EXPECT_THAT(log.Errors().filter("[QML]"), testing::IsEmpty()); }

    /// Closes the game that is running, and starts it on that device's data folder.
    void Start(const QString& device = "phone") {
        Quit();
        Shell::Options options{.dataFolder = folder.filePath(device)};
        options.config.Override({{"services", services.BaseUrl()}}, "the test");
        game.emplace(options, clock, 1);
        pilot.OpenWindow();
    }

    void Quit() {
        if (game) {
            Await(game->PrepareToQuit());
            game.reset();
        }
    }

    /// A device's first run, as far as the menu. Gives its user id.
    QString StartAsNewcomer(const QString& device = "phone") {
        Start(device);
        Tap("@skip");
        ReachMenu();
        return Data::DBProcessor::GetUserID();
    }

    /// Also takes the day's reward, which adds a coin.
    void ReachMenu() {
        Until("@bonus");
        driver.Advance(1);
        if (pilot.Sees("@collect")) {
            Tap("@collect");
            driver.Advance(3);
        }
    }

    /// Waits for an "@name", or for the text of a localisation key.
    QString Until(const QString& target) {
        const QString shown = Engine::Localization::Translate(target);
        if (!driver.StepUntil([&] { return pilot.Sees(shown); }, 90)) {
            throw Engine::Error("{0} does not show, but: {1}", target, pilot.Texts().join(" | "));
        }
        return shown;
    }

    void Tap(const QString& target) { pilot.Tap(Until(target)); }

    void Answer(const QString& dialog, const QString& button = "OK") {
        Until(dialog);
        Tap(button);
    }

    static void ShowAccountPanel() { Engine::SceneManager::Current().Active()->Add<Accounts::AuthController>(); }

    /// Taps a provider's button and signs in on its page. Gives the callback URL, which the game has not seen yet.
    QString VisitProvider(const QString& button, const QString& name) {
        Tap(button);
        return Await(owner.Start(Tools::Browser::SignIn(browser.TakePage(), name)));
    }

    void SignInWith(const QString& button, const QString& name) { browser.ComeBack(VisitProvider(button, name)); }

    template <class T>
    T Await(Engine::Future<T> future) {
        driver.StepUntil([&] { return future.IsDone(); });
        return future.IsDone() ? future.Result() : throw Engine::Error("The awaited work never finished.");
    }

    /// Saves a place in the second episode of AB.
    void ReadAsFarAs(const QString& view) {
        Data::EpisodeData episode;
        episode.viewID = view;
        Await(Data::DBProcessor::SetData(episodeKey, episode.Serialize()));
    }

    QString SavedPlace() {
        return Await(owner.Start(Data::DBProcessor::GetOrCreateData<Data::EpisodeData>(episodeKey)))->viewID;
    }

    Engine::Json Node(const QString& user, const QString& path = {}) {
        return services.ReadNode("users/" + user + (path.isEmpty() ? "" : "/" + path));
    }

    QMap<QString, QByteArray> FilesOf(const QString& user) {
        driver.Settle();
        QMap<QString, QByteArray> files;
        const QString root = Data::LocalFileHelper::GetFullPath("users/" + user);
        for (QDirIterator entries(root, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
            QFile file(entries.next());
            files[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "";
        }
        return files;
    }

    void SetFaults(const QStringList& names, Fault fault) {
        for (const QString& name : names) {
            services.SetFault(name, fault);
        }
    }

    static Platform::IPlayerAccount& Account() { return Platform::Locate<Platform::IPlayerAccount>(); }
    static Data::ICurrencyService& Currency() { return Platform::Locate<Data::ICurrencyService>(); }

    const QString episodeKey = Data::DataKeys::Episode(Data::StoryID::AB, 0, 0, 1);
    const QStringList databases{"realtimeDatabase", "dataServer"};

    LogCapture log;
    QTemporaryDir folder;
    Engine::ManualClock clock{std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(12)};
    Engine::SteppedDriver driver{clock};
    Tools::Pilot pilot{driver};
    Tools::Browser browser{driver};
    Services::EmbeddedServices services{{.dataFolder = folder.filePath("server")}, clock};
    std::optional<Shell::Application> game;
    Engine::Owner owner;
};

} // namespace Tests
