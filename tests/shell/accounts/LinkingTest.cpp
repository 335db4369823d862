/*
 * Plays account linking through the running game, from the provider's button and sign-in page to
 * the callback URL and the dialog that follows. PlayAsAnn leaves progress on a "tablet", and
 * ExpectAnnsProgress looks for the same progress after a sign-in on the "phone". The two devices
 * have separate data folders but share one set of services, so only what reached the server can
 * pass between them. Faults are set at chosen moments, often between the visit to the provider and
 * the callback, to make one particular step fail.
 */
#include "accounts/linking/IUserDataManager.h"
#include "platform/device/IDevice.h"
#include "tests/shell/accounts/GameTest.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

using namespace testing;
using Data::DBProcessor;
using Data::Player;
using Data::StoryID;
using Services::Fault;

// Gives an empty string when the URL has no such key.
QString ValueOf(const QString& url, const QString& key) {
    return QUrlQuery(QUrl(url)).queryItemValue(key);
}

class Linking : public Tests::GameTest {
protected:
    /// Plays on another device, as far as 110 coins and the attic, under an account that "ann" has linked.
    QString PlayAsAnn(const QString& provider = "@Google") {
        Start("tablet");
        SignInWith(provider, "ann");
        Answer("Auth.LoginSuccess");
        ReachMenu();
        Player::GetStoryInfo(StoryID::AB).seasonProgress = 1;
        // A new player has 150 coins once the menu is reached, so 110 are left.
        Await(Currency().TrySpendCoins(40));
        ReadAsFarAs("Attic");
        return DBProcessor::GetUserID();
    }

    // The numbers are those that PlayAsAnn leaves behind, and change together with it.
    void ExpectAnnsProgress() {
        EXPECT_EQ(Currency().Coins(), 110);
        EXPECT_EQ(Player::GetStoryInfo(StoryID::AB).seasonProgress, 1);
        EXPECT_EQ(SavedPlace(), "Attic");
    }

    /// What a story and the energy refill would write on their own.
    void WriteEverything() {
        Currency().AddEnergy(1);
        Player::EpisodeData().seasonProgress = 1;
        Player::SaveData(StoryID::AB);
        DBProcessor::SaveHandler("PlayerData", Player::PlayerData().Serialize());
        DBProcessor::DeleteData("AB/0/", 0, true);
        // Lets time pass, so that writes that are held back for a while are out before the caller
        // compares.
        driver.Advance(3);
    }

    void ExpectFailureWithNothingLinked() {
        Answer("Auth.LoginFailure");
        // Gives the game one more step after the dialog is answered, to take its overlays down.
        driver.Step();
        EXPECT_FALSE(pilot.Sees("@plug") || pilot.Sees("@browserSignIn") || browser.IsGameWaiting());
        // Asks the account service too, since a clean screen alone does not prove that nothing was
        // linked.
        EXPECT_THAT(Await(owner.Start(Account().FetchInfo())).providers, IsEmpty());
    }

    /// Does what the desktop does with a callback URL, and gives the exit code.
    static int OpenInSecondProcess(const QString& url) {
        // Blocks until the process ends. The binary is looked for relative to the test's own
        // folder. If it cannot be started the result is -2, which neither the expected 0 nor the
        // expected 1 can be mistaken for.
        return QProcess::execute(QCoreApplication::applicationDirPath() + "/../bin/quillmere", {"--open-url", url});
    }
};

class BrowserLinking : public Linking, public WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Providers, BrowserLinking, Values("@Google", "@VK"));

