/*
 * Supplies what a character looks like at the moment: body, clothes, hair, face and overlays.
 * GetCharacterElements starts from EmptyFrame, which carries the overlays, and fills in the parts
 * now worn, with the face coming from GetEmotion. The frame is put together anew on each call, so
 * a changed part shows in the next one.
 */
#include "characters/drawers/ExtendedCharacter.h"

#include "engine/core/Log.h"
#include "story/speakers/Character.h"

namespace Characters {

// An unknown name gives an empty sprite.
Engine::Sprite EmoAtlas::GetSprite(const QString& name) const {
    return Engine::OrEmpty(Engine::FindNamed(emotions, name));
}

// Null if the character has no drawer or one of another class, so callers have to test it.
ExtendedCharacter* ExtendedCharacter::Of(const Narrex::Character& character) {
    return dynamic_cast<ExtendedCharacter*>(character.CharacterDrawer.get());
}

void ExtendedCharacter::SetDrawElements(bool val, Data::CharacterElementsIndex index) {
    drawCharacterElements = val;
    characterElementsIndex = index;
}

// An overlay is listed once, in the order of adding.
void ExtendedCharacter::AddCharacterElement(const Engine::Sprite& val) {
    if (std::ranges::find(characterElements, val) == characterElements.end()) {
        characterElements.push_back(val);
    }
}

void ExtendedCharacter::RemoveCharacterElement(const Engine::Sprite& val) {
    // The key joins character and overlay, as in "GG_crown", so the same overlay on someone else
    // is left alone. Extracting takes the entry out of the map before its object is destroyed.
    const auto registered = AllElements().extract(_character.Name() + '_' + val.name);
    if (registered && registered.mapped()) {
        registered.mapped()->Destroy();
    }
    std::erase(characterElements, val);
}

Narrex::CharacterElements ExtendedCharacter::GetCharacterElements(const Engine::Sprite& portrait,
                                                                  const QString& emotion) const {
    Narrex::CharacterElements frame = EmptyFrame();
    // A portrait passed in wins, then the character's first one; with neither, the body stays
    // empty.
    frame.Type = portrait || _character.Portraits.empty() ? portrait : _character.Portraits.front();
    frame.Cloth = TempCloth.current;
    frame.Hair = TempHair.current;
    frame.Accessory = TempAcessory.current;
    frame.Emotion = GetEmotion(emotion);
    return frame;
}

Engine::Sprite ExtendedCharacter::GetEmotion(const QString& emotion) const {
    // Once there are atlases, only the active one is searched, and Emotions is not.
    return (EmotionAtlases.empty() ? Emotions : EntryAt(EmotionAtlases, ActiveEmotionAtlas)).GetSprite(emotion);
}

Narrex::CharacterElements ExtendedCharacter::EmptyFrame() const {
    return {.ElementsList = characterElements,
            .DrawElements = drawCharacterElements,
            .ElementsIndex = characterElementsIndex};
}

void ExtendedCharacter::WarnOfUnknownLook(int index) const {
    // The insertion succeeds only the first time, so each missing number is logged once per
    // drawer.
    if (_warned.insert(index).second) {
        Engine::Log::Warning("[ExtendedCharacter] {0} has no look number {1}.", _character.Name(), index);
    }
}

} // namespace Characters
