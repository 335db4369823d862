#include "story/format/EngineFormat.h"

#include "story/engine/Label.h"
#include "story/format/StoryFormat.h"
#include "story/variables/MathVariables.h"
#include "story/variables/ReferenceVariables.h"

namespace Narrex {
namespace {

void AddVariableTypes(StoryFormat& format) {
    format.AddVariable<IntegerVariable>();
    format.AddVariable<FloatVariable>();
    format.AddVariable<BooleanVariable>();
    format.AddVariable<StringVariable>();
    format.AddVariable<ColorVariable>();
    format.AddVariable<Vector2Variable>();
    format.AddVariable<Vector3Variable>();
    format.AddVariable<Vector4Variable>();
    format.AddVariable<QuaternionVariable>();
    format.AddVariable<Matrix4x4Variable>();
    format.AddVariable<SceneObjectVariable>();
    format.AddVariable<TransformVariable>();
    format.AddVariable<ObjectVariable>();
    format.AddVariable<SpriteVariable>();
    format.AddVariable<TextureVariable>();
}

} // namespace

void AddEngineFormat(StoryFormat& format) {
    AddVariableTypes(format);
    format.AddCommand<Label>("Flow", "Label", "Marks a place for a jump, a call or a choice to start at.");
    format.AddCommand<Comment>("", "Comment", "A note for whoever reads the file.");
}

} // namespace Narrex
