import QtQuick

// A group that answers no taps while something is shown over it. Its own states, named by the triggers, animate that.
Item {
    property string showTrigger: "show"
    property string hideTrigger: "hide"

    function showAll() {
        enabled = false;
        state = showTrigger;
    }

    function hideAll() {
        enabled = true;
        state = hideTrigger;
    }
}
