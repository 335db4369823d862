/*
 * Describes, checks and runs the story command that opens a carousel. FieldKind reads the entries,
 * which hold assets by name, and Check reports names, variables and targets that do not fit. On
 * entering, Choices() looks the names up in the story's catalogue, and the block is handed over to
 * a ChoiceMenuLogic screen. Check and Choices() search the same list, Assets(), so what passes the
 * one is found by the other.
 */
#include "characters/carousel/ChoiceMenuCommand.h"

#include "characters/carousel/ChoiceMenuLogic.h"
#include "characters/drawers/ExtendedHero.h"
#include "story/assets/OutfitSlot.h"
#include "story/assets/StoryCatalogue.h"
#include "story/engine/Flowchart.h"
#include "story/speakers/Character.h"

// Teaches the field reader the type Entry. It has to stand before ChoiceMenuCommand::Describe,
// whose use of `_choices` needs it. The keys are listed once, in Describe, for both Read and
// Nested.
template <>
struct Narrex::FieldKind<Characters::ChoiceMenuCommand::Entry> {
    using Entry = Characters::ChoiceMenuCommand::Entry;

    static QString Name() { return "an asset's name or an object"; }

    static void Read(const Engine::Json& json, Entry& entry, StoryReader& reader) {
        // A bare string is a short form: "hat" is read as {"asset": "hat"}, an entry without a
        // target block of its own.
        reader.ReadObject(json.is_string() ? Engine::Json::object({{"asset", json}}) : json,
                          [&](Fields& fields) { Describe(entry, fields); });
    }

    static void Collect(Entry& entry, References& references) {
        // The block is the only reference to collect, because the asset stays a plain name until
        // it is looked up.
        FieldKind<Block*>::Collect(entry.customTargetBlock, references);
    }

    static void Nested(Fields& fields) {
        // Describe binds fields to an object, so a throwaway one stands in where only the fields
        // matter.
        Entry blank;
        Describe(blank, fields);
    }

    static void Describe(Entry& entry, Fields& fields) {
        fields.Required("asset", entry.asset, "Its name in story.json, which also has its price and its condition.");
        fields.Optional("customTargetBlock", entry.customTargetBlock, "The block that this entry starts.");
    }
};

