import QtQuick
import Quillmere.Ui

Item {
    anchors.fill: parent

    Flickable {
        width: 300
        height: 200
        contentHeight: 900
        clip: true

        TextButton { objectName: "near"; text: "Near" }
        TextButton { objectName: "far"; y: 700; text: "Far" }
    }
}
