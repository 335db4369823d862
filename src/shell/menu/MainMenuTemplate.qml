import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Item {
    id: menu

    required property MainMenu self

    anchors.fill: parent

    PageBackground {}

    Item {
        objectName: "sky"
        anchors.fill: parent
    }

    Item {
        objectName: "library"
        anchors { fill: parent; topMargin: topBar.height; bottomMargin: bottomBar.height }
    }

    Item {
        id: topBar
        visible: menu.self.topMenuActive
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Style.margin, 840)
        height: 76

        Row {
            objectName: "counters"
            anchors.verticalCenter: parent.verticalCenter
        }

        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 10

            Chip {
                objectName: "offlineIndicator"
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                iconName: "offline"
                text: qsTr("Menu.Offline")
            }

            Row {
                objectName: "inboxPlace"
            }

            SettingButton {
                objectName: "settings"
                onClicked: menu.self.OpenSettings()
            }
        }
    }

    Item {
        id: bottomBar
        objectName: "bottomMenu"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 76
    }
}
