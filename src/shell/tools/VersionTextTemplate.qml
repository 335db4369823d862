import QtQuick
import Quillmere.Shell
import Quillmere.Ui

TextLabel {
    required property VersionText self

    width: parent.width
    text: self.text
    font: Style.caption
    color: Style.textMuted
    horizontalAlignment: Text.AlignHCenter
}
