import QtQuick

Column {
    objectName: "accountPanel"
    width: parent ? parent.width : 0
    spacing: 12
}
