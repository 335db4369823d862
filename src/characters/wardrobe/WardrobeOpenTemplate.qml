import QtQuick
import Quillmere.Characters
import Quillmere.Ui

IconButton {
    required property WardrobeOpen self

    objectName: "openWardrobe"
    kind: TextButton.Glass
    iconName: "hanger"
    onClicked: self.Open()
}
