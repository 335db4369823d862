#pragma once

#include "engine/async/Event.h"
#include "ui/base/Widget.h"

namespace Engine {
class SpriteRenderer;
}

namespace Narrex {

class ClickReminder;
class DialogInput;
class StorySaveHandler;
struct CutSceneTemplate;

/// A full-screen illustration. Once the reader has dismissed it, it enters the story's gallery and destroys itself.
class CutSceneView : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its command")
    Q_PROPERTY(bool like MEMBER _like NOTIFY likeChanged)

public:
    CutSceneView(const CutSceneTemplate& cutScene, Engine::Action onComplete, ClickReminder& clickReminder,
                 DialogInput& dialogInput, StorySaveHandler& storySaveHandler);

    /// Records it in the gallery, liked or not.
    void OpenCutScene();

Q_SIGNALS:
    void likeChanged();

private:
    void OnCreated() override;
    void OnDestroyed() override;
    Engine::Task<> Run();

    Engine::SpriteRenderer& _illustration;
    int _index;
    bool _like;
    Engine::Action _onComplete;
    ClickReminder& _clickReminder;
    DialogInput& _dialogInput;
    StorySaveHandler& _storySaveHandler;
};

} // namespace Narrex
