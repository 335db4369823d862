#pragma once

#include "data/currency/ClientCurrencyService.h"
#include "data/database/DBProcessor.h"
#include "data/gamedata/GameBalance.h"
#include "data/gamedata/StoryList.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "data/settings/SettingsManager.h"
#include "engine/json/Record.h"
#include "tests/support/EngineTest.h"

namespace Tests {

/// Adds to a fixture a new player who is signed in on the local back-end and has the first episode of AB open.
/// The project gets the settings, the currency service and the real balance and catalogue, unless it has them.
template <class Base>
class WithPlayer : public Base {
protected:
    WithPlayer() { SignIn(); }

    /// After Restart, this loads what the last run stored.
    void SignIn() {
        using namespace Data;
        BindServices(this->Project().Context());
        DBProcessor::SetLocalUserID("tester");
        Player& player = Player::Instance();
        player.playerData = Stored<PlayerData>(DataKeys::Player(), std::make_shared<PlayerData>());
        player.storyData = Stored<StoryData>(DataKeys::Story(StoryID::AB), std::make_shared<StoryData>());
        player.wardrobeData = Stored<WardrobeData>(DataKeys::Wardrobe(StoryID::AB), std::make_shared<WardrobeData>());
        player.episodeData =
            Stored<EpisodeData>(DataKeys::Episode(StoryID::AB, 0, 0, 0), std::make_shared<EpisodeData>());
        Currency().SetPlayerData(player.playerData);
    }

    Data::ICurrencyService& Currency() { return this->Project().Context().template Resolve<Data::ICurrencyService>(); }

    /// The record as its file holds it once the writes started so far are done. No frame passes.
    template <class Record>
    std::shared_ptr<Record> Stored(const QString& key, std::shared_ptr<Record> fallback = nullptr) {
        this->driver.Settle();
        const auto read = Data::DBProcessor::GetRaw(key);
        this->driver.Settle();
        const QString json = read.Result().json;
        return json.isEmpty() ? fallback : std::make_shared<Record>(Engine::FromJson<Record>(Engine::ParseJson(json)));
    }

private:
    static void BindServices(Engine::Container& project) {
        using namespace Data;
        if (!project.TryResolve<SettingsManager>()) {
            project.BindNewObject<SettingsManager>();
        }
        if (!project.TryResolve<ICurrencyService>()) {
            project.BindSingle<ICurrencyService, ClientCurrencyService>();
        }
        Single<GameBalance>(project).SetData(Remote<GameBalanceDto>("GameBalanceSub"));
        Single<StoryList>(project).SetData(Remote<StoryDto>("StoryList.1.0.0"));
    }

    template <class T>
    static T& Single(Engine::Container& project) {
        if (!project.TryResolve<T>()) {
            project.BindSingle<T>();
        }
        return project.Resolve<T>();
    }

    /// Tests run in the source folder.
    template <class Document>
    static Document Remote(const QString& key) {
        return Engine::FromJson<Document>(Engine::ReadJsonFile("content/remote/" + key + ".json"));
    }
};

using PlayerTest = WithPlayer<EngineTest>;

} // namespace Tests
