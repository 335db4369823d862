import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Image {
    required property TimeSwap self

    anchors.fill: parent
    source: Display.image(self.background === 0 ? "art/menu/day" : "art/menu/night")
    fillMode: Image.PreserveAspectCrop
    verticalAlignment: Image.AlignTop
    opacity: Style.dark ? 1 : 0.7
}
