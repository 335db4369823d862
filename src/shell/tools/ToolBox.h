#pragma once

#include "ui/factories/UIFactory.h"

namespace Shell {

/// A window for a tester's text. No installer binds its factory.
class ToolBox : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString information MEMBER _information NOTIFY informationChanged)

public:
    struct Factory : Ui::UIFactory<ToolBox> {
        using UIFactory::UIFactory;
        bool IsBlocking() const override { return false; }
    };

    void SetInformation(const QString& text) {
        _information = text;
        Q_EMIT informationChanged();
    }

Q_SIGNALS:
    void informationChanged();

private:
    QString _information;
};

} // namespace Shell
