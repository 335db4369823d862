#pragma once

#include "engine/core/Find.h"
#include "story/assets/StoryAsset.h"
#include "story/speakers/ICharacterDrawer.h"

#include <set>

namespace Narrex {
class Character;
}

namespace Characters {

/// One set of faces, named by their emotions.
struct EmoAtlas {
    std::vector<Engine::Sprite> emotions;

    Engine::Sprite GetSprite(const QString& name) const;
};

/// Something that a character wears for a while, and the things it may be chosen from by name.
template <class T>
struct TemporaryPart {
    T current;
    std::vector<T> choices;

    /// A name that is not among the choices takes the part off.
    void Choose(const QString& name) { current = Engine::OrEmpty(Engine::FindNamed(choices, name)); }
};

/// Draws a character from a portrait, a face, and whatever the story has put on them.
class ExtendedCharacter : public Narrex::ICharacterDrawer {
public:
    explicit ExtendedCharacter(const Narrex::Character& character) : _character(character) {}

    /// The character's drawer; null for a speaker without a portrait.
    static ExtendedCharacter* Of(const Narrex::Character& character);

    /// The faces of a character that has no atlases.
    EmoAtlas Emotions;
    std::vector<EmoAtlas> EmotionAtlases;
    int ActiveEmotionAtlas = 0;

    TemporaryPart<Engine::Sprite> TempCloth;
    TemporaryPart<Engine::Sprite> TempHair;
    TemporaryPart<Engine::Sprite> TempAcessory;
    TemporaryPart<Engine::Sprite> TempAcessoryExtra;
    /// An asset without a name stands for none.
    TemporaryPart<Narrex::StoryAsset> TempFaceStyle;

    /// Overlays, which only the legacy renderer shows.
    std::vector<Engine::Sprite> characterElements;
    bool drawCharacterElements = false;
    Data::CharacterElementsIndex characterElementsIndex{};

    // By name, among the part's choices.
    void SetTempCloth(const QString& newRef) { TempCloth.Choose(newRef); }
    void SetTempHair(const QString& newRef) { TempHair.Choose(newRef); }
    void SetTempAcessory(const QString& newRef) { TempAcessory.Choose(newRef); }
    void SetTempAcessoryExtra(const QString& newRef) { TempAcessoryExtra.Choose(newRef); }
    void SetTempFaceStyle(const QString& newRef) { TempFaceStyle.Choose(newRef); }
    // The thing itself, listed or not.
    void SetTempCloth(const Engine::Sprite& sprite) { TempCloth.current = sprite; }
    void SetTempHair(const Engine::Sprite& sprite) { TempHair.current = sprite; }
    void SetTempAcessory(const Engine::Sprite& sprite) { TempAcessory.current = sprite; }
    void SetTempAcessoryExtra(const Engine::Sprite& sprite) { TempAcessoryExtra.current = sprite; }
    void SetTempFaceStyle(const Narrex::StoryAsset& asset) { TempFaceStyle.current = asset; }

    void SetDrawElements(bool val, Data::CharacterElementsIndex index);
    void AddCharacterElement(const Engine::Sprite& val);
    void RemoveCharacterElement(const Engine::Sprite& val);

    Narrex::CharacterElements GetCharacterElements(const Engine::Sprite& portrait,
                                                   const QString& emotion) const override;
    virtual Engine::Sprite GetEmotion(const QString& emotion) const;

protected:
    /// A frame that has only the overlays.
    Narrex::CharacterElements EmptyFrame() const;

    /// An index outside the list gives an empty entry, and is warned of once.
    template <class T>
    T EntryAt(const std::vector<T>& list, int index) const {
        if (index >= 0 && index < std::ssize(list)) {
            return list[index];
        }
        WarnOfUnknownLook(index);
        return {};
    }

    const Narrex::Character& _character;

private:
    void WarnOfUnknownLook(int index) const;

    mutable std::set<int> _warned;
};

} // namespace Characters
