/*
 * Checks which notices the inbox accepts, how read marks survive in the cloud store, and how
 * developer notices take turns on screen. Load is the path most tests follow: it publishes a list,
 * fetches the remote configuration, initializes the service and returns what is still unread. The
 * read marks sit under a single key, which the tests fill or read directly to play the part of an
 * earlier session.
 */
#include "platform/account/IPlayerAccount.h"
#include "platform/cloud/IKeyValueStore.h"
#include "platform/cloud/IRemoteConfig.h"
#include "shell/inbox/NotificationDeveloper.h"
#include "shell/inbox/NotificationService.h"
#include "tests/shell/menu/MainMenuTest.h"

namespace Tests {
namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto StatusKey = "notification_status";

// The title holds the id after "About " and exists in one language only, so a test can find a
// notice on screen by filtering for "About" and can leave a language out on purpose.
Json Notice(const char* id, const char* date = "soon", bool onlyNewPlayers = false, const char* language = "English") {
    return {{"id", id},
            {"onlyNewPlayers", onlyNewPlayers},
            {"date", date},
            {"title", {{language, std::string("About ") + id}}},
            {"body", {{language, "Text"}}}};
}

/// The account is made on 2026-03-14.
class Inbox : public MainMenuTest {
protected:
    Inbox() { Await(Context().Resolve<Platform::IPlayerAccount>().SignInAnonymously()); }

    Shell::NotificationService& News() { return Context().Resolve<Shell::NotificationService>(); }
    Platform::IKeyValueStore& Cloud() { return Context().Resolve<Platform::IKeyValueStore>(); }

    /// The id and the date of each unread notice.
    QStringList Load(const Json& notices) {
        // The order matters: the fetch has to find the new list, and the service is initialized
        // from what was fetched.
        Publish("remote/notifications.1.0.0.json", Engine::ToText(notices).toUtf8());
        Await(Context().Resolve<Platform::IRemoteConfig>().Fetch());
        Await(News().Initialize());
        QStringList unread;
        for (const auto& notice : News().GetUnread()) {
            unread += notice.id + ' ' + notice.date;
        }
        return unread;
    }
};

TEST_F(Inbox, ANoticeReachesTheAccountsAndTheLanguageItIsMeantFor) {
    // The id is listed with the value false, yet the notice is expected to be gone: being listed
    // is what counts as read.
    Await(Cloud().Save(StatusKey, R"({"read":false})"));
    // With the account made on 03-14, an ordinary notice must be dated later, so "later" passes
    // and "sameDay" does not. One for new players must be dated no later than that day, and it
    // shows the account's date: "welcome" turns from 03-10 into 03-14. A date that is plain text,
    // such as "soon", excludes nothing.
    EXPECT_THAT(
        Load({Notice("later", "2026-03-15"), Notice("sameDay", "2026-03-14"), Notice("welcome", "2026-03-10", true),
              Notice("today", "2026-03-14", true), Notice("tooEarly", "2026-03-15", true), Notice("undated"),
              Notice("foreign", "soon", false, "Russian"), Notice("read")}),
        ElementsAre("later 2026-03-15", "welcome 2026-03-14", "today 2026-03-14", "undated soon"));
}

TEST_F(Inbox, AFailureKeepsWhatWasAcceptedAndIsOnlyAWarning) {
    Json nameless = Notice("nameless");
    nameless.erase("id");
    // Reading stops at the entry without an id: "first" was accepted before it, while "last",
    // although well formed, is lost.
    EXPECT_THAT(Load({Notice("first"), nameless, Notice("last")}), ElementsAre("first soon"));
    EXPECT_THAT(Load({{"not", "a list"}}), IsEmpty());

    Await(Cloud().Save(StatusKey, "[damaged"));
    EXPECT_THAT(Load(Json::array({Notice("first")})), ElementsAre("first soon"));
    services.SetFault("keyValue", Fault::Hang);
    EXPECT_THAT(Load(Json::array({Notice("first")})), ElementsAre("first soon"));

    // Four loads met a fault: a missing id, an object in place of a list, damaged marks and a
    // store that hangs.
    EXPECT_EQ(log.Lines().filter("Cloud Save Load Error: ").size(), 4);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Inbox, OpeningItStoresEveryIdEvenInALanguageTheNoticesLack) {
    Await(Cloud().Save(StatusKey, R"({"old":true})"));
    Load({Notice("spring"), Notice("summer")});
    // The language changes after loading, so the English titles have to serve as the fallback.
    Engine::Localization::SetLanguage("Russian");
    OpenMenu();
    Tap("@inbox");
    EXPECT_THAT(pilot.Texts().filter("About"), ElementsAre("About spring", "About summer"));
    // The new ids are merged into the stored marks; "old" stays although no current notice has
    // that id.
    EXPECT_EQ(Await(Cloud().Load(StatusKey)), Json(R"({"old":true,"spring":true,"summer":true})"));
    Tap("@back");
    EXPECT_FALSE(pilot.Controls().contains("inbox"));
}

TEST_F(Inbox, AnotherAccountDoesNotInheritWhatWasRead) {
    const Json notices = Json::array({Notice("spring")});
    Load(notices);
    News().MarkAllAsRead();
    // Marking is not awaited, so the save must finish before the key is deleted, or it could put
    // the marks back.
    driver.Settle();

    // An empty store plus a reset of the service is what a different account would start from.
    Await(Cloud().Delete(StatusKey));
    News().Reset();
    EXPECT_THAT(Load(notices), ElementsAre("spring soon"));
}

TEST_F(Inbox, EachDeveloperNoticeIsShownOnceAndInTurn) {
    // "Seen" is marked beforehand and must be skipped. The entry "second" shows its Android text
    // in place of its id.
    const std::vector<Shell::NotificationList> entries{
        {"Seen"}, {"First"}, {"second", true, "For Android", "For iOS"}, {"Last"}};
    Data::Player::SetValueNotification("Seen", true);
    Project().Root().Add<Shell::NotificationDeveloper>(entries);
    driver.Advance(1);
    for (const char* text : {"First", "For Android", "Last"}) {
        EXPECT_THAT(pilot.Texts(), ElementsAre(text, "OK"));
        Tap("OK");
    }
    // The same list again shows nothing, because showing the notices the first time marked them.
    Project().Root().Add<Shell::NotificationDeveloper>(entries);
    driver.Advance(1);
    EXPECT_THAT(pilot.Texts(), IsEmpty());
}

} // namespace
} // namespace Tests
