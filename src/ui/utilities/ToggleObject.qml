import QtQuick

// Shows its objects while a toggle is on, or with `isReverse` while it is off.
QtObject {
    property bool isOn
    property bool isReverse: false
    property list<Item> objects

    function toggleObjects() {
        for (let index = 0; index < objects.length; ++index)
            objects[index].visible = isOn !== isReverse;
    }

    onIsOnChanged: toggleObjects()
    Component.onCompleted: toggleObjects()
}
