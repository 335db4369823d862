import QtQuick
import Quillmere.Ui

// The themed ground of a full screen. It hides and blocks what is behind it.
Blocker {
    readonly property bool opaque: true

    color: "transparent"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Style.page }
            GradientStop { position: 1; color: Style.pageLow }
        }
    }
}
