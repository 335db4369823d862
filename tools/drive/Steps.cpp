/*
 * Carries out the script verbs that need several steps: waiting, checking records and properties,
 * causing faults, ending ads, signing in and ending runs. The game moves on only when the driver
 * steps it, so a function that needs an answer starts the work and then steps until it is there,
 * mostly through Finish or StepUntil. Record and ServerRecord fetch from different places but
 * share PrintOrCheck. Failures are thrown as errors with a text for the script's writer.
 */
#include "tools/drive/Steps.h"

#include "data/database/DBProcessor.h"
#include "data/database/LocalDatabaseService.h"
#include "economy/ads/standin/TestAd.h"
#include "engine/async/Wait.h"
#include "engine/core/MainLoop.h"
#include "engine/scene/SceneManager.h"
#include "platform/Locate.h"
#include "platform/http/IHttpClient.h"
#include "services/EmbeddedServices.h"
#include "tools/drive/Playthrough.h"

#include <QQuickItem>

#include <iostream>

namespace Tools {
namespace {

// Runs a task to its end from ordinary code by stepping the game until the result is there. The
// local owner keeps the task for the length of this call, and giving up on the wait raises an
// error.
template <class T>
T Finish(Playthrough& play, Engine::Task<T> task) {
    Engine::Owner owner;
    const Engine::Future<T> work = Engine::Detail::Start(owner, std::move(task), Engine::Detail::Unobserved::Ignore);
    play.driver.Settle();
    if (!play.driver.StepUntil([&] { return work.IsDone(); })) {
        throw Engine::Error("no answer came");
    }
    return work.Result();
}

Engine::Json StoredRecord(Playthrough& play, const QString& key) {
    // Records are kept by user, so there is nothing to look up until somebody is signed in.
    if (!play.driver.StepUntil([] { return !Data::DBProcessor::GetUserID().isEmpty(); })) {
        throw Engine::Error("nobody is signed in, so there are no records");
    }
    play.driver.Settle();
    Data::LocalDatabaseService files(Data::DBProcessor::GetUserID());
    const QString json = Finish(play, files.GetRaw(key)).json;
    // A record that does not exist becomes null, the same as a missing place within one, so a
    // script can check for either with "null".
    return json.isEmpty() ? Engine::Json() : Engine::ParseJson(json);
}

// Waits first, so the verb may stand in the script before the ad has begun.
Engine::Task<> EndAdOncePlaying(Economy::TestAd::Outcome outcome) {
    co_await Engine::WaitUntil([] { return Economy::TestAd::Playing() != nullptr; });
    Economy::TestAd::Playing()->End(outcome);
}

void PrintOrCheck(const Engine::Json& record, const QStringList& words) {
    // Without a second word the pointer is empty and means the whole record.
    const Engine::Json::json_pointer pointer(words.value(1).toStdString());
    const Engine::Json value = record.contains(pointer) ? record.at(pointer) : Engine::Json();
    if (words.size() < 3) {
        std::cout << Engine::ToText(value).toStdString() << std::endl;
        return;
    }
    const std::string wanted = words[2].toStdString();
    // The stored value decides how the wanted word is read. Against a stored string, 5 is compared
    // as the text "5"; against a number it is parsed as 5. A word that is no valid JSON, such as
    // Rowan, is compared as text in any case.
    const bool asText = value.is_string() || !Engine::Json::accept(wanted);
    if (value != (asText ? Engine::Json(wanted) : Engine::Json::parse(wanted))) {
        throw Engine::Error("the record has {0} there", Engine::ToText(value));
    }
}

} // namespace

void Wait(Playthrough& play, double seconds) {
    // While the game is paused the clock moves alone and no frame is stepped.
    if (Engine::MainLoop::Current().IsPaused()) {
        play.clock.Advance(seconds);
    } else {
        play.driver.Advance(seconds);
    }
}

void Await(Playthrough& play, const QString& target, bool shown, double limitSeconds) {
    // The condition is looked at again as the game is stepped, so one that is met early does not
    // use up the limit.
    if (!play.driver.StepUntil([&] { return play.pilot.Sees(target) == shown; }, limitSeconds)) {
        throw Engine::Error("\"{0}\" {1}", target, shown ? "does not show" : "shows");
    }
}

void CheckProperty(Playthrough& play, const QStringList& words) {
    const QQuickItem* item = play.pilot.Find(words[0]);
    if (!item) {
        throw Engine::Error("there is no \"{0}\"", words[0]);
    }
    // Compared as text, so a switch is checked against "true" or "false". A property that does not
    // exist reads as an empty text.
    if (const QString value = item->property(qPrintable(words[1])).toString(); value != words[2]) {
        throw Engine::Error("it is \"{0}\"", value);
    }
}

void Record(Playthrough& play, const QStringList& words) {
    PrintOrCheck(StoredRecord(play, words[0]), words);
}

void ServerRecord(Playthrough& play, const QStringList& words) {
    Services::EmbeddedServices* services = play.Game().LocalServices();
    if (!services) {
        throw Engine::Error("the services are not embedded");
    }
    // Lets requests that are under way reach the services before their data is read.
    play.driver.Settle();
    PrintOrCheck(services->ReadNode("users/" + Data::DBProcessor::GetUserID() + '/' + words[0]), words);
}

void Shoot(Playthrough& play, const QString& file) {
    if (!play.pilot.Screenshot().save(file)) {
        throw Engine::Error("cannot write {0}", file);
    }
}

void SetPaused(Playthrough& play, bool paused) {
    Engine::MainLoop::Current().SetPaused(paused);
    play.driver.Settle();
}

void SetFault(Playthrough& play, const QString& service, const QString& faultName) {
    // The name is checked before either way is taken, so a misspelt one is reported here and not
    // sent to a server.
    const auto fault = Engine::ParseEnum<Services::Fault>(faultName);
    if (!fault) {
        throw Engine::Error("a fault is down, hang, error, lost or ok");
    }
    if (Services::EmbeddedServices* services = play.Game().LocalServices()) {
        services->SetFault(service, *fault);
        return;
    }
    // Services outside this process cannot be reached by a call, so they are told through a POST
    // to their faults address.
    const QString url = Engine::Format("{0}/faults/{1}/{2}", play.options.config.Text("services"), service, faultName);
    Finish(play, Platform::Locate<Platform::IHttpClient>().Fetch({.url = url, .method = "POST"}));
}

void EndAd(Playthrough& play, const QString& how) {
    using enum Economy::TestAd::Outcome;
    const std::map<QString, Economy::TestAd::Outcome> outcomes{
        {"finish", Finished}, {"skip", Skipped}, {"fail", Failed}};
    if (!outcomes.contains(how)) {
        throw Engine::Error("an ad can finish, skip or fail, but not \"{0}\"", how);
    }
    // Started on the project's root and not on a local owner, because it may have to go on waiting
    // for the next ad long after this function has returned.
    Engine::SceneManager::Current().Project().Root().Start(EndAdOncePlaying(outcomes.at(how)));
    play.driver.Step(2); // The ad leaves the screen and its report arrives.
}

void SignInInBrowser(Playthrough& play, const QString& name) {
    play.browser.ComeBack(Finish(play, Browser::SignIn(play.browser.TakePage(), name)));
}

void SignInForAnotherStart(Playthrough& play, const QString& name) {
    const QString url = Finish(play, Browser::SignIn(play.browser.TakePage(), name));
    // endl flushes the line, so whoever reads it can act on it while the next call waits for up to
    // 60 seconds.
    std::cout << play.browser.Home().toStdString() << ' ' << url.toStdString() << std::endl;
    play.browser.AwaitComeBackFromOutside(60);
}

void Restart(Playthrough& play, const QString& how) {
    if (how == "quit") {
        play.Quit();
    } else if (how == "kill") {
        play.Kill();
    } else {
        throw Engine::Error("a run ends by quit or by kill");
    }
}

} // namespace Tools
