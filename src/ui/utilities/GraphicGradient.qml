import QtQuick

// Colours an item by how far something is filled. The colours are spread evenly from empty to full.
Binding {
    property list<color> colors
    property real fillAmount: 0

    property: "color"
    when: colors.length > 0
    value: {
        if (colors.length === 0)
            return "transparent";
        const place = Math.min(Math.max(fillAmount, 0), 1) * (colors.length - 1);
        const from = colors[Math.floor(place)];
        const to = colors[Math.ceil(place)];
        const mix = channel => from[channel] + (to[channel] - from[channel]) * (place % 1);
        return Qt.rgba(mix("r"), mix("g"), mix("b"), mix("a"));
    }
}
