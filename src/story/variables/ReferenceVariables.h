#pragma once

#include "story/format/SceneRef.h"
#include "story/variables/VariableData.h"

namespace Narrex {

/// A variable that points at something, and so can only be assigned and tested for being the same.
template <class T, Engine::Detail::Id Name>
class ReferenceVariable final : public VariableBase<ReferenceVariable<T, Name>, T> {
public:
    static constexpr const char* Type = Name.text;
};

using SceneObjectVariable = ReferenceVariable<ObjectRef, "SceneObject">;
/// A scene object, for the sake of its place.
using TransformVariable = ReferenceVariable<ObjectRef, "Transform">;
using ObjectVariable = ReferenceVariable<ObjectRef, "Object">;
using SpriteVariable = ReferenceVariable<Engine::Sprite, "Sprite">;
using TextureVariable = ReferenceVariable<Engine::Sprite, "Texture">;

using SceneObjectData = VariableData<SceneObjectVariable>;
using TransformData = VariableData<TransformVariable>;
using ObjectData = VariableData<ObjectVariable>;
using SpriteData = VariableData<SpriteVariable>;
using TextureData = VariableData<TextureVariable>;

} // namespace Narrex
