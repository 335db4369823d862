/*
 * Keeps one settings record in memory for the run and stores it as JSON in the data folder. The
 * first SettingsManager created registers itself in the application state, and SettingsData and
 * SaveSettings go through it. Callers edit the record in place through the returned reference,
 * then call SaveSettings to write it.
 */
#include "data/settings/SettingsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/json/Record.h"

namespace Data {
namespace {

QPointer<SettingsManager>& Registered() {
    // The QPointer turns null when the manager is destroyed, so Instance then raises its error
    // instead of returning a dangling reference.
    return Engine::AppState<QPointer<SettingsManager>>();
}

QString SettingsPath() {
    return Engine::Runtime::Current().DataFolder() + "/settings.json";
}

} // namespace

QString SettingsData::Serialize() const {
    return Engine::ToText(Engine::ToJson(*this));
}

SettingsManager& SettingsManager::Instance() {
    if (!Registered()) {
        throw Engine::Error("SettingsManager.Instance is not initialized yet.");
    }
    return *Registered();
}

SettingsData& SettingsManager::SettingsData() {
    auto& settings = Instance()._settingsData;
    if (!settings) {
        settings = LoadSettings();
    }
    return *settings;
}

SettingsData SettingsManager::LoadSettings() {
    try {
        if (const auto text = Engine::FileSystem::Current()->Read(SettingsPath())) {
            return Engine::FromJson<Data::SettingsData>(Engine::ParseJson(*text), Engine::Reading::Strict);
        }
        Engine::Log::Warning("Файл настроек не найден, загружаем настройки по умолчанию.");
    } catch (const Engine::Error& error) {
        Engine::Log::Error("Failed to load settings, using the defaults: {0}", error.what());
    }
    return {};
}

void SettingsManager::SaveSettings() {
    // This stands outside the try: a missing manager is the caller's error, while a failed write
    // is only logged.
    const QByteArray text = SettingsData().Serialize().toUtf8();
    try {
        Engine::FileSystem::Current()->Write(SettingsPath(), text);
        Engine::Log::Info("Настройки сохранены: {0}", SettingsPath());
    } catch (const Engine::Error& error) {
        Engine::Log::Error("Failed to save settings: {0}", error.what());
    }
}

void SettingsManager::OnCreated() {
    if (Registered()) {
        // A later manager removes itself, and the registered one keeps its record.
        Destroy();
    } else {
        Registered() = this;
    }
}

} // namespace Data
