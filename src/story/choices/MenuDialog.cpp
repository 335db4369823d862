/*
 * Shows options as pooled buttons on the box of the current line and turns a tap into the start of
 * a block. Both kinds of option go through AddButton with a function that decides at the tap
 * whether the option may be taken. ChoiceFork then records the choice, takes the menu down and
 * starts the block. The countdown normally goes the same way by tapping a button itself. Once
 * OptionAlreadyChosen is set, further taps and late menu commands are turned away.
 */
#include "story/choices/MenuDialog.h"

#include "data/currency/ICurrencyService.h"
#include "data/records/Player.h"
#include "engine/async/EndOfFrame.h"
#include "engine/async/Wait.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "story/assets/StoryDB.h"
#include "story/choices/EpisodePriceCache.h"
#include "story/choices/Fork.h"
#include "story/choices/ICoinsPanelFactory.h"
#include "story/dialog/SayDialogController.h"
#include "story/engine/Flowchart.h"
#include "story/engine/Signals.h"
#include "story/input/DialogInput.h"
#include "story/saves/SaveHandlers.h"
#include "ui/modal/ModalManager.h"

namespace Narrex {
namespace {

constexpr double BlinkSeconds = 0.1;

// The pointer empties itself when the menu is destroyed, so GetMenuDialog throws instead of
// returning a dead object.
struct ActiveMenuDialog {
    QPointer<MenuDialog> menu;
};

QString SpriteTag(const QString& name) {
    return Engine::Format("<sprite name=\"{0}\">", name);
}

// Returns false so that it can follow a test with ||: the message appears only if the test fails,
// and the whole is then false.
bool Refuse(const QString& reason) {
    Ui::ModalManager::Show(reason, {{"Back"}});
    return false;
}

Engine::Task<> StartAtEndOfFrame(Block* block) {
    co_await Engine::EndOfFrame();
    block->StartExecution();
}

// The pointer is emptied before the panel closes. A second call does nothing, and the next option
// that needs a panel makes a new one.
void Close(auto& panel) {
    if (panel) {
        std::exchange(panel, nullptr)->Close();
    }
}

} // namespace

MenuDialog::MenuDialog(SayDialogController& sayDialog, DialogInput& continueButton, StorySaveHandler& storySaveHandler,
                       Data::ICurrencyService& currencyService, TimerUI::Factory& timerUIFactory,
                       ICoinsPanelFactory* coinsPanelFactory, StatPanel::Factory& statPanelFactory, StoryDB& storyDB,
                       EpisodePriceCache& priceCache)
    : SceneObject("MenuDialog"),
      _sayDialog(sayDialog),
      _continueButton(continueButton),
      _storySaveHandler(storySaveHandler),
      _currencyService(currencyService),
      _timerUIFactory(timerUIFactory),
      _coinsPanelFactory(coinsPanelFactory),
      _statPanelFactory(statPanelFactory),
      _storyDB(storyDB),
      _priceCache(priceCache) {}

MenuDialog& MenuDialog::GetMenuDialog() {
    if (MenuDialog* menu = Engine::AppState<ActiveMenuDialog>().menu) {
        return *menu;
    }
    throw Engine::Error("The scene has no menu dialog.");
}

void MenuDialog::MakeActive() {
    Engine::AppState<ActiveMenuDialog>().menu = this;
}

void MenuDialog::AddSimpleFork(const MenuOption& option, PriceTypes type, int commandID) {
    // An option bought before costs nothing now, but its badge follows the original type: a price
    // of 15 shows the number and a coin, a bought option the coin alone.
    const PriceTypes due = Data::Player::StoryData().HasPurchasedFork(commandID) ? PriceTypes::FREE : type;
    // Made for the first option that still has to be paid for and shared by the others. The
    // factory is optional, and without it the menu has no counter.
    if (due != PriceTypes::FREE && !_coinsPanel && _coinsPanelFactory) {
        _coinsPanel =
            &_coinsPanelFactory->CreateCoinsPanel(QString::number(_currencyService.Coins()), Box().CoinsContainer());
    }
    const int price = _priceCache.GetPrice(due);
    const QString priceText = (price == 0 ? QString() : QString::number(price)) + SpriteTag("coin");
    AddButton(
        {.priceText = type == PriceTypes::FREE ? QString() : priceText, .TargetBlock = option.targetBlock->BlockName},
        [=, this] { return price <= 0 || TryBuy(price, commandID); }, option);
}

void MenuDialog::AddStatFork(const MenuOption& option, int requiredStat, const QString& statName,
                             std::function<int()> getPlayerStat) {
    const QString stat = SpriteTag(statName) + ' ' + QString::number(getPlayerStat());
    // The first stat option makes the panel and later ones add to it. The value shown is the one
    // at this moment, while the check at the tap reads it afresh.
    if (_statPanel) {
        _statPanel->AddStat(stat);
    } else {
        _statPanel = &_statPanelFactory.Create(stat, _storyDB.StatIcons(), &Box().CoinsContainer());
    }
    AddButton(
        {.priceText = QString::number(requiredStat) + SpriteTag(statName)},
        [=] { return getPlayerStat() >= requiredStat || Refuse("Story.Varible.NotEnough"); }, option);
}

void MenuDialog::AddButton(ForkButton::Content content, std::function<bool()> mayTake, const MenuOption& option) {
    // Comes first because Box throws when there is no active line, before the signal is sent or a
    // button taken.
    QQuickItem& place = Box().ForkContainer();
    _continueButton.SetButtonClicked(false);
    // Tested before a button is taken from the pool, so the start is signalled once per menu, with
    // its first option.
    if (_simpleForkPool.ActiveObjects().empty()) {
        Engine::AppState<MenuSignals>().DoMenuStart(*this);
    }
    // Plain spaces let a long label wrap where non-breaking ones would hold it together.
    content.text = QString(option.text).replace(QChar::Nbsp, ' ');
    content.sprites = _storyDB.StatIcons();
    content.interactable = option.interactable;
    content.onTap = [this, mayTake, option] {
        if (OptionAlreadyChosen) {
            return;
        }
        // All buttons are held while the option is decided and released after a refusal, so that
        // another can be tried. Options that were set up as not interactable stay so.
        _simpleForkPool.SetButtonsState(false);
        if (mayTake()) {
            ChoiceFork(*option.targetBlock, option.startLabel);
        } else {
            _simpleForkPool.SetButtonsState(true);
        }
    };
    _simpleForkPool.Get(place).Setup(std::move(content));
}

SayDialog& MenuDialog::Box() const {
    SayDialog* box = _sayDialog.ActiveDialog();
    if (!box) {
        throw Engine::Error("A menu must follow a line that does not wait for a tap.");
    }
    // After a line that did wait, its box is on the way out, and the options would go with it.
    box->FadeIn();
    return *box;
}

bool MenuDialog::TrySpendCoinsInstant(int price) {
    return _currencyService.TrySpendCoinsInstant(price) || Refuse("Coins.NotEnough");
}

Engine::Task<bool> MenuDialog::TrySpendCoins(int price) {
    const bool spent = co_await _currencyService.TrySpendCoins(price);
    co_return spent || Refuse("Coins.NotEnough");
}

// The purchase is saved before the coins are taken, and the write of the balance waits for it to reach the disk: a
// game killed in between keeps the choice and the coins.
bool MenuDialog::TryBuy(int price, int commandID) {
    // Asked before anything is recorded, so that a reader with too few coins leaves no purchase in
    // the save.
    if (!_currencyService.CanSpendCoin(price)) {
        return Refuse("Coins.NotEnough");
    }
    Data::Player::StoryData().BuyFork(_storyDB.storyID, commandID);
    _storySaveHandler.SaveStoryData();
    return TrySpendCoinsInstant(price);
}

void MenuDialog::ChoiceFork(Block& targetBlock, const QString& startLabel) {
    Data::Player::EpisodeData().AddFork(targetBlock.BlockName);
    _storySaveHandler.SaveEpisodeData();
    Withdraw();
    HideSayDialog();
    // Before the block starts, since its first line may open the next menu.
    OptionAlreadyChosen = true;

    // Without a label the block starts at the end of the frame, in a routine of its own flowchart.
    // With one it starts right here, and a negative index for the label becomes 0, the first
    // command.
    if (startLabel.isEmpty()) {
        targetBlock.GetFlowchart().StartRoutine(StartAtEndOfFrame(&targetBlock));
    } else {
        targetBlock.StartExecution(std::max(targetBlock.GetLabelIndex(startLabel), 0));
    }
}

void MenuDialog::HideSayDialog() {
    _sayDialog.Stop();
}

void MenuDialog::ShowTimer(double duration, Block& targetBlock) {
    // The old countdown ends before its timer closes, because it writes to _timerUI on every
    // frame.
    _countdown.Cancel();
    Close(_timerUI);
    _timerUI = &_timerUIFactory.Create(duration, &Box().TimerContainer());
    _countdown = Start(CountDown(duration, &targetBlock));
}

Engine::Task<> MenuDialog::CountDown(double duration, Block* targetBlock) {
    // Counts down by the length of each frame: 1 second at 0.25 a frame shows 1, 0.75, 0.5 and
    // 0.25, then 0 below. A duration of 0 or less skips the loop and chooses at once.
    for (double left = duration; left > 0; left -= Engine::MainLoop::Current().DeltaTime()) {
        _timerUI->SetTimeLeft(left);
        co_await Engine::NextFrame();
    }
    _timerUI->SetTimeLeft(0);
    const std::vector<ForkButton*> buttons = _simpleForkPool.ActiveObjects();
    ForkButton* const* button = Engine::FindBy(buttons, &ForkButton::TargetBlock, targetBlock->BlockName);
    // No button stands for the block, for example because its option was hidden, so it is chosen
    // directly.
    if (!button) {
        ChoiceFork(*targetBlock, {});
        co_return;
    }
    // Blinks on, off and on for 0.3 seconds before the tap. If the reader takes an option
    // meanwhile, Clear cancels this routine and the second tap never comes.
    for (const bool selected : {true, false, true}) {
        (*button)->SetSelected(selected);
        co_await Engine::Delay(BlinkSeconds);
    }
    (*button)->SetSelected(false);
    (*button)->Tap();
}

void MenuDialog::Clear() {
    // Looked at before the buttons go back, since the pool is empty afterwards. Clearing a menu
    // without options sends no end signal, so a rewind may call this repeatedly.
    if (!_simpleForkPool.ActiveObjects().empty()) {
        Engine::AppState<MenuSignals>().DoMenuEnd(*this);
    }
    _simpleForkPool.ReturnAllToPool();
    _countdown.Cancel();
    Close(_timerUI);
    Close(_coinsPanel);
    Close(_statPanel);
    _continueButton.SetButtonClicked(true);
}

void MenuDialog::Withdraw() {
    Clear();
    for (const Flowchart* flowchart : Flowchart::CachedFlowcharts()) {
        for (Block* block : flowchart->GetExecutingBlocks()) {
            // A Fork may still be in its short wait and would add its option to the menu just
            // taken down. Blocks busy with other commands go on.
            if (dynamic_cast<MenuCommand*>(block->ActiveCommand())) {
                block->Stop();
            }
        }
    }
}

} // namespace Narrex
