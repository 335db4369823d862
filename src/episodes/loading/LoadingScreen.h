#pragma once

#include "episodes/loading/LoadingUI.h"
#include "episodes/loading/SceneLoader.h"
#include "ui/base/Widget.h"

#include <QUrl>

namespace Data {
class ConnectivityManager;
}

namespace Platform {
class IScreenSleep;
}

namespace Episodes {

struct LoadCover;

/// The picture, the bar and the tips of the boot and of every hand-off, and their last stretch: downloading and loading
/// the target scene, with the main menu to fall back on.
class LoadingScreen : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the boot and loading scenes")
    Q_PROPERTY(Episodes::LoadingUI* ui READ GetUI CONSTANT)
    /// Empty without a cover: what lies behind shows.
    Q_PROPERTY(QUrl picture MEMBER _picture NOTIFY pictureChanged)

public:
    LoadingScreen(Data::ConnectivityManager& connectivityManager, IDownloadQueue& downloadQueue, ContentScenes& scenes,
                  Platform::IScreenSleep& screenSleep)
        : _connectivityManager(connectivityManager),
          _downloadQueue(downloadQueue),
          _scenes(scenes),
          _screenSleep(screenSleep) {}

    void SetupUI(const LoadCover* cover);
    void UpdateUIProgress(double progress);
    void UpdateUITips(const QString& localizationKey) { _loadingUI.UpdateTips(localizationKey); }

    /// Loads `scene`, downloading the content of `keys` with it.
    void Loader(const QString& scene, const QStringList& keys = {});
    void LoadMenuScene();
    /// Starts the load that Loader has prepared, once there is a connection.
    void Connected() { Start(StartWhenConnected()); }

Q_SIGNALS:
    void pictureChanged();

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    LoadingUI* GetUI() { return &_loadingUI; }
    Engine::Task<> StartWhenConnected();
    void StartLoading();
    Engine::Task<> UpdateLoadingProgress();

    Data::ConnectivityManager& _connectivityManager;
    IDownloadQueue& _downloadQueue;
    ContentScenes& _scenes;
    Platform::IScreenSleep& _screenSleep;
    QUrl _picture;
    LoadingUI _loadingUI;
    std::optional<SceneLoader> _sceneLoader;
    Engine::Future<> _progressUpdates;
};

} // namespace Episodes
