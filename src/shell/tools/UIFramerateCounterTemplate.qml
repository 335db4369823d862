import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Chip {
    required property UIFramerateCounter self

    objectName: "framerate"
    x: 6
    y: 80
    text: self.text
}
