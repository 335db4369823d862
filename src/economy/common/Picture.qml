import QtQuick
import Quillmere.Ui

// One of the square pictures of content/art/bonus.
Image {
    property string name

    height: width
    source: name ? Display.image("art/bonus/" + name) : ""
    sourceSize.width: Math.ceil(width * Display.pixelScale)
}
