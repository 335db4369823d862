/*
 * Holds the values that the bar and the labels are bound to, and signals their changes. Progress
 * glides by a tween or is set directly, and either way stops a running tween first, so that two do
 * not compete for the bar.
 */
#include "episodes/loading/LoadingUI.h"

#include "engine/localization/Localization.h"

namespace Episodes {

using Engine::Localization::Translate;

void LoadingUI::UpdateProgress(double target) {
    _progressTween.Kill();
    // Starts from the value on show: a glide to 0.15 that is cut off at 0.13 continues from 0.13.
    auto glide = Engine::Move([this] { return _current; }, [this](double now) { ShowProgress(now); }, target, 0.5);
    _progressTween = Engine::Play(_owner, std::move(glide).Eased(Engine::Ease::OutCubic));
}

void LoadingUI::UpdateProgress(double progress, int size) {
    _progressTween.Kill();
    ShowProgress(progress);
    // The exchange returns the old flag, so only the first call writes the status: 12 announces a
    // download of 12 MB, 0 plain loading.
    if (!std::exchange(_setSize, true)) {
        ShowStatus(size > 0 ? Engine::Format("{0} ({1} MB)", Translate("LoadingScreen.Downloading"), size)
                            : Translate("LoadingScreen.Loading"));
    }
}

void LoadingUI::UpdateTips(const QString& key) {
    ShowStatus(Translate(key));
}

void LoadingUI::SetupLoadingTips(std::vector<QString> tips, double tipDuration) {
    const auto show = [this](const QString& key) {
        _tip = Translate(key);
        Q_EMIT changed();
    };
    _loadingTipHandler.reset();
    // A handler picks a tip as soon as it is built, so it must not get an empty list.
    if (tips.empty()) {
        show({});
    } else {
        _loadingTipHandler.emplace(show, std::move(tips), tipDuration);
    }
}

void LoadingUI::UpdateLoadingTips(double deltaTime) {
    if (_loadingTipHandler) {
        _loadingTipHandler->SubtractTime(deltaTime);
    }
}

void LoadingUI::ShowProgress(double progress) {
    _current = progress;
    Q_EMIT changed();
}

void LoadingUI::ShowStatus(const QString& text) {
    _status = text + "<DOTS>...</DOTS>";
    Q_EMIT statusChanged();
}

} // namespace Episodes
