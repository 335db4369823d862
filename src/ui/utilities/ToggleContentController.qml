import QtQuick
import Quillmere.Ui

// Tabs: shows the content of the pair whose toggle was switched on last.
QtObject {
    id: tabs

    default property list<ToggleContentPair> pairs

    function showIfOn(chosen: ToggleContentPair) {
        for (let index = 0; chosen.toggle.checked && index < pairs.length; ++index)
            pairs[index].content.visible = pairs[index] === chosen;
    }

    Component.onCompleted: {
        // Backwards, so that the first toggle that is on wins.
        for (let index = pairs.length - 1; index >= 0; --index) {
            const pair = pairs[index];
            pair.toggle.checkedChanged.connect(() => tabs.showIfOn(pair));
            showIfOn(pair);
        }
    }
}
