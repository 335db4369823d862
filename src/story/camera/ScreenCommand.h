#pragma once

#include "story/camera/CameraCommand.h"

namespace Narrex {

/// The base of the commands that open a screen behind a fade and leave it to that screen to start the next block.
class ScreenCommand : public CameraCommand {
protected:
    void DescribeFade(Fields& fields);
    /// Becomes the save point, clears the stage, runs `open` under cover and then stops this block.
    void HandOverTo(Engine::Action open);

    double _duration = 0.3;
    QColor _fadeColor = Qt::white;
};

/// The way back from such a screen: behind a white fade `close` runs and the block starts, unless `screen` has ended.
void ReturnToStory(Engine::Owner& screen, Engine::Action close, Block* targetBlock);

} // namespace Narrex
