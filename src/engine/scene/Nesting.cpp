/*
 * Measures the tree above and below a planned join and throws if the result would be too deep,
 * without changing either tree.
 */
#include "engine/scene/Nesting.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

int LevelsAbove(const SceneObject& object) {
    return object.Parent() ? 1 + LevelsAbove(*object.Parent()) : 0;
}

int LevelsBelow(const SceneObject& object) {
    int levels = 0;
    for (const SceneObject* child : object.Children()) {
        levels = std::max(levels, 1 + LevelsBelow(*child));
    }
    return levels;
}

} // namespace

void RequireRoomBelow(const SceneObject& parent, const SceneObject& object) {
    // The 1 is the new link itself: a parent at level 98 and an object with one level of children
    // give 98 + 1 + 1 = 100, which still passes.
    if (LevelsAbove(parent) + 1 + LevelsBelow(object) > MaxNesting) {
        throw Error("\"{0}\" cannot go below \"{1}\": objects nest {2} levels deep at most", object.Name(),
                    parent.Name(), MaxNesting);
    }
}

} // namespace Engine
