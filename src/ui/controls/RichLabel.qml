import QtQuick
import Quillmere.Engine
import Quillmere.Ui

// Text with the game's tags and inline icons.
RichText {
    color: Style.text
    font: Style.body
}
