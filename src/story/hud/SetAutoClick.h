#pragma once

#include "story/playflow/PlayFlowController.h"
#include "ui/factories/ComponentFactory.h"

namespace Narrex {

/// The playback panel: one button for each play-flow mode.
class SetAutoClick : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(Button activeButton READ ActiveButton NOTIFY changed)
    Q_PROPERTY(QList<bool> interactable MEMBER _interactable NOTIFY changed)

public:
    using Factory = Ui::ComponentFactory<bool, bool, IPlayFlowController&, SetAutoClick>;

    /// In the order of PlayFlowMode.
    enum Button { Manual, Auto, FastForward, OneStepBack, Rewind };
    Q_ENUM(Button)

    SetAutoClick(bool rewindBlocked, bool oneStepBackBlocked, IPlayFlowController& playbackController);

    Button ActiveButton() const { return static_cast<Button>(_currentMode); }
    Q_INVOKABLE void Press(Narrex::SetAutoClick::Button button);

    void UpdateButtonStates(PlayFlowMode mode);
    void UpdateRewind(bool blocked);
    void UpdateOnOneStepBack(bool blocked);

Q_SIGNALS:
    void changed();

private:
    IPlayFlowController& _playbackController;
    PlayFlowMode _currentMode = PlayFlowMode::ManualForward;
    bool _rewindBlocked;
    bool _oneStepBackBlocked;
    QList<bool> _interactable;
    double _lastRewindClickTime = 0;
};

} // namespace Narrex
