/*
 * Plays the game at random by writing lines of a drive script and performing them one at a time.
 * Each move weighs what is on the screen, draws one choice from the seeded generator and hands a
 * line to Do, which records it, counts it and performs it. The tally of taps feeds back into the
 * weights, so that worn controls tempt less. The two checks mend the services first, so that a
 * story or screen that stays stuck cannot be blamed on a broken service.
 */
#include "tests/soak/Monkey.h"

#include "tools/drive/Playthrough.h"
#include "tools/drive/Verbs.h"
#include "tools/pilot/Sight.h"
#include "ui/window/GameWindow.h"
#include "ui/window/Items.h"

namespace Soak {
namespace {

using Engine::Format;

const QStringList WaysIntoAStory{"skip", "collect", "open", "poster_AB", "poster_NT", "play", "toMenu", "notNow"};
const QStringList WaysOnInAStory{"continue", "submit", "confirmName", "takeItem", "mash", "fork"};
const QStringList WaysOut{"back",   "close",      "done",     "closeWardrobe", "closeAd", "cancelSignIn",
                          "notNow", "understood", "mainMenu", "storyMenu",     "toMenu",  "collect"};

// A name that stands twice is drawn twice as often: "all" and "realtimeDatabase" come up 2 times
// in 15 each, the others once.
const QStringList Services{
    "all",    "all",          "realtimeDatabase", "realtimeDatabase", "dataServer", "eventStream", "account",
    "signIn", "remoteConfig", "primaryStorage",   "mirrorStorage",    "functions",  "keyValue",    "time",
    "probes"};

/// The index of one of the weights, by their sizes.
std::size_t Draw(Engine::Random& chance, const std::vector<double>& weights) {
    // With weights 1, 0 and 3, a draw of 0.9 stays at index 0, while a draw of 1.0 leaves exactly
    // 0 and passes on over the zero weight to index 2. The list must not be empty, and weights
    // that are all 0 would give the last index, so TapControl rules out both beforehand.
    double left = chance.Real(0, std::reduce(weights.begin(), weights.end()));
    std::size_t index = 0;
    while (index + 1 < weights.size() && (left -= weights[index]) >= 0) {
        ++index;
    }
    return index;
}

} // namespace

Monkey::Monkey(Tools::Playthrough& play, int seed, const QString& trailFile)
    : _play(play), _chance(seed), _trail(trailFile) {
    // Unbuffered, so that each line is in the file before it is performed and survives a crash of
    // the game.
    if (!trailFile.isEmpty() && !_trail.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw Engine::Error("{0}: {1}", trailFile, _trail.errorString());
    }
    Do("wait 0.1");
}

void Monkey::Read() {
    // With "continue" and "fork" both in reach, the fork is taken 10 times in 13. Names that match
    // nothing here weigh 0, and a screen of only such controls makes TapControl wait.
    TapControl([](const QString& name) {
        if (WaysIntoAStory.contains(name) || WaysOnInAStory.contains(name)) {
            return name == "continue" ? 0.3 : 1.0;
        }
        return name == "next" || name.startsWith("modalButton") ? 0.5 : name == "back" || name == "close" ? 0.05 : 0;
    });
}

void Monkey::Meddle() {
    // The weights add up to 1000, so each is the move's chance in thousandths. Mending outweighs
    // breaking 25 to 10, which leaves stretches with all services working.
    const std::pair<double, std::function<void()>> moves[] = {
        {400, [&] { Read(); }},
        {350, [&] { TapAnyControl(); }},
        {70, [&] { Do("touch " + AnyPlace()); }},
        {50,
         [&] {
             // Drawn in a statement of its own: the order in which the parts of one expression are
             // evaluated is not fixed, and the same seed could otherwise give another drag.
             const QString from = AnyPlace();
             Do("drag " + from + ' ' + AnyPlace());
         }},
        {40, [&] { Do("wait " + AnyOf({"0.1", "0.5", "0.5", "1", "3"})); }},
        {20, [&] { Do("type " + AnyOf({"LANTERN", "Ада", "7", "\"<b>{0} \"", "{$Name}", QString(70, 'W')})); }},
        {15, [&] { Do("key " + AnyOf({"Return", "Escape", "Space", "Backspace", "Tab", "Left"})); }},
        {15,
         [&] {
             Do("pause");
             Do("wait " + AnyOf({"0", "5", "600", "90000"}));
             Do("resume");
         }},
        {10, [&] { BreakAService(); }},
        {25, [&] { MendServices(); }},
        {3, [&] { Do("ad " + AnyOf({"finish", "skip", "fail"})); }},
        {1, [&] { Do("window " + AnyOf({"540 960", "540 960", "768 1024"})); }},
        {1,
         [&] {
             // A restart leads away from any screen, so first the way home is proven from this one. Some services
             // are broken again, for the next boot.
             FindWayHome();
             // FindWayHome has mended everything, so a fault can only last into the restart if it
             // is set after it.
             if (_chance.Integer(0, 2) == 0) {
                 BreakAService();
             }
             Do("restart " + AnyOf({"quit", "kill"}));
             Do("wait 0.1");
         }},
    };
    std::vector<double> weights;
    std::ranges::copy(moves | std::views::keys, std::back_inserter(weights));
    moves[Draw(_chance, weights)].second();
}

void Monkey::CheckStoryGoesOn() {
    MendServices();
    const QStringList texts = _play.pilot.Texts();
    // Ends quietly as soon as the texts differ from those at the start, the "continue" control is
    // gone or a fork shows. Only 40 taps that change nothing count as a standstill.
    for (int taps = 0; _play.pilot.Controls().contains("continue") && !_play.pilot.Sees("@fork"); ++taps) {
        if (taps == 40) {
            throw Engine::Error("the story stands still");
        }
        Do("tap");
        Do("wait 0.5");
        if (_play.pilot.Texts() != texts) {
            return;
        }
    }
}

void Monkey::FindWayHome() {
    MendServices();
    // The counts so far are set aside, so that the weights below fall only with the taps of this
    // search and not with those of the whole run.
    QHash<QString, int> before = _taps;
    // The control "bonus" is the sign of being home.
    for (int taps = 0; !_play.pilot.Controls().contains("bonus"); ++taps) {
        if (taps == 400) {
            throw Engine::Error("nothing leads on from here");
        }
        TapControl([&](const QString& name) {
            // A way out starts at 20 and falls with each tap in vain: after 19 it weighs 20 / 20 =
            // 1, as much as an untapped control of another kind. That breaks loops between screens
            // whose ways out lead to each other.
            return (WaysOut.contains(name) ? 20.0 : 1.0) / (1 + _taps.value(name) - before.value(name));
        });
        Do("wait 0.4");
    }
}

std::vector<Monkey::Control> Monkey::ReachableControls() {
    QQuickItem& root = Ui::GameWindow::Current().Root();
    QSet<const QQuickItem*> known;
    std::vector<Control> controls;
    for (const Tools::Sighting& seen : Tools::LookAtWindow()) {
        // The middle of a large control may lie under a smaller one.
        for (const double share : {0.5, 0.2}) {
            // For an area with its top at 100 and a height of 200, the points tried are at 200 and
            // then at 140.
            const QPointF point(seen.area.center().x(), seen.area.top() + seen.area.height() * share);
            const QQuickItem* control = seen.area.isEmpty() ? nullptr : Ui::ControlAt(root, point);
            // A text and the control around it can both be sighted and lead to the same control,
            // which is listed once so that its weight is not doubled.
            if (control && !known.contains(control)) {
                known.insert(control);
                const QQuickItem* named = control;
                // Climbs to the nearest ancestor with a name. The name stays empty if there is
                // none up to the topmost item.
                while (named->objectName().isEmpty() && named->parentItem()) {
                    named = named->parentItem();
                }
                controls.push_back({named->objectName(), root.mapFromScene(point)});
            }
            // The second point is tried only for an item without text whose middle did not hit the
            // item itself.
            if (control == seen.item || !seen.text.isEmpty()) {
                break;
            }
        }
    }
    return controls;
}

void Monkey::TapControl(const Taste& taste) {
    const std::vector<Control> controls = ReachableControls();
    std::vector<double> weights;
    std::ranges::transform(controls, std::back_inserter(weights), taste, &Control::name);
    // Also true of an empty list, for which there would be no control to index below.
    if (std::ranges::all_of(weights, [](double weight) { return weight == 0; })) {
        return Do("wait 0.5");
    }
    const Control& control = controls[Draw(_chance, weights)];
    ++_taps[control.name];
    // The name goes along as a remark, so that the trail can be read; the touch itself goes by the
    // rounded place.
    Do(Format("touch {0:.0f} {1:.0f}  # {2}", control.place.x(), control.place.y(), control.name));
}

void Monkey::TapAnyControl() {
    if (_play.browser.IsGameWaiting() && _chance.Integer(0, 2) == 0) {
        MendServices();
        return Do("browser " + AnyOf({"ann", "bob"}));
    }
    // What is new tempts most. The way out of a story hardly does, or no episode would be read to its end.
    TapControl([this](const QString& name) {
        // A control tapped 8 times weighs 1 / sqrt(9), a third of a new one. Ways on in a story
        // keep their full weight however often they are tapped.
        return WaysOnInAStory.contains(name) ? 1 : (name == "mainMenu" ? 0.1 : 1) / std::sqrt(1 + _taps.value(name));
    });
}

void Monkey::BreakAService() {
    const QString service = AnyOf(Services);
    Do("fault " + service + ' ' + AnyOf({"down", "hang", "error", "lost"}));
}

void Monkey::MendServices() {
    Do("fault all ok");
}

void Monkey::Do(const QString& line) {
    // Written before it is performed, so that the last line of a trail is the one that brought the
    // failure.
    if (_trail.isOpen()) {
        _trail.write(line.toUtf8() + '\n');
    }
    ++_steps;
    Tools::Perform(_play, line);
    // A step may make the game want to quit. The restart goes through Do as well, so it is in the
    // trail and counts as a step.
    if (_play.IsRunning() && _play.WantsToQuit()) {
        Do("restart");
        Do("wait 0.1");
    }
}

QString Monkey::AnyOf(const QStringList& words) {
    // The upper bound is exclusive, and the list must not be empty.
    return words[_chance.Integer(0, static_cast<int>(words.size()))];
}

QString Monkey::AnyPlace() {
    // Drawn before the call below, since the order of two draws among its arguments would be left
    // to the compiler.
    const int x = _chance.Integer(0, 540);
    return Format("{0} {1}", x, _chance.Integer(0, 960));
}

} // namespace Soak
