import QtQuick
import Quillmere.Ui

// A row of round buttons on glass.
Rectangle {
    default property alias buttons: row.data

    width: row.width + 8
    height: row.height + 8
    radius: height / 2
    color: Style.faded(Style.ink, 0.82)
    border.color: Style.glassOutline
    transformOrigin: Item.Left

    // A tap on a greyed button must not turn the page behind it.
    MouseArea {
        anchors.fill: parent
    }

    Row {
        id: row
        x: 4
        y: 4
        spacing: 2
    }
}
