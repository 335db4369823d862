import QtQuick
import Quillmere.Story
import Quillmere.Ui

Chip {
    required property StatPanel self

    objectName: "statPanel"
    text: self.text.replace(/ <sprite/g, "\u2002 <sprite")
    sprites: self.sprites
    font: Style.bodyBold

    NumberAnimation on scale { from: 0; to: 1; duration: 100 }
}
