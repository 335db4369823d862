/*
 * Declares the carousel's controller and the state of one showing. The constructor only stores the
 * services, so Initialization has to run before an entry is loaded or submitted: it creates
 * _handler and _choiceMenuUI, which are null until then. After that, _choiceID and _price describe
 * the entry on show and change together in LoadChoice.
 */
#pragma once

#include "characters/carousel/ChoiceHandlers.h"
#include "story/notices/Notice.h"
#include "ui/factories/UIFactory.h"

namespace Data {
class ICurrencyService;
}

namespace Narrex {
class EpisodePriceCache;
class ICoinsPanelFactory;
} // namespace Narrex

namespace Characters {

class ChoiceMenuUI;

/// The carousel screen's rules: what is on show, what it costs, and what confirming it does.
class ChoiceMenuLogic : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    struct Factory : Ui::UIFactory<ChoiceMenuLogic> {
        using UIFactory::UIFactory;
        bool IsBlocking() const override { return false; }
        bool IsBlockingAutoClick() const override { return true; }
    };

    ChoiceMenuLogic(Narrex::StoryDB& storyDB, Narrex::Flowchart& flowchart, Narrex::EpisodePriceCache& priceCache,
                    Narrex::StoryAssetBundle& storyAssetBundle, Narrex::Notice::Factory& noticeFactory,
                    Data::ICurrencyService& currencyService, Narrex::StorySaveHandler& storySaveHandler,
                    Narrex::ICoinsPanelFactory* coinsPanelFactory);

    bool IsScreen() const override { return true; }

    /// `choices` must not be empty.
    void Initialization(std::vector<Choice> choices, const ExtendedCharacter* hero, Data::StoryAssetTypes selectedType,
                        bool noBundle, Narrex::Block* block);
    // May step past the last entry, since LoadChoice brings the index back into range.
    void NextChoice() { LoadChoice(_choiceID + 1); }
    void PreviousChoice() { LoadChoice(_choiceID - 1); }
    void SubmitChoice();

    /// Shows an entry. The index wraps.
    void LoadChoice(int index);
    int CurrentChoiceID() const { return _choiceID; }
    bool IsItemOwned(const Choice& choice) const;
    // Gives the price for this player, so an entry already owned is looked up as FREE.
    int GetPriceForChoice(const Choice& choice) const;
    int CalculateBundlePrice() const;

private:
    /// The entries that a bundle buys.
    std::vector<Choice> BundleContents() const;
    void BuyBundle();
    void Confirm(const Choice& choice);

    Narrex::StoryDB& _storyDB;
    Narrex::Flowchart& _flowchart;
    Narrex::EpisodePriceCache& _priceCache;
    Narrex::StoryAssetBundle& _storyAssetBundle;
    Narrex::Notice::Factory& _noticeFactory;
    Data::ICurrencyService& _currencyService;
    Narrex::StorySaveHandler& _storySaveHandler;
    Narrex::ICoinsPanelFactory* _coinsPanelFactory;

    ChoiceMenuUI* _choiceMenuUI = nullptr;
    // Made to suit _selectedType. It supplies the pictures of single entries and carries out their
    // purchase; the pictures of a bundle do not come from it.
    std::unique_ptr<IChoiceHandler> _handler;
    std::vector<Choice> _choices;
    Data::StoryAssetTypes _selectedType{};
    // Where the story goes on when the confirmed entry names no block of its own.
    Narrex::Block* _targetBlock = nullptr;
    int _choiceID = 0;
    /// What is asked for the entry on show.
    int _price = 0;
    // Set by confirming a single entry, and never cleared: one showing ends in one confirmation.
    bool _choiceSubmitted = false;
    // Kept apart from _choiceSubmitted because the player still has to confirm an entry after
    // buying the bundle.
    bool _bundleSubmitted = false;
};

} // namespace Characters
