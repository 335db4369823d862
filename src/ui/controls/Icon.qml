import QtQuick
import Quillmere.Ui

// One of content/art/icons, by its file name.
Item {
    id: icon

    property string name
    property real size: 26
    property color color: Style.text
    // The coin and the energy keep their own colours unless this is set.
    property bool tinted: false

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: icon.name ? `image://icon/${icon.name}/${String(icon.color).slice(1)}/${icon.tinted ? "tinted" : "own"}` : ""
        sourceSize.width: Math.ceil(icon.size * Display.pixelScale)
    }
}
