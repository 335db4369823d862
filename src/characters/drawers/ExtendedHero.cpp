/*
 * Composes the hero's frame layer by layer: a temporary part set on the drawer wins, and otherwise
 * the story database's current look fills the place. The face is found before the face style,
 * because the style's variant is looked up by the name of the face sprite. ExtendedHeroOption lets
 * the base build the frame through its own overrides of the body index and the face style, then
 * replaces the hair and blanks the second layers.
 */
#include "characters/drawers/ExtendedHero.h"

#include "data/records/Player.h"
#include "story/assets/StoryDB.h"
#include "story/speakers/Character.h"

namespace Characters {
namespace {

Engine::Sprite Either(const Engine::Sprite& temporary, const Engine::Sprite& usual) {
    return temporary ? temporary : usual;
}

// The remainder keeps a type beyond the list inside it: with three entries, type 4 gives 1. An
// empty list returns the type unchanged, because a remainder by zero is undefined.
int BodyTypeWithin(const std::vector<Engine::Sprite>& list) {
    const int type = Data::Player::EpisodeData().currentType;
    return list.empty() ? type : type % static_cast<int>(list.size());
}

} // namespace

Narrex::CharacterElements ExtendedHero::GetCharacterElements(const Engine::Sprite&, const QString& emotion) const {
    const std::vector<Engine::Sprite>& portraits = _character.Portraits;
    Narrex::CharacterElements frame = EmptyFrame();
    frame.Type = portraits.empty() ? _storyDB.GetCurrentTypeSprite() : EntryAt(portraits, BodyIndex());
    frame.Cloth = Either(TempCloth.current, _storyDB.GetCurrentClothSprite());
    frame.Hair = Either(TempHair.current, _storyDB.GetCurrentHairSprite());
    // Any temporary hair goes without the second layer, even the worn hair that a step back pins in its place.
    frame.HairExtra = TempHair.current ? Engine::Sprite() : _storyDB.GetCurrentHairExtraSprite();
    frame.Accessory = Either(TempAcessory.current, _storyDB.GetAccessorySprite());
    frame.AccessoryExtra = Either(TempAcessoryExtra.current, _storyDB.GetCurrentAccessoryExtraSprite());
    frame.Emotion = GetEmotion(emotion);
    frame.FaceStyle = GetCurrentFaceStyleSprite(frame.Emotion.name);
    return frame;
}

Engine::Sprite ExtendedHero::GetEmotion(const QString& emotion) const {
    // An empty emotion returns before EntryAt, so asking for a frame without a face cannot warn of
    // a missing atlas.
    return emotion.isEmpty() ? Engine::Sprite() : EntryAt(EmotionAtlases, BodyIndex()).GetSprite(emotion);
}

Engine::Sprite ExtendedHero::GetCurrentFaceStyleSprite(const QString& emotion) const {
    return _storyDB.GetLook(Data::Player::EpisodeData().currentFaceStyle, Narrex::StoryAssetTypes::FACE_STYLE)
        .Variant(emotion);
}

int ExtendedHero::BodyIndex() const {
    return Data::Player::EpisodeData().currentType;
}

Narrex::CharacterElements ExtendedHeroOption::GetCharacterElements(const Engine::Sprite& portrait,
                                                                   const QString& emotion) const {
    Narrex::CharacterElements frame = ExtendedHero::GetCharacterElements(portrait, emotion);
    if (!optionHairSprites.empty()) {
        frame.Hair = EntryAt(optionHairSprites, BodyTypeWithin(optionHairSprites));
    }
    // This must follow the base call, which fills both layers, and it applies even when there are
    // no option hair sprites.
    frame.HairExtra = frame.AccessoryExtra = {};
    return frame;
}

Engine::Sprite ExtendedHeroOption::GetCurrentFaceStyleSprite(const QString& emotion) const {
    return TempFaceStyle.current.Variant(emotion);
}

// The count of portraits bounds the atlas index too: with two portraits, type 3 takes portrait 1
// and atlas 1.
int ExtendedHeroOption::BodyIndex() const {
    return BodyTypeWithin(_character.Portraits);
}

} // namespace Characters
