/*
 * Fills a StoryFormat with variable types first, then event handlers, then commands and
 * properties, each group handed on to the same format.
 */
#include "story/format/StockFormat.h"

#include "story/format/StoryFormat.h"
#include "story/variables/ObjectVariables.h"

namespace Narrex {

void AddStockFormat(StoryFormat& format) {
    format.AddVariable<AnimatorVariable>();
    format.AddVariable<AudioSourceVariable>();
    format.AddVariable<CollectionVariable>();
    format.AddVariable<ColliderVariable>();
    format.AddVariable<Collider2DVariable>();
    format.AddVariable<CollisionVariable>();
    format.AddVariable<Collision2DVariable>();
    format.AddVariable<ControllerHitVariable>();
    format.AddVariable<MaterialVariable>();
    format.AddVariable<RigidBodyVariable>();
    format.AddVariable<RigidBody2DVariable>();

    // The tables from here on are declared in StockFormat.h and reach the format through these
    // calls, so a new one needs both a declaration there and a call here.
    AddContactHandlers(format);
    AddObjectHandlers(format);

    AddAnimationCommands(format);
    AddControlCommands(format);
    AddDialogSetupCommands(format);
    AddInputCommands(format);
    AddInvokeCommands(format);
    AddObjectProperties(format);
    AddPriorityCommands(format);
    AddScriptingCommands(format);
    AddSoundCommands(format);
    AddSpriteCommands(format);
    AddValueProperties(format);
}

} // namespace Narrex
