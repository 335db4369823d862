import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Image {
    required property TimeSwap self

    width: parent.width
    height: 760
    source: Display.image(self.background === 0 ? "art/menu/day" : "art/menu/night")
    fillMode: Image.PreserveAspectCrop
    opacity: Style.dark ? 1 : 0.7
}
