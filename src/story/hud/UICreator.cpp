/*
 * Opens the menu bar and playback panel from the menu button, keeps the panel in step with the
 * playback controller, and shows a limited number of notices. Panels are made on demand and held
 * in a PopUpSlot, so a null Panel() means that none is open. The menu bar's timer restarts on each
 * click, while the playback panel is timed only in manual mode.
 */
#include "story/hud/UICreator.h"

#include "engine/localization/Localization.h"
#include "ui/base/UIElement.h"

namespace Narrex {

MenuBarCreator::MenuBarCreator(MenuBar::Factory& menuBarFactory) : _menuBarFactory(menuBarFactory) {
    SetTemplate("StoryHudTemplate");
}

void MenuBarCreator::OnButtonClicked() {
    if (!_menuBar.Panel()) {
        _menuBar.Open(_menuBarFactory.Create(&Child("menuPlace")));
    }
    _menuBar.RestartAutoHide();
}

void UICreator::OnButtonClicked() {
    MenuBarCreator::OnButtonClicked();
    OpenPanel();
    RefreshAutoHide();
}

void UICreator::LoadNotice(const QString& note, bool isFastMode) {
    if (Engine::Localization::Find(note)) {
        ShowNotice({.StringValue = note, .Flag = isFastMode}, "InfoNoticeTemplate");
    }
}

void UICreator::LoadNotice(const VariableInfo& info, SetOperator setOperator, bool isFastMode) {
    if (Engine::Localization::Find(info.description)) {
        ShowNotice({info, setOperator, {}, isFastMode}, "StatNoticeTemplate");
    }
}

// A notice is a hint, and a story that changes a stat in a loop would else bury itself under them.
void UICreator::ShowNotice(const NoticeData& data, const char* templateName) {
    // Goes first: it frees the places of notices that are gone or no longer showing, and keeps
    // null pointers from the Says call below.
    std::erase_if(_notices, [](const QPointer<Notice>& notice) { return !notice || !notice->IsShowing(); });
    const bool repeats = std::ranges::any_of(_notices, [&](const auto& notice) { return notice->Says(data); });
    // With four on show a fifth is dropped, not queued.
    if (!repeats && std::ssize(_notices) < MostNotices) {
        _notices.emplace_back(&_noticeFactory.Create(data, &Child("notices"), templateName));
    }
}

void UICreator::OnCreated() {
    _playbackController.OnModeChanged.Subscribe(*this, [this] {
        if (SetAutoClick* panel = Panel()) {
            panel->UpdateButtonStates(_playbackController.CurrentMode());
        }
        RefreshAutoHide();
    });
    _playbackController.OnOneStepBackChanged.Subscribe(*this, [this](bool blocked) {
        // Kept even without a panel, because OpenPanel gives the latest value to the next one.
        _onOneStepBackState = blocked;
        if (SetAutoClick* panel = Panel()) {
            panel->UpdateOnOneStepBack(blocked);
        }
    });
    _playbackController.OnRewindChanged.Subscribe(*this, [this](bool blocked) {
        _rewindState = blocked;
        if (SetAutoClick* panel = Panel()) {
            panel->UpdateRewind(blocked);
        }
    });
    // When blocking ends, the panel returns by itself only outside manual mode; a manual reader
    // gets it with the menu button.
    Ui::UIElement::OnBlockingAutoClickChanged().Subscribe(WhileEnabled(), [this](bool blocking) {
        if (blocking) {
            _setAutoClick.Hide();
        } else if (!IsManual()) {
            OpenPanel();
        }
    });
}

void UICreator::OnDestroyed() {
    // The panel lies in the canvas, which outlives the scene.
    if (SetAutoClick* panel = Panel()) {
        panel->SetActive(false);
        panel->Close();
    }
}

void UICreator::OpenPanel() {
    if (!Panel()) {
        _setAutoClick.Open(_setAutoClickFactory.Create(_rewindState, _onOneStepBackState, _playbackController));
    }
}

void UICreator::RefreshAutoHide() {
    if (Panel() && IsManual()) {
        _setAutoClick.RestartAutoHide();
    } else {
        // Outside manual mode the panel stays, so a timer left from manual mode has to end.
        _setAutoClick.StopAutoHide();
    }
}

} // namespace Narrex
