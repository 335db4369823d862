/*
 * Changes a character's looks through its ExtendedCharacter drawer, and for most commands mirrors
 * the change in the character's record. The base command finds the character and drawer, calls
 * Change when both exist, and continues either way. Setting temporary parts or a face style goes
 * through the journal as a pair of actions, one to apply and one to revert, while resets, overlays
 * and atlas changes act directly. Tables of member pointers let the same code serve clothes, hair
 * and both accessories.
 */
#include "characters/outfit/DrawerCommands.h"

#include "characters/cast/RecordedNames.h"
#include "characters/drawers/ExtendedCharacter.h"
#include "data/records/CharacterData.h"
#include "story/dialog/Say.h"
#include "story/format/StoryFormat.h"
#include "story/journal/SceneStateController.h"
#include "story/speakers/Character.h"

namespace Characters {
namespace {

using namespace Narrex;
using Data::CharacterData;
using Engine::Sprite;

constexpr auto NoCharacter = "Character is not assigned";

/// A part that a sprite can stand in for: where a drawer, a frame and a record keep it.
struct Part {
    TemporaryPart<Sprite> ExtendedCharacter::* temporary;
    // Kept beside the temporary part because a step back restores from the composed frame, where
    // the usual look fills in for a missing temporary sprite.
    Sprite CharacterElements::* shown;
    QString CharacterData::* ref;
    const char* noDrawer;
};

// These constants stand at namespace scope because SetTemporary takes a reference to one as its
// template argument, which requires static storage.
constexpr Part Cloth{&ExtendedCharacter::TempCloth, &CharacterElements::Cloth, &CharacterData::tempClothRef,
                     "CharacterDrawer is not assigned for temporary Cloth"};
constexpr Part Hair{&ExtendedCharacter::TempHair, &CharacterElements::Hair, &CharacterData::tempHairRef,
                    "CharacterDrawer is not assigned for temporary Hair"};
constexpr Part Acessory{&ExtendedCharacter::TempAcessory, &CharacterElements::Accessory,
                        &CharacterData::tempAccessoryRef, "CharacterDrawer is not assigned for temporary Acessory"};
constexpr Part AcessoryExtra{&ExtendedCharacter::TempAcessoryExtra, &CharacterElements::AccessoryExtra,
                             &CharacterData::tempAccessoryExtRef, Acessory.noDrawer};

/// Acts on a character's drawer and continues. Without a character or a drawer it only warns.
class DrawerCommand : public Command {
public:
    // Final, so that derived commands add their fields through DescribeChange and cannot lose the
    // character field.
    void Describe(Fields& fields) final {
        fields.Required("character", _character);
        DescribeChange(fields);
    }

protected:
    explicit DrawerCommand(const char* noDrawer = "CharacterDrawer is not assigned",
                           const char* noCharacter = NoCharacter)
        : _noCharacter(noCharacter), _noDrawer(noDrawer) {}

    virtual void DescribeChange(Fields& fields) = 0;
    virtual void Change(ExtendedCharacter& drawer) = 0;

    // Looked up at each use instead of being kept, so a revert that runs much later writes to the
    // record that exists then.
    CharacterData& Record() const { return CharacterData::GetOrCreate(_character.Name()); }

    // Changes the drawer and the record together. The drawer takes the sprite itself, listed or
    // not, while the record holds only a name, which can lead back to a sprite only through the
    // part's choices.
    void Put(ExtendedCharacter& drawer, const Part& part, const Sprite& sprite, const QString& ref) const {
        (drawer.*part.temporary).current = sprite;
        Record().*part.ref = ref;
    }

    /// Journals a change of the parts. A step back puts on what they show now.
    void PutUndoably(ExtendedCharacter& drawer, std::vector<const Part*> parts, Engine::Action apply) const {
        // The frame is captured before Journal receives the apply action, so it holds the look
        // from before the change. If the hero wears a red dress from the wardrobe and is lent a
        // blue one, the revert pins the red one as temporary cloth instead of emptying the part.
        // The action refers to this command and the drawer, so both must outlive it.
        Journal(std::move(apply), [this, &drawer, parts, frame = drawer.GetCharacterElements({}, {})] {
            for (const Part* part : parts) {
                Put(drawer, *part, frame.*part->shown, NameOrNone((frame.*part->shown).name));
            }
        });
    }

