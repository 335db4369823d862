import QtQuick
import Quillmere.Ui

// A story's cover, shaded at its foot so that a title reads on it.
ArtImage {
    verticalAlignment: Image.AlignTop
    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.5; color: Style.faded(Style.ink, 0) }
            GradientStop { position: 0.74; color: Style.faded(Style.ink, 0.6) }
            GradientStop { position: 1; color: Style.faded(Style.ink, 0.88) }
        }
    }
}
