import QtQuick
import Quillmere.Ui

// Turns for as long as it is visible.
Icon {
    id: spinner

    name: "spinner"
    size: 56
    color: Style.accent

    NumberAnimation on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite; running: spinner.visible }
}
