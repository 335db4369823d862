import QtQuick
import Quillmere.Ui

Blocker {
    objectName: "plug"

    // It blocks at once but darkens slowly, so that a short wait does not flash.
    NumberAnimation on opacity { from: 0.1; to: 1; duration: 400; easing.type: Easing.InQuad }

    Rectangle {
        anchors.centerIn: parent
        width: 104
        height: width
        radius: width / 2
        color: Style.ink
        border.color: Style.glassOutline

        Spinner {
            anchors.centerIn: parent
        }
    }
}
