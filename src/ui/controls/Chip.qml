import QtQuick
import Quillmere.Ui

// A small pill for a count, a price or a status. It reads on pictures and on surfaces alike.
Rectangle {
    id: chip

    property alias text: label.text
    property alias font: label.font
    property alias sprites: label.sprites
    property string iconName
    property bool highlighted: false
    property color textColor: highlighted ? Style.textOnAccent : Style.textOnArt

    implicitWidth: row.implicitWidth + 26
    implicitHeight: label.implicitHeight + 12
    radius: height / 2
    color: highlighted ? Style.accent : Style.glass
    border.color: highlighted ? Style.accentLight : Style.glassOutline

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: chip.iconName
            size: label.font.pixelSize + 4
            color: chip.textColor
        }

        RichLabel {
            id: label
            font: Style.captionBold
            color: chip.textColor
        }
    }
}
