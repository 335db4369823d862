/*
 * Provides two story commands that name a character. One applies a name from the story and
 * continues at once; the other opens the name screen and hands it the continuation, so the story
 * waits for the player. Both find their character through a shared base class.
 */
#include "characters/naming/NameCommands.h"

#include "characters/naming/NameChange.h"
#include "story/dialog/Say.h"
#include "story/engine/Flowchart.h"
#include "story/format/StoryFormat.h"
#include "story/speakers/Character.h"

namespace Characters {
namespace {

using namespace Narrex;

class NameCommand : public Command {
protected:
    /// Null, with an error logged, when the scene has no such character.
    Character* Named() const {
        if (!_character.Get()) {
            Engine::Log::Error("{0}: there is no character to name.", GetLocationIdentifier());
        }
        return _character.Get();
    }

    CharacterRef _character;
};

class CharacterNameCommand final : public NameCommand {
public:
    void Describe(Fields& fields) override {
        fields.Required("character", _character);
        fields.Required("newName", _newName);
    }

private:
    void OnEnter() override {
        if (Character* character = Named()) {
            // The key itself is stored, not its translation; NameChange translates NameText when
            // it proposes a name.
            Rename(*character, _newName.key);
        }
        // Reached without a character too, so a bad reference costs the name but does not stop the
        // story.
        Continue();
    }

    TextKey _newName;
};

class GGCharacterNameCommand final : public NameCommand {
public:
    void Describe(Fields& fields) override {
        fields.Required("character", _character, "For the hero, the text \"GG\" is proposed.");
        fields.Required("nameVariable", _nameVariable,
                        "What keeps the name, for texts to insert; \"Name\" for the hero, whose name plate shows it.");
    }

private:
    void OnEnter() override {
        Character* character = Named();
        // While the story is reversing, the command passes straight through: no screen opens and
        // the name stays as it is.
        if (!character || IsReversing()) {
            return Continue();
        }
        const QString variable = _nameVariable ? _nameVariable->Key : QString();
        // Continue is not called on this path. The screen runs the continuation after its fade
        // out, and a call here would let the story go on behind the open screen.
        Service<NameChange::Factory>().Create(&GetFlowchart(), character, variable, Continuation());
    }

    StringVariable* _nameVariable = nullptr;
};

} // namespace

void AddNameCommands(StoryFormat& format) {
    format.AddCommand<CharacterNameCommand>("Character", "CharacterNameCommand",
                                            "Changes the name on a character's plate.");
    format.AddCommand<GGCharacterNameCommand>(
        "Character", "GGCharacterNameCommand",
        "Lets the player type a name. The hero \"GG\" keeps the name of her text only in the story that "
        "`StoryWithNamedHero` names in config/default.json; in every other her name plate shows {$Name}, so the "
        "story's first episode names her with this into \"Name\", and each of its episodes declares that String "
        "variable.");
}

} // namespace Characters
