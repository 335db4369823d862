import QtQuick
import Quillmere.Ui

// A card that sets a group of things apart.
Rectangle {
    id: panel

    property bool highlighted: false

    radius: Style.radius
    color: Style.surface
    border.width: highlighted ? 2 : 1
    border.color: highlighted ? Style.accent : Style.outline
}
