import QtQuick
import Quillmere.Ui

Stepper {
    required property ThemeButton self

    objectName: "theme"
    width: parent.width
    text: qsTr(self.styleKey)
    onPrevious: self.Previous()
    onNext: self.Next()
}
