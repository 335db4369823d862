import QtQuick
import Quillmere.Story
import Quillmere.Ui

Item {
    id: editor

    required property InputFieldDebugger self
    // Leaving the field without typing must not empty a text.
    property bool edited: false

    width: parent ? parent.width : 0
    height: field.height

    TextLabel {
        anchors { left: parent.left; right: field.left; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        text: editor.self.nameVarible
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }

    InputField {
        id: field
        objectName: "variable." + editor.self.nameVarible
        anchors.right: parent.right
        width: parent.width / 2
        placeholderText: editor.self.value
        inputMethodHints: editor.self.isInteger ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        onTextEdited: editor.edited = true
        onEditingFinished: {
            if (editor.edited)
                editor.self.EndEdit(text);
            editor.edited = false;
            text = "";
        }
    }
}
