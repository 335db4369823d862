#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace Engine {

/// Drives the main loop from Qt's event loop, at the loop's target frame rate, for as long as it exists.
class RealTimeDriver {
public:
    RealTimeDriver();

    /// While this is set frames still run, but no time passes in them.
    bool Frozen = false;

private:
    void Step();

    QElapsedTimer _sinceLastFrame;
    QTimer _timer;
};

} // namespace Engine