    void Journal(Engine::Action apply, Engine::Action revert) const {
        Service<SceneStateController>().ApplyTemporaryCharacterOutfit(ItemId, std::move(apply), std::move(revert));
    }

    CharacterRef _character;

private:
    void OnEnter() final {
        const Character* character = _character.Get();
        if (ExtendedCharacter* drawer = character ? ExtendedCharacter::Of(*character) : nullptr) {
            Change(*drawer);
        } else {
            // A null character tells the two failures apart, since the drawer is null in both.
            Engine::Log::Warning("{0}", character ? _noDrawer : _noCharacter);
        }
        Continue();
    }

    const char* _noCharacter;
    const char* _noDrawer;
};

constexpr auto SpriteHelp =
    "To outlast a resume it must be among the character's temporary sprites. None takes it off.";

// Makes a separate command class for each part: the warning, the drawer's member and the record's
// field all follow from the template argument.
template <const Part& Changed>
class SetTemporary final : public DrawerCommand {
public:
    SetTemporary() : DrawerCommand(Changed.noDrawer) {}

private:
    void DescribeChange(Fields& fields) override { fields.Optional("element", _element, SpriteHelp); }

    void Change(ExtendedCharacter& drawer) override {
        // The action reads the element from the command when the journal runs it, and records its
        // name as it is, without NameOrNone.
        PutUndoably(drawer, {&Changed}, [this, &drawer] { Put(drawer, Changed, _element, _element.name); });
    }

    Sprite _element;
};

class SetTemporaryItems final : public DrawerCommand {
public:
    SetTemporaryItems()
        : DrawerCommand("CharacterDrawer is not assigned for temporary items",
                        "Character is not assigned for temporary items") {}

private:
    void DescribeChange(Fields& fields) override {
        fields.Optional("tempCloth", _tempCloth, SpriteHelp);
        fields.Optional("tempHaircut", _tempHaircut, SpriteHelp);
    }

    void Change(ExtendedCharacter& drawer) override {
        // Both parts share one journal entry, so a single step back restores both. A field left
        // out takes its part off instead of leaving it alone: lending only clothes also removes
        // temporary hair.
        PutUndoably(drawer, {&Cloth, &Hair}, [this, &drawer] {
            Put(drawer, Cloth, _tempCloth, NameOrNone(_tempCloth.name));
            Put(drawer, Hair, _tempHaircut, NameOrNone(_tempHaircut.name));
        });
    }

    Sprite _tempCloth;
    Sprite _tempHaircut;
};

class SetTempFaceStyle final : public DrawerCommand {
    void DescribeChange(Fields& fields) override { fields.Optional("element", _element, "None takes it off."); }

    void Change(ExtendedCharacter& drawer) override {
        // Builds both the apply and the revert action. Asset and name are captured by value,
        // because the previous asset is a reference to the very member that applying overwrites.
        const auto put = [&](const StoryAsset& asset, const QString& ref) {
            return [this, &drawer, asset, ref] {
                drawer.SetTempFaceStyle(asset);
                Record().tempFaceStyleRef = ref;
            };
        };
        const StoryAsset& previous = drawer.TempFaceStyle.current;
        // Unlike the sprite parts, this restores the temporary style itself and not what the frame
        // shows, so a character who had none goes back to none.
        Journal(put(_element, _element.name), put(previous, NameOrNone(previous.name)));
    }

    StoryAsset _element;
};

class TempResetCommand final : public DrawerCommand {
public:
    TempResetCommand()
        : DrawerCommand("Расширеный Персонаж для назначения временной одежды не назначен",
                        "Персонаж для сброса одежды или прически не назначен") {}

private:
    void DescribeChange(Fields& fields) override {
        fields.Optional("resetCloth", _resetCloth);
        fields.Optional("resetHair", _resetHair);
    }

    void Change(ExtendedCharacter& drawer) override {
        for (const auto& [wanted, part] : {std::pair(_resetCloth, &Cloth), std::pair(_resetHair, &Hair)}) {
            // A part whose flag is false is left alone. Choosing a name that is not among the
            // choices empties the part, and the record's name is cleared to match. None of this is
            // journaled, so no revert action exists for it.
            if (wanted) {
                (drawer.*part->temporary).Choose("NULL");
                (Record().*part->ref).clear();
            }
        }
    }

