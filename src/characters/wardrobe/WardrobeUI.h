/*
 * Supplies the shared screen with the wardrobe's logic, its first slot and its way out.
 */
#pragma once

#include "characters/wardrobe/UIHandler.h"
#include "characters/wardrobe/WardrobeLogic.h"

namespace Narrex {
class ISceneDoors;
}

namespace Characters {

/// The wardrobe scene's screen.
class WardrobeUI : public Characters::UIHandler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the wardrobe scene")

public:
    WardrobeUI(const Engine::Sprite& background, Narrex::CharacterDB& characterDB,
               Narrex::WardrodeSaveHandler& storySaveHandler, Narrex::ISceneDoors& doors);

    Q_INVOKABLE void OnRandomizereButtonClick();
    /// Leaves without saving.
    Q_INVOKABLE void CloseWardrobe() { Leave(); }

private:
    // The base calls this from OnCreated on, not from its constructor, when _wardrobeLogic does
    // not exist yet.
    AssetLogic& Logic() override { return _wardrobeLogic; }
    Data::StoryAssetTypes FirstSlot() override;
    void Return() override;

    Narrex::ISceneDoors& _doors;
    // Must stay declared before _wardrobeLogic: members are initialised in this order, and the
    // logic's constructor is given this flag.
    bool _saveToStory;
    WardrobeLogic _wardrobeLogic;
};

} // namespace Characters
