/*
 * Passes the state of the theme, the localisation, the device and the window on to QML. It stores
 * none of it: the getters ask the source at each read, and the constructor ties the sources'
 * events to the signals that make bindings read again.
 */
#include "ui/window/Display.h"

#include "engine/content/AssetSet.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "ui/device/DeviceTypeDetector.h"
#include "ui/window/GameWindow.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Ui {

Display::Display() {
    Theme::Subscribe(_owner, *this);
    Engine::Localization::OnLanguageChanged().Subscribe(_owner, [this] { Q_EMIT languageChanged(); });
    connect(&GameWindow::Current().Root(), &QQuickItem::scaleChanged, this, &Display::pixelScaleChanged);
}

bool Display::IsDark() const {
    return Theme::CurrentThemeMode();
}

bool Display::IsTablet() const {
    const auto* detector = Engine::SceneManager::Current().Project().Context().TryResolve<DeviceTypeDetector>();
    // Without a detector in the project's context the device counts as no tablet.
    return detector && detector->IsTablet();
}

QString Display::Language() const {
    return Engine::Localization::Language();
}

double Display::PixelScale() const {
    const GameWindow& window = GameWindow::Current();
    // A root scale of 1.5 on a screen with ratio 2 gives 3 device pixels for each virtual one.
    return window.Root().scale() * window.Window().effectiveDevicePixelRatio();
}

QUrl Display::image(const QString& path, const QString& language) const {
    // Only whether `language` is empty matters: the localised picture is looked up without it, and
    // the argument just gives the binding something to depend on.
    const QString file = language.isEmpty() ? Engine::Shipped(path) : Engine::Localization::Image(path);
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

QString Display::format(const QString& text, const QStringList& values) const {
    return Engine::FillPlaceholders(text, values);
}

} // namespace Ui
