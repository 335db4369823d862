import QtQuick
import Quillmere.Economy
import Quillmere.Ui

// One day of the calendar.
Rectangle {
    id: cell

    property int day
    property int dayState
    readonly property bool today: dayState === DailyRewardsCalendarAwards.UNCLAIMED_AVAILABLE
    readonly property bool claimed: dayState === DailyRewardsCalendarAwards.CLAIMED

    objectName: (today ? "today" : claimed ? "claimed" : "later") + day
    height: 66
    radius: Style.controlRadius
    color: tones.getColor(today ? 0 : claimed ? 1 : 2)
    border.width: today ? 2 : 1
    border.color: today ? Style.accentLight : claimed ? Style.faded(Style.accent, 0.45) : Style.outline

    SequentialAnimation on scale {
        running: cell.today

        PauseAnimation { duration: 350 }
        NumberAnimation { to: 1.14; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { to: 1; duration: 320; easing.type: Easing.OutBack }
    }

    ColorPalette {
        id: tones

        // The grounds of today, of a claimed day and of a later one; then a claimed day's icon.
        colors: [Style.accent, Style.faded(Style.accent, 0.16), Style.surfaceSunken, Style.accentText]
    }

    Column {
        anchors.centerIn: parent
        spacing: 2

        TextLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Display.format(qsTr("DailyRewards.Day"), [cell.day])
            font { family: Style.sans; pixelSize: 15; bold: true }
            color: cell.today ? Style.textOnAccent : cell.claimed ? Style.accentText : Style.textMuted
        }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: cell.claimed ? "check" : "coin"
            size: 30
            color: tones.getColor(3)
        }
    }
}
