import QtQuick

// Colours by index.
QtObject {
    property var colors: []

    function getColor(index: int): color {
        return colors[index] ?? "white";
    }
}
