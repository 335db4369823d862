import QtQuick
import Quillmere.Story
import Quillmere.Ui

InputField {
    required property ControlFace self

    z: StoryStyle.boxLayer
    placeholderText: qsTr(self.text)
    enabled: self.interactable
    onAccepted: focus = false
    onActiveFocusChanged: {
        if (!activeFocus)
            self.used();
    }
}
