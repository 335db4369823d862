import QtQuick
import Quillmere.Economy
import Quillmere.Ui

// A card that opens one of the smaller bonuses.
TapArea {
    id: tile

    property string picture
    property string note

    height: 212

    Panel {
        anchors.fill: parent
        highlighted: tile.hovered
    }

    Column {
        x: 12
        y: 12
        width: tile.width - 24

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104
            name: tile.picture
        }

        TextLabel {
            width: parent.width
            text: tile.text
            font: Style.heading
            horizontalAlignment: Text.AlignHCenter
        }

        TextLabel {
            width: parent.width
            text: tile.note
            font: Style.caption
            color: Style.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
