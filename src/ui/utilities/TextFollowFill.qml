import QtQuick
import Quillmere.Ui

// A progress bar that never moves back, with a text that slides in from the left behind its fill.
ProgressTrack {
    id: track

    property real fillAmount: 0
    // Centred in the bar; this moves it along.
    property Item follower

    readonly property real startOffset: -160
    readonly property real offset: startOffset + (width / 2 - startOffset) * Math.max(0, (value - 0.1) / 0.9)

    onFillAmountChanged: value = Math.max(value, Math.min(fillAmount, 1))

    Binding {
        target: track.follower
        property: "x"
        value: track.follower ? (track.width - track.follower.width) / 2 + track.offset : 0
    }
}
