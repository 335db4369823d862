import QtQuick
import Quillmere.Economy
import Quillmere.Ui

PopupFrame {
    id: popup

    required property DailyRewards self

    objectName: "dailyRewards"
    title: qsTr("DailyRewards.Title")
    iconName: "calendar"
    onCloseRequested: self.Close()

    Item {
        width: parent.width
        height: 140

        Radiance {
            anchors.centerIn: prize
            width: 146
        }

        Picture {
            id: prize

            x: parent.width / 2 - width - 24
            anchors.verticalCenter: parent.verticalCenter
            width: 116
            name: popup.self.coins > 4 ? "coins_many" : "coins_some"

            NumberAnimation on scale { from: 0.3; to: 1; duration: 600; easing.type: Easing.OutBack }
        }

        Column {
            anchors { left: parent.horizontalCenter; verticalCenter: parent.verticalCenter }

            TextLabel {
                text: Display.format(qsTr("DailyRewards.Day"), [popup.self.streak])
                font: Style.bodyBold
            }

            RichLabel {
                visible: popup.self.coins > 0
                text: `+${popup.self.coins} <sprite=0>`
                font { family: Style.sans; pixelSize: 42; bold: true }
                color: Style.accentText
            }
        }
    }

    Item {
        objectName: "calendar"
        width: parent.width
        height: childrenRect.height
    }

    TextButton {
        objectName: "collect"
        width: parent.width
        text: qsTr("DailyRewards.Collect")
        onClicked: popup.self.Close()
    }
}
