import QtQuick
import Quillmere.Ui

Blocker {
    objectName: "curtain"
    color: Style.ink
    opacity: 0
    visible: opacity > 0
}
