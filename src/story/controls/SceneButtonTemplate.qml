import QtQuick
import Quillmere.Story
import Quillmere.Ui

TextButton {
    required property ControlFace self

    z: StoryStyle.boxLayer
    text: qsTr(self.text)
    enabled: self.interactable
    onClicked: self.used()
}
