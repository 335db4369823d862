import QtQuick
import Quillmere.Story
import Quillmere.Ui

Rectangle {
    id: timer

    required property TimerUI self

    objectName: "timer"
    width: parent ? parent.width : 0
    height: 36
    radius: height / 2
    color: Style.glass
    border.color: Style.glassOutline

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        name: "clock"
        size: 22
        color: Style.textOnArt
    }

    ProgressTrack {
        anchors { fill: parent; leftMargin: 42; rightMargin: 46; topMargin: 11; bottomMargin: 11 }
        overArt: true
        value: timer.self.slider
        fillColor: value < 0.3 ? "#f08a80" : Style.accent
    }

    TextLabel {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 46
        horizontalAlignment: Text.AlignHCenter
        text: timer.self.timeText
        font: Style.bodyBold
        color: Style.textOnArt
    }
}
