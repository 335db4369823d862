import QtQuick

// The providers' buttons are made in it.
Column {
    id: _buttonsParent
    objectName: "accountPanel"
    width: parent ? parent.width : 0
    spacing: 12
}
