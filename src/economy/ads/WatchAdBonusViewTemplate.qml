import QtQuick
import Quillmere.Economy
import Quillmere.Ui

Panel {
    id: card

    required property WatchAdBonusView self

    anchors.fill: parent

    Picture {
        id: picture

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        name: "coins_some"
    }

    Column {
        anchors { left: picture.right; right: button.left; margins: 10; verticalCenter: parent.verticalCenter }

        RichLabel {
            text: `+ ${card.self.reward} <sprite=0>`
            font { family: Style.sans; pixelSize: 28; bold: true }
        }

        TextLabel {
            width: parent.width
            text: qsTr("Ads.Offer")
            font: Style.captionBold
        }

        RichLabel {
            // With the allowance full there is nothing to wait for.
            visible: card.self.countingDownText !== "00:00:00"
            text: "<sprite name=clock> " + card.self.countingDownText
            font: Style.caption
            color: Style.textMuted
        }
    }

    AdButton {
        id: button

        objectName: "watchAdBonus"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        view: card.self
    }
}
