import QtQuick
import Quillmere.Ui

// The game's own picture and name.
ArtImage {
    anchors.fill: parent
    source: Display.image("art/boot")

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.15
        spacing: 6

        NumberAnimation on opacity { from: 0.1; to: 1; duration: 900 }

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Game.Title")
            font { family: Style.serif; pixelSize: 76; weight: Font.DemiBold; letterSpacing: 1 }
            color: Style.textOnArt
        }

        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
        }

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 8
            text: qsTr("Game.Tagline")
            font { family: Style.serif; pixelSize: 23; italic: true }
            color: Style.accentLight
        }
    }
}
