import QtQuick
import Quillmere.Ui

// A room that glides past. Another takes its place behind a short flash.
Item {
    id: preview

    property url source
    readonly property real reach: width / 4

    function swap() {
        room.source = source;
        room.drift = 1;
    }

    anchors.fill: parent
    visible: String(source) !== ""
    onSourceChanged: change.restart()

    ArtImage {
        id: room

        property real drift: 0

        x: (drift - 1) * preview.reach
        width: preview.width + 2 * preview.reach
        height: preview.height
    }
    Rectangle {
        id: fadeOverlay

        anchors.fill: parent
        color: Style.ink
    }
    SequentialAnimation {
        id: change

        NumberAnimation { target: fadeOverlay; property: "opacity"; to: 1; duration: 300 }
        ScriptAction { script: preview.swap() }
        NumberAnimation { target: fadeOverlay; property: "opacity"; to: 0; duration: 100 }
        NumberAnimation { target: room; property: "drift"; from: 1; to: -1; duration: 2000; easing.type: Easing.OutQuad }
    }
}
