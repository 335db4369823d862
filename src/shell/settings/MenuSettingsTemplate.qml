pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Column {
    id: settings

    required property MenuSettings self

    width: parent.width
    spacing: 22

    SettingsGroup {
        title: qsTr("Settings.Appearance")

        SettingsRow {
            iconName: "globe"
            text: qsTr("Settings.Language")

            Stepper {
                objectName: "language"
                width: parent.width
                text: qsTr("Language.Name")
                onPrevious: settings.self.language.PreviousLanguage()
                onNext: settings.self.language.NextLanguage()
            }
        }

        SettingsRow {
            iconName: "contrast"
            text: qsTr("Settings.Theme")

            Column {
                objectName: "themePlace"
                width: parent.width
            }
        }

        SettingsRow {
            iconName: "image"
            text: qsTr("Settings.Graphics")

            Stepper {
                objectName: "graphics"
                width: parent.width
                text: qsTr(settings.self.graphics.qualityKey)
                onPrevious: settings.self.graphics.ChangeGraphicsQuality()
                onNext: settings.self.graphics.ChangeGraphicsQuality()
            }
        }

        Column {
            objectName: "devicePlace"
            width: parent.width
            topPadding: 8
            bottomPadding: 12
        }
    }

    SettingsGroup {
        title: qsTr("Settings.Downloads")

        Toggle {
            objectName: "offlineMode"
            width: parent.width
            iconName: "offline"
            text: qsTr("Settings.OfflineMode")
            isOn: settings.self.offlineMode.isOn
            onSwitched: on => settings.self.offlineMode.Switch(on)
        }

        Row {
            width: parent.width

            SettingsLink {
                objectName: "clearCache"
                width: parent.width - help.width
                iconName: "trash"
                text: qsTr("Settings.ClearCache")
                leads: false
                onClicked: settings.self.cache.Clear()
            }

            IconButton {
                id: help
                objectName: "clearCacheHelp"
                anchors.verticalCenter: parent.verticalCenter
                kind: TextButton.Quiet
                iconName: "help"
                iconColor: Style.textMuted
                onClicked: InfoWindow.Show("Settings.ClearCache.Info")
            }
        }
    }

    SettingsGroup {
        title: qsTr("Settings.Account")
        padding: 20

        Column {
            objectName: "accountPlace"
            width: parent.width
        }
    }

    SettingsGroup {
        title: qsTr("Settings.Help")

        Repeater {
            model: settings.self.links.links

            SettingsLink {
                required property string modelData

                objectName: "link_" + modelData
                iconName: ({ support: "mail", privacy: "shield", terms: "book" })[modelData] ?? "chat"
                text: qsTr("Link." + modelData)
                onClicked: settings.self.links.Open(modelData)
            }
        }

        SettingsLink {
            objectName: "tools"
            iconName: "tools"
            text: qsTr("Tools.Title")
            onClicked: settings.self.tools.Open()
        }

        SettingsLink {
            objectName: "log"
            iconName: "save"
            text: qsTr("Settings.Log")
            onClicked: CopyLog.Copy()
        }
    }

    Column {
        objectName: "versionPlace"
        width: parent.width
    }
}
