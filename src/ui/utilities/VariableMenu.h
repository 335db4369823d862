#pragma once

#include "engine/content/Sprite.h"
#include "ui/base/UIComponent.h"

namespace Ui {

/// A row with an icon and a text, which goes when it is switched off.
class VariableMenu : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Added by the screen that lists it")
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QUrl icon MEMBER Icon CONSTANT)

public:
    VariableMenu(QString text, const Engine::Sprite& icon) : text(std::move(text)), Icon(icon.Url()) {}

private:
    void OnDisabled() override { Destroy(); }

    QString text;
    QUrl Icon;
};

} // namespace Ui
