import QtQuick
import QtQuick.Templates as T
import Quillmere.Ui

// One line of typed text.
T.TextField {
    id: field

    implicitWidth: 300
    implicitHeight: Style.controlHeight
    leftPadding: 18
    rightPadding: 18
    font: Style.body
    color: Style.text
    selectionColor: Style.accent
    selectedTextColor: Style.textOnAccent
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter

    background: InputFrame {
        active: field.activeFocus

        TextLabel {
            // Clear of the caret.
            anchors { fill: parent; leftMargin: field.leftPadding + 4; rightMargin: field.rightPadding }
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: Style.textMuted
            horizontalAlignment: field.horizontalAlignment
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
