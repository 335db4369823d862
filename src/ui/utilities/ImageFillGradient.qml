import QtQuick
import Quillmere.Ui

// A progress bar whose colour changes as it fills.
ProgressTrack {
    id: track

    property alias colors: shade.colors

    GraphicGradient {
        id: shade
        target: track
        property: "fillColor"
        fillAmount: track.value
    }
}
