import QtQuick
import Quillmere.Ui

// Spans its parent's width, less an inset on both sides that depends on the kind of device.
Item {
    property int phoneOffset: Style.margin
    property int tabletOffset: 3 * Style.margin

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.leftMargin: Display.tablet ? tabletOffset : phoneOffset
    anchors.rightMargin: anchors.leftMargin
}
