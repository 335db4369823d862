#pragma once

#include "characters/drawers/ExtendedCharacter.h"

namespace Narrex {
class StoryDB;
}

namespace Characters {

/// Draws the player's hero in the outfit that the open episode's record holds at the time.
class ExtendedHero : public ExtendedCharacter {
public:
    ExtendedHero(const Narrex::Character& character, const Narrex::StoryDB& storyDB)
        : ExtendedCharacter(character), _storyDB(storyDB) {}

    Narrex::CharacterElements GetCharacterElements(const Engine::Sprite& portrait,
                                                   const QString& emotion) const override;
    Engine::Sprite GetEmotion(const QString& emotion) const override;
    virtual Engine::Sprite GetCurrentFaceStyleSprite(const QString& emotion) const;

protected:
    /// Which of the character's portraits and atlases goes with the body type.
    virtual int BodyIndex() const;

private:
    const Narrex::StoryDB& _storyDB;
};

/// A hero whose body, hair and faces all follow from the body type, and whose face style is the temporary one.
class ExtendedHeroOption : public ExtendedHero {
public:
    using ExtendedHero::ExtendedHero;

    std::vector<Engine::Sprite> optionHairSprites;

    Narrex::CharacterElements GetCharacterElements(const Engine::Sprite& portrait,
                                                   const QString& emotion) const override;
    Engine::Sprite GetCurrentFaceStyleSprite(const QString& emotion) const override;

private:
    int BodyIndex() const override;
};

} // namespace Characters
