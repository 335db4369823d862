#pragma once

#include "engine/scene/SceneObject.h"
#include "shell/library/StoryStage.h"

#include <QUrl>
#include <QVariantMap>

namespace Engine {
class SignalBus;
}

namespace Episodes {
struct Cover;
}

namespace Shell {

/// A story as its posters and its preview tell of it. It follows the story's active save slot.
class StorySummary : public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a poster or the preview")
    /// With "Name" or "Description" after it, a localisation key.
    Q_PROPERTY(QString code READ Code CONSTANT)
    Q_PROPERTY(QUrl picture READ Picture CONSTANT)
    Q_PROPERTY(QVariantMap sprites READ Sprites CONSTANT)
    /// Empty for a story whose title is not drawn.
    Q_PROPERTY(QUrl titleImage READ TitleImage NOTIFY changed)
    Q_PROPERTY(QString stickerKey MEMBER _stickerKey NOTIFY changed)
    Q_PROPERTY(QString episode MEMBER _episode NOTIFY changed)
    /// The genre, or the stats once the story is begun.
    Q_PROPERTY(QString genre MEMBER _genre NOTIFY changed)
    Q_PROPERTY(int slotNumber MEMBER _slotNumber NOTIFY changed)
    Q_PROPERTY(bool informative MEMBER _informative NOTIFY changed)
    Q_PROPERTY(QString playKey READ PlayKey NOTIFY changed)
    Q_PROPERTY(bool canPlay READ CanPlay NOTIFY changed)
    Q_PROPERTY(bool canRestart READ CanRestart NOTIFY changed)
    Q_PROPERTY(bool canInform READ CanInform NOTIFY changed)
    Q_PROPERTY(bool canChooseSlot READ CanChooseSlot NOTIFY changed)

public:
    enum class Use { Poster, Preview };

    StorySummary(Use use, const Episodes::Cover& cover, const Data::Story& story, Engine::SignalBus& signalBus);

    const Episodes::Cover& GetCover() const { return _cover; }
    const Data::Story& GetStory() const { return _story; }

Q_SIGNALS:
    void changed();

private:
    void UpdateStoryData();
    // The steps of applying the story's state.
    void showStory(const QString& episode, bool showGenre);
    void setButton(const StoryState& state) { _state = state; }
    /// The stat line, which takes the genre's place.
    void setVariables(const Data::StoryInfo& save);
    /// A story with nothing to tell shows neither texts nor buttons.
    void hideInform();
    static QString getEpisodeString(const Data::StoryInfo& save);

    QString Code() const;
    QUrl Picture() const;
    QVariantMap Sprites() const;
    QUrl TitleImage() const;
    QString PlayKey() const { return _state.buttonTextKey; }
    bool CanPlay() const { return _state.play; }
    bool CanRestart() const { return _state.restartAndWardrobe; }
    bool CanInform() const { return _state.info; }
    bool CanChooseSlot() const { return _state.slots; }

    Use _use;
    const Episodes::Cover& _cover;
    const Data::Story& _story;
    StoryState _state;
    QString _stickerKey;
    QString _episode;
    QString _genre;
    int _slotNumber = 1;
    bool _informative = false;
};

/// The inline icon of a stat, and the blank after it.
inline QString StatIcon(const QString& key) {
    return "<sprite name=\"" + key + "\"> ";
}

} // namespace Shell
