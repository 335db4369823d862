import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Row {
    id: selector

    required property DeviceTypeSelectorUI self

    width: parent.width
    spacing: Style.gap

    TextButton {
        objectName: "phone"
        width: (selector.width - selector.spacing) / 2
        kind: selector.self.tablet ? TextButton.Secondary : TextButton.Primary
        iconName: "phone"
        text: qsTr("Device.Phone")
        onClicked: selector.self.PhoneOn()
    }

    TextButton {
        objectName: "tablet"
        width: (selector.width - selector.spacing) / 2
        kind: selector.self.tablet ? TextButton.Primary : TextButton.Secondary
        iconName: "tablet"
        text: qsTr("Device.Tablet")
        onClicked: selector.self.TabletOn()
    }
}
