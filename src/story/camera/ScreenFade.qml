import QtQuick
import Quillmere.Story

// Lies over everything: the hint of a swipe pan, and the cover while the screen is faded.
Item {
    id: fade

    required property CameraManager self

    anchors.fill: parent

    Image {
        x: (fade.width - width) * fade.self.swipeIconPosition.x
        y: (fade.height - height) * fade.self.swipeIconPosition.y
        source: fade.self.swipeIcon
    }

    Rectangle {
        anchors.fill: parent
        visible: opacity > 0
        opacity: fade.self.fadeAlpha
        color: fade.self.fadeColor

        BGUpscale {
            source: fade.self.fadeImage
        }
    }
}
