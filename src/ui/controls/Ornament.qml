pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Ui

// A printer's rule with a lozenge, for under a title.
Item {
    id: ornament

    property color color: Style.accent

    implicitWidth: 180
    implicitHeight: 12

    Repeater {
        model: 2

        Rectangle {
            id: rule

            required property int index

            x: index * (ornament.width - width)
            y: ornament.height / 2
            width: ornament.width / 2 - 12
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: rule.index; color: Style.faded(ornament.color, 0) }
                GradientStop { position: 1 - rule.index; color: ornament.color }
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 7
        height: 7
        rotation: 45
        antialiasing: true
        color: ornament.color
    }
}
