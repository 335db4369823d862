#pragma once

#include "data/records/StoryID.h"
#include "ui/base/UIElement.h"
#include "ui/factories/UIFactory.h"

namespace Data {
class ConnectivityManager;
}

namespace Episodes {

class ContentKeyTracker;
class ContentScenes;

/// Covers the screen while a scene change gets under way, and opens the two doors through which every change goes.
/// Either door asks to retry for as long as it fails.
class LoadingScene : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::UIFactory<LoadingScene>;

    LoadingScene(Data::ConnectivityManager& connectivity, ContentKeyTracker& keyTracker, ContentScenes& scenes)
        : _connectivity(connectivity), _keyTracker(keyTracker), _scenes(scenes) {}

    bool IsScreen() const override { return true; }

    /// The hand-off: by way of the loading screen, which reads the story's saves and downloads what is missing.
    void LoadScene(const QString& newscene, Data::StoryID newcover, const QStringList& extraKeys = {});
    /// The direct door.
    void LoadScene(const QString& newscene);
    /// One try of the direct door, for a caller that deals with a failure itself.
    Engine::Task<> LoadSceneAsync(QString newscene);
    /// Goes to the loading screen, once there is a connection.
    void Connected() { Start(ConnectedAsync()); }

private:
    Engine::Task<> ConnectedAsync();
    Engine::Task<bool> TryLoad(QString scene, const char* logTag);
    Engine::Task<> LoadDirectly(QString scene);

    Data::ConnectivityManager& _connectivity;
    ContentKeyTracker& _keyTracker;
    ContentScenes& _scenes;
};

} // namespace Episodes
