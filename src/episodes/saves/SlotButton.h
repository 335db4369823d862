#pragma once

#include "ui/base/UIComponent.h"
#include "ui/factories/ComponentFactory.h"

namespace Episodes {

/// One row of the save-slot screen.
class SlotButton : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(int slotIndex MEMBER _slotIndex NOTIFY changed)
    Q_PROPERTY(bool active MEMBER _active NOTIFY changed)
    Q_PROPERTY(bool created MEMBER _created NOTIFY changed)
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)

public:
    using Factory = Ui::ComponentFactory<SlotButton>;

    void SetSlotIndex(int slotIndex) { _slotIndex = slotIndex; }
    void SetHasData(bool active, bool isCreated, const QString& name);
    const QString& Text() const { return _text; }

Q_SIGNALS:
    void changed();
    void setActiveClicked();
    void renameClicked();
    void removeClicked();

private:
    int _slotIndex = 0;
    bool _active = false;
    bool _created = false;
    QString _text;
};

} // namespace Episodes
