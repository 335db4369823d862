#include "story/camera/View.h"

#include "engine/scene/SceneManager.h"

namespace Narrex {

QString View::Id() const {
    // The scene's root is not an object of the story, and its name changes with the episode.
    const bool hasParent = Parent() && Parent()->Parent();
    return (hasParent ? Parent()->Name() : QString()) + '.' + Name();
}

View* View::FindById(const QString& id) {
    if (Engine::Scene* scene = Engine::SceneManager::Current().Active()) {
        for (View* view : scene->Root().FindAll<View>()) {
            if (view->Id() == id) {
                return view;
            }
        }
    }
    return nullptr;
}

} // namespace Narrex
