pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Shell
import Quillmere.Ui

PopupFrame {
    id: popup

    required property RatingWidget self

    objectName: "rating"
    title: qsTr("Rating.Title")
    iconName: "heart"
    onCloseRequested: self.Close()

    TextLabel {
        width: parent.width
        text: qsTr("Rating.Body")
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: popup.self.maxRating

            RatingStar {
                required property int index

                objectName: "star" + (index + 1)
                active: index <= popup.self.currentRating
                onClicked: popup.self.OnStarSelected(index)
            }
        }
    }

    TextButton {
        objectName: "rate"
        width: parent.width
        enabled: popup.self.currentRating >= 0
        text: qsTr("Rating.Submit")
        onClicked: popup.self.SubmitRating()
    }

    TextButton {
        objectName: "notNow"
        width: parent.width
        height: Style.touchSize
        kind: TextButton.Quiet
        text: qsTr("Rating.Later")
        onClicked: popup.self.Close()
    }
}
