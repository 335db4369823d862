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

    Button ActiveButton() const { return _activeButton; }
    Q_INVOKABLE void Press(Narrex::SetAutoClick::Button button);

    void UpdateButtonStates(PlayFlowMode mode);
    void UpdateRewind(bool blocked);
    void UpdateOnOneStepBack(bool blocked);

Q_SIGNALS:
    void changed();

private:
    struct RewindBlockFlags {
        bool rewind = false;
        bool oneStepBack = false;
    };

    /// Decides about the two buttons that lead backwards: both while reading by hand, and the rewind on the way back.
    /// Other modes keep what UpdateButtonStates gave them.
    void ApplyBlockState();
    bool IsReversing() const { return ActiveButton() == OneStepBack || ActiveButton() == Rewind; }

    IPlayFlowController& _playbackController;
    PlayFlowMode _currentMode = PlayFlowMode::ManualForward;
    RewindBlockFlags _blockFlags;
    /// By button.
    QList<bool> _interactable = QList<bool>(Rewind + 1, false);
    /// The button of the current mode.
    Button _activeButton = Manual;
    /// Seconds of game time: a second tap on one step back within them is taken for a slip.
    double _rewindNextClickDelay = 1;
    double _lastRewindClickTime = 0;
};

} // namespace Narrex
