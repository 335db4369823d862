/*
 * Previews, records and buys carousel entries, with a handler for the kind that MakeChoiceHandler
 * is given. Things, rooms and characters share ItemChoiceHandler, where the virtual Buy separates
 * the purchase from the saving around it. The hero's parts have a handler of their own, which
 * previews on a copy of the episode's outfit and records a part only on submission. Records are
 * changed first and saved afterwards.
 */
#include "characters/carousel/ChoiceHandlers.h"

#include "characters/drawers/ExtendedCharacter.h"
#include "data/records/Player.h"
#include "story/assets/OutfitSlot.h"
#include "story/assets/StoryDB.h"
#include "story/saves/SaveHandlers.h"
#include "story/speakers/Character.h"

namespace Characters {
namespace {

using namespace Narrex;
using enum Data::StoryAssetTypes;
using Data::Player;

// For plain things, of which only the purchase is recorded: a choice without `buy` changes and
// saves nothing.
class ItemChoiceHandler : public IChoiceHandler {
public:
    explicit ItemChoiceHandler(StorySaveHandler& storySaveHandler) : _storySaveHandler(storySaveHandler) {}

    CharacterElements LoadChoice(const StoryAsset& asset) const override { return {.Type = asset.sprite}; }

    std::optional<Smile> SubmitChoice(int id, bool buy) override {
        if (buy) {
            Buy(id);
            _storySaveHandler.SaveStoryData();
        }
        return std::nullopt;
    }

    void BuyAllChoice(std::span<const Choice> choices) override {
        for (const Choice& choice : choices) {
            // Free entries need no purchase. One save after the loop covers all the others.
            if (choice.Price() != PriceTypes::FREE) {
                Buy(choice.asset.id);
            }
        }
        _storySaveHandler.SaveStoryData();
    }

protected:
    // SubmitChoice and BuyAllChoice both buy through this method, so one override redirects a
    // single purchase and a bundle alike.
    virtual void Buy(int id) { Player::StoryData().BuyItem(id); }

    StorySaveHandler& _storySaveHandler;
};

// Only SubmitChoice selects a room. The inherited BuyAllChoice buys rooms and leaves the "Room"
// variable as it was.
class RoomChoiceHandler final : public ItemChoiceHandler {
public:
    using ItemChoiceHandler::ItemChoiceHandler;

    std::optional<Smile> SubmitChoice(int id, bool buy) override {
        // Backgrounds read the record. The type lacks its prefix, so a restore makes no flowchart variable of it.
        Data::SerializedVariable::SetValue("Room", QString::number(id), "IntegerVariable");
        ItemChoiceHandler::SubmitChoice(id, buy);
        // The base saves the story data, and only after a purchase. The selected room has changed
        // either way, so the episode is saved in both cases.
        _storySaveHandler.SaveEpisodeData();
        return std::nullopt;
    }

private:
    void Buy(int id) override { Player::StoryData().BuyRoom(id); }
};

class CharacterChoiceHandler final : public ItemChoiceHandler {
public:
    using ItemChoiceHandler::ItemChoiceHandler;

    /// An asset without a picture shows the character that its description names, as they are now.
    CharacterElements LoadChoice(const StoryAsset& asset) const override {
        if (asset.sprite) {
            return ItemChoiceHandler::LoadChoice(asset);
        }
        const std::vector<Character*> characters = Character::DrawCharacters();
        const auto* named = Engine::FindBy(characters, &Character::Name, asset.textDescription);
        // FindBy points at an element that is itself a pointer, hence the double dereference. If
        // nobody has that name, the preview is an empty frame.
        return named ? (*named)->CharacterDrawer->GetCharacterElements({}, "neutral") : CharacterElements();
    }
};

/// For any one part of the hero's look.
class MainCharacterChoiceHandler final : public IChoiceHandler {
public:
    MainCharacterChoiceHandler(StorySaveHandler& storySaveHandler, StoryAssetTypes type, const StoryDB& storyDB,
                               const ExtendedCharacter* hero)
        : _storySaveHandler(storySaveHandler), _part(OutfitSlot::Of(type)), _storyDB(storyDB), _hero(hero) {}

