#pragma once

#include "characters/drawers/ExtendedCharacter.h"
#include "characters/renderers/DialogElements.h"
#include "story/speakers/Character.h"

namespace Narrex {
class StoryDB;
class StoryFormat;
} // namespace Narrex

namespace Characters {

/// Auto is the hero's drawer for the hero, the plain one for anyone who has portraits, and none for the rest.
enum class DrawerKind { Auto, NoDrawer, ExtendedCharacter, ExtendedHero, ExtendedHeroOption };

constexpr auto EnumNames(DrawerKind) {
    return std::array{"Auto", "None", "ExtendedCharacter", "ExtendedHero", "ExtendedHeroOption"};
}

enum class RendererKind { Composite, Legacy };

constexpr auto EnumNames(RendererKind) {
    return std::array{"Composite", "Legacy"};
}

/// One entry of the "characters" section of story.json.
struct CharacterSpec {
    QString name;
    std::optional<QString> nameText;
    Narrex::CharacterType characterType = Narrex::CharacterType::NPS;
    std::vector<Engine::Sprite> portraits;
    Engine::Sprite profileSprite;

    DrawerKind drawer = DrawerKind::Auto;
    EmoAtlas emotions;
    std::vector<EmoAtlas> emotionAtlases;
    TemporaryPart<Engine::Sprite> cloth;
    TemporaryPart<Engine::Sprite> hair;
    TemporaryPart<Engine::Sprite> accessory;
    TemporaryPart<Engine::Sprite> accessoryExtra;
    TemporaryPart<Narrex::StoryAsset> faceStyle;
    std::vector<Engine::Sprite> optionHairSprites;
    std::vector<Engine::Sprite> characterElements;
    bool drawCharacterElements = false;
    bool elementsInFront = false;

    RendererKind renderer = RendererKind::Composite;
    std::optional<std::vector<CharacterLayer>> layerOrders;
    double targetAlpha = 1;

    void Describe(Narrex::Fields& fields);
    void OnRead(Narrex::StoryReader& reader);

    /// The character with its drawer, its box and its portrait.
    std::unique_ptr<Narrex::Character> Instantiate(const Narrex::StoryDB& storyDB, Engine::Camera& camera) const;

private:
    std::unique_ptr<ExtendedCharacter> MakeDrawer(const Narrex::Character& character,
                                                  const Narrex::StoryDB& storyDB) const;
    std::unique_ptr<PortraitRenderer> MakeRenderer(Engine::Camera& camera) const;
};

using Cast = std::vector<CharacterSpec>;

void AddCastFormat(Narrex::StoryFormat& format);

} // namespace Characters
