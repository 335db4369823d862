import QtQuick
import Quillmere.Engine

// A character as large as the screen allows, standing on its lower edge.
LayeredImage {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    width: height * 3 / 4
    height: Math.min(parent.height - 84, 1040)
}
