#pragma once

#include <QPointF>

/// For finding out what lies over a control that does not answer.
namespace Shell::RaycastDebugger {

/// Logs the named items under a point of the window, the frontmost first.
void Check(QPointF windowPoint);

} // namespace Shell::RaycastDebugger
