import QtQuick
import Quillmere.Story

MouseArea {
    required property DialogInput self

    objectName: "continue"
    anchors.fill: parent
    onClicked: self.SetButtonClickedFlag()
}
