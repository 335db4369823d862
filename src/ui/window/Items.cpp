/*
 * Walks the tree of items through childItems, to order siblings, to find an item by name or to
 * find the control at a point.
 */
#include "ui/window/Items.h"

#include <QQuickItem>

namespace Ui {

QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem& item) {
    QList<QQuickItem*> children;
    for (QQuickItem* child : item.childItems()) {
        // A child goes behind those of greater z and after those of equal z, so equals keep their
        // order.
        children.insert(std::ranges::upper_bound(children, child->z(), {}, &QQuickItem::z), child);
    }
    return children;
}

QQuickItem* FindItem(QQuickItem& root, const QString& name) {
    if (root.objectName() == name) {
        return &root;
    }
    for (QQuickItem* child : root.childItems()) {
        if (QQuickItem* found = FindItem(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* ControlAt(QQuickItem& root, QPointF windowPoint) {
    const bool inside = root.contains(root.mapFromScene(windowPoint));
    // A point outside the item rules out its children only if the item clips, since they may reach
    // past its bounds.
    if (!root.isVisible() || !root.isEnabled() || (root.clip() && !inside)) {
        return nullptr;
    }
    const QList<QQuickItem*> children = ChildrenInPaintOrder(root);
    // From the front to the back, and before the item itself, so the first hit is the frontmost.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* control = ControlAt(**child, windowPoint)) {
            return control;
        }
    }
    // A plain text listens only for the sake of links.
    const bool listens = root.acceptedMouseButtons().testFlag(Qt::LeftButton) && !root.inherits("QQuickText");
    return inside && listens ? &root : nullptr;
}

} // namespace Ui
