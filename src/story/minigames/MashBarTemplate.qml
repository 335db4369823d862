import QtQuick
import Quillmere.Story
import Quillmere.Ui

Item {
    id: game

    required property MashBar self
    readonly property real share: self.value / self.maximum
    readonly property bool losing: (self.isReversed ? 1 - share : share) < 0.25

    anchors.fill: parent

    Blocker {
        color: Style.faded(Style.ink, 0.62)
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 370
        width: 460
        spacing: 8

        TextLabel {
            width: parent.width
            text: qsTr("MashBar.Title")
            font: Style.display
            color: Style.textOnArt
            horizontalAlignment: Text.AlignHCenter
        }
        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        TextLabel {
            width: parent.width
            text: game.self.isReversed ? qsTr("MashBar.HintReversed") : qsTr("MashBar.Hint")
            color: Style.textOnArt
            horizontalAlignment: Text.AlignHCenter
        }
    }
    TextLabel {
        objectName: "countdown"
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        visible: !game.self.over
        opacity: 0
        text: game.self.countdownText
        font { family: Style.sans; pixelSize: 76; weight: Font.Bold }
        color: Style.accentLight
    }
    TextLabel {
        anchors { centerIn: parent; verticalCenterOffset: -120 }
        visible: game.self.over
        text: game.self.won ? qsTr("MashBar.Won") : qsTr("MashBar.Lost")
        font: Style.display
        color: game.self.won ? Style.accentLight : "#f08a80"
    }
    ProgressTrack {
        id: bar

        anchors { centerIn: parent; verticalCenterOffset: 20 }
        width: 440
        height: 38
        overArt: true
        value: game.share
        fillColor: game.losing ? "#d9534a" : Style.accent

        // The goal.
        Rectangle {
            anchors { horizontalCenter: game.self.isReversed ? parent.left : parent.right; verticalCenter: parent.verticalCenter }
            width: 52
            height: 52
            radius: 26
            color: game.self.won ? Style.accent : Style.ink
            border { width: 2; color: Style.accent }

            Icon {
                anchors.centerIn: parent
                name: "star"
                size: 28
                color: game.self.won ? Style.textOnAccent : Style.accent
            }
        }
    }
    Rectangle {
        anchors.centerIn: button
        width: 236
        height: width
        radius: width / 2
        color: Style.faded(Style.accent, 0.16)
        border.color: Style.faded(Style.accent, 0.5)
    }
    IconButton {
        id: button

        objectName: "mash"
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 110 }
        size: 190
        kind: TextButton.Primary
        iconName: "tap"
        onPressed: game.self.OnButtonClicked()
    }
}
