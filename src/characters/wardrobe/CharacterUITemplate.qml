import QtQuick
import Quillmere.Characters

DressingScreen {
    required property CharacterUI self

    handler: self
    title: qsTr("Creation.Title")
    submitText: qsTr("Creation.Submit")
}
