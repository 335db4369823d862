import QtQuick
import Quillmere.Story
import Quillmere.Ui

Toggle {
    required property ToggleDebugger self

    objectName: "variable." + self.nameVarible
    width: parent ? parent.width : 0
    text: self.nameVarible
    isOn: self.isOn
    onSwitched: state => self.Switch(state)
}
