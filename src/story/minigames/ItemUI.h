/*
 * Pairs an item as story data with the pop-up that shows it. The pop-up copies what it needs when
 * it is made, so its properties stay constant and the description need not outlive it.
 */
#pragma once

#include "engine/async/Event.h"
#include "story/format/FieldKinds.h"
#include "ui/factories/UIFactory.h"

namespace Narrex {

/// Something that the hero receives.
struct ItemAsset {
    Engine::Sprite sprite;
    // Holds a key, which the pop-up's constructor translates.
    TextKey textDescription;
    TextKey textButton;

    void Describe(Fields& fields);
};

/// Shows such a thing until its button is tapped.
class ItemUI : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString description MEMBER _description CONSTANT)
    Q_PROPERTY(QString buttonLabel MEMBER _buttonLabel CONSTANT)
    Q_PROPERTY(QUrl itemSprite MEMBER _itemSprite CONSTANT)

public:
    using Factory = Ui::UIFactory<ItemAsset, Engine::Action, ItemUI>;

    ItemUI(const ItemAsset& item, Engine::Action onComplete);

    Q_INVOKABLE void Submit();

private:
    QString _description;
    QString _buttonLabel;
    QUrl _itemSprite;
    // Run by Submit once the pop-up has been told to close.
    Engine::Action _onComplete;
};

} // namespace Narrex
