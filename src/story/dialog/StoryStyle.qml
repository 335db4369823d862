pragma Singleton
import QtQuick
import Quillmere.Ui

// What the pieces of a story scene agree on.
QtObject {
    // From the back to the front, above the continue button.
    readonly property int portraitLayer: 1
    readonly property int boxLayer: 2
    readonly property int hudLayer: 3

    readonly property int edge: 16
    readonly property font line: Qt.font({ family: Style.sans, pixelSize: 23 })
    readonly property font narration: Qt.font({ family: Style.serif, pixelSize: 23 })
    readonly property font name: Qt.font({ family: Style.serif, pixelSize: 22, weight: Font.DemiBold })
}
