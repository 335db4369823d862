import QtQuick
import Quillmere.Story

// Lies over everything while the screen is faded.
Rectangle {
    id: fade

    required property CameraManager self

    anchors.fill: parent
    visible: opacity > 0
    opacity: self.fadeAlpha
    color: self.fadeColor

    BGUpscale {
        source: fade.self.fadeImage
    }
}
