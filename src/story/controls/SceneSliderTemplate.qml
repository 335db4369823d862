import QtQuick
import Quillmere.Story
import Quillmere.Ui

MouseArea {
    id: slider

    required property ControlFace self
    readonly property real range: self.maxValue - self.minValue
    readonly property real travel: width - knob.width

    z: StoryStyle.boxLayer
    height: Style.touchSize
    enabled: self.interactable
    opacity: enabled ? 1 : 0.45
    onMouseXChanged: self.SetValue(self.minValue + range * (mouseX - knob.width / 2) / travel)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 10
        radius: 5
        color: Style.glass
        border.color: Style.glassOutline

        Rectangle {
            width: knob.x + knob.width / 2
            height: parent.height
            radius: 5
            color: Style.accent
        }
    }

    Rectangle {
        id: knob
        x: slider.range > 0 ? slider.travel * (slider.self.value - slider.self.minValue) / slider.range : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        radius: 14
        color: Style.textOnArt
        border { width: 2; color: Style.accentDeep }
    }
}
