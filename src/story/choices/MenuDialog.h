#pragma once

#include "story/choices/ForkButton.h"
#include "story/choices/ObjectPool.h"
#include "story/choices/PriceTypes.h"
#include "story/choices/StatPanel.h"
#include "story/choices/TimerUI.h"

namespace Data {
class ICurrencyService;
}

namespace Narrex {

class Block;
class DialogInput;
class EpisodePriceCache;
class ICoinsPanelFactory;
class SayDialog;
class SayDialogController;
class StoryDB;
class StorySaveHandler;

struct MenuOption {
    QString text;
    bool interactable = true;
    Block* targetBlock = nullptr;
    /// Empty for the block's beginning.
    QString startLabel;
};

/// Offers a menu's options in the box of the line before them, takes the payment, and starts the chosen block.
class MenuDialog : public Engine::SceneObject {
public:
    MenuDialog(SayDialogController& sayDialog, DialogInput& continueButton, StorySaveHandler& storySaveHandler,
               Data::ICurrencyService& currencyService, TimerUI::Factory& timerUIFactory,
               ICoinsPanelFactory* coinsPanelFactory, StatPanel::Factory& statPanelFactory, StoryDB& storyDB,
               EpisodePriceCache& priceCache);

    /// The one made last, unless another was made the active one since. Raises an error when the scene has none.
    static MenuDialog& GetMenuDialog();
    void MakeActive();

    /// Set by a choice, and cleared by the line that opens the next menu. While it is set, nothing is offered.
    bool OptionAlreadyChosen = false;

    /// A paid option that was bought before, under the same command id, costs nothing.
    void AddSimpleFork(const MenuOption& option, PriceTypes type, int commandID);
    void AddStatFork(const MenuOption& option, int requiredStat, const QString& statName,
                     std::function<int()> getPlayerStat);
    /// When the time is up, the option that leads to the block is tapped; without one the block is chosen directly.
    void ShowTimer(double duration, Block& targetBlock);
    void Shuffle(Engine::Random& generator) { _simpleForkPool.ShuffleActiveObjects(generator); }
    /// Takes the options and their panels away, and gives the continue button back.
    void Clear();
    /// Also stops the blocks that are still adding options.
    void Withdraw();

    /// Ends the line above the menu and fades its box out.
    void HideSayDialog();
    void ChoiceFork(Block& targetBlock, const QString& startLabel);

    // Both tell the reader when the coins do not suffice.
    bool TrySpendCoinsInstant(int price);
    Engine::Task<bool> TrySpendCoins(int price);

private:
    void OnCreated() override { MakeActive(); }

    SayDialog& Box() const;
    void AddButton(ForkButton::Content content, std::function<bool()> mayTake, const MenuOption& option);
    bool TryBuy(int price, int commandID);
    Engine::Task<> CountDown(double duration, Block* targetBlock);

    SayDialogController& _sayDialog;
    DialogInput& _continueButton;
    StorySaveHandler& _storySaveHandler;
    Data::ICurrencyService& _currencyService;
    TimerUI::Factory& _timerUIFactory;
    ICoinsPanelFactory* _coinsPanelFactory;
    StatPanel::Factory& _statPanelFactory;
    StoryDB& _storyDB;
    EpisodePriceCache& _priceCache;

    ObjectPool<ForkButton> _simpleForkPool{*this, 4};
    QPointer<Ui::UIComponent> _coinsPanel;
    QPointer<StatPanel> _statPanel;
    QPointer<TimerUI> _timerUI;
    Engine::Future<> _countdown;
};

} // namespace Narrex
