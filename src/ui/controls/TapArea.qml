import QtQuick
import QtQuick.Templates as T
import Quillmere.Ui

// The base of everything that is tapped. It has no look but its give under the finger.
T.AbstractButton {
    property real pressedScale: 0.96

    implicitWidth: Math.max(Style.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Style.touchSize, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    scale: down ? pressedScale : 1

    Behavior on scale {
        NumberAnimation { duration: Style.quick; easing.type: Easing.OutQuad }
    }
}
