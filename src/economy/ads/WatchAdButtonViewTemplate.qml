import QtQuick
import Quillmere.Economy

AdButton {
    required property WatchAdButtonView self

    objectName: "watchAd"
    view: self
}
