#pragma once

namespace Engine {

class SceneObject;

/// Every walk over a scene recurses, so its tree must stay shallow whatever a story asks for.
constexpr int MaxNesting = 100;

/// Raises an error when `object`, or something below it, would lie deeper than MaxNesting as a child of `parent`.
void RequireRoomBelow(const SceneObject& parent, const SceneObject& object);

} // namespace Engine
