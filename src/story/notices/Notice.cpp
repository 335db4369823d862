/*
 * Works out a notice's words, counter and display time from its data, then fades it in and out.
 * The display time counts from the start of the fade-in, not from its end. The timer and hasty
 * taps share one way out, which clears whatever is still running before the last fade.
 */
#include "story/notices/Notice.h"

#include "engine/async/Wait.h"
#include "engine/localization/Localization.h"
#include "story/engine/Flowchart.h"
#include "story/input/TapDetected.h"
#include "ui/base/UIEffects.h"

namespace Narrex {
namespace {

constexpr double FadeSeconds = 0.25;
constexpr double StatNoticeSeconds = 4;

double DisplaySeconds(const NoticeData& data) {
    if (data.Flag) {
        // As long as the fade-in, so in a fast mode the notice starts to leave as soon as it is
        // fully visible.
        return FadeSeconds;
    }
    // The length is that of the key: up to 100 characters give 5 seconds, 120 give 6, and 140 or
    // more give 7.
    return data.StringValue.isEmpty() ? StatNoticeSeconds : std::clamp(0.05 * data.StringValue.size(), 5.0, 7.0);
}

// Refers into data, so the result has to be copied if it is to outlast it.
const QString& KeyOf(const NoticeData& data) {
    return data.StringValue.isEmpty() ? data.VariableInfo.description : data.StringValue;
}

QString CounterOf(const NoticeData& data) {
    if (data.Operator == SetOperator::Add || data.Operator == SetOperator::Subtract) {
        return (data.Operator == SetOperator::Add ? "+ " : "- ") + data.VariableInfo.value;
    }
    return {};
}

} // namespace

// Members are set in the order of their declaration, so _key is ready when _note translates it.
// Variables are filled in after translation, because the markers stand in the translated text.
Notice::Notice(const NoticeData& data, Flowchart& flowchart, TapDetected& tapDetected)
    : _tapDetected(tapDetected),
      _key(KeyOf(data)),
      _note(flowchart.SubstituteVariables(Engine::Localization::Translate(_key))),
      _statCounter(CounterOf(data)),
      _icon(data.VariableInfo.icon.Url()),
      _displaySeconds(DisplaySeconds(data)) {}

bool Notice::Says(const NoticeData& data) const {
    // The counter counts too: adding 1 and adding 2 to the same variable are different notices.
    return _key == KeyOf(data) && _statCounter == CounterOf(data);
}

void Notice::OnCreated() {
    Item().setOpacity(0);
    Ui::UIEffects::SetAlpha(*this, 1, FadeSeconds);
    Engine::After(*this, _displaySeconds, [this] { FadeAway(FadeSeconds / 2); });
    _tapDetected.OnTooManyTaps.Subscribe(*this, [this] {
        Engine::Log::Info("Слишком много тапов!");
        FadeAway(FadeSeconds);
    });
}

void Notice::FadeAway(double seconds) {
    _leaving = true;
    // Otherwise the fade-in or the pending timer could still act on a notice that is leaving. It
    // has to come before SetAlpha, or it would end the new fade as well.
    EndAll();
    Ui::UIEffects::SetAlpha(*this, 0, seconds);
}

} // namespace Narrex
