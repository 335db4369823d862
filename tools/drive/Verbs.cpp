/*
 * Turns a script line into an action on a Playthrough. Perform splits the line, finds the verb in
 * a table, checks the number of arguments, brings the game to the state that the verb needs and
 * calls it. The table is the one place where a verb is described: the parser, the argument check
 * and the help text from DescribeVerbs all draw on it. Short verbs act directly on the pilot, the
 * clock or the options, and longer ones call the functions of Steps.
 */
#include "tools/drive/Verbs.h"

#include "engine/scene/SceneManager.h"
#include "tools/drive/Playthrough.h"
#include "tools/drive/Script.h"
#include "tools/drive/Steps.h"

#include <QLocale>

#include <iostream>

namespace Tools {
namespace {

using Words = const QStringList&;

/// What has to be there before a verb is performed.
enum class Needs { Nothing, Game, Screen };

// One row of the table. Perform checks the word count before it calls `perform`, so the functions
// may index the words that are required, but have to test for optional ones.
struct Verb {
    const char* name;
    /// Optional arguments stand in brackets.
    QString arguments;
    const char* help;
    Needs needs;
    void (*perform)(Playthrough&, Words);
};

// The limit of "until" if the script gives none. "expect" and "absent" use the shorter one below,
// as they check what should already be so.
constexpr double UntilSeconds = 60;
/// Lets an entrance or an exit that is under way finish.
constexpr double GraceSeconds = 1;

// The argument texts are counted as well as printed: blanks separate the arguments, and each
// opening bracket marks one as optional. An argument's name must therefore hold no blank, and
// alternatives are joined by a bar, as in "quit|kill", to count as one.
const Verb verbs[] = {
    {"tap", "[TARGET]", "taps a control, or the story's continue area", Needs::Screen,
     [](Playthrough& play, Words words) { words.isEmpty() ? play.pilot.TapContinue() : play.pilot.Tap(words[0]); }},
    {"press", "TARGET SECONDS", "holds a control down", Needs::Screen,
     [](Playthrough& play, Words words) { play.pilot.Press(words[0], ToNumber(words[1])); }},
    {"touch", "X Y", "taps a place of the 540x960 layout", Needs::Screen,
     [](Playthrough& play, Words words) { play.pilot.TapAt({ToNumber(words[0]), ToNumber(words[1])}); }},
    {"drag", "X1 Y1 X2 Y2", "drags between two places of the 540x960 layout", Needs::Screen,
     [](Playthrough& play, Words words) {
         play.pilot.Drag({ToNumber(words[0]), ToNumber(words[1])}, {ToNumber(words[2]), ToNumber(words[3])});
     }},
    {"type", "TEXT", "types into the field that has the focus", Needs::Screen,
     [](Playthrough& play, Words words) { play.pilot.Type(words[0]); }},
    {"key", "NAME", "presses a key, such as Return or Ctrl+A", Needs::Screen,
     [](Playthrough& play, Words words) { play.pilot.Key(words[0]); }},
    {"wait", "SECONDS", "lets time pass", Needs::Game,
     [](Playthrough& play, Words words) { Wait(play, ToNumber(words[0])); }},
    {"until", "TARGET [SECONDS]", "waits for something to show, a minute by default", Needs::Game,
     [](Playthrough& play, Words words) {
         // The second word is converted only if it is there, and one that is no number raises an
         // error before the wait begins.
         Await(play, words[0], true, words.size() > 1 ? ToNumber(words[1]) : UntilSeconds);
     }},
    {"read", "TEXT", "taps through lines until the text shows", Needs::Screen,
     [](Playthrough& play, Words words) { play.pilot.ReadUntil(words[0]); }},
    {"expect", "TARGET", "checks that something shows", Needs::Screen,
     [](Playthrough& play, Words words) { Await(play, words[0], true, GraceSeconds); }},
    {"absent", "TARGET", "checks that something does not show", Needs::Screen,
     [](Playthrough& play, Words words) { Await(play, words[0], false, GraceSeconds); }},
    {"property", "TARGET NAME VALUE", "checks what a control shows without words, such as a switch's isOn",
     Needs::Screen, CheckProperty},
    {"screen", "", "prints the scene, the texts and the controls as one line of JSON", Needs::Screen,
     [](Playthrough& play, Words) { std::cout << play.Screen().toStdString() << std::endl; }},
    {"record", "KEY [POINTER] [VALUE]", "prints or checks a stored local record; what is missing is null", Needs::Game,
     Record},
    {"server-record", "KEY [POINTER] [VALUE]", "the same for the record that the embedded services hold", Needs::Game,
     ServerRecord},
    {"where", "TARGET", "prints the place of a target's middle", Needs::Screen,
     [](Playthrough& play, Words words) {
         // Printed as "X Y", the form in which "touch" takes its two arguments.
         const QPoint place = play.pilot.PlaceOf(words[0]);
         std::cout << place.x() << ' ' << place.y() << std::endl;
     }},
    {"shot", "FILE.png", "saves a screenshot", Needs::Screen,
     [](Playthrough& play, Words words) { Shoot(play, words[0]); }},
    {"pause", "", "puts the game aside", Needs::Screen, [](Playthrough& play, Words) { SetPaused(play, true); }},
    {"resume", "", "comes back to it", Needs::Screen, [](Playthrough& play, Words) { SetPaused(play, false); }},
    {"clock", "+SECONDS", "moves the wall clock alone", Needs::Nothing,
     [](Playthrough& play, Words words) { play.clock.Advance(ToNumber(words[0])); }},
    {"fault", "SERVICE down|hang|error|ok", "makes an endpoint, or all, misbehave for the rest of the run", Needs::Game,
     [](Playthrough& play, Words words) { SetFault(play, words[0], words[1]); }},
    {"ad", "finish|skip|fail", "ends the ad that is playing, or else the next one", Needs::Screen,
     [](Playthrough& play, Words words) { EndAd(play, words[0]); }},
    {"browser", "NAME", "signs in under that name on the provider's page that the game has opened", Needs::Screen,
     [](Playthrough& play, Words words) { SignInInBrowser(play, words[0]); }},
    {"callback", "NAME",
     "signs in so too, prints the runtime folder and the callback URL, and waits a minute for "
     "quillmere --open-url to bring it back",
     Needs::Screen, [](Playthrough& play, Words words) { SignInForAnotherStart(play, words[0]); }},
    {"quit", "", "closes the window and ends the script", Needs::Nothing,
     [](Playthrough& play, Words) { play.finished = true; }},
    {"kill", "", "ends the game without letting it save, and the script", Needs::Nothing,
     [](Playthrough& play, Words) {
         // The run is ended here and now, while "quit" above merely sets the flag and leaves the
         // game as it is.
         play.Kill();
         play.finished = true;
     }},
    {"restart", "[quit|kill]", "ends the run; the next step that needs the game starts it on the same data",
     Needs::Nothing, [](Playthrough& play, Words words) { Restart(play, words.value(0, "quit")); }},
    {"new-device", "", "quits; the next run is a first one, on another device with the same services", Needs::Nothing,
     [](Playthrough& play, Words) { play.ChangeDevice(); }},
    {"config", "FILE|{JSON}", "overrides configuration keys from the next start on", Needs::Nothing,
     [](Playthrough& play, Words words) {
         // An opening brace tells JSON from a file name. JSON that contains blanks has to be
         // quoted in the script, with its own quotation marks escaped, or it would fall apart into
         // several words.
         const QString& source = words[0];
         play.options.config.Override(source.startsWith('{') ? Engine::ParseJson(source) : Engine::ReadJsonFile(source),
                                      source);
     }},
    {"locale", "NAME", "sets the system's locale, such as ru_RU, from the next start on", Needs::Nothing,
     [](Playthrough&, Words words) { QLocale::setDefault(QLocale(words[0])); }},
    {"window", "WIDTH HEIGHT", "resizes the window", Needs::Screen,
     [](Playthrough& play, Words words) {
         // toSize() rounds, so fractions of a pixel are accepted.
         play.pilot.Resize(QSizeF(ToNumber(words[0]), ToNumber(words[1])).toSize());
     }},
    {"allow", "TEXT", "lets --strict pass over logged errors that contain the text", Needs::Nothing,
     [](Playthrough& play, Words words) { play.AllowError(words[0]); }},
};

} // namespace

// Performs one line. The checks run from cheap to costly: an unknown verb or a wrong number of
// arguments is reported before a game is started for it. What a verb raises is passed on to the
// caller.
void Perform(Playthrough& play, const QString& line) {
    QStringList words = SplitWords(line);
    // Blank lines and lines that hold nothing but a comment have no words and do nothing.
    if (words.isEmpty()) {
        return;
    }
    const QString name = words.takeFirst();
    const Verb* verb = std::ranges::find_if(verbs, [&](const Verb& known) { return name == known.name; });
    if (verb == std::end(verbs)) {
        throw Engine::Error("there is no verb \"{0}\"; --help lists them", name);
    }
    // "KEY [POINTER] [VALUE]" has three parts and two brackets, so one to three words are
    // accepted. "X Y" has no bracket and takes exactly two.
    const qsizetype most = verb->arguments.split(' ', Qt::SkipEmptyParts).size();
    if (words.size() > most || words.size() < most - verb->arguments.count('[')) {
        throw Engine::Error("write it as: {0} {1}", name, verb->arguments);
    }

    if (verb->needs != Needs::Nothing) {
        // Called for its effect: it starts a run if there is none, such as after "restart".
        play.Game();
        // The run still exists after the game has asked to be closed, so Game() does not start a
        // new one. Verbs that need nothing skip this check, which is how "restart" and "quit" get
        // through.
        if (play.WantsToQuit()) {
            throw Engine::Error("the game has closed itself; only restart or quit can follow");
        }
    }
    // A game that has just been started has had no frame and may have no scene yet. One step is
    // made then, so that the pilot has something to look at.
    if (verb->needs == Needs::Screen && !Engine::SceneManager::Current().Active()) {
        play.driver.Step();
    }
    verb->perform(play, words);
}

QString DescribeVerbs() {
    QString lines;
    for (const Verb& verb : verbs) {
        // Verb and arguments are joined first and then padded to 35 characters, so the help texts
        // line up in a column as long as no usage text is longer.
        lines += Engine::Format("  {0:<35} {1}\n", Engine::Format("{0} {1}", verb.name, verb.arguments), verb.help);
    }
    return lines;
}

} // namespace Tools
