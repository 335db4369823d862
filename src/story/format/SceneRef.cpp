/*
 * Gives SceneRef the root of the tree it searches and the test that picks a match from it.
 */
#include "story/format/SceneRef.h"

#include "engine/scene/SceneManager.h"
#include "story/engine/Flowchart.h"

namespace Narrex::Detail {

Engine::SceneObject* SceneRootOf(Engine::SceneObject* object) {
    Engine::SceneObject* root = object;
    if (!root) {
        Engine::Scene* scene = Engine::SceneManager::Current().Active();
        return scene ? &scene->Root() : nullptr;
    }
    while (root->Parent()) {
        root = root->Parent();
    }
    return root;
}

Engine::SceneObject* AnchorOf(const StoryReader& reader) {
    return reader.TryGetFlowchart();
}

// One parent at most is compared: "Hall.Door" fits a Door directly under Hall, while a bare "Door"
// fits one under any parent.
bool IsNamed(const Engine::SceneObject& object, const QString& path) {
    return object.Name() == path || (object.Parent() && object.Parent()->Name() + '.' + object.Name() == path);
}

} // namespace Narrex::Detail
