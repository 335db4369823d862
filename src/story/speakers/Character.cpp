/*
 * Collects the speakers of the active scene and looks up names and portraits; each list is
 * searched for anew on every call, so none is kept here.
 */
#include "story/speakers/Character.h"

#include "engine/core/Find.h"
#include "engine/scene/SceneManager.h"

namespace Narrex {

std::vector<Character*> Character::ActiveCharacters() {
    // With no active scene the list is empty, which is not an error.
    Engine::Scene* scene = Engine::SceneManager::Current().Active();
    auto characters = scene ? scene->Root().FindAll<Character>() : std::vector<Character*>();
    std::erase_if(characters, std::not_fn(&Character::IsEnabled));
    std::ranges::sort(characters, Compare);
    return characters;
}

std::vector<Character*> Character::DrawCharacters() {
    auto characters = ActiveCharacters();
    // Erasing keeps the order, so this list stays sorted by object name.
    std::erase_if(characters, [](const Character* character) { return !character->CharacterDrawer; });
    return characters;
}

bool Character::NameMatch(const QString& text) const {
    return QStringList{Name(), NameText}.contains(text, Qt::CaseInsensitive);
}

bool Character::NameStartsWith(const QString& text) const {
    return Name().startsWith(text, Qt::CaseInsensitive) || NameText.startsWith(text, Qt::CaseInsensitive);
}

Engine::Sprite Character::GetPortrait(const QString& name) const {
    // An unknown name gives an empty sprite instead of a null pointer.
    return Engine::OrEmpty(Engine::FindNamed(Portraits, name));
}

} // namespace Narrex
