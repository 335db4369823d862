/*
 * Runs a carousel on which the player leafs through entries, pays, and goes on with the story.
 * Initialization prepares the entries and the view, whose clicks come back as events to
 * NextChoice, PreviousChoice and SubmitChoice. LoadChoice keeps _choiceID and _price in step with
 * the entry on show, and SubmitChoice charges that _price. Buying a bundle leaves the carousel
 * open, while confirming a single entry locks it and leads on to a block.
 */
#include "characters/carousel/ChoiceMenuLogic.h"

#include "characters/carousel/ChoiceMenuUI.h"
#include "characters/wardrobe/WardrobeDecor.h"
#include "data/currency/ICurrencyService.h"
#include "data/records/EpisodeData.h"
#include "data/records/Player.h"
#include "data/records/StoryData.h"
#include "engine/localization/Localization.h"
#include "story/assets/StoryDB.h"
#include "story/camera/ScreenCommand.h"
#include "story/choices/EpisodePriceCache.h"
#include "story/engine/Flowchart.h"
#include "ui/modal/ModalManager.h"

namespace Characters {

using namespace Narrex;

ChoiceMenuLogic::ChoiceMenuLogic(StoryDB& storyDB, Flowchart& flowchart, EpisodePriceCache& priceCache,
                                 StoryAssetBundle& storyAssetBundle, Notice::Factory& noticeFactory,
                                 Data::ICurrencyService& currencyService, StorySaveHandler& storySaveHandler,
                                 ICoinsPanelFactory* coinsPanelFactory)
    : _storyDB(storyDB),
      _flowchart(flowchart),
      _priceCache(priceCache),
      _storyAssetBundle(storyAssetBundle),
      _noticeFactory(noticeFactory),
      _currencyService(currencyService),
      _storySaveHandler(storySaveHandler),
      _coinsPanelFactory(coinsPanelFactory) {}

void ChoiceMenuLogic::Initialization(std::vector<Choice> choices, const ExtendedCharacter* hero,
                                     StoryAssetTypes selectedType, bool noBundle, Block* block) {
    _choices = std::move(choices);
    _selectedType = selectedType;
    _targetBlock = block;
    _handler = MakeChoiceHandler(selectedType, _storySaveHandler, _storyDB, hero);
    // The bundle goes in behind the entries, and before the loop and the count below, so that both
    // take it in: three entries and a bundle give the view a count of 4.
    if (const StoryAsset* bundle = _storyAssetBundle.GetBundleAsset(selectedType); bundle && !noBundle) {
        _choices.push_back({.asset = *bundle});
    }
    // The locked label and the contents of the bundle rely on this flag, so it has to be set
    // before the first LoadChoice.
    for (Choice& choice : _choices) {
        choice.IsConditionMet = choice.IsOpen(_flowchart);
    }

    _choiceMenuUI =
        &Add<ChoiceMenuUI>(selectedType, static_cast<int>(_choices.size()),
                           _flowchart.Story.Get<WardrobeDecor>().background, _coinsPanelFactory, _currencyService);
    _choiceMenuUI->NextChoiceClick.Subscribe(*this, [this] { NextChoice(); });
    _choiceMenuUI->PreviousChoiceClick.Subscribe(*this, [this] { PreviousChoice(); });
    _choiceMenuUI->SubmitButtonClick.Subscribe(*this, [this] { SubmitChoice(); });
    // Comes last because it needs the entries, the handler and the view.
    LoadChoice(0);
}

void ChoiceMenuLogic::LoadChoice(int index) {
    const int count = static_cast<int>(_choices.size());
    // Adding count first keeps the remainder from going negative. With 4 entries, -1 becomes 3 % 4
    // = 3, the last one, and 4 becomes 8 % 4 = 0, the first.
    _choiceID = (index + count) % count;
    const Choice& choice = _choices[_choiceID];
    const bool isBundle = choice.IsBundle();
    const bool isLocked = !isBundle && !choice.IsConditionMet;
    _price = isBundle ? CalculateBundlePrice() : GetPriceForChoice(choice);
    _choiceMenuUI->UpdateChoice({
        .position = _choiceID,
        .images = isBundle ? CharacterElements{.Type = choice.asset.sprite} : _handler->LoadChoice(choice.asset),
        .text = choice.Text() + (isLocked ? Engine::Localization::Translate("Choice.Locked") : QString()),
        .type = choice.Price(),
        .price = _price,
        .interactable = isBundle ? !_bundleSubmitted : choice.IsOpen(_flowchart),
    });
}

bool ChoiceMenuLogic::IsItemOwned(const Choice& choice) const {
    return Data::Player::StoryData().GotSlotItem(choice.asset.id, choice.asset.slot);
}

// An owned entry is priced as FREE whatever its own class. The view still gets that class from
// LoadChoice, so the entry goes on counting as paid there.
int ChoiceMenuLogic::GetPriceForChoice(const Choice& choice) const {
    return _priceCache.GetPrice(IsItemOwned(choice) ? PriceTypes::FREE : choice.Price());
}

// Filters a copy, so the carousel keeps its entries. Owned entries stay in the result, and only
// the bundle itself and locked entries drop out.
std::vector<Choice> ChoiceMenuLogic::BundleContents() const {
    std::vector<Choice> contents = _choices;
    std::erase_if(contents, [](const Choice& choice) { return choice.IsBundle() || !choice.IsConditionMet; });
    return contents;
}

// Open entries at 10 and 15 beside a locked one at 20 make 25. Once an entry is owned, it counts
// at the FREE price instead.
int ChoiceMenuLogic::CalculateBundlePrice() const {
    int sum = 0;
    for (const Choice& choice : BundleContents()) {
        sum += GetPriceForChoice(choice);
    }
    return sum;
}

void ChoiceMenuLogic::SubmitChoice() {
    if (_choiceSubmitted) {
        return;
    }
    // Tested before anything is saved, so a player short of coins sees the message and can go on
    // leafing.
    if (!_currencyService.CanSpendCoin(_price)) {
        Ui::ModalManager::Show("Coins.NotEnough", {{"Back"}});
        return;
    }
    // What is bought is saved first, and the write of the balance waits for it to reach the disk: a game killed in
    // between keeps the purchase and the coins. Nothing waits for the server, since the screen may close meanwhile.
    Data::ICurrencyService& currency = _currencyService;
    // Copied because BuyBundle overwrites _price before the coins are taken.
    const int price = _price;
    if (const Choice& choice = _choices[_choiceID]; choice.IsBundle()) {
        BuyBundle();
    } else {
        Confirm(choice);
    }
    currency.TrySpendCoinsInstant(price);
}

void ChoiceMenuLogic::BuyBundle() {
    _handler->BuyAllChoice(BundleContents());
    // LoadChoice reads this flag, so the bundle stays disabled when the player leafs away and
    // back.
    _bundleSubmitted = true;
    _price = CalculateBundlePrice();
    _choiceMenuUI->BuyAllChoice();
    const QString notice = "Choice.Bundle." + Engine::NameOf(_selectedType);
    _noticeFactory.Create({.StringValue = notice, .Flag = _flowchart.IsFastMode()}, &Child("choiceNotices"),
                          "InfoNoticeTemplate");
}

void ChoiceMenuLogic::Confirm(const Choice& choice) {
    // From here on SubmitChoice returns at once, so a second tap during the celebration neither
    // charges nor forks again.
    _choiceSubmitted = true;
    _choiceMenuUI->SetState(false);
    // The entry's own block wins over the common one, both in the name of the fork and as the
    // place where the story goes on.
    Block* const own = choice.customTargetBlock;
    Data::Player::EpisodeData().AddFork(own ? own->BlockName
                                            : Engine::Format("{0}-{1}", Engine::NameOf(_selectedType), _choiceID));
    const std::optional<Smile> smile = _handler->SubmitChoice(choice.asset.id, _price > 0);
    // The story resumes only when the view runs this callback, after its closing effects.
    _choiceMenuUI->SubmitChoice([this, own] { ReturnToStory(*this, [this] { Close(); }, own ? own : _targetBlock); },
                                smile);
}

} // namespace Characters
