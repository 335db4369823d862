#pragma once

#include "story/hud/Doors.h"
#include "ui/base/UIComponent.h"

namespace Characters {

/// A button that leads to a story's wardrobe, and from there back to the scene it stands in.
class WardrobeOpen : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    WardrobeOpen(Data::StoryID wardrobeID, Narrex::ISceneDoors& doors) : _wardrobeID(wardrobeID), _doors(doors) {}

    Q_INVOKABLE void Open() { _doors.OpenWardrobe(_wardrobeID); }

    void SetState(Data::StoryID id, bool active) {
        _wardrobeID = id;
        SetActive(active);
    }

private:
    Data::StoryID _wardrobeID;
    Narrex::ISceneDoors& _doors;
};

} // namespace Characters
