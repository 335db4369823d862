import QtQuick
import Quillmere.Ui

// Shows where a vertical view stands, for as long as it has more than fits.
Rectangle {
    required property Flickable view

    parent: view
    visible: view.contentHeight > view.height + 1
    x: view.width - width - 3
    y: view.visibleArea.yPosition * view.height
    width: 4
    height: view.visibleArea.heightRatio * view.height
    radius: 2
    color: Style.faded(Style.accent, view.moving ? 0.9 : 0.4)
}
