/*
 * Shows a cut scene from creation to dismissal. OnCreated places the picture and starts Run, which
 * waits for the click, records the cut scene, fades the picture and destroys the view. The input
 * flag and the completion action are handled in OnDestroyed rather than in Run, so they do not
 * depend on Run reaching its end.
 */
#include "story/scenery/CutSceneView.h"

#include "data/records/Player.h"
#include "engine/core/Find.h"
#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "story/input/ClickReminder.h"
#include "story/input/DialogInput.h"
#include "story/saves/SaveHandlers.h"
#include "story/scenery/SceneryTemplates.h"
#include "ui/utilities/FadeUtility.h"

namespace Narrex {
namespace {

constexpr double SecondsBeforeReminder = 5;
constexpr double FadeSeconds = 0.5;

bool IsLiked(int index) {
    return Engine::OrEmpty(Engine::FindBy(Data::Player::StoryData().cutScenes, &Data::CutSceneData::index, index)).like;
}

} // namespace

CutSceneView::CutSceneView(const CutSceneTemplate& cutScene, Engine::Action onComplete, ClickReminder& clickReminder,
                           DialogInput& dialogInput, StorySaveHandler& storySaveHandler)
    : _illustration(Attach(cutScene.Instantiate())),
      _index(cutScene.index),
      _like(IsLiked(cutScene.index)),
      _onComplete(std::move(onComplete)),
      _clickReminder(clickReminder),
      _dialogInput(dialogInput),
      _storySaveHandler(storySaveHandler) {}

void CutSceneView::OnCreated() {
    // It fills the screen wherever the last line left the camera.
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        _illustration.SetPosition(camera->Position());
        _illustration.SetRotation(camera->Rotation());
        // Scales with the camera's zoom: at twice the default orthographic size the view is twice
        // as high, so the picture's scale doubles.
        _illustration.localScale *= camera->orthographicSize / Engine::Camera::DefaultSize;
    }
    _dialogInput.SetButtonClicked(false);
    Start(Run());
}

void CutSceneView::OnDestroyed() {
    _dialogInput.SetButtonClicked(true);
    _onComplete();
}

Engine::Task<> CutSceneView::Run() {
    co_await _clickReminder.WaitForClickCutScene(SecondsBeforeReminder);
    // Recorded before the fade, so a view destroyed while fading has already been entered.
    OpenCutScene();

    Ui::FadeUtility::FadeTo(0, _illustration, FadeSeconds);
    co_await Engine::Play(*this, Engine::Move(&Item(), "opacity", 0, FadeSeconds)).Ended();
    Destroy();
}

void CutSceneView::OpenCutScene() {
    // Passes on the like found at construction, or since changed through the property, so that
    // showing a cut scene again does not hand over a plain false.
    Data::Player::StoryData().OpenCutScene({_index, _like});
    _storySaveHandler.SaveStoryData();
}

} // namespace Narrex
