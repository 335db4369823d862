import QtQuick

// A picture as high as its parent, enlarged where it would otherwise leave the sides bare.
Image {
    anchors.fill: parent
    fillMode: Image.PreserveAspectCrop
    asynchronous: true
}
