#pragma once

#include <QList>
#include <QPointF>

class QQuickItem;

namespace Ui {

/// The item's children from the back to the front.
QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem& item);

/// `root` or the first item below it with that objectName. Unlike findChild it also sees a view's delegates.
QQuickItem* FindItem(QQuickItem& root, const QString& name);

/// The frontmost item below `root` that would take a press at a point of the window.
QQuickItem* ControlAt(QQuickItem& root, QPointF windowPoint);

} // namespace Ui
