import QtQuick
import Quillmere.Shell
import Quillmere.Ui

Panel {
    id: letter

    required property NotificationMessageElement self

    width: parent.width
    height: column.height + 2 * column.y

    Column {
        id: column
        x: 24
        y: 22
        width: parent.width - 2 * x
        spacing: 8

        TextLabel {
            text: letter.self.date
            font: Style.overline
            color: Style.accentText
        }

        TextLabel {
            width: parent.width
            text: letter.self.title
            font: Style.heading
            lineHeight: 0.9
        }

        RichLabel {
            width: parent.width
            text: letter.self.body
        }
    }
}
