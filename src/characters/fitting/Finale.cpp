/*
 * Ends a fitting screen by closing the switch object found under its item and by playing sparks
 * whose stop runs the caller's action.
 */
#include "characters/fitting/Finale.h"

#include "ui/utilities/SwitchUIObject.h"
#include "ui/utilities/UIParticleSystem.h"

namespace Characters::Finale {

void CloseControls(Ui::Widget& screen) {
    screen.Item().findChild<Ui::SwitchUIObject*>()->Close();
}

void PlaySparks(Ui::Widget& screen, Engine::Action onStopped) {
    auto& sparks = screen.AddAt<Ui::UIParticleSystem>("sparks");
    sparks.Add<Ui::OnParticleStopped>().action = std::move(onStopped);
    sparks.Play();
}

} // namespace Characters::Finale
