#pragma once

#include "story/format/FieldKinds.h"

namespace Characters {

/// The "wardrobe" section of story.json.
struct WardrobeDecor {
    Engine::Sprite background;

    void Describe(Narrex::Fields& fields) {
        fields.Optional("background", background, "Also behind the creation screen and the carousels.");
    }
};

} // namespace Characters
