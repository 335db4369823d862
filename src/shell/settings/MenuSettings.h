/*
 * Hands the parts of the settings screen that only the main menu shows to QML as properties of one
 * object, so that a template reaches them all through it.
 */
#pragma once

#include "shell/settings/ButtonOpenURL.h"
#include "shell/settings/ClearCache.h"
#include "shell/settings/GraphicsQualitySettings.h"
#include "shell/settings/LanguageSettings.h"
#include "shell/settings/SettingsOfflineMode.h"
#include "shell/tools/ToolsWindows.h"

namespace Shell {

/// The part of the settings screen that only the main menu offers.
class MenuSettings : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")
    Q_PROPERTY(Shell::LanguageSettings* language MEMBER _language CONSTANT)
    Q_PROPERTY(Shell::GraphicsQualitySettings* graphics MEMBER _graphics CONSTANT)
    Q_PROPERTY(Shell::SettingsOfflineMode* offlineMode MEMBER _offlineMode CONSTANT)
    Q_PROPERTY(Shell::ClearCache* cache MEMBER _cache CONSTANT)
    Q_PROPERTY(Shell::ButtonOpenURL* links MEMBER _links CONSTANT)
    Q_PROPERTY(Shell::ToolsCreator* tools MEMBER _tools CONSTANT)

public:
    explicit MenuSettings(Engine::Container& context);

private:
    void OnCreated() override;

    Engine::Container& _context;
    // These pointers have no initialisers here, so each must be set before QML reads it. Their
    // properties are CONSTANT and have no change signal, so a binding would not notice a pointer
    // replaced later.
    LanguageSettings* _language;
    GraphicsQualitySettings* _graphics;
    SettingsOfflineMode* _offlineMode;
    ClearCache* _cache;
    ButtonOpenURL* _links;
    ToolsCreator* _tools;
};

} // namespace Shell
