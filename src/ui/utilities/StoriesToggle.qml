import QtQuick

// Holds toggles, however deep, and switches one on by its place among them.
Item {
    id: group

    function togglesIn(item: var): var {
        return Array.from(item.children).reduce(
            (found, child) => found.concat(child.checkable ? [child] : [], togglesIn(child)), []);
    }

    function setToggle(index: int) {
        togglesIn(group)[index].checked = true;
    }
}
