/*
 * Turns a story's files into an episode scene. BuildEpisodeScene reads the story, binds the
 * scene's services and then adds objects in an order where later ones use earlier ones: the story
 * database and the camera serve the characters, and the flowchart receives the episode and
 * supplies its objects. The types bound with BindFromScene come from objects that the builder
 * adds, so the bindings and the Add calls have to be kept in step. OpenStory also serves the
 * wardrobe scene.
 */
#include "shell/composition/StoryInstaller.h"

#include "characters/carousel/ChoiceMenuLogic.h"
#include "characters/cast/Cast.h"
#include "characters/entrance/ICEAnimator.h"
#include "characters/naming/NameChange.h"
#include "characters/wardrobe/CharacterUI.h"
#include "data/settings/LocalConfigService.h"
#include "economy/counters/CoinsPanel.h"
#include "economy/discount/DiscountSessionManager.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "episodes/endings/FinalUI.h"
#include "shell/composition/GameStoryFormat.h"
#include "shell/settings/Settings.h"
#include "story/assets/StoryDB.h"
#include "story/choices/EpisodePriceCache.h"
#include "story/choices/MenuDialog.h"
#include "story/debugger/FlowchartDebugger.h"
#include "story/dialog/SayDialogController.h"
#include "story/engine/Flowchart.h"
#include "story/format/StoryLoader.h"
#include "story/hud/ContentErrorNotice.h"
#include "story/hud/UICreator.h"
#include "story/input/ClickReminder.h"
#include "story/input/DialogInput.h"
#include "story/input/TapDetected.h"
#include "story/minigames/ItemUI.h"
#include "story/minigames/MashBar.h"
#include "story/saves/SaveHandlers.h"
#include "story/scenery/Background.h"
#include "story/scenery/SceneEffects.h"
#include "story/scenery/WorldScreen.h"
#include "story/title/EpisodeUI.h"
#include "story/writer/Writer.h"
#include "ui/theme/Theme.h"