    bool _resetCloth = false;
    bool _resetHair = false;
};

class DrawElementsCommand final : public DrawerCommand {
    enum class Layer { BackLayer, FrontLayer };
    // A friend defined inside the class is found only by argument-dependent lookup, that is,
    // through a Layer argument.
    friend constexpr auto EnumNames(Layer) { return std::array{"BackLayer", "FrontLayer"}; }

    void DescribeChange(Fields& fields) override {
        fields.Required("drawElements", _drawElements);
        fields.Optional("index", _index, "Behind or before the character.");
    }

    void Change(ExtendedCharacter& drawer) override {
        using Index = Data::CharacterElementsIndex;
        // The command's own enum is mapped by name and not by a cast, so the two enums need not
        // share their numbers.
        const Index index = _index == Layer::FrontLayer ? Index::FrontLayer : Index::BackLayer;
        drawer.SetDrawElements(_drawElements, index);
        // The record keeps the layer even when the overlays are being hidden.
        CharacterData::SetDrawElements(_character.Name(),
                                       _drawElements ? Data::DrawElements::TRUE : Data::DrawElements::NONE, index);
    }

    bool _drawElements = false;
    Layer _index = Layer::BackLayer;
};

// The drawer's method is a template argument, so adding and removing an overlay share one class.
template <void (ExtendedCharacter::*Operation)(const Sprite&)>
class ElementCommand final : public DrawerCommand {
    void DescribeChange(Fields& fields) override { fields.Required("element", _element); }
    // Touches neither the record nor the journal, so the change lives only in the drawer.
    void Change(ExtendedCharacter& drawer) override { (drawer.*Operation)(_element); }

    Sprite _element;
};

class SetEmoAtlas final : public DrawerCommand {
public:
    SetEmoAtlas() : DrawerCommand("Расширеный Персонаж не назначен", "Персонаж не назначен") {}

private:
    void DescribeChange(Fields& fields) override {
        fields.Required("idAtlas", _idAtlas, "A position in the character's \"emotionAtlases\".");
    }

    void Change(ExtendedCharacter& drawer) override {
        // The same position goes to the record and the drawer. ExtendedHero picks its atlas by
        // body index instead, so its faces do not follow this value.
        drawer.ActiveEmotionAtlas = Record().activeEmotionAtlas = _idAtlas;
    }

    int _idAtlas = 0;
};

} // namespace

// Registers each command class under its own identifier. The template arguments matter here: every
// instantiation is a distinct type, which is how one template can stand behind several commands.
void AddDrawerCommands(StoryFormat& format) {
    constexpr auto Category = "Character";
    format.AddCommand<SetTemporary<Cloth>>(Category, "SetTemporaryCloth", "Lends a character clothes.");
    format.AddCommand<SetTemporary<Hair>>(Category, "SetTemporaryHair", "Lends a character hair.");
    format.AddCommand<SetTemporary<Acessory>>(Category, "SetTemporaryAcessory", "Lends a character an accessory.");
    format.AddCommand<SetTemporary<AcessoryExtra>>(Category, "SetTemporaryAcessoryExtra",
                                                   "Lends the hero a second one.");
    format.AddCommand<SetTemporaryItems>(Category, "SetTemporaryItems", "Lends a character clothes and hair.");
    format.AddCommand<SetTempFaceStyle>(Category, "SetTempFaceStyle", "Lends an ExtendedHeroOption a face style.");
    format.AddCommand<TempResetCommand>(Category, "TempResetCommand", "Takes lent clothes or hair back, for good.");
    format.AddCommand<DrawElementsCommand>(Category, "DrawElementsCommand", "Shows or hides a character's overlays.");
    format.AddCommand<ElementCommand<&ExtendedCharacter::AddCharacterElement>>(Category, "AddCharacterElement",
                                                                               "Adds an overlay until the scene ends.");
    format.AddCommand<ElementCommand<&ExtendedCharacter::RemoveCharacterElement>>(
        Category, "RemoveCharacterElement", "Removes an overlay until the scene ends.");
    format.AddCommand<SetEmoAtlas>(Category, "SetEmoAtlas", "Gives a character another set of faces.");
}

} // namespace Characters
