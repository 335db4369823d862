/*
 * Story commands that change, remember and restore the hero's look. AddLook and SetAvalibleItem
 * end in Give, which records a look through its OutfitSlot, while SetLook, SetRandomCloth and
 * LoadLook end in Wear, which puts one on together with an action that undoes it. SaveLook changes
 * no look: it copies the worn id to where LoadLook will search. Each path ends in Continue, which
 * hands control back to the block. AddOutfitCommands registers the templates once for each Member.
 */
#include "characters/outfit/OutfitCommands.h"

#include "data/records/Player.h"
#include "engine/core/Find.h"
#include "engine/core/Runtime.h"
#include "story/assets/OutfitSlot.h"
#include "story/assets/StoryCatalogue.h"
#include "story/engine/Flowchart.h"
#include "story/format/StoryFormat.h"
#include "story/journal/SceneStateController.h"
#include "story/saves/SaveHandlers.h"

namespace Characters {
namespace {

using namespace Narrex;
using enum Data::StoryAssetTypes;
using Data::SerializedVariable;

enum class ChoiceType { NONE, UNKNOWN, TYPE, CLOTH, HAIR, ACCESSORY, FACE_STYLE };

// The names stand in the order of the enumerators, so a new one needs its name at the same place.
// SetAvalibleItem finds its slot by this text.
constexpr auto EnumNames(ChoiceType) {
    return std::array{"NONE", "UNKNOWN", "TYPE", "CLOTH", "HAIR", "ACCESSORY", "FACE_STYLE"};
}

/// The commands of a family differ only in their slot and in the name of their field.
struct Member {
    StoryAssetTypes slot;
    // The two commands spell their field differently: AddCloth asks for newCloth, SetCloth for
    // NewCloth. A change to either text changes what a story has to write.
    const char* addField;
    const char* setField;
};

// These are constants of the namespace because the templates take them by reference, which needs
// static storage. Passed by value, a Member could not hold pointers to string literals.
constexpr Member Type{TYPE, "newType", "NewType"};
constexpr Member Cloth{CLOTH, "newCloth", "NewCloth"};
constexpr Member Hair{HAIR, "newHair", "NewHair"};
constexpr Member Accessory{ACCESSORY, "newAccessory", "NewAccessory"};

// SaveLook and LoadLook must build the same key. Changing it would cut LoadLook off from values
// already in the record.
QString VariableOf(StoryAssetTypes slot) {
    return QString("current") + OutfitSlot::Of(slot).name;
}

class OutfitCommand : public Command {
public:
    QColor GetButtonColor() const override { return {253, 253, 150}; }

protected:
    // Searches only the list of the given slot, so an id that exists just among the hair is a
    // problem for CLOTH.
    static void CheckId(StoryReader& reader, StoryAssetTypes slot, int id) {
        if (!Engine::FindBy(reader.Story().Get<StoryCatalogue>().lists[slot], &StoryAsset::id, id)) {
            reader.Problem("there is no {0} with the id {1}: add it to story.json or correct the id",
                           Engine::NameOf(slot), id);
        }
    }

    /// For good: a step back does not take it away.
    void Give(std::optional<StoryAssetTypes> slot, int id) {
        // Without a slot nothing is given, yet both records are saved and the story goes on.
        if (slot) {
            OutfitSlot::Of(*slot).Give(id);
        }
        Service<StorySaveHandler>().SaveEpisodeData();
        Service<StorySaveHandler>().SaveWardrobeData();
        Continue();
    }

    /// Until the reader steps back over this command.
    void Wear(StoryAssetTypes slot, int id) {
        const OutfitSlot& part = OutfitSlot::Of(slot);
        // Builds an action without running it. The look is captured by value, so a later change of
        // the worn id does not alter it.
        const auto putOn = [&part](int look) { return [&part, look] { part.Worn() = look; }; };
        // The worn look is read while the arguments are built, before either action can run. With
        // 3 worn and 7 asked for, the first action puts on 7 and the second brings back 3.
        Service<SceneStateController>().ApplyTemporaryCharacterOutfit(ItemId, putOn(id), putOn(part.Worn()));
        Service<StorySaveHandler>().SaveEpisodeData();
        Continue();
    }

    // Null also when the variable holds another type, and LoadLook then turns to the record.
    IntegerVariable* FindVariable(const QString& key) const {
        return dynamic_cast<IntegerVariable*>(GetFlowchart().GetVariable(key));
    }
};

template <const Member& Part>
class AddLook final : public OutfitCommand {
public:
    void Describe(Fields& fields) override { fields.Required(Part.addField, _id, "The asset's id."); }
    void Check(StoryReader& reader) override { CheckId(reader, Part.slot, _id); }

private:
    void OnEnter() override { Give(Part.slot, _id); }

