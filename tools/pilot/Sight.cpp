/*
 * Turns the item tree of the game's window into a flat list of texts and named items. LookAtWindow
 * settles the layout, then walks the tree in paint order, handing opacity and clipping down to the
 * children and dropping earlier entries once something opaque covers them. ScrollIntoView moves
 * the scroll views around an item.
 */
#include "tools/pilot/Sight.h"

#include "engine/text/RichText.h"
#include "ui/window/GameWindow.h"
#include "ui/window/Items.h"

namespace Tools {
namespace {

constexpr double FaintestVisible = 0.05;

QString TextOf(const QQuickItem& item) {
    if (const auto* rich = qobject_cast<const Engine::RichText*>(&item)) {
        return rich->ShownText().simplified();
    }
    const bool isText =
        item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
    return isText ? item.property("text").toString().simplified() : QString();
}

QRectF AreaOf(const QQuickItem& item) {
    return item.mapRectToScene({QPointF(), item.size()});
}

void Polish(QQuickItem& item) {
    // By index, since polishing a view makes and drops its children.
    for (qsizetype index = 0; item.isVisible() && index < item.childItems().size(); ++index) {
        Polish(*item.childItems().at(index));
    }
    item.ensurePolished();
}

void Collect(QQuickItem& item, QRectF view, double opacity, std::vector<Sighting>& seen) {
    // Opacities multiply down the tree: 0.2 inside 0.2 gives 0.04, below the limit, so the item is
    // left out with its children.
    opacity *= item.opacity();
    if (!item.isVisible() || opacity < FaintestVisible) {
        return;
    }
    const QRectF area = AreaOf(item) & view;
    if (opacity == 1 && item.property("opaque").toBool()) {
        // A pixel of slack on each side keeps rounding from leaving a covered entry in the list.
        const QRectF covered = area.adjusted(-1, -1, 1, 1);
        std::erase_if(seen,
                      [&](const Sighting& behind) { return behind.area.isEmpty() || covered.contains(behind.area); });
    }
    if (const QString text = TextOf(item); !text.isEmpty() || !item.objectName().isEmpty()) {
        seen.push_back({&item, text, area});
    }
    for (QQuickItem* child : Ui::ChildrenInPaintOrder(item)) {
        // Children may show outside an item that does not clip, so its area limits them just when
        // it does.
        Collect(*child, item.clip() ? area : view, opacity, seen);
    }
}

} // namespace

std::vector<Sighting> LookAtWindow() {
    QQuickItem& root = Ui::GameWindow::Current().Root();
    // Layouts settle only when a frame is drawn, and on virtual time hardly any is.
    Polish(root);
    // The first pass may make items or change sizes, which the second then lays out.
    Polish(root);
    std::vector<Sighting> seen;
    Collect(root, AreaOf(root), 1, seen);
    return seen;
}

void ScrollIntoView(QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) {
            continue;
        }
        // Mapped anew for each view, since scrolling an inner one has moved the item within the
        // outer ones.
        const QPointF centre = item.mapToItem(view, QPointF(item.width(), item.height()) / 2);
        const auto scroll = [view](const char* position, double at, double extent) {
            // A centre in view leaves the position alone. One at 700 in a view 400 wide adds 700 -
            // 200 = 500, which brings it to the middle.
            if (at < 0 || at > extent) {
                view->setProperty(position, view->property(position).toDouble() + at - extent / 2);
            }
        };
        scroll("contentX", centre.x(), view->width());
        scroll("contentY", centre.y(), view->height());
    }
}

} // namespace Tools
