import QtQuick
import Quillmere.Economy

Row {
    id: counters

    required property CurrencyUI self

    spacing: 8

    Counter {
        objectName: "coins"
        iconName: "coin"
        amount: counters.self.coins
    }

    Counter {
        objectName: "energy"
        iconName: "energy"
        amount: counters.self.energy
        note: counters.self.refill
    }
}
