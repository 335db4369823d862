import QtQuick
import Quillmere.Ui

Row {
    id: row

    required property VariableMenu self

    spacing: 10

    Image {
        width: 28
        height: 28
        source: row.self.icon
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }

    RichLabel {
        text: row.self.text
    }
}
