import QtQuick
import Quillmere.Economy
import Quillmere.Ui

ScreenPage {
    id: page

    required property BonusMenu self

    objectName: "bonusMenu"
    title: qsTr("Bonus.Title")
    onBackRequested: self.Close()
    actions: Item {
        objectName: "counters"
        width: childrenRect.width
        height: childrenRect.height
    }

    ScrollColumn {
        anchors.fill: parent
        endMargin: Style.margin

        BonusBanner {
            width: parent.width
            topColor: "#8a3f2c"
            bottomColor: "#3d1a33"
            overline: qsTr("DailyRewards.Title")
            title: Display.format(qsTr("DailyRewards.Day"), [page.self.streak])
            titleFont: Style.numberedTitle
            note: page.self.canClaim ? qsTr("Bonus.FirstReward") : qsTr("Bonus.NextReward")

            Radiance {
                anchors.centerIn: gift
                width: 210
            }

            Picture {
                id: gift

                anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                width: 160
                name: "gift"
            }

            TextButton {
                objectName: "dailyReward"
                anchors { left: parent.left; bottom: parent.bottom; margins: 22 }
                width: 190
                opacity: 1
                enabled: page.self.canClaim
                kind: enabled ? TextButton.Primary : TextButton.Glass
                iconName: enabled ? "gift" : "clock"
                text: page.self.dailyRewardsText
                onClicked: page.self.OnDailyRewardsButtonClicked()
            }
        }

        BonusBanner {
            width: parent.width
            topColor: "#3f3a96"
            bottomColor: "#191a4a"
            overline: qsTr("Bonus.WheelOverline")
            title: qsTr("FortuneWheel.Title")
            note: qsTr("Bonus.WheelNote")

            WheelFace {
                anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
                width: 180
                angle: 22.5
                sectors: Array.from(["chest", "coins_few", "energy", "coins_some", "coins_many", "coins_few", "energy",
                                     "coins_some"], picture => ({ picture, amount: "" }))
            }

            TextButton {
                objectName: "wheel"
                anchors { left: parent.left; bottom: parent.bottom; margins: 22 }
                width: 190
                kind: page.self.canClaim ? TextButton.Glass : TextButton.Primary
                text: qsTr("Bonus.WheelAction")
                onClicked: page.self.OnFortuneWheellButtonClicked()
            }
        }

        Item {
            objectName: "adOffer"
            width: parent.width
            height: 120
        }

        Row {
            width: parent.width
            spacing: Style.gap

            BonusTile {
                objectName: "promocode"
                width: (parent.width - Style.gap) / 2
                picture: "ticket"
                text: qsTr("Promocode.Title")
                note: qsTr("Bonus.PromocodeNote")
                onClicked: page.self.OnPromocodeButtonClicked()
            }

            BonusTile {
                objectName: "exchange"
                width: (parent.width - Style.gap) / 2
                picture: "exchange"
                text: qsTr("Exchange.Title")
                note: qsTr("Bonus.ExchangeNote")
                onClicked: page.self.OnCurrencyExchangeButtonClicked()
            }
        }
    }
}
