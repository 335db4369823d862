#pragma once

namespace Narrex {

class StoryFormat;

/// Adds what the reader sees and hears: the story's database and objects, and the commands of the tables below.
void AddStageFormat(StoryFormat& format);

void AddAudioCommands(StoryFormat& format);
void AddCameraCommands(StoryFormat& format);
void AddChoiceCommands(StoryFormat& format);
void AddSceneryCommands(StoryFormat& format);
void AddTitleCommands(StoryFormat& format);

} // namespace Narrex
