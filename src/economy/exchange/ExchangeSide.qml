import QtQuick
import Quillmere.Economy
import Quillmere.Ui

// What is given, or what is got.
InputFrame {
    id: side

    property string picture
    property int amount

    width: 160
    height: 150

    Picture {
        y: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: 84
        name: side.picture
    }

    TextLabel {
        y: 94
        anchors.horizontalCenter: parent.horizontalCenter
        text: side.amount
        font { family: Style.sans; pixelSize: 34; bold: true }
    }
}
