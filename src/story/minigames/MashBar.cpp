/*
 * Plays one round as a single coroutine: a countdown, a head start without drain, a drain on each
 * frame until the value reaches an end, and a pause on the result. Taps go to the rules in
 * between, and the changed signal makes QML read the state again. The rules decide when the loop
 * ends and which block the story goes on with.
 */
#include "story/minigames/MashBar.h"

#include "engine/async/Wait.h"
#include "engine/core/MainLoop.h"
#include "engine/localization/Localization.h"
#include "story/camera/ScreenCommand.h"

#include <QQuickItem>

namespace Narrex {
namespace {

constexpr int CountdownFrom = 3;
constexpr double HeadStartSeconds = 2;
constexpr double ResultSeconds = 1;

} // namespace

void MashBar::OnButtonClicked() {
    _logic.OnButtonClicked();
    Q_EMIT changed();
}

void MashBar::SetSliderValue(double value) {
    _logic.SetValue(value);
    Q_EMIT changed();
}

Engine::Task<> MashBar::Run() {
    // Without an item named "countdown" the round starts straight away.
    if (auto* text = Item().findChild<QQuickItem*>("countdown")) {
        co_await StartCountdown(text);
    }
    _logic.Play();
    // Taps already count during this wait, but nothing drains yet.
    co_await Engine::Delay(HeadStartSeconds);
    while (!_logic.IsOver()) {
        // Scaled by the frame's length, so a decay rate of 10 takes an untouched bar from 50 to
        // its end in five seconds at any frame rate.
        _logic.Drain(Engine::MainLoop::Current().DeltaTime());
        Q_EMIT changed();
        co_await Engine::NextFrame();
    }
    co_await Engine::Delay(ResultSeconds);
    ReturnToStory(*this, [this] { CloseScreen(); }, _logic.IsWon() ? _successBlock : _failureBlock);
}

Engine::Task<> MashBar::StartCountdown(QQuickItem* text) {
    using Engine::Ease;
    using Engine::Move;
    for (int number = CountdownFrom; number > 0; --number) {
        co_await Pop(*text, QString::number(number), 0.2, Move(text, "scale", 1.2, 0.4).Eased(Ease::OutBack))
            .AppendInterval(0.6)
            .Append(Move(text, "opacity", 0.0, 0.2))
            .Play(*this)
            .Ended();
    }
    const QString go = Engine::Localization::Translate("MashBar.GO");
    co_await Pop(*text, go, 0.3, Move(text, "scale", 1.5, 0.5).Eased(Ease::OutElastic)).Play(*this).Ended();
    // Not awaited, so the round begins while the word is still on its way out.
    Engine::Sequence().AppendInterval(0.5).Append(Move(text, "opacity", 0.0, 0.3)).Play(*this);
}

Engine::Sequence MashBar::Pop(QQuickItem& text, const QString& words, double fadeSeconds, Engine::Motion growth) {
    // Written through the property system so that countdownTextChanged is emitted. A plain
    // assignment to the member would leave QML with the old words.
    setProperty("countdownText", words);
    text.setScale(0);
    return Engine::Sequence().Append(Engine::Move(&text, "opacity", 1.0, fadeSeconds)).Join(std::move(growth));
}

} // namespace Narrex
