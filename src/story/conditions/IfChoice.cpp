/*
 * Tests whether the looks recorded as current for the episode are the ones named. The look's type
 * selects a row that ties a catalogue list to the field with the current id. FindLook turns a name
 * into a catalogue entry through that row, and the check, the test and the summary all rely on it.
 */
#include "story/conditions/IfChoice.h"

#include "data/records/Player.h"
#include "engine/core/Find.h"
#include "story/assets/StoryCatalogue.h"
#include "story/engine/Flowchart.h"

namespace Narrex {
namespace {

// `current` is a pointer to member, so one comparison serves each kind: for HAIR it reads
// currentHair from the episode's data.
struct LookKind {
    ChoiceType type;
    StoryAssetTypes slot;
    int Data::EpisodeData::* current;
};

constexpr std::array LookKinds{
    LookKind{ChoiceType::TYPE, StoryAssetTypes::TYPE, &Data::EpisodeData::currentType},
    LookKind{ChoiceType::CLOTH, StoryAssetTypes::CLOTH, &Data::EpisodeData::currentCloth},
    LookKind{ChoiceType::HAIR, StoryAssetTypes::HAIR, &Data::EpisodeData::currentHair},
    LookKind{ChoiceType::ACCESSORY, StoryAssetTypes::ACCESSORY, &Data::EpisodeData::currentAccessory},
};

// Null for a type without a row, which is how Check recognises an unsupported type.
const LookKind* KindOf(ChoiceType type) {
    return Engine::FindBy(LookKinds, &LookKind::type, type);
}

} // namespace

void IfChoice::Describe(Fields& fields) {
    fields.Required("type", _type, "TYPE, CLOTH, HAIR or ACCESSORY.");
    fields.Required("conditions", _conditions, "The names of looks of that kind.");
    fields.Optional("anyOrAllConditions", _anyOrAll);
}

const StoryAsset* IfChoice::FindLook(const QString& name) const {
    const LookKind* kind = KindOf(_type);
    auto* catalogue = GetFlowchart().Story.Find<StoryCatalogue>();
    // Null when the type has no row, the story has no catalogue or the name is not listed.
    return kind && catalogue ? Engine::FindBy(catalogue->lists[kind->slot], &StoryAsset::name, name) : nullptr;
}

void IfChoice::Check(StoryReader& reader) {
    Condition::Check(reader);
    if (!KindOf(_type)) {
        reader.Problem("a look of type {0} never matches: use TYPE, CLOTH, HAIR or ACCESSORY", Engine::NameOf(_type));
        // Without a row no name can be found, so going on would only add a message for each name.
        return;
    }
    for (const QString& name : _conditions) {
        if (!FindLook(name)) {
            reader.Problem("there is no {0} \"{1}\": add it to story.json or correct the name", Engine::NameOf(_type),
                           name);
        }
    }
}

bool IfChoice::EvaluateCondition() {
    return Holds(_anyOrAll, _conditions, [this](const QString& name) {
        const StoryAsset* look = FindLook(name);
        // A look that was found implies a row for the type, so KindOf is not null here.
        return look && look->id == Data::Player::EpisodeData().*KindOf(_type)->current;
    });
}

QString IfChoice::GetSummary() const {
    QStringList items;
    for (const QString& name : _conditions) {
        // Names that are not found are left out, and the error text appears when nothing remains.
        if (const StoryAsset* look = FindLook(name)) {
            items.append(Engine::Format("{0} id : {1}", Engine::NameOf(_type), look->id));
        }
    }
    return items.isEmpty() ? "Error: No object selected" : Joined(_anyOrAll, items);
}

} // namespace Narrex
