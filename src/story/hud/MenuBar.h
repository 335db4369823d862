#pragma once

#include "ui/factories/ComponentFactory.h"

namespace Narrex {

class ISceneDoors;
class ISettingsDoor;
class StoryDB;

/// The in-story menu: back to the main menu, settings and wardrobe. A button that has no door to open is greyed out.
class MenuBar : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(bool canLeave READ CanLeave CONSTANT)
    Q_PROPERTY(bool hasSettings READ HasSettings CONSTANT)

public:
    using Factory = Ui::ComponentFactory<MenuBar>;

    MenuBar(StoryDB& storyDB, ISceneDoors* doors, ISettingsDoor* settings)
        : _storyDB(storyDB), _doors(doors), _settings(settings) {}

    bool CanLeave() const { return _doors; }
    bool HasSettings() const { return _settings; }

    Q_INVOKABLE void OpenMainMenu();
    Q_INVOKABLE void OpenSettings();
    Q_INVOKABLE void OpenWardrobe();

private:
    void PrepareToLeave();

    StoryDB& _storyDB;
    ISceneDoors* _doors;
    ISettingsDoor* _settings;
};

} // namespace Narrex
