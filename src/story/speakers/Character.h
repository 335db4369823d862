#pragma once

#include "engine/scene/SceneObject.h"
#include "story/speakers/ICharacterDrawer.h"

namespace Narrex {

class SayDialog;

enum class CharacterType { NON, MAIN, NPS, AUTOR };

constexpr auto EnumNames(CharacterType) {
    return std::array{"NON", "MAIN", "NPS", "AUTOR"};
}

/// A speaker. Commands and saves know it by its object name.
class Character : public Engine::SceneObject {
public:
    using SceneObject::SceneObject;

    /// The display name: a localisation key or a text, which may hold variable markers.
    QString NameText;
    CharacterType characterType = CharacterType::NPS;
    std::vector<Engine::Sprite> Portraits;
    Engine::Sprite ProfileSprite;
    /// The character's own box.
    SayDialog* setSayDialog = nullptr;
    /// None for a speaker without a portrait.
    std::unique_ptr<ICharacterDrawer> CharacterDrawer;

    /// The active scene's enabled characters, by name.
    static std::vector<Character*> ActiveCharacters();
    /// Those of them that have a drawer.
    static std::vector<Character*> DrawCharacters();

    /// Whether `a` sorts before `b`: by object name, and missing characters first.
    static bool Compare(const Character* a, const Character* b) { return b && (!a || a->Name() < b->Name()); }

    // Both look at the object name and the display name, and ignore case.
    bool NameMatch(const QString& text) const;
    bool NameStartsWith(const QString& text) const;
    Engine::Sprite GetPortrait(const QString& name) const;
};

} // namespace Narrex
