import QtQuick

// For a control that hides something.
QtObject {
    required property Item go

    function setObjInactive() {
        go.visible = false;
    }
}
