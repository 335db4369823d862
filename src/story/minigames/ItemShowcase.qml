import QtQuick
import QtQuick.Shapes
import Quillmere.Ui

// A thing in a pool of warm light.
Item {
    id: showcase

    property alias source: picture.source

    implicitWidth: 300
    implicitHeight: width

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: showcase.width / 2
                centerY: centerX
                centerRadius: centerX
                focalX: centerX
                focalY: centerX

                GradientStop { position: 0; color: Style.faded(Style.accentLight, 0.75) }
                GradientStop { position: 0.55; color: Style.faded(Style.accent, 0.3) }
                GradientStop { position: 1; color: Style.faded(Style.accent, 0) }
            }

            PathLine { x: showcase.width; y: 0 }
            PathLine { x: showcase.width; y: showcase.width }
            PathLine { x: 0; y: showcase.width }
        }
    }
    Image {
        id: picture

        anchors { fill: parent; margins: showcase.width / 9 }
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
}
