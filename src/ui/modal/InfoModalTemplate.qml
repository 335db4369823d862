import QtQuick
import Quillmere.Ui

Panel {
    id: toast

    required property InfoModal self

    anchors.horizontalCenter: parent.horizontalCenter
    y: 110
    width: label.width + 2 * Style.margin
    height: label.height + 32
    highlighted: true

    TextLabel {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 420)
        text: toast.self.title
        horizontalAlignment: Text.AlignHCenter
    }
}
