#pragma once

#include <QColor>
#include <QImage>

namespace Engine {

/// The shipped icon art/icons/<name>, `side` pixels square, painted in `color`. With `ownColors`, an icon that has a
/// coloured form in art/icons/color keeps that. Null when there is no such icon.
QImage IconImage(const QString& name, int side, const QColor& color, bool ownColors);

} // namespace Engine
