import QtQuick
import Quillmere.Ui

Blocker {
    objectName: "loadingScene"
    color: Style.faded(Style.ink, 0.9)

    NumberAnimation on opacity { from: 0.2; to: 1; duration: Style.smooth }

    Spinner {
        anchors.centerIn: parent
    }
}
