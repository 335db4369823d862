/*
 * Shows a message by fading it in, waiting and fading it out; the fade to 0 disables the widget,
 * and OnDisabled then closes it.
 */
#include "ui/modal/InfoModal.h"

#include "engine/async/Wait.h"
#include "ui/base/UIEffects.h"

namespace Ui {
namespace {

constexpr double FadeDuration = 0.25;
constexpr double WaitTime = 3;

} // namespace

void InfoModal::OnCreated() {
    JoinOpenModals();
    Item().setOpacity(0);
    UIEffects::SetAlpha(*this, 1, FadeDuration);
    StartRoutine(OffEnable());
}

Engine::Task<> InfoModal::OffEnable() {
    Engine::Log::Warning("OffEnable");
    // The wait starts together with the fade-in, so full opacity lasts about 2.75 seconds.
    co_await Engine::Delay(WaitTime);
    UIEffects::SetAlpha(*this, 0, FadeDuration / 2);
}

} // namespace Ui
