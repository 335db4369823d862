import QtQuick
import Quillmere.Economy
import Quillmere.Ui

// A pill that is lit while an ad can be watched, with the number of ads left on its shoulder.
TapArea {
    id: button

    required property WatchAdButtonView view

    implicitWidth: Math.max(row.width + 28, 112)
    implicitHeight: 44
    onClicked: view.Click()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        border.color: button.view.ready ? Style.accentLight : Style.glassOutline
        gradient: Gradient {
            GradientStop { position: 0; color: button.view.ready ? Style.accentLight : Style.faded(Style.ink, 0.8) }
            GradientStop { position: 1; color: button.view.ready ? Style.accent : Style.faded(Style.ink, 0.8) }
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.view.ready
            name: "ads"
            size: 24
            color: Style.textOnAccent
        }

        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: button.view.buttonText
            font: Style.captionBold
            color: button.view.ready ? Style.textOnAccent : Style.textOnArt
        }
    }

    Rectangle {
        visible: count.text !== ""
        anchors { top: parent.top; right: parent.right; topMargin: -7; rightMargin: -4 }
        width: Math.max(height, count.width + 10)
        height: 22
        radius: height / 2
        color: Style.ink
        border.color: Style.accentLight

        TextLabel {
            id: count

            anchors.centerIn: parent
            text: button.view.availableAdsText
            font { family: Style.sans; pixelSize: 14; bold: true }
            color: Style.textOnArt
        }
    }
}
