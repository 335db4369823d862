/*
 * Builds the wardrobe scene from the same story files as an episode, through the shared OpenStory,
 * but with its own short list of bindings and no flowchart.
 */
#include "shell/composition/WardrodeInstaller.h"

#include "characters/wardrobe/MusicGarderobe.h"
#include "characters/wardrobe/WardrobeDecor.h"
#include "characters/wardrobe/WardrobeUI.h"
#include "engine/scene/Scene.h"
#include "shell/composition/StoryInstaller.h"
#include "story/assets/CharacterDB.h"
#include "story/camera/FadeScene.h"
#include "story/format/StoryContext.h"
#include "story/saves/SaveHandlers.h"
#include "ui/theme/Theme.h"

namespace Shell {

void WardrodeInstaller::InstallBindings(Engine::Container& container) {
    container.BindFromScene<Narrex::CharacterDB>();
    container.BindSingle<Narrex::WardrodeSaveHandler>();
}

void BuildWardrobeScene(Engine::Scene& scene, const Engine::AssetSet& assets) {
    const Narrex::StoryContext story = OpenStory(scene, assets);
    WardrodeInstaller::InstallBindings(scene.Context());
    scene.Add<Ui::Theme>();

    // This is the object that BindFromScene refers to, so it is added before the wardrobe's
    // interface and music.
    scene.Add<Narrex::CharacterDB>(story.Get<Narrex::StoryCatalogue>());
    scene.Add<Characters::WardrobeUI>(story.Get<Characters::WardrobeDecor>().background);
    // The clip comes from the program's own assets, so it does not depend on which story is open.
    scene.Add<Characters::MusicGarderobe>(Engine::ShippedAssets().FindClip("audio/wardrobe"));
    scene.Add<Narrex::FadeScene>();
}

} // namespace Shell