    int _id = 0;
};

class SetAvalibleItem final : public OutfitCommand {
public:
    void Describe(Fields& fields) override {
        fields.Required("index", _index, "The asset's id.");
        fields.Required("type", _type, "Only a body, clothes, hair and accessories can be given.");
    }

    void Check(StoryReader& reader) override {
        if (const auto slot = Slot()) {
            CheckId(reader, *slot, _index);
        }
    }

    QString GetSummary() const override { return Engine::Format("index: {0}", _index); }

private:
    void OnEnter() override { Give(Slot(), _index); }

    // Converts by name, not by number, so the two enums may order their values differently.
    // FACE_STYLE names a slot too but is turned away here: Check then passes it over and Give
    // records no look.
    std::optional<StoryAssetTypes> Slot() const {
        const auto slot = Engine::ParseEnum<StoryAssetTypes>(Engine::NameOf(_type));
        return slot == FACE_STYLE ? std::nullopt : slot;
    }

    int _index = 0;
    ChoiceType _type = ChoiceType::NONE;
};

template <const Member& Part>
class SetLook final : public OutfitCommand {
public:
    void Describe(Fields& fields) override { fields.Required(Part.setField, _id, "The asset's id, or -1 for none."); }

    void Check(StoryReader& reader) override {
        // Since -1 takes the look off, it needs no asset in the catalogue.
        if (_id != -1) {
            CheckId(reader, Part.slot, _id);
        }
    }

    QString GetSummary() const override { return Engine::Format("index: {0}", _id); }

private:
    void OnEnter() override { Wear(Part.slot, _id); }

    int _id = 0;
};

class SetRandomCloth final : public OutfitCommand {
    void OnEnter() override {
        const std::vector<int>& clothes = Data::Player::EpisodeData().avalibleCloth;
        const int index = Engine::Runtime::Current().Chance().Integer(0, static_cast<int>(clothes.size()));
        // With no clothes given, the hero gets id 0 and the drawn index is never used. Going
        // through Wear lets a step back undo the random choice.
        Wear(CLOTH, clothes.empty() ? 0 : clothes[index]);
    }
};

template <const Member& Part>
class SaveLook final : public OutfitCommand {
public:
    QString GetSummary() const override { return "save " + VariableOf(Part.slot); }

private:
    void OnEnter() override {
        const QString key = VariableOf(Part.slot);
        const int id = OutfitSlot::Of(Part.slot).Worn();
        // The first save in a flowchart makes the variable, and later ones overwrite its value.
        if (!GetFlowchart().HasVariable(key)) {
            GetFlowchart().AddVariable(key, std::make_unique<IntegerVariable>());
        }
        GetFlowchart().SetIntegerVariable(key, id);
        // The record keeps the number as text, 7 as "7", and Remembered turns it back with toInt.
        SerializedVariable::SetValue(key, QString::number(id), SerializedVariable::IntegerType);
        Continue();
    }
};

template <const Member& Part>
class LoadLook final : public OutfitCommand {
    void OnEnter() override { Wear(Part.slot, Remembered(VariableOf(Part.slot))); }

    // The flowchart's value wins over the record's. If neither has the key, or the saved text is
    // not a number, the result is 0.
    int Remembered(const QString& key) const {
        if (const IntegerVariable* variable = FindVariable(key)) {
            return variable->Value();
        }
        // A variable that a Save command made is gone with its scene, but the record has kept the value.
        const auto* saved = Engine::FindNamed(Data::Player::EpisodeData().variables, key);
        return saved ? saved->value.toInt() : 0;
    }
};

template <const Member& Part>
void AddFamilies(StoryFormat& format, const char* add, const char* set, const char* save, const char* load) {
    format.AddCommand<AddLook<Part>>("Character", add, "Gives the hero a look for good, and puts it on.");
    format.AddCommand<SetLook<Part>>("Character", set, "Puts a look on without giving it.");
    format.AddCommand<SaveLook<Part>>("Character", save, "Remembers what the hero wears.");
    format.AddCommand<LoadLook<Part>>("Character", load, "Puts on what was remembered.");
}

} // namespace

// Stories call the commands by these names, so renaming one breaks the stories that use it.
void AddOutfitCommands(StoryFormat& format) {
    AddFamilies<Type>(format, "AddType", "SetType", "SaveType", "LoadType");
    AddFamilies<Cloth>(format, "AddCloth", "SetCloth", "SaveCloth", "LoadCloth");
    AddFamilies<Hair>(format, "AddHair", "SetHair", "SaveHair", "LoadHair");
    AddFamilies<Accessory>(format, "AddAccessory", "SetAccessory", "SaveAccessory", "LoadAccessory");
    format.AddCommand<SetAvalibleItem>("Character", "SetAvalibleItem",
                                       "Gives the hero a look of any kind, and puts it on.");
    format.AddCommand<SetRandomCloth>("Character", "SetRandomCloth",
                                      "Puts on any of the clothes that the hero was given.");
}

} // namespace Characters