namespace Characters {

using namespace Narrex;

void ChoiceMenuCommand::Describe(Fields& fields) {
    // The episode format spells this key with a Cyrillic С (U+0421).
    fields.Required("Сhoices", _choices, "The entries. The key's first letter is the Cyrillic С (U+0421).");
    fields.Optional("extendedHero", _extendedHero, "Who tries the looks on; by default the hero.");
    fields.Optional("typeSelection", _typeSelection, "The kind of the assets; UNUSABLE stands for things.");
    fields.Optional("targetBlock", _targetBlock, "The block that follows an entry without one of its own.");
    fields.Optional("noBundle", _noBundle, "Whether to leave out the entry that buys all the others.");
    DescribeFade(fields);
}

void ChoiceMenuCommand::Check(StoryReader& reader) {
    const QString kind = Engine::NameOf(_typeSelection);
    if (!IsKindOffered()) {
        // Returns at once, since checking the entries against a kind that cannot be offered would
        // only add misleading problems.
        return reader.Problem("a carousel cannot offer {0}: choose another \"typeSelection\"", kind);
    }
    if (_choices.empty()) {
        reader.Problem("add at least one entry to \"Сhoices\"");
    }
    for (const Entry& entry : _choices) {
        const StoryAsset* asset = Engine::FindNamed(Assets(), entry.asset);
        if (!asset) {
            reader.Problem("there is no {0} \"{1}\": add it to story.json or correct the name", kind, entry.asset);
        } else if (asset->condition &&
                   !dynamic_cast<IntegerVariable*>(GetFlowchart().GetVariable(asset->conditionKey))) {
            // Reported for a variable of another type as well as for a null one, because
            // dynamic_cast gives null for both.
            reader.Problem("add the Integer variable \"{0}\", which unlocks \"{1}\"", asset->conditionKey, entry.asset);
        }
        // Tested apart from the asset, so an entry with a wrong name and no target gets both
        // reports at once.
        if (!entry.customTargetBlock && !_targetBlock) {
            reader.Problem("\"{0}\" leads nowhere: add a \"targetBlock\"", entry.asset);
        }
    }
}

QString ChoiceMenuCommand::GetSummary() const {
    QString summary;
    for (const Choice& choice : Choices()) {
        summary += choice.Text() + ' ';
    }
    return summary.isEmpty() ? "No choices active" : summary;
}

std::vector<const ExtendedCharacter*> ChoiceMenuCommand::ExtendedHeroArray() {
    std::vector<const ExtendedCharacter*> heroes;
    for (const Character* character : Character::DrawCharacters()) {
        // The cast is the filter: characters whose drawer is not an ExtendedHero are left out.
        if (const auto* hero = dynamic_cast<const ExtendedHero*>(character->CharacterDrawer.get())) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

void ChoiceMenuCommand::OnEnter() {
    if (!IsKindOffered()) {
        throw Engine::Error("Unsupported type: {0}", Engine::NameOf(_typeSelection));
    }
    const std::vector<Choice> choices = Choices();
    if (choices.empty()) {
        Engine::Log::Error("{0}: the carousel has nothing to offer.", GetLocationIdentifier());
        // The story goes on with the next command, as an empty carousel would leave the player
        // nothing to choose.
        return Continue();
    }
    // The choices are captured by value, so they do not depend on OnEnter's local variable. Hero()
    // is called inside, and so finds the characters as they are when the screen opens.
    HandOverTo([this, choices] {
        ChoiceMenuLogic& screen = Service<ChoiceMenuLogic::Factory>().Create();
        screen.Initialization(choices, Hero(), _typeSelection, _noBundle, _targetBlock);
    });
}

bool ChoiceMenuCommand::IsKindOffered() const {
    using enum StoryAssetTypes;
    // The hero's parts are known from their outfit slots; the other three are listed by hand and
    // match the cases of MakeChoiceHandler. A new kind without a slot needs an entry in both
    // places.
    return OutfitSlot::Find(_typeSelection) || Engine::Contains(std::array{UNUSABLE, ROOM, CHARACTER}, _typeSelection);
}

std::span<const StoryAsset> ChoiceMenuCommand::Assets() const {
    const auto& lists = GetFlowchart().Story.Get<StoryCatalogue>().lists;
    // A kind without a list gives an empty span, so lookups find nothing where `at` would throw.
    // The span only views the catalogue's list and must not outlive it.
    return lists.contains(_typeSelection) ? lists.at(_typeSelection) : std::span<const StoryAsset>();
}

std::vector<Choice> ChoiceMenuCommand::Choices() const {
    std::vector<Choice> choices;
    for (const Entry& entry : _choices) {
        if (const StoryAsset* asset = Engine::FindNamed(Assets(), entry.asset)) {
            // The asset is copied into the choice, and IsConditionMet keeps its default of true.
            // Unknown names are left out silently, so the result can be shorter than `_choices`.
            choices.push_back({entry.customTargetBlock, *asset});
        }
    }
    return choices;
}

// The character named in the story comes first, then one of type MAIN among those drawn. Null is a
// valid answer: the previews then go without temporary parts.
const ExtendedCharacter* ChoiceMenuCommand::Hero() const {
    if (const Character* chosen = _extendedHero.Get()) {
        return ExtendedCharacter::Of(*chosen);
    }
    const std::vector<Character*> characters = Character::DrawCharacters();
    const auto* hero = Engine::FindBy(characters, &Character::characterType, CharacterType::MAIN);
    return hero ? ExtendedCharacter::Of(**hero) : nullptr;
}

} // namespace Characters
