import QtQuick
import Quillmere.Story
import Quillmere.Ui

// The illustration itself lies in the world; this is its one control.
Item {
    id: view

    required property CutSceneView self

    anchors.fill: parent
    z: StoryStyle.boxLayer

    IconButton {
        objectName: "like"
        anchors { right: parent.right; bottom: parent.bottom; margins: Style.margin }
        kind: TextButton.Glass
        size: 60
        iconName: view.self.like ? "heart" : "heart_outline"
        iconColor: view.self.like ? Style.accent : Style.textOnArt
        onClicked: view.self.like = !view.self.like
    }
}
