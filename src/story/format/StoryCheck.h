#pragma once

#include <QStringList>

namespace Narrex {

class StoryFormat;

/// Reads a story's source folder as the game would, with no window and no scene, and gives every problem as
/// "file: block, command id: what to do". Texts may also come from `shippedTexts`, which has a folder for each
/// language.
QStringList CheckStory(const QString& folder, const StoryFormat& format, const QString& shippedTexts = {});

} // namespace Narrex
