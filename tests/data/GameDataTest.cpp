/*
 * Runs the game data loader against published files and checks which source it uses: the remote
 * service, its mirror, or the copies kept from the last good online load. A test publishes a
 * balance and a catalogue, sets the state of the remote service, and then starts the game anew
 * with or without online sources. The loader fills the fixture's two objects, which the checks
 * read afterwards, so files and faults have to be in place before the start.
 */
#include "data/gamedata/GameDataLoader.h"
#include "data/settings/LocalConfigService.h"
#include "tests/support/ServicesTest.h"

namespace Tests {
namespace {

using namespace Data;
using testing::ElementsAre;
using testing::StartsWith;

constexpr auto RemoteFolder = "remote/";
constexpr auto MirrorFolder = "mirror/quillmere/gameData/";
constexpr auto OneStory = R"({"Stories":[{"Id":"NT"}]})";

class GameDataTest : public ServicesTest {
protected:
    void Offer(const QString& where, const QByteArray& balanceText, const QByteArray& catalogueText) {
        Publish(where + "GameBalanceSub.json", balanceText);
        Publish(where + "StoryList." + config.AppVersion + ".json", catalogueText);
    }

    // Both objects are emptied before the loader is made, so a value seen after a start can't be
    // left over from the one before. The online sources have to be in use before Load runs;
    // without that step the loader has just the stored copies.
    bool Boot(bool isOnline) {
        Restart();
        InstallPlatform();
        balance = {};
        stories = {};
        const auto loader = Project().Context().Make<GameDataLoader>(balance, stories, config);
        if (isOnline) {
            Await(loader->UseOnlineSources());
        }
        return Await(loader->Load());
    }

    const LocalConfigService config{Engine::Config::Defaults()};
    GameBalance balance;
    StoryList stories;
};

TEST_F(GameDataTest, AnOfflineStartUsesWhatTheLastOnlineOneLoaded) {
    EXPECT_FALSE(Boot(false));
    EXPECT_THAT(log.Errors(),
                ElementsAre("Game balance file not found for offline mode", "Failed to load game balance"));

    // Member names match whatever their case, and an enum may come as a name or a number: Id 2 is
    // read as NT and Type 1 as Special. A setting that is absent, such as the energy count, reads
    // as 0.
    Offer(
        RemoteFolder, R"({"max_ads":4,"AD_NEXT_WATCH":0.25})",
        R"({"stories":[{"Id":"ML","Type":"Special","Sticker":"Сompleted","Seasons":[{"MaxEpisod":3}]},{"Id":2,"Type":1}]})");
    for (const bool isOnline : {true, false}) {
        ASSERT_TRUE(Boot(isOnline));
        EXPECT_EQ(balance.GetMaxAds(), 4);
        EXPECT_EQ(balance.GetAdNextWatch(), 0.25);
        EXPECT_EQ(balance.GetMaxEnergyCount(), 0);
        ASSERT_EQ(stories.Stories.size(), 2);
        EXPECT_EQ(stories.GetStoryById(StoryID::ML)->Sticker, StorySticker::Completed);
        EXPECT_EQ(stories.GetStoryById(StoryID::ML)->Seasons.at(0).MaxEpisod, 3);
        EXPECT_EQ(stories.GetStoryById(StoryID::NT)->Type, StoryType::Special);
        EXPECT_FALSE(stories.GetStoryById(StoryID::AB));
    }
}

TEST_F(GameDataTest, TheMirrorServesOnlyWhenTheFetchFailsOrIsLate) {
    Offer(MirrorFolder, R"({"MAX_ADS":9})", OneStory);
    // The remote service answers here but has no such file. That answer is final, so the mirror's
    // good copy is not used.
    EXPECT_FALSE(Boot(true));
    EXPECT_TRUE(log.Contains("Game balance not found in Remote Config."));

    for (const Fault fault : {Fault::Error, Fault::Hang}) {
        services.SetFault("remoteConfig", fault);
        EXPECT_TRUE(Boot(true));
        EXPECT_EQ(balance.GetMaxAds(), 9);
        EXPECT_TRUE(stories.GetStoryById(StoryID::NT));
    }
}

TEST_F(GameDataTest, ABadDocumentFailsTheLoadAndLeavesTheOfflineCopies) {
    Offer(RemoteFolder, R"({"MAX_ADS":4})", OneStory);
    ASSERT_TRUE(Boot(true));

    const struct {
        const char* where;
        QByteArray balance;
        QByteArray catalogue;
        const char* error;
    } cases[] = {
        {RemoteFolder, "{}", "{}", "JSON parsing error: "},
        {RemoteFolder, "{}", R"({"Stories":null})", "JSON parsing error: "},
        {RemoteFolder, "{}", R"({"Stories":[{"Seasons":7}]})", "JSON parsing error: "},
        {RemoteFolder, R"({"MAX_ADS":[]})", OneStory, "Error loading game balance: "},
        {MirrorFolder, "", OneStory, "[GameDataLoader] Failed to load game balance: empty response"},
        {MirrorFolder, "<html>", OneStory, "[GameDataLoader] Error loading game balance: "},
        {MirrorFolder, "{}", "[]", "JSON parsing error: "},
        {MirrorFolder, "{}", QByteArray(100'000, '['), "JSON parsing error: "},
    };
    // Several cases pair a valid empty balance with a bad catalogue, and the offline start still
    // gives 4 ads: a good balance is not stored when its catalogue fails.
    for (const auto& bad : cases) {
        SCOPED_TRACE((bad.balance + " " + bad.catalogue.left(40)).toStdString());
        services.SetFault("remoteConfig", QString(bad.where) == MirrorFolder ? Fault::Error : Fault::Ok);
        Offer(bad.where, bad.balance, bad.catalogue);
        const LogCapture lines;
        EXPECT_FALSE(Boot(true));
        EXPECT_THAT(lines.Errors().value(0).toStdString(), StartsWith(bad.error));

        EXPECT_TRUE(Boot(false));
        EXPECT_EQ(balance.GetMaxAds(), 4);
        EXPECT_TRUE(stories.GetStoryById(StoryID::NT));
    }
}

} // namespace
} // namespace Tests
