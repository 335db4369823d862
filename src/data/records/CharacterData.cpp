/*
 * Finds characters by id in the open episode's list, or in a list the caller gives, and adds those
 * that are missing. Callers get a reference into the list, so what they change is the episode's
 * own record.
 */
#include "data/records/CharacterData.h"

#include "data/records/Player.h"
#include "engine/core/Lists.h"

namespace Data {
namespace {

// The list is a deque, so adding at its end leaves references to earlier records valid; a vector
// would not.
CharacterData& FindOrAdd(CharacterData::List& characters, CharacterData initial) {
    auto* found = Engine::FindBy(characters, &CharacterData::id, initial.id);
    return found ? *found : characters.emplace_back(std::move(initial));
}

} // namespace

CharacterData& CharacterData::GetOrCreate(CharacterData initial, List* characters) {
    // Reaches the list only if the record is new, as FindOrAdd drops `initial` when the id exists.
    initial.isOpened = true;
    return FindOrAdd(characters ? *characters : Player::EpisodeData().characterDatas, std::move(initial));
}

CharacterData& CharacterData::GetOrCreate(const QString& id) {
    return FindOrAdd(Player::EpisodeData().characterDatas, {.id = id});
}

QString CharacterData::GetName(const QString& id) {
    const auto* found = Engine::FindBy(Player::EpisodeData().characterDatas, &CharacterData::id, id);
    return found ? found->characterName : QString();
}

void CharacterData::SetDrawElements(const QString& id, DrawElements draw, CharacterElementsIndex index) {
    CharacterData& character = GetOrCreate(id);
    character.drawElements = draw;
    character.characterElementsIndex = index;
}

} // namespace Data
