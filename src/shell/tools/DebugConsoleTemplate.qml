pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Item {
    id: logView

    required property DebugConsole self
    readonly property int mostLines: 500

    anchors.fill: parent
    z: 100

    Connections {
        target: logView.self

        function onLogged(line: string, severity: int) {
            const follows = !page.visible || list.atYEnd;
            lines.append({ line: line, severity: severity });
            if (lines.count > logView.mostLines)
                lines.remove(0);
            if (follows && page.visible)
                list.positionViewAtEnd();
        }
    }

    IconButton {
        objectName: "console"
        anchors.verticalCenter: parent.verticalCenter
        kind: TextButton.Glass
        iconName: "tools"
        onClicked: {
            page.visible = true;
            list.positionViewAtEnd();
        }
    }

    ScreenPage {
        id: page
        visible: false
        title: qsTr("Settings.Log")
        onBackRequested: closer.setObjInactive()

        SetInactive {
            id: closer
            go: page
        }

        ListView {
            id: list
            anchors { fill: parent; margins: 12; topMargin: 0 }
            spacing: 6
            clip: true
            model: ListModel { id: lines }

            delegate: TextLabel {
                required property string line
                required property int severity

                width: list.width - 10
                text: line
                font: Qt.font({ family: Style.sans, pixelSize: 15 })
                color: [Style.textMuted, Style.accentText, Style.danger][severity]
            }

            ScrollThumb {
                view: list
            }
        }
    }
}
