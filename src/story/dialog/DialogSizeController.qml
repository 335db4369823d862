import QtQuick

// How wide a dialog box is on a canvas, and how far it stands from the middle.
QtObject {
    required property real canvasWidth
    property real basePosX: 0
    property real fixedWidth: 525
    property real perfectWidth: 488

    readonly property bool narrow: canvasWidth < fixedWidth
    readonly property real width: narrow ? canvasWidth - 25 : perfectWidth
    readonly property real x: (canvasWidth - width) / 2 + (narrow ? 0 : basePosX)
}
