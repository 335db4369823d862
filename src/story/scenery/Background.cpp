/*
 * Swaps the scene's background around four named views that are created once and afterwards only
 * moved. SetBackground clears the old children, attaches the new picture and then aligns the
 * views; the order matters, because each view is matched by name against the children of the new
 * picture.
 */
#include "story/scenery/Background.h"

#include "data/records/Player.h"
#include "engine/scene/SceneManager.h"
#include "story/input/ClickReminder.h"
#include "story/input/DialogInput.h"
#include "story/saves/SaveHandlers.h"
#include "story/scenery/CutSceneView.h"
#include "story/scenery/SceneryTemplates.h"

namespace Narrex {

Background::Background()
    : WorldObject("Background"),
      AUTHOR(Add<View>("AUTHOR")),
      GG(Add<View>("GG")),
      NPC(Add<View>("NPC")),
      START(Add<View>("START")) {}

Background* Background::Instance() {
    Engine::Scene* scene = Engine::SceneManager::Current().Active();
    return scene ? scene->Root().Find<Background>() : nullptr;
}

CutSceneView& Background::SetCutScene(const CutSceneTemplate& cutScene, Engine::Action onComplete) {
    Engine::Container& services = Engine::SceneManager::Current().Active()->Context();
    return Attach(services.Make<CutSceneView>(cutScene, std::move(onComplete)));
}

void Background::SetBackground(const BackgroundTemplate& background) {
    Data::Player::EpisodeData().BackgroundID = background.name;
    for (SceneObject* child : Children()) {
        // The four views are children too and must survive, since the reference members point to
        // them.
        if (!dynamic_cast<View*>(child)) {
            child->SetActive(false);
            child->Destroy();
        }
    }
    _active = &Attach(background.Instantiate());

    // A default view stands in for those the background lacks. If it has only a GG view, GG takes
    // that pose, AUTHOR and NPC take the default one, and START stays put.
    const View middle;
    for (View* view : {&AUTHOR, &GG, &NPC, &START}) {
        const auto* own = dynamic_cast<const View*>(_active->FindChild(view->Name()));
        if (own || view != &START) {
            const View& source = own ? *own : middle;
            view->SetPosition(source.Position());
            view->SetRotation(source.Rotation());
            view->ViewSize = source.ViewSize;
        }
    }
}

} // namespace Narrex
