import QtQuick
import Quillmere.Ui

// A button that takes a view back to its top. It appears once the view is scrolled past `threshold`.
IconButton {
    id: button

    required property Flickable scrollView
    property real threshold: 0.5
    // An item that is let down further the further the view is scrolled.
    property Item spider
    property real minHeight: 45
    property real maxHeight: 800

    // 1 at the top of the content, 0 at its bottom.
    readonly property real position: {
        const range = scrollView.contentHeight - scrollView.height;
        return range > 0 ? 1 - (scrollView.contentY - scrollView.originY) / range : 1;
    }

    kind: TextButton.Primary
    iconName: "chevron_up"
    enabled: position < threshold
    opacity: enabled ? 1 : 0
    onClicked: {
        scrollView.cancelFlick();
        climb.restart();
    }

    Behavior on opacity {
        NumberAnimation { duration: Style.smooth }
    }

    NumberAnimation {
        id: climb
        target: button.scrollView
        property: "contentY"
        to: button.scrollView.originY
        duration: 500
        easing.type: Easing.OutQuad
    }

    Binding {
        target: button.spider
        property: "height"
        value: button.minHeight + Math.min(Math.max(1 - button.position, 0), 1) * (button.maxHeight - button.minHeight)
    }
}
