import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Rectangle {
    id: bar

    required property BottomMenu self
    readonly property real share: Math.min(width, Style.contentWidth) / 3

    anchors.fill: parent
    color: Style.surface

    Rectangle {
        width: parent.width
        height: 1
        color: Style.outline
    }

    Row {
        anchors.centerIn: parent

        CaptionedButton {
            objectName: "offline"
            width: bar.share
            iconName: "cloud"
            text: qsTr("Menu.Offline")
            onClicked: bar.self.OpenOffline()
        }

        CaptionedButton {
            objectName: "bonus"
            width: bar.share
            highlighted: true
            iconName: "gift"
            text: qsTr("Menu.Bonuses")
            onClicked: bar.self.OpenBonuses()
        }

        CaptionedButton {
            objectName: "avatar"
            width: bar.share
            iconName: "user"
            text: qsTr("Menu.Profile")
            onClicked: bar.self.OpenAvatar()
        }
    }
}
