#pragma once

#include <QSizeF>
#include <QWindow>

#include <algorithm>

namespace Engine {

/// Everything is laid out for this size. A window of another shape gets more room in one direction.
inline constexpr QSizeF VirtualSize(540, 960);

/// Window pixels for each virtual pixel.
inline double LayoutScale(QSizeF window) {
    const double scale = std::min(window.width() / VirtualSize.width(), window.height() / VirtualSize.height());
    return scale > 0 ? scale : 1;
}

/// Pixels of the screen for each virtual pixel.
inline double PixelScale(const QWindow* window) {
    return window ? LayoutScale(window->size()) * window->devicePixelRatio() : 1;
}

} // namespace Engine
