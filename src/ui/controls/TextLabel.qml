import QtQuick
import Quillmere.Ui

// Plain text, which makes it safe for what a player typed. It wraps when it is given a width.
Text {
    color: Style.text
    font: Style.body
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
