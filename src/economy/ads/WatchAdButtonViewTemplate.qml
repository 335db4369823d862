import QtQuick
import Quillmere.Economy
import Quillmere.Ui

AdButton {
    required property WatchAdButtonView self

    objectName: "watchAd"
    view: self
}
