/*
 * Decides from the scene to return to whether the wardrobe edits a story or its own record, and
 * adds the random spin and the way back to the shared screen.
 */
#include "characters/wardrobe/WardrobeUI.h"

#include "data/records/SceneKeys.h"
#include "story/assets/CharacterDB.h"
#include "story/audio/MusicManager.h"
#include "story/engine/NarrexManager.h"
#include "story/hud/Doors.h"
#include "story/hud/WardrobeSettings.h"

namespace Characters {

WardrobeUI::WardrobeUI(const Engine::Sprite& background, Narrex::CharacterDB& characterDB,
                       Narrex::WardrodeSaveHandler& storySaveHandler, Narrex::ISceneDoors& doors)
    : UIHandler(characterDB, background),
      _doors(doors),
      _saveToStory(Narrex::WardrobeSettings::Current().BackScene != Data::SceneKeys::MainMenu),
      _wardrobeLogic(storySaveHandler, characterDB, _saveToStory) {}

void WardrobeUI::OnRandomizereButtonClick() {
    // Once the screen is leaving, no new spin may start.
    if (!IsLeaving()) {
        _wardrobeLogic.Randomizere();
    }
}

Data::StoryAssetTypes WardrobeUI::FirstSlot() {
    // From the menu every slot is open, so the base would pick TYPE; a Special story starts at
    // CLOTH instead.
    const bool beginsWithClothes = !_saveToStory && _db.storyType == Data::StoryType::Special;
    return beginsWithClothes ? Data::StoryAssetTypes::CLOTH : UIHandler::FirstSlot();
}

void WardrobeUI::Return() {
    Narrex::NarrexManager::Instance()->GetMusicManager().StopMusic();
    _doors.LeaveWardrobe();
}

} // namespace Characters
