pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Economy
import Quillmere.Ui

// The wheel, turned clockwise by `angle`. Its sectors run anticlockwise from the top, so they pass the pointer in order.
Item {
    id: face

    property real angle
    property var sectors: []

    height: width

    Picture {
        width: face.width
        name: "wheel_disc"
        rotation: face.angle

        Repeater {
            model: face.sectors

            Item {
                id: sector

                required property int index
                required property var modelData

                anchors.fill: parent
                rotation: -(index + 0.5) * 360 / face.sectors.length

                Picture {
                    objectName: "sector" + sector.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: face.width * 0.105
                    width: face.width * 0.16
                    name: sector.modelData.picture
                }

                TextLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: face.width * 0.255
                    text: sector.modelData.amount
                    font { family: Style.sans; pixelSize: Math.round(face.width * 0.068); bold: true }
                    color: Style.textOnArt
                }
            }
        }
    }

    Picture {
        width: face.width
        name: "wheel_frame"
    }
}
