/*
 * Moves a portrait between its hidden and anchored places while fading it, under one owner, so
 * that starting a move ends the one before.
 */
#include "characters/entrance/ICEAnimData.h"

#include "story/speakers/ICharacterDialogElements.h"

#include <QQuickItem>

namespace Characters {

Engine::Future<> ICEAnimData::Show(double seconds, const Engine::Action& draw) {
    if (_renderer) {
        // The jump to the hidden place comes before drawing and showing, so the slide starts there
        // even if an earlier move was cut short.
        _renderer->DisplayAnchor().setProperty("offset", _renderer->HiddenPos());
        draw();
        _renderer->SetShown(true);
    }
    return Move(true, seconds);
}

Engine::Future<> ICEAnimData::Hide(double seconds) {
    return Move(false, seconds);
}

void ICEAnimData::Disable() {
    _owner.EndAll();
    _shown = false;
    if (_renderer) {
        _renderer->SetShown(false);
    }
}

Engine::Future<> ICEAnimData::Move(bool shown, double seconds) {
    _owner.EndAll();
    _shown = shown;
    Engine::Sequence move;
    // Without a renderer this interval alone gives the sequence its length.
    move.AppendInterval(seconds);
    if (_renderer) {
        QQuickItem* anchor = &_renderer->DisplayAnchor();
        move.Join(Engine::Move(anchor, "offset", shown ? _renderer->AnchoredPos() : _renderer->HiddenPos(), seconds))
            .Join(Engine::Move(anchor, "opacity", shown ? _renderer->TargetAlpha() : 0.0, seconds));
    }
    return move.Play(_owner).Ended();
}

} // namespace Characters
