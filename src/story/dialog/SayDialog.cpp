/*
 * Shows and hides the box in which dialogue is written. A box starts inactive; FadeIn activates it
 * before raising its opacity, FadeOut deactivates it only when the fade has ended, and both run
 * through FadeTo.
 */
#include "story/dialog/SayDialog.h"

#include "engine/localization/Localization.h"
#include "engine/scene/SceneManager.h"
#include "story/assets/StoryDB.h"
#include "story/engine/StringSubstituter.h"

namespace Narrex {
namespace {

constexpr double FadeSeconds = 0.2;

} // namespace

SayDialog::SayDialog(CharacterType speaker, const StoryDB& storyDB)
    : Widget("Dialog"),
      _isHero(speaker == CharacterType::MAIN),
      _isNarrator(speaker == CharacterType::AUTOR),
      _sprites(storyDB.StatIcons()) {
    SetActive(false);
}

std::vector<SayDialog*> SayDialog::ActiveSayDialogs() {
    Engine::Scene* scene = Engine::SceneManager::Current().Active();
    return scene ? scene->Root().FindAll<SayDialog>() : std::vector<SayDialog*>();
}

void SayDialog::SetCharacterName(const QString& name) {
    // The name is translated first, so substitution works on the translated name.
    setProperty("characterName", StringSubstituter().SubstituteStrings(Engine::Localization::Translate(name)));
}

void SayDialog::FadeIn() {
    SetActive(true);
    FadeTo(1);
}

void SayDialog::FadeOut() {
    if (IsEnabled()) {
        FadeTo(0).OnComplete([this] { SetActive(false); });
    }
}

Engine::Tween SayDialog::FadeTo(double opacity) {
    // Only one tween may drive the opacity, so a running fade is stopped before the next starts.
    _fadeTween.Kill();
    const Engine::Motion fade = Engine::Move(&Item(), "opacity", opacity, FadeSeconds);
    return _fadeTween = Engine::Play(*this, fade, Engine::TimeBase::Unscaled);
}

} // namespace Narrex
