#pragma once

#include "engine/async/Event.h"
#include "engine/async/Task.h"

#include <QStringList>

namespace Episodes {

class ContentScenes;
class IDownloadQueue;

/// One download and load of a scene: the stretch of the progress bar from 0.3 on.
class SceneLoader {
public:
    SceneLoader(QString scene, Engine::Action onLoadingFailed, IDownloadQueue& downloadQueue, ContentScenes& scenes,
                const QStringList& extraKeys = {});

    /// Raised once the download's size is known.
    Engine::Event<> SizeCompleted;
    /// Raised when the progress reaches 1, a frame before the scene changes.
    Engine::Event<> Completed;

    void StartLoading() { _owner.Start(LoadOrFail()); }
    double GetProgress() const;
    /// In megabytes.
    int GetSize() const { return _downloadSize; }

private:
    enum class ESceneState { NONE, DOWNLOADING, LOADING };

    Engine::Task<> LoadOrFail();
    Engine::Task<bool> Load();
    Engine::Task<> Complete();

    QString _sceneKey;
    QStringList _keys;
    Engine::Action _onLoadingFailed;
    IDownloadQueue& _downloadQueue;
    ContentScenes& _scenes;
    ESceneState _state = ESceneState::NONE;
    int _downloadSize = 0;
    bool _isComplete = false;
    Engine::Owner _owner;
};

} // namespace Episodes
