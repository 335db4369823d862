import QtQuick
import Quillmere.Episodes
import Quillmere.Ui

StatLine {
    id: line

    required property AdsStories self

    stat: self
    highlighted: true

    TextButton {
        objectName: "endingAd"
        visible: line.self.offersAd
        enabled: !line.self.watching
        height: Style.touchSize
        horizontalPadding: 14
        iconName: "video"
        text: line.self.offer
        onClicked: line.self.WatchAd()
    }
}
