import QtQuick
import Quillmere.Story
import Quillmere.Ui

Panel {
    id: control

    required property ControlFace self

    z: StoryStyle.boxLayer
    height: toggle.height
    radius: Style.controlRadius

    Toggle {
        id: toggle
        anchors { left: parent.left; right: parent.right; margins: Style.gap }
        text: qsTr(control.self.text)
        enabled: control.self.interactable
        isOn: control.self.isOn
        onSwitched: state => control.self.SetOn(state)
    }
}
