#pragma once

namespace Narrex {

class StoryFormat;

/// Adds what works on a scene's own objects: their variable types, and the handlers and commands of the tables below.
void AddStockFormat(StoryFormat& format);

void AddAnimationCommands(StoryFormat& format);
void AddContactHandlers(StoryFormat& format);
void AddControlCommands(StoryFormat& format);
void AddDialogSetupCommands(StoryFormat& format);
void AddInputCommands(StoryFormat& format);
void AddInvokeCommands(StoryFormat& format);
void AddObjectHandlers(StoryFormat& format);
void AddObjectProperties(StoryFormat& format);
void AddPriorityCommands(StoryFormat& format);
void AddScriptingCommands(StoryFormat& format);
void AddSoundCommands(StoryFormat& format);
void AddSpriteCommands(StoryFormat& format);
void AddValueProperties(StoryFormat& format);

} // namespace Narrex
