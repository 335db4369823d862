/*
 * Declares a row that QML reads through properties and that acts through its view. The factory
 * makes it without arguments, so it needs Setup once and then SetHasData whenever its slot
 * changes.
 */
#pragma once

#include "episodes/saves/TextEnter.h"
#include "ui/base/UIComponent.h"
#include "ui/factories/ComponentFactory.h"

namespace Episodes {

class SaveSlotView;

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

    // Raises no change signal itself; the SetHasData that follows does, and that covers slotIndex
    // too.
    void Setup(SaveSlotView& parentView, TextEnter::Factory& textEnterFactory, int slotIndex);
    void SetHasData(bool active, bool isCreated, const QString& name);

    Q_INVOKABLE void OnSetActiveClicked();
    Q_INVOKABLE void OnRenameClicked();
    Q_INVOKABLE void OnRemoveClicked();

Q_SIGNALS:
    void changed();

private:
    void OnRenameCompleted(const QString& name);

    // Null until Setup. The row does not own the view or the factory, so both must outlive its
    // clicks.
    SaveSlotView* _parentView = nullptr;
    TextEnter::Factory* _textEnterFactory = nullptr;
    int _slotIndex = 0;
    // Not true while _created is false.
    bool _active = false;
    bool _created = false;
    // The slot's name, or a translated fallback; renaming starts from it.
    QString _text;
};

} // namespace Episodes
