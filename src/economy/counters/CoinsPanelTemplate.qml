import QtQuick
import Quillmere.Economy
import Quillmere.Ui

Counter {
    required property CoinsPanel self

    objectName: "coinsPanel"
    iconName: "coin"
    amount: self.coins
    scale: 0

    // At rest it lies on the counter's own coin.
    Item {
        x: 7
        y: 7

        Icon {
            objectName: "flyingCoin"
            name: "coin"
            size: 30
            opacity: 0
        }
    }
}
