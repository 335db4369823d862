import QtQuick
import QtQuick.Templates as T
import Quillmere.Ui

// Several lines of typed text. It grows with them, so it belongs in something that scrolls.
T.TextArea {
    id: area

    implicitWidth: 300
    implicitHeight: Math.max(160, contentHeight + topPadding + bottomPadding)
    padding: 16
    font: Style.body
    color: Style.text
    selectionColor: Style.accent
    selectedTextColor: Style.textOnAccent
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap

    background: InputFrame {
        active: area.activeFocus

        TextLabel {
            // Clear of the caret.
            anchors { fill: parent; margins: area.padding; leftMargin: area.padding + 4 }
            visible: area.length === 0 && area.preeditText === ""
            text: area.placeholderText
            color: Style.textMuted
        }
    }
}
