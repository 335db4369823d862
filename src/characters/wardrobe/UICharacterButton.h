/*
 * Shows one outfit slot as a tab and lets the player activate it; a press raises the shared event,
 * and the tabs' focus follows from there.
 */
#pragma once

#include "data/records/StoryAssetTypes.h"
#include "engine/async/Event.h"
#include "ui/base/UIComponent.h"

namespace Characters {

/// The tab of one part of the outfit.
class UICharacterButton : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its screen")
    Q_PROPERTY(QString slotName MEMBER _slotName CONSTANT)
    Q_PROPERTY(bool interactable MEMBER _interactable CONSTANT)
    Q_PROPERTY(bool focused MEMBER _focused NOTIFY focusedChanged)

public:
    UICharacterButton(Data::StoryAssetTypes slotID, bool interactable);

    static Engine::Event<Data::StoryAssetTypes>& OnSlotChange();

    Q_INVOKABLE void SetActiveSlot() { OnSlotChange().Raise(_slotID); }
    // Goes through the Qt property so that focusedChanged is emitted when the value changes;
    // assigning _focused directly would leave QML showing the old state.
    void ChangeFocus(Data::StoryAssetTypes id) { setProperty("focused", id == _slotID); }

Q_SIGNALS:
    void focusedChanged();

private:
    void OnCreated() override;

    Data::StoryAssetTypes _slotID;
    QString _slotName;
    bool _interactable;
    bool _focused = false;
};

} // namespace Characters
