#pragma once

#include "ui/base/UIElement.h"
#include "ui/factories/UIFactory.h"

namespace Episodes {

/// Asks for a save slot's new name. A blank entry keeps the name that is shown.
class TextEnter : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString placeholder MEMBER _placeholder CONSTANT)
    Q_PROPERTY(int maxLength READ MaxLength CONSTANT)

public:
    using OnComplete = std::function<void(const QString&)>;
    using Factory = Ui::UIFactory<QString, OnComplete, TextEnter>;

    TextEnter(const QString& slotText, OnComplete onComplete);

    Q_INVOKABLE void Submit(const QString& entry);

private:
    static int MaxLength() { return 24; }

    QString _placeholder;
    OnComplete _onComplete;
};

} // namespace Episodes
