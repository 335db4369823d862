import QtQuick
import Quillmere.Economy
import Quillmere.Ui

PopupFrame {
    id: popup

    required property FortuneWheel self

    objectName: "fortuneWheel"
    title: qsTr("FortuneWheel.Title")
    iconName: "wheel"
    cardWidth: 500
    busy: self.busy
    onCloseRequested: self.Close()

    WheelFace {
        objectName: "wheelFace"
        width: parent.width
        angle: popup.self.angle
        sectors: popup.self.sectors
    }

    TextButton {
        objectName: "freeSpin"
        width: parent.width
        enabled: popup.self.freeSpin
        // The countdown is there to be read.
        opacity: enabled ? 1 : popup.self.adsTimer ? 0.8 : 0.45
        iconName: popup.self.adsTimer ? "clock" : "ads"
        kind: popup.self.adsTimer ? TextButton.Secondary : TextButton.Primary
        text: popup.self.adsTimer ? qsTr("FortuneWheel.FreeIn") + " " + popup.self.adsTimer : qsTr("FortuneWheel.Free")
        onClicked: popup.self.SpinWheelAds()
    }

    TextButton {
        objectName: "paidSpin"
        width: parent.width
        kind: popup.self.adsTimer ? TextButton.Primary : TextButton.Secondary
        text: Display.format(qsTr("FortuneWheel.Paid"), [popup.self.price])
        onClicked: popup.self.SpinWheelCoins()
    }
}