namespace Shell {

using namespace Narrex;

StoryContext OpenStory(Engine::Scene& scene, const Engine::AssetSet& assets) {
    namespace Localization = Engine::Localization;
    for (const QString& language : Localization::Languages()) {
        // A language without a file is skipped, so a story need not cover every language. If
        // Languages() gives "en" and "fr" and the assets hold only "text/en", one table is added
        // and "fr" keeps the shipped texts.
        if (const QString file = assets.File("text/" + language); !file.isEmpty()) {
            Localization::AddTable(scene.Root(), language, Localization::ReadTable(file));
        }
    }
    return LoadStory(assets, GameStoryFormat());
}

void StoryInstaller::InstallBindings(Engine::Container& container) {
    // Found among the scene's objects and not made by the container, so it can be resolved only
    // after BuildEpisodeScene has added it. The same holds for Flowchart, Background, DialogInput
    // and UICreator.
    container.BindFromScene<StoryDB>();
    container.BindSelfAndInterfaces<PlayFlowController, IPlayFlowController>();
    container.BindSelfAndInterfaces<SceneStateController>();
    container.BindSelfAndInterfaces<DialogWriteState>();
    container.BindSelfAndInterfaces<DialogWriteModeFactory, IDialogWriteModeFactory>();
    container.BindFromScene<Flowchart>();
    container.BindSingle<StorySaveHandler>();
    container.BindSingle<Writer>();
    container.BindSelfAndInterfaces<SayDialogController>();
    container.BindSingle<Reminder::Factory>();
    container.BindNewObject<ClickReminder>();
    container.BindSingle<TapDetected>();
    container.BindSingle<Notice::Factory>();
    container.BindSingle<Economy::DiscountSessionManager>();
    container.BindSingle<EpisodePriceCache>();
    container.BindSingle<EpisodeUI::Factory>();
    container.BindSingle<MenuBar::Factory>();
    container.BindSingle<Characters::ChoiceMenuLogic::Factory>();
    container.BindSingle<ItemUI::Factory>();
    container.BindTransient<Episodes::VariablePref::Factory>();
    container.BindSingle<Episodes::AdsStories::Factory>();
    container.BindSingle<Episodes::FinalUI::Factory>();
    container.BindSingle<TimerUI::Factory>();
    container.BindSingle<ICoinsPanelFactory, Economy::CoinsPanel::Factory>();
    container.BindSingle<StatPanel::Factory>();
    container.BindSingle<MashBar::Factory>();
    container.BindSingle<Characters::CharacterUI::Factory>();

    container.BindFromScene<Background>();
    container.BindFromScene<DialogInput>();
    container.BindFromScene<UICreator>();
    container.BindSingle<ISceneEffects, SceneEffects>();
    container.BindSelfAndInterfaces<Characters::ICEAnimator, ISpeakerAnimator>();
}

void FirstEpisodeInstaller::InstallBindings(Engine::Container& container) {
    container.BindSingle<Characters::NameChange::Factory>();
}

void StoryAssetBundleInstaller::InstallBindings(Engine::Container& container, StoryAssetBundle& bundle) {
    container.BindInstance(bundle);
}

void BuildEpisodeScene(Engine::Scene& scene, const QString& sceneKey, const Engine::AssetSet& assets) {
    // Read before anything is added, because the catalogue, the objects and the cast used below
    // all come from it.
    const StoryContext story = OpenStory(scene, assets);
    StoryInstaller::InstallBindings(scene.Context());
    FirstEpisodeInstaller::InstallBindings(scene.Context());
    scene.Add<Ui::Theme>();

    auto& storyDB = scene.Add<StoryDB>(story.Get<StoryCatalogue>());
    // Cannot join the installers above: the bundle comes out of StoryDB, so that object has to
    // exist first. The container is given a reference to it and makes no bundle itself.
    StoryAssetBundleInstaller::InstallBindings(scene.Context(), storyDB.Bundle());
    auto& camera = scene.Add<Engine::Camera>();
    scene.Add<WorldScreen>();
    scene.Add<Background>();
    story.Get<StoryObjects>().InstantiateInto(scene.Root());
    // Each character is instantiated with the database and the camera, so both are added before
    // this loop. An empty cast attaches nothing.
    for (const Characters::CharacterSpec& character : story.Get<Characters::Cast>()) {
        scene.Root().Attach(character.Instantiate(storyDB, camera));
    }

    scene.Add<DialogInput>();
    scene.Add<MenuDialog>().setObjectName("MenuDialog");
    scene.Add<UICreator>();
    // The event belongs to the Settings class and not to this scene, so the subscription is tied
    // to the scene's root. The lambda holds the context by reference and must not run once the
    // scene is gone. Writer is resolved when the setting changes, not while the scene is still
    // being built.
    Settings::OnTextSpeedChange().Subscribe(
        scene.Root(), [&context = scene.Context()](bool on) { context.Resolve<Writer>().ChangeTextSpeed(on); });

    // LoadEpisode is given no key of its own, so this argument is what names the episode, for
    // example "AB_1_1".
    auto& flowchart = scene.Add<Flowchart>(sceneKey);
    // Uses the same format as OpenStory, so story.json and the episode are read by one set of
    // rules.
    LoadEpisode(flowchart, story, GameStoryFormat());
    // Must follow LoadEpisode: these objects are taken from the flowchart's own Story, not from
    // the `story` read at the top.
    flowchart.Story.Get<EpisodeObjects>().InstantiateInto(scene.Root());
    scene.Add<ContentErrorNotice>();

    // The service is optional here. Without it, or with DebugConsole off, the scene is complete
    // but has no debugger. The pointer has to be tested before the member is read.
    if (const auto* config = scene.Context().TryResolve<Data::LocalConfigService>(); config && config->DebugConsole) {
        scene.Add<FlowchartDebugger>();
    }
}

} // namespace Shell
