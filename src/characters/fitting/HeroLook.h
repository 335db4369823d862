#pragma once

#include "story/assets/StoryAsset.h"
#include "story/speakers/CharacterElements.h"

namespace Narrex {
class CharacterDB;
}

namespace Characters {

/// An asset id for each part of the hero's outfit.
using Outfit = std::map<Data::StoryAssetTypes, int>;

/// What the hero wears in the open episode, and what the story's wardrobe record has on its stand.
Outfit EpisodeOutfit();
Outfit WardrobeOutfit();

/// The hero in an outfit, with the calm face of someone trying things on.
Narrex::CharacterElements HeroLook(const Narrex::CharacterDB& db, const Outfit& outfit);

/// The face with which the hero greets a confirmed outfit.
struct Smile {
    Engine::Sprite emo;
    Engine::Sprite faceStyle;

    static Smile Of(const Narrex::CharacterDB& db, const Outfit& outfit);
    void ShowOn(Narrex::CharacterElements& look) const;
};

} // namespace Characters
