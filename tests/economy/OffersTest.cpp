/*
 * Tests promo codes and the new player's discount against fake platform services with an anonymous
 * account. Each test publishes remote files, then enters a code or loads a scene with the discount
 * checker. What was granted is looked up in the player record and in the account's key-value
 * store, which remembers used codes and the discount. Faults set on single services show that a
 * check that cannot finish neither grants nor uses up anything.
 */
#include "data/online/AccountCache.h"
#include "economy/discount/DiscountChecker.h"
#include "economy/discount/DiscountSessionManager.h"
#include "economy/promo/PromocodeChecker.h"
#include "platform/cloud/IKeyValueStore.h"
#include "tests/economy/EconomyTest.h"

namespace Tests {
namespace {

using namespace Economy;

/// A cloud account that was made at the fixture's noon.
class Offers : public WithEconomy<WithServices<WithPlayer<UiTest>>> {
protected:
    Offers() {
        InstallPlatform();
        Context().BindSingle<Platform::IAccountCache, Data::AccountCache>();
        Await(Get<Platform::IPlayerAccount>().SignInAnonymously());
    }

    // Tells only whether the key is present; the stored value does not matter.
    bool CloudHas(const QString& key) { return Await(Get<Platform::IKeyValueStore>().Load(key)).has_value(); }
};

class Promo : public Offers {
protected:
    Promo() {
        Publish("remote/Gift.json", R"({"Coins": 20, "Energy": 3})");
        Open<PromocodeChecker>();
    }

    void Enter(const QString& code) {
        pilot.Tap("@code");
        // A refused code stays in the field, so it is selected first and typed over instead of
        // being added to.
        pilot.Key("Ctrl+A");
        pilot.Type(code);
        pilot.Tap("@redeem");
    }
};

TEST_F(Promo, ACodeGrantsOnceForEachAccount) {
    Enter("Gift");
    EXPECT_TRUE(Says("accepted. Energy: 3 Coins: 20"));
    EXPECT_FALSE(pilot.Sees("Gift"));
    EXPECT_TRUE(CloudHas("used_promo_Gift"));
    Enter("Gift");
    EXPECT_TRUE(Says("promoNo"));
    // The gift is added once to the fixture's balance: 149 + 20 coins and 3 + 3 energy.
    EXPECT_EQ(std::pair(Saved().coins, Saved().energy), std::pair(169, 6));

    // An object without rewards is still a valid code: it is accepted and marked as used.
    Publish("remote/Empty.json", "{}");
    Enter("Empty");
    EXPECT_TRUE(Says("promoAdd"));
    EXPECT_TRUE(CloudHas("used_promo_Empty"));
}

TEST_F(Promo, WhatIsNoCodeIsRefusedAndNotMarked) {
    const QStringList ownKeys{"GameBalanceSub", "DiscountData", "StoryList.1.0.0", "notifications.1.0.0"};
    for (const QString& key : ownKeys) {
        // The game's own remote files carry a reward here, so it must be their names that get them
        // refused, not a lack of contents.
        Publish("remote/" + key + ".json", R"({"Coins": 5})");
    }
    Publish("remote/Number.json", "7");
    Publish("remote/Null.json", "null");
    // The number and the null exist but are not objects. The last three differ from the published
    // name by case, by a trailing space or by a path.
    for (const QString& code : ownKeys + QStringList{"Number", "Null", "gift", "Gift ", "../remote/Gift"}) {
        Enter(code);
        EXPECT_TRUE(Says("promoNo")) << code.toStdString();
        EXPECT_FALSE(CloudHas("used_promo_" + code));
    }
    EXPECT_EQ(Record().coins, 149);
}

TEST_F(Promo, ACheckThatFailsKeepsTheCodeForAnotherTry) {
    for (const auto& [service, fault] : {std::pair{"remoteConfig", Fault::Error}, {"keyValue", Fault::Hang}}) {
        services.SetFault(service, fault);
        Enter("Gift");
        // The hanging store never answers, so the message comes only when the check gives up; the
        // wait of 6 seconds leaves room for that.
        EXPECT_TRUE(Says("Promocode.VPN", 6)) << service;
        EXPECT_TRUE(pilot.Sees("Gift"));
        services.SetFault(service, Fault::Ok);
    }
    EXPECT_EQ(Record().coins, 149);

    services.SetFault("probes", Fault::Down);
    // The code is still in the field after the failed checks, so it is redeemed without being
    // typed. Retry then carries on with the same attempt.
    pilot.Tap("@redeem");
    ASSERT_TRUE(Shows("Retry"));
    services.SetFault("probes", Fault::Ok);
    pilot.Tap("Retry");
    EXPECT_TRUE(Says("promoAdd"));

    Get<Platform::IPlayerAccount>().SignOut();
    Enter("Gift");
    EXPECT_TRUE(Says("Promocode.VPN"));
}

class Discount : public Offers {
protected:
    /// The percent in force after a check against that campaign.
    int Check(const QByteArray& campaign) {
        // The campaign is published as one JSON string with three parts: the start, the length in
        // days and the percent.
        Publish("remote/DiscountData.json", '"' + campaign + '"');
        LoadScene([](Engine::Scene& scene) { scene.Add<DiscountChecker>(); });
        driver.Step(2);
        return Record().discount;
    }

