/*
 * Lists the named items at a point by walking the window's tree of visible items, whether or not
 * they take input.
 */
#include "shell/tools/RaycastDebugger.h"

#include "engine/core/Log.h"
#include "ui/window/GameWindow.h"
#include "ui/window/Items.h"

#include <QQuickItem>

namespace Shell::RaycastDebugger {
namespace {

// Each hit is prepended, so what is painted later ends up nearer the front of the list, and
// children come ahead of their parent.
void Collect(const QQuickItem& parent, QPointF windowPoint, QStringList& names) {
    for (const QQuickItem* item : Ui::ChildrenInPaintOrder(parent)) {
        if (!item->isVisible()) {
            continue;
        }
        if (!item->objectName().isEmpty() && item->contains(item->mapFromScene(windowPoint))) {
            names.prepend(item->objectName());
        }
        // Children are searched even if the point misses their parent, since an item may reach
        // outside its parent's bounds.
        Collect(*item, windowPoint, names);
    }
}

} // namespace

void Check(QPointF windowPoint) {
    QStringList names;
    Collect(Ui::GameWindow::Current().Root(), windowPoint, names);
    Engine::Log::Info("{0}",
                      names.isEmpty() ? "Raycast did not hit any UI objects." : "Raycast hit the following objects:");
    for (const QString& name : names) {
        Engine::Log::Info("{0}", name);
    }
}

} // namespace Shell::RaycastDebugger
