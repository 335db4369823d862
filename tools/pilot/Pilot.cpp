/*
 * Plays the game by sending Qt test events to its window while the stepped driver moves time on. A
 * lookup takes a fresh list of what shows and picks the best match, whose middle becomes the point
 * to press. After an input a few frames run, so that the next lookup sees its outcome. QML's
 * animations advance in the driver's after-frame hook, which the Pilot holds for as long as it
 * lives.
 */
#include "tools/pilot/Pilot.h"

#include "engine/core/Text.h"
#include "engine/text/Markup.h"
#include "tools/pilot/Sight.h"
#include "ui/window/GameWindow.h"
#include "ui/window/Items.h"

#include <QKeySequence>
#include <QQuickWindow>
#include <QTest>

namespace Tools {
namespace {

constexpr double AppearSeconds = 3;
constexpr int DragFrames = 12;
constexpr int FrameMilliseconds = 16;
/// Enough for what an event opened to have had its first frame, and for what it closed to be gone.
constexpr int ReactionFrames = 2;

// Looked up on each call and not kept, since the window belongs to the current run.
QQuickWindow* Window() {
    return &Ui::GameWindow::Current().Window();
}

QQuickItem& Root() {
    return Ui::GameWindow::Current().Root();
}

QPoint InWindow(QPointF place) {
    return Root().mapToScene(place).toPoint();
}

bool Matches(const Sighting& seen, const QString& target) {
    // Seen texts have their white space simplified, so the target must have it too: one with a
    // line break in it would otherwise match nothing.
    return target.startsWith('@') ? seen.item->objectName() == target.sliced(1)
                                  : seen.text.contains(target.simplified());
}

bool IsReachable(const Sighting& seen) {
    // The control at the middle may be the item itself, a button around it or a part inside it, so
    // the label of a button counts as reachable. Without an area there is no point to probe.
    const QQuickItem* control = seen.area.isEmpty() ? nullptr : Ui::ControlAt(Root(), seen.area.center());
    return control && (control == seen.item || control->isAncestorOf(seen.item) || seen.item->isAncestorOf(control));
}

/// Out of sight in a scroll view that a tap reaches, so that a tap scrolls it into view first.
bool IsScrolledAway(const Sighting& seen) {
    QQuickItem* view = seen.item->parentItem();
    while (view && !view->inherits("QQuickFlickable")) {
        view = view->parentItem();
    }
    // The item has no area of its own to probe, so the middle of the nearest scroll view around it
    // stands for it.
    const QQuickItem* control = view && seen.area.isEmpty()
                                    ? Ui::ControlAt(Root(), view->mapRectToScene(view->boundingRect()).center())
                                    : nullptr;
    return control && (control == view || view->isAncestorOf(control));
}

std::optional<Sighting> BestMatch(const QString& target) {
    const auto rank = [&](const Sighting& seen) {
        // Tuples compare from left to right, so a covered whole match, (1, 0, 1), still beats a
        // reachable partial one, (0, 1, 1).
        return std::tuple(seen.text == target.simplified(), IsReachable(seen), !seen.area.isEmpty());
    };
    std::optional<Sighting> best;
    for (const Sighting& seen : LookAtWindow()) {
        // With >= the later of two equals wins, which is the one further to the front.
        if (Matches(seen, target) && (!best || rank(seen) >= rank(*best))) {
            best = seen;
        }
    }
    return best;
}

/// A place where a tap reaches the continue area or, failing that, no button.
std::optional<QPointF> ContinuePlace() {
    const auto area = BestMatch("@continue");
    const QRectF room = area ? area->area : QRectF(QPointF(), Window()->size());
    std::optional<QPointF> harmless;
    // The middle comes first, then places above and below it: in an area from 0 to 1000 these are
    // 500, 300, 150, 700 and 850.
    for (const double share : {0.5, 0.3, 0.15, 0.7, 0.85}) {
        const QPointF point(room.center().x(), room.top() + room.height() * share);
        const QQuickItem* control = Ui::ControlAt(Root(), point);
        if (area && control == area->item) {
            return Root().mapFromScene(point);
        }
        // The first place without a button is kept, but the search goes on, as a later point may
        // still reach the continue area itself.
        if (!harmless && (!control || !control->inherits("QQuickAbstractButton"))) {
            harmless = Root().mapFromScene(point);
        }
    }
    return harmless;
}

/// Whether a line that is still being written will show the text.
bool IsComing(const QString& text) {
    return std::ranges::any_of(LookAtWindow(), [&](const Sighting& seen) {
        // The item's full text is read here, since seen.text holds for rich text just the part
        // written so far.
        return !seen.area.isEmpty() && !seen.text.isEmpty() &&
               Engine::PlainText(seen.item->property("text").toString()).simplified().contains(text.simplified());
    });
}

} // namespace

Pilot::Pilot(Engine::SteppedDriver& driver) : _driver(driver) {
    _driver.AfterFrame = [this](double seconds) { _animations.Advance(seconds); };
}

Pilot::~Pilot() {
    // The hook refers to this Pilot and must not outlive it. An empty function keeps the hook
    // callable.
    _driver.AfterFrame = [](double) {};
}

void Pilot::OpenWindow() {
    Window()->show();
    Window()->requestActivate();
    _driver.Settle();
}

void Pilot::Resize(QSize size) {
    Window()->resize(size);
    _driver.Step(ReactionFrames);
}

QStringList Pilot::Texts() const {
    QStringList texts;
    for (const Sighting& seen : LookAtWindow()) {
        if (!seen.text.isEmpty() && !seen.area.isEmpty()) {
            texts.append(seen.text);
        }
    }
    return texts;
}

QStringList Pilot::Controls() const {
    QStringList names;
    for (const Sighting& seen : LookAtWindow()) {
        // A named item that takes no mouse button, such as a plain label, is no control.
        const bool listens = seen.item->isEnabled() && seen.item->acceptedMouseButtons() != Qt::NoButton;
        if (listens && !seen.item->objectName().isEmpty() && (IsReachable(seen) || IsScrolledAway(seen))) {
            names.append(seen.item->objectName());
        }
    }
    return names;
}

bool Pilot::Sees(const QString& target) const {
    return std::ranges::any_of(LookAtWindow(),
                               [&](const Sighting& seen) { return !seen.area.isEmpty() && Matches(seen, target); });
}

QQuickItem* Pilot::Find(const QString& target) const {
    const auto match = BestMatch(target);
    return match ? match->item : nullptr;
}

QPoint Pilot::PlaceOf(const QString& target) const {
    const QQuickItem* item = Find(target);
    if (!item) {
        throw Engine::Error("there is no \"{0}\"", target);
    }
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

QImage Pilot::Screenshot() const {
    return Window()->grabWindow();
}

void Pilot::Press(const QString& target, double seconds) {
    std::optional<Sighting> match;
    const auto inView = [&] {
        if (QQuickItem* item = Find(target)) {
            ScrollIntoView(*item);
        }
        // Scrolling moves the item, so its area has to be read afresh.
        match = BestMatch(target);
        return match && !match->area.isEmpty();
    };
    if (!_driver.StepUntil(inView, AppearSeconds)) {
        throw Engine::Error("there is no \"{0}\" to tap", target);
    }
    // The area is in window pixels, while PressAt takes virtual ones. It covers just the visible
    // part, so a half-hidden item is pressed where it shows.
    PressAt(Root().mapFromScene(match->area.center()), seconds);
}

void Pilot::PressAt(QPointF place, double seconds) {
    QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(place), FrameMilliseconds);
    // A tap of 0 seconds still lasts one frame, so the game gets to run between press and release.
    _driver.Advance(std::max(seconds, Engine::SteppedDriver::FrameSeconds));
    // The event's delay follows the time held: a press of 0.5 seconds gives 16 + 500 = 516
    // milliseconds.
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(place), FrameMilliseconds + qRound(seconds * 1000));
    _driver.Step(ReactionFrames);
}