    CharacterElements LoadChoice(const StoryAsset& asset) const override {
        // A local copy, so trying a part on leaves the episode's outfit alone. The slots that are
        // not on offer keep what the hero wears.
        Outfit outfit = EpisodeOutfit();
        outfit[_part.slot] = asset.id;
        CharacterElements look = HeroLook(_storyDB, outfit);
        if (const auto cloth = Temporary(CLOTH, &ExtendedCharacter::TempCloth)) {
            look.Cloth = cloth;
        }
        // The extra layer belongs to the hair that HeroLook chose, so different hair must not keep
        // it. If the lent hair is the same sprite, the layer stays.
        if (const auto hair = Temporary(HAIR, &ExtendedCharacter::TempHair); hair && hair != look.Hair) {
            look.Hair = hair;
            look.HairExtra = {};
        }
        if (const auto accessory = Temporary(ACCESSORY, &ExtendedCharacter::TempAcessory)) {
            look.Accessory = accessory;
            look.AccessoryExtra = {};
        }
        return look;
    }

    std::optional<Smile> SubmitChoice(int id, bool buy) override {
        BuyChoice(id, buy);
        Save();
        // Asked after BuyChoice, so that whatever the choice changed in the outfit counts for the
        // smile.
        return Smile::Of(_storyDB, EpisodeOutfit());
    }

    void BuyAllChoice(std::span<const Choice> choices) override {
        for (const Choice& choice : choices) {
            // Unlike in ItemChoiceHandler, free entries are not skipped: they are given to the
            // hero as well, just without a purchase.
            BuyChoice(choice.asset.id, choice.Price() != PriceTypes::FREE);
        }
        Save();
    }

private:
    /// What the story has lent the hero, unless it would hide what is on offer.
    Engine::Sprite Temporary(StoryAssetTypes slot, TemporaryPart<Engine::Sprite> ExtendedCharacter::* part) const {
        // With HAIR on offer, a lent dress still shows but lent hair gives way to the entry's.
        // Without a hero the answer is an empty sprite, which LoadChoice ignores.
        return _hero && slot != _part.slot ? (_hero->*part).current : Engine::Sprite();
    }

    // `_part` supplies both steps: Give records the part, and `buy` points to the story data's
    // purchase method for this slot.
    void BuyChoice(int id, bool paid) const {
        _part.Give(id);
        if (paid) {
            (Player::StoryData().*_part.buy)(id);
        }
    }

    void Save() const {
        _storySaveHandler.SaveEpisodeData();
        _storySaveHandler.SaveWardrobeData();
        _storySaveHandler.SaveStoryData();
    }

    // The handler owns none of these four, so they have to outlive it.
    StorySaveHandler& _storySaveHandler;
    const OutfitSlot& _part;
    const StoryDB& _storyDB;
    const ExtendedCharacter* _hero;
};

} // namespace

std::unique_ptr<IChoiceHandler> MakeChoiceHandler(StoryAssetTypes kind, StorySaveHandler& storySaveHandler,
                                                  const StoryDB& storyDB, const ExtendedCharacter* hero) {
    switch (kind) {
    case UNUSABLE:
        return std::make_unique<ItemChoiceHandler>(storySaveHandler);
    case ROOM:
        return std::make_unique<RoomChoiceHandler>(storySaveHandler);
    case CHARACTER:
        return std::make_unique<CharacterChoiceHandler>(storySaveHandler);
    default:
        // No check is made here: a kind without an outfit slot is left to OutfitSlot::Of in the
        // constructor.
        return std::make_unique<MainCharacterChoiceHandler>(storySaveHandler, kind, storyDB, hero);
    }
}

} // namespace Characters
