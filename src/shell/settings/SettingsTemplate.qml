import QtQuick
import Quillmere.Shell
import Quillmere.Ui

ScreenPage {
    id: page

    required property Settings self

    title: qsTr("Settings.Title")
    onBackRequested: self.Close()

    ScrollColumn {
        anchors.fill: parent
        columnName: "menuSettings"
        spacing: 22
        endMargin: 28

        SettingsGroup {
            title: qsTr("Settings.Reading")

            ReadingToggles {
                settings: page.self
            }
        }
    }
}
