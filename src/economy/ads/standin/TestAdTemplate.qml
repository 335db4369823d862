import QtQuick
import Quillmere.Economy
import Quillmere.Ui

Blocker {
    id: ad

    required property TestAd self
    readonly property bool opaque: true

    objectName: "testAd"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0d3440" }
            GradientStop { position: 0.55; color: "#17606a" }
            GradientStop { position: 1; color: "#08202b" }
        }
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(ad.width - 80, 460)
        spacing: 12

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            name: "tea"

            NumberAnimation on scale { from: 0.94; to: 1.06; duration: ad.self.seconds * 1000 }
        }

        TextLabel {
            width: parent.width
            text: qsTr("TestAd.Title")
            font: Style.display
            color: Style.textOnArt
            horizontalAlignment: Text.AlignHCenter
        }

        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        TextLabel {
            width: parent.width
            text: qsTr("TestAd.Slogan")
            color: Style.textOnArt
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Chip {
        anchors { left: parent.left; leftMargin: Style.margin; verticalCenter: close.verticalCenter }
        iconName: "ads"
        text: qsTr("TestAd.Badge")
    }

    IconButton {
        id: close

        objectName: "closeAd"
        anchors { top: parent.top; right: parent.right; margins: Style.margin }
        kind: TextButton.Glass
        iconName: "close"
        onClicked: ad.self.Skip()
    }

    TextLabel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: progress.top; bottomMargin: 12 }
        text: Display.format(qsTr("TestAd.Countdown"), [ad.self.secondsLeft])
        font: Style.captionBold
        color: Style.textOnArt
    }

    ProgressTrack {
        id: progress

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        overArt: true

        NumberAnimation on value { from: 0; to: 1; duration: ad.self.seconds * 1000 }
    }
}
