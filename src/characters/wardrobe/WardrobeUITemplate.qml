import QtQuick
import Quillmere.Characters
import Quillmere.Ui

DressingScreen {
    id: wardrobe

    required property WardrobeUI self

    handler: self
    title: qsTr("Wardrobe.Title")
    submitText: qsTr("Wardrobe.Submit")

    IconButton {
        objectName: "closeWardrobe"
        anchors { top: parent.top; left: parent.left; margins: 20 }
        visible: !wardrobe.self.leaving
        kind: TextButton.Glass
        iconName: "close"
        onClicked: wardrobe.self.CloseWardrobe()
    }
    IconButton {
        objectName: "randomize"
        anchors { top: parent.top; right: parent.right; margins: 20 }
        visible: !wardrobe.self.leaving
        kind: TextButton.Glass
        iconName: "dice"
        onClicked: wardrobe.self.OnRandomizereButtonClick()
    }
}
