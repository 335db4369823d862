#pragma once

#include "story/hud/MenuBar.h"
#include "story/hud/PopUpSlot.h"
#include "story/hud/SetAutoClick.h"
#include "story/notices/Notice.h"

namespace Narrex {

/// The menu button, and the menu bar that it opens.
class MenuBarCreator : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the story scene")

public:
    explicit MenuBarCreator(MenuBar::Factory& menuBarFactory);

    Q_INVOKABLE virtual void OnButtonClicked();

private:
    MenuBar::Factory& _menuBarFactory;
    PopUpSlot _menuBar{_menuBarTimer};
    /// The pending auto-hide of the menu bar.
    Engine::Owner _menuBarTimer;
};

/// Adds the playback panel and the notices.
class UICreator : public MenuBarCreator {
public:
    UICreator(MenuBar::Factory& menuBarFactory, Notice::Factory& noticeFactory,
              SetAutoClick::Factory& setAutoClickFactory, IPlayFlowController& playbackController)
        : MenuBarCreator(menuBarFactory),
          _noticeFactory(noticeFactory),
          _setAutoClickFactory(setAutoClickFactory),
          _playbackController(playbackController) {}

    void OnButtonClicked() override;

    // A notice whose key has no translation is not shown. Nor is one that would come faster than notices can be read:
    // it says what a notice on show says already, or there are MostNotices on show.
    void LoadNotice(const QString& note, bool isFastMode);
    void LoadNotice(const VariableInfo& info, SetOperator setOperator, bool isFastMode);

    static constexpr int MostNotices = 4;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    SetAutoClick* Panel() const { return static_cast<SetAutoClick*>(_setAutoClick.Panel()); }
    bool IsManual() const { return _playbackController.CurrentMode() == PlayFlowMode::ManualForward; }
    void OpenPanel();
    void RefreshAutoHide();
    void ShowNotice(const NoticeData& data, const char* templateName);

    Notice::Factory& _noticeFactory;
    SetAutoClick::Factory& _setAutoClickFactory;
    IPlayFlowController& _playbackController;
    bool _rewindState = true;
    bool _onOneStepBackState = true;
    PopUpSlot _setAutoClick{_autoClickTimer};
    std::vector<QPointer<Notice>> _notices;
    /// The pending auto-hide of the panel.
    Engine::Owner _autoClickTimer;
};

} // namespace Narrex
