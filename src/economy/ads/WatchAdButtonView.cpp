/*
 * Shows the states of WatchAdLogic in QML properties: each one updates the ready flag and the
 * count, then the texts through the virtual UpdateTexts, and only then signals the change.
 */
#include "economy/ads/WatchAdButtonView.h"

#include "data/gamedata/GameBalance.h"
#include "ui/base/UIBuildGuard.h"

namespace Economy {

WatchAdButtonView::WatchAdButtonView(Engine::Container& context, Data::GameBalance& balance,
                                     Ui::UIBuildGuard& buildGuard)
    : _logic(context.Make<WatchAdLogic>()), _buildGuard(buildGuard), _reward(balance.GetAdRewardCount()) {
    _logic->OnStateChanged.Subscribe(*this, [this](const WatchAdLogic::State& state) { UpdateUI(state); });
}

void WatchAdButtonView::Click() {
    _buildGuard.TryCreate([this] { _logic->WatchAd(); });
}

void WatchAdButtonView::UpdateUI(const WatchAdLogic::State& state) {
    _ready = state.interactable;
    _availableAdsText = _ready ? QString::number(state.availableAds) : QString();
    UpdateTexts(state);
    Q_EMIT changed();
}

void WatchAdButtonView::UpdateTexts(const WatchAdLogic::State& state) {
    // The label wins; a countdown takes its place only in a state without one.
    _buttonText = state.label.value_or(state.countingDown.value_or(QString()));
}

void WatchAdBonusView::UpdateTexts(const WatchAdLogic::State& state) {
    // A countdown state carries no label, so the last one stays beside the running time.
    _buttonText = state.label.value_or(_buttonText);
    _countingDownText = state.countingDown.value_or("00:00:00");
    Q_EMIT countingDownChanged();
}

} // namespace Economy