    // Reads the grant through a session of its own, so the result comes from the cloud store and
    // not from the player record.
    int Granted() {
        DiscountSessionManager session(Get<Platform::IKeyValueStore>());
        return Await(session.LoadDiscount());
    }
};

TEST_F(Discount, IsForAccountsMadeWithinTwelveHoursOfTheStart) {
    // The account dates from noon on 14 March. The first start is 12 hours and one second earlier
    // and the second exactly 12 hours, which still counts. The third is midnight UTC written in
    // another zone, exactly 12 hours later, and the last is one second too late.
    for (const auto& [start, percent] : {std::pair{"2026-03-13T23:59:59Z", 0},
                                         {"2026-03-14T00:00:00Z", 20},
                                         {"2026-03-15T03:00:00+03:00", 20},
                                         {"2026-03-15T00:00:01Z", 0}}) {
        EXPECT_EQ(Check(QByteArray(start) + "|7|20"), percent) << start;
        EXPECT_EQ(Says("Bonus.GrantDiscount"), percent > 0);
        // A grant left in the store would decide the next row in place of that row's start.
        Await(Get<Platform::IKeyValueStore>().Delete("HasDiscount"));
    }
}

TEST_F(Discount, IsAnnouncedOnceFollowsTheCampaignAndEnds) {
    Check("2026-03-14T12:00:00Z|1|20");
    EXPECT_TRUE(Says("Bonus.GrantDiscount"));
    // This is exactly one day after the start, the last moment of a one-day campaign.
    SetClock("2026-03-15T12:00:00");
    EXPECT_EQ(Check("2026-03-14T12:00:00Z|1|35"), 35);
    EXPECT_FALSE(Shows("@modal"));
    // The record follows the campaign to 35, while the stored grant keeps the percent it was made
    // with.
    EXPECT_EQ(Granted(), 20);

    // The vain wait for a modal has moved the clock past the end, so the same campaign now takes
    // the discount away, in the record and in the store.
    EXPECT_EQ(Check("2026-03-14T12:00:00Z|1|35"), 0);
    EXPECT_FALSE(DiscountChecker::HasDiscount());
    EXPECT_EQ(Granted(), 0);
}

TEST_F(Discount, StaysAsItWasWhenTheCheckFails) {
    Record().discount = 15;
    // One part is missing, the start is not a date, and the length is not a number.
    for (const char* campaign : {"2026-03-14T12:00:00Z|7", "soon|7|20", "2026-03-14T12:00:00Z|week|20"}) {
        EXPECT_EQ(Check(campaign), 15);
    }
    services.SetFault("keyValue", Fault::Error);
    EXPECT_EQ(Check("2026-03-14T12:00:00Z|7|20"), 15);
    // One error for each of the three campaigns and one for the failing store.
    EXPECT_EQ(log.Errors().size(), 4);
}

} // namespace
} // namespace Tests