void Pilot::TapContinue() {
    TapAt(ContinuePlace().value_or(Root().boundingRect().center()));
}

void Pilot::ReadUntil(const QString& text) {
    constexpr double SecondsBetweenTaps = 0.2;
    constexpr int MostTaps = 5000;
    constexpr int MostIdleTaps = 150;

    QStringList before;
    int idleTaps = 0;
    // The text is looked for before the first tap, so nothing is tapped when it already shows.
    for (int taps = 0; !_driver.StepUntil([&] { return Sees(text); }, SecondsBetweenTaps); ++taps) {
        const QStringList now = Texts();
        // Compares the texts of the last round with these while storing these for the next. Rounds
        // that hold back their tap count as well, so 150 rounds of 0.2 seconds, some 30 virtual
        // seconds without a change, end the wait.
        idleTaps = std::exchange(before, now) == now ? idleTaps + 1 : 0;
        if (taps >= MostTaps || idleTaps >= MostIdleTaps) {
            throw Engine::Error("the story does not come to \"{0}\"", text);
        }
        // No tap while the text is being written, as it could carry the story on before the text
        // was seen.
        if (const auto place = ContinuePlace(); place && !IsComing(text)) {
            TapAt(*place);
        }
    }
}

void Pilot::Drag(QPointF from, QPointF to) {
    // Called for its side effect: it settles the layout, so that the press lands on items in their
    // final places.
    LookAtWindow();
    QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(from), FrameMilliseconds);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        _driver.Step();
        // The places are computed from the start and not added up, so the twelfth move ends at the
        // target: a drag from 0 to 120 goes 10, 20 and on to 120.
        QTest::mouseMove(Window(), InWindow(from + (to - from) * frame / DragFrames), FrameMilliseconds);
    }
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(to), FrameMilliseconds);
    _driver.Step(ReactionFrames);
}

void Pilot::Type(const QString& text) {
    // Split by code points, since a character outside the basic plane takes two QChars and must
    // arrive in one key event.
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, Window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    }
    _driver.Step(ReactionFrames);
}

void Pilot::Key(const QString& name) {
    const QKeySequence keys(name, QKeySequence::PortableText);
    // The count is tested first, as an empty name has no keys[0]. A sequence such as "Ctrl+K,
    // Ctrl+C" has two keys and is refused.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown) {
        throw Engine::Error("there is no key \"{0}\"", name);
    }
    QTest::keyClick(Window(), keys[0].key(), keys[0].keyboardModifiers());
    _driver.Step(ReactionFrames);
}

} // namespace Tools
