import QtQuick
import Quillmere.Ui

// A shipped picture, such as "art/boot". A file "boot.Russian.svg" beside it is shown in that language instead.
Image {
    property string path

    source: Display.image(path, Display.language)
    fillMode: Image.PreserveAspectFit
}
