/*
 * Turns the entry it is given into properties for QML and raises events for taps and swipes. Each
 * new entry replaces _entry as a whole, and one changed() signal refreshes the bound properties.
 * After a confirmation, Celebrate plays the closing steps in order and then hands control back
 * through the callback.
 */
#include "characters/carousel/ChoiceMenuUI.h"

#include "characters/fitting/Finale.h"
#include "characters/renderers/DialogElements.h"
#include "data/currency/ICurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/core/Enum.h"
#include "engine/localization/Localization.h"
#include "story/choices/ICoinsPanelFactory.h"
#include "ui/utilities/SwipeDetector.h"
#include "ui/utilities/SwitchUIObject.h"

namespace Characters {
namespace {

constexpr double SpendingSeconds = 1;

} // namespace

ChoiceMenuUI::ChoiceMenuUI(Data::StoryAssetTypes kind, int count, const Engine::Sprite& background,
                           Narrex::ICoinsPanelFactory* coinsPanelFactory, Data::ICurrencyService& currencyService)
    : _kind(kind),
      _count(count),
      _background(background.Url()),
      _coinsPanelFactory(coinsPanelFactory),
      _currencyService(currencyService),
      _choiceType(Engine::Localization::Find("Choice." + Engine::NameOf(kind)).value_or(QString())) {}

void ChoiceMenuUI::OnCreated() {
    Add<Ui::SwipeDetector>(Ui::SwipeDetector::Paging);
    Ui::SwipeDetector::OnSidewaysSwipe(*this,
                                       [this](bool right) { right ? OnRightButtonClicked() : OnLeftButtonClicked(); });
    // The coins hide while the switch is down and return only if the entry on show still costs
    // something.
    Ui::SwitchUIObject::SwitchObject().Subscribe(*this,
                                                 [this](bool isDown) { ShowCoins(!isDown && _entry.price > 0); });
}

// Needs no signal of its own, as ShowCoins emits changed() even when the panel's visibility stays
// the same.
void ChoiceMenuUI::UpdateChoice(Entry entry) {
    _entry = std::move(entry);
    ShowCoins(_entry.price > 0);
}

void ChoiceMenuUI::UpdateChoiceLabel(const QString& text) {
    _entry.text = text;
    Q_EMIT changed();
}

void ChoiceMenuUI::BuyAllChoice() {
    _entry.price = 0;
    _entry.interactable = false;
    Q_EMIT changed();
}

void ChoiceMenuUI::SubmitChoice(Engine::Action callback, std::optional<Smile> smile) {
    _submitted = true;
    Start(Celebrate(std::move(callback), std::move(smile)));
}

// Items, bundles and rooms are shown as a single picture, so they have no layers.
QStringList ChoiceMenuUI::FigureLayers() const {
    return ShowsItem() || ShowsRoom() ? QStringList() : LayerFiles(_entry.images);
}

// Arrows and swipes both pass through here, so SetState stops them together. The submit button
// does not.
void ChoiceMenuUI::RaiseArrow(const Engine::Event<>& event) const {
    if (_arrowsEnabled) {
        event.Raise();
    }
}

void ChoiceMenuUI::ShowCoins(bool shown) {
    // Without a factory there is no panel, and the carousel works on without it.
    if (shown && !_coinsPanel && _coinsPanelFactory) {
        _coinsPanel = &_coinsPanelFactory->CreateCoinsPanel(QString::number(_currencyService.Coins()), Child("coins"));
    }
    _coinsShown = shown;
    Q_EMIT changed();
}

Engine::Task<> ChoiceMenuUI::Celebrate(Engine::Action callback, std::optional<Smile> smile) {
    // Clearing the price empties its text at once. The wait is only for entries that cost
    // something, so a free one goes straight on.
    if (std::exchange(_entry.price, 0) > 0) {
        Q_EMIT changed();
        co_await Engine::Delay(SpendingSeconds, Engine::TimeBase::Unscaled);
    }
    if (smile) {
        smile->ShowOn(_entry.images);
    }
    // Its changed() also publishes the face that the smile may just have put into _entry.images.
    ShowCoins(false);
    Finale::CloseControls(*this);
    // A room has no sparks, so its callback runs directly.
    if (ShowsRoom()) {
        callback();
    } else {
        Finale::PlaySparks(*this, callback);
    }
}

} // namespace Characters
