/*
 * Gives a control its name and width on the first frame, then places its item anew after each
 * frame, so that it follows the object's position.
 */
#include "story/controls/SceneControl.h"

#include "engine/scene/Viewport.h"
#include "engine/world/Camera.h"

namespace Narrex {
namespace {

constexpr double PixelsPerUnit = Engine::VirtualSize.height() / (2 * Engine::Camera::DefaultSize);

} // namespace

SceneControl::SceneControl(const QString& templateName, double width) : Face(Add<ControlFace>()), _width(width) {
    Face.SetTemplate(templateName);
}

void SceneControl::OnFirstFrame() {
    Face.Item().setObjectName(Name());
    Face.Item().setWidth(_width);
}

void SceneControl::OnAfterFrame() {
    QQuickItem& item = Face.Item();
    const QSizeF room = item.parentItem()->size() - item.size();
    const QVector3D place = Position();
    // Half the free room centres the item: 240 wide in 540 starts at 150. The item's y grows
    // downwards, hence the minus.
    item.setPosition(QPointF(room.width(), room.height()) / 2 + QPointF(place.x(), -place.y()) * PixelsPerUnit);
}

} // namespace Narrex
