import QtQuick
import Quillmere.Economy
import Quillmere.Ui

PopupFrame {
    id: popup

    required property CurrencyExchangeService self

    objectName: "currencyExchange"
    title: qsTr("Exchange.Title")
    iconName: "exchange"
    busy: self.busy
    onCloseRequested: self.Close()

    RichLabel {
        width: parent.width
        text: Display.format(qsTr("Exchange.Rate"), [popup.self.rate])
        tintSprites: true
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        ExchangeSide {
            picture: "energy"
            amount: popup.self.energy
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 36
            color: Style.accentText
        }

        ExchangeSide {
            picture: "coins_some"
            amount: popup.self.coins
            active: popup.self.canExchange
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        IconButton {
            objectName: "less"
            size: Style.controlHeight
            iconName: "minus"
            enabled: popup.self.energy > 0
            onClicked: popup.self.SubtractEnergy()
        }

        IconButton {
            objectName: "more"
            size: Style.controlHeight
            iconName: "plus"
            onClicked: popup.self.AddEnergy()
        }
    }

    TextLabel {
        width: parent.width
        height: 48
        text: popup.self.obstacle ? qsTr(popup.self.obstacle) : ""
        font: Style.caption
        color: Style.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    TextButton {
        objectName: "confirmExchange"
        width: parent.width
        enabled: popup.self.canExchange
        text: qsTr("Exchange.Action") + " <sprite name=ads>"
        onClicked: popup.self.OnExchange()
    }
}