TEST_P(BrowserLinking, ASecondDeviceGoesOnWithTheSameStoryAndCoins) {
    const QString ann = PlayAsAnn(GetParam());

    Start("phone");
    const QString callback = VisitProvider(GetParam(), "ann");
    // The callback reaches the running game by way of the second process, and its exit code 0
    // means that it was handed over.
    EXPECT_EQ(OpenInSecondProcess(callback), 0);
    Answer("Auth.LoginSuccess");
    ReachMenu();
    EXPECT_EQ(DBProcessor::GetUserID(), ann);
    ExpectAnnsProgress();

    // Tokens and codes are JSON Web Tokens, and a verifier is a word of 43 letters.
    EXPECT_THAT(log.Lines().filter(QRegularExpression(R"(eyJ|[\w-]{43}|callback\?)")), IsEmpty());
    // The same device starts again and gets to the menu without a sign-in, so the link has
    // outlasted the run.
    Start("phone");
    ReachMenu();
    EXPECT_EQ(DBProcessor::GetUserID(), ann);
}

TEST_P(BrowserLinking, AForgedCallbackLinksNothingAndLeavesNoOverlay) {
    Start();
    // Genuine, but the answer to another attempt: its state or its nonce is wrong.
    const QString foreign = VisitProvider(GetParam(), "mallory");
    // Ends the attempt that the URL belongs to, which leaves a well-formed answer that nobody
    // waits for.
    Tap("@cancelSignIn");
    ExpectFailureWithNothingLinked();
    EXPECT_EQ(OpenInSecondProcess(foreign), 1); // Nothing is pending.

    const QString uri = Engine::Format("{0}://auth/callback", Platform::AppId);
    // From nearly right to empty: another attempt's answer, a callback without parameters, one
    // with a made-up token, text that is no URL, and nothing at all.
    for (const QString& forged : {foreign, uri, uri + "?id_token=a.b.c&code=a", QString("not a URL"), QString()}) {
        SCOPED_TRACE(forged.toStdString());
        Tap(GetParam());
        // The page is taken but nobody signs in on it, so the forged URL is the only answer to
        // this attempt.
        browser.TakePage();
        browser.ComeBack(forged);
        ExpectFailureWithNothingLinked();
    }
    EXPECT_FALSE(log.Contains("eyJ"));
    // The game itself turns away the other attempt's answer and the bare token, before the server can.
    EXPECT_THAT(log.Errors().filter("is not the answer to this sign-in"), SizeIs(2));

    // A genuine sign-in still works afterwards, so the failed attempts have left nothing behind
    // that blocks it.
    SignInWith(GetParam(), "ann");
    Until("Auth.LoginSuccess");
}

TEST_F(Linking, AStolenVKCodeIsOfNoUseInAnotherAttempt) {
    Start();
    const QString stolen = VisitProvider("@VK", "mallory");
    Tap("@cancelSignIn");
    Answer("Auth.LoginFailure");
    const QString own = VisitProvider("@VK", "ann");
    // Only the code is swapped. The rest of the callback, its state included, is that of ann's own
    // attempt.
    browser.ComeBack(QString(own).replace(ValueOf(own, "code"), ValueOf(stolen, "code")));
    ExpectFailureWithNothingLinked();
    EXPECT_THAT(log.Errors(), Contains("Auth error: invalid_state"));
}

TEST_F(Linking, TheVKExchangeGivesUpAfterThreeTries) {
    Start();
    const QString callback = VisitProvider("@VK", "ann");
    // Set after the visit, so that the provider's page still works and only the exchange of the
    // code hangs. All three tries have to time out within the 90 that Until waits.
    services.SetFault("signIn", Fault::Hang);
    browser.ComeBack(callback);
    ExpectFailureWithNothingLinked();
    EXPECT_THAT(log.Errors().filter("POST failed"), SizeIs(3));
}

