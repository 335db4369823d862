import QtQuick
import Quillmere.Economy

// Rays that open out behind a prize, once.
Picture {
    name: "rays"

    NumberAnimation on rotation { from: -70; to: 0; duration: 2200; easing.type: Easing.OutCubic }
    NumberAnimation on opacity { from: 0; to: 1; duration: 700 }
}
