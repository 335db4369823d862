#pragma once

#include "engine/container/Container.h"
#include "ui/base/Widget.h"

namespace Shell {

/// The frame of the main menu: it puts the library between the two bars.
class MainMenu : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    /// False while the story preview is open.
    Q_PROPERTY(bool topMenuActive MEMBER _topMenuActive NOTIFY topMenuActiveChanged)

public:
    explicit MainMenu(Engine::Container& context) : _context(context) {}

    Q_INVOKABLE void OpenSettings();

Q_SIGNALS:
    void topMenuActiveChanged();

private:
    void OnCreated() override;
    /// The top bar makes way for the story preview.
    void TopMenuActive(bool previewOpen);

    Engine::Container& _context;
    bool _topMenuActive = true;
};

} // namespace Shell