TEST_F(Linking, ThePanelLinksAndUnlinksAndSaysSoOnlyWhenItIsTrue) {
    const QString user = StartAsNewcomer();
    ShowAccountPanel();
    driver.Step();
    // The sprite has to be followed by exactly one space and then a visible character, so an empty
    // label fails.
    EXPECT_THAT(pilot.Find("@GooglePlay")->property("text").toString().toStdString(),
                MatchesRegex(R"(<sprite name="GooglePlay"> [^ ].*)"));
    Tap("@GooglePlay");
    Answer("Auth.LoginSuccess");
    EXPECT_EQ(DBProcessor::GetUserID(), user);

    // The link exists by now, so it is the unlinking that fails. The panel must go on saying that
    // the player is logged in, or the second tap would find no button.
    services.SetFault("account", Fault::Error);
    Tap("Auth.LoggedIn");
    Answer("Auth.LoginFailure");

    services.SetFault("account", Fault::Ok);
    Tap("Auth.LoggedIn");
    Answer("Auth.LogoutSuccess");
    Until("Auth.GooglePlay.ReadyToLogin");
    EXPECT_THAT(Await(owner.Start(Account().FetchInfo())).providers, IsEmpty());
}

TEST_F(Linking, ASwitchLeavesTheOldAccountExactlyAsItWas) {
    const QString ann = PlayAsAnn();
    const QString bob = StartAsNewcomer();
    ReadAsFarAs("Pier");
    // FilesOf lets pending work settle before it reads, so the server's node is taken after it.
    // Asserting two files makes sure that the later comparison is not between two empty sets.
    const auto bobsFiles = FilesOf(bob);
    const Engine::Json bobsNode = Node(bob);
    ASSERT_THAT(bobsFiles, SizeIs(2));

    ShowAccountPanel();
    SignInWith("@Google", "ann");
    // The account has changed, but the scene is only rebuilt once the dialog is answered. Writes
    // made in between must not end up with bob.
    Until("Auth.RebootScene");
    WriteEverything(); // The old scene is still there.
    Tap("OK");
    ReachMenu();
    EXPECT_FALSE(pilot.Sees("@accountPanel") || pilot.Sees("@plug"));
    ExpectAnnsProgress();

    Await(Currency().TrySpendCoins(10));
    ReadAsFarAs("Cellar");
    // 110 coins less the 10 just spent.
    EXPECT_EQ(Node(ann, "PlayerData/coins"), 100);
    EXPECT_EQ(Node(ann, episodeKey + "/viewID"), "Cellar");
    EXPECT_THAT(FilesOf(ann), SizeIs(2));
    EXPECT_TRUE(FilesOf(bob) == bobsFiles);
    EXPECT_EQ(Node(bob), bobsNode);
}

TEST_F(Linking, WhetherAUserExistsIsAskedOfTheServerUnlessItIsTheCurrentOne) {
    const QString user = StartAsNewcomer();
    auto& users = Platform::Locate<Accounts::IUserDataManager>();
    SetFaults(databases, Fault::Hang);
    // Started first, so it has had at least as much time as the question about the current user
    // when it is found unfinished.
    const auto other = owner.Start(users.UserExists("stranger"));
    // For the current user the answer is false, and it comes although both databases hang.
    EXPECT_FALSE(Await(owner.Start(users.UserExists(user))));
    EXPECT_FALSE(other.IsDone());
}

TEST_F(Linking, ASwitchThatFailsWritesNothingUntilARetrySucceeds) {
    const QString ann = PlayAsAnn();
    StartAsNewcomer();
    const Engine::Json annsNode = Node(ann);
    ShowAccountPanel();
    const QString callback = VisitProvider("@Google", "ann");
    // The sign-in page has been passed, so what fails now is the work that needs the databases.
    SetFaults(databases, Fault::Error);
    browser.ComeBack(callback);
    Until("Auth.LoginFailure");
    EXPECT_TRUE(pilot.Sees("@plug") && pilot.Sees("Exit"));

    // With one of the two databases back, a stray write could get through, and an unchanged node
    // then shows that none was tried.
    services.SetFault("dataServer", Fault::Ok);
    WriteEverything();
    EXPECT_EQ(Node(ann), annsNode);
    EXPECT_THAT(FilesOf(ann), IsEmpty());

    Tap("Retry"); // By way of the data server.
    Answer("Auth.RebootScene");
    ReachMenu();
    EXPECT_FALSE(pilot.Sees("@plug"));
    ExpectAnnsProgress();
}

} // namespace
