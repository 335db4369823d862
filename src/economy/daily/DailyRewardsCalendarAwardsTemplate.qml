pragma ComponentBehavior: Bound
import QtQuick
import Quillmere.Economy
import Quillmere.Ui

Column {
    id: calendar

    required property DailyRewardsCalendarAwards self

    width: parent ? parent.width : 0
    spacing: 4

    Grid {
        id: grid

        objectName: "days"
        columns: 4
        spacing: 8
        bottomPadding: 10

        Repeater {
            model: calendar.self.days

            DailyRewardUI {
                required property int index
                required property int modelData

                width: (calendar.width - 3 * grid.spacing) / 4
                day: index + 1
                dayState: modelData
            }
        }
    }

    RichLabel {
        width: parent.width
        text: calendar.self.currentDailyReward
        font: Style.bodyBold
        tintSprites: true
        horizontalAlignment: Text.AlignHCenter
    }

    RichLabel {
        width: parent.width
        visible: text !== ""
        text: calendar.self.nextDailyReward
        font: Style.caption
        color: Style.textMuted
        tintSprites: true
        horizontalAlignment: Text.AlignHCenter
    }
}
