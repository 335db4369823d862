/*
 * Shows a screen for typing a name and stores the result in the flowchart, the serialized
 * variables, the character and its record. The field gets the focus once the screen has faded in.
 * The end of editing stores the name at once, but the screen closes and the completion action runs
 * only after the fade out.
 */
#include "characters/naming/NameChange.h"

#include "characters/cast/RecordedNames.h"
#include "characters/renderers/DialogElements.h"
#include "data/records/CharacterData.h"
#include "data/records/SerializedVariable.h"
#include "engine/localization/Localization.h"
#include "engine/text/Markup.h"
#include "story/engine/Flowchart.h"
#include "story/speakers/Character.h"

#include <QQuickItem>

namespace Characters {
namespace {

constexpr double FadeSeconds = 1;

/// Plates and lines translate keys, fill in markers and obey tags, and must do none of it to a typed name.
QString Literal(const QString& typed) {
    // Shows nothing, but keeps what stands around it from being recognised.
    const QString divider = "<b></b>";
    // Escaping comes first, or it would escape the divider as well. A typed {$Name} gets the
    // divider between the brace and the dollar sign, which breaks up the marker.
    const QString name = Engine::EscapeMarkup(typed).replace("{$", '{' + divider + '$');
    return Engine::Localization::Find(name) ? name + divider : name;
}

} // namespace

void Rename(Narrex::Character& character, const QString& name) {
    character.NameText = name;
    Data::CharacterData::SetName(character.Name(), name);
}

NameChange::NameChange(Narrex::Flowchart* flowchart, Narrex::Character* character, QString nameVariable,
                       Engine::Action onComplete)
    : _flowchart(*flowchart),
      _character(*character),
      _nameVariable(std::move(nameVariable)),
      _onComplete(std::move(onComplete)) {
    // PlainText matters when a character is named again, because NameText may then hold escapes
    // and dividers from Literal.
    const QString key = _character.Name() == HeroName ? HeroName : _character.NameText;
    _nameText = Engine::PlainText(Engine::Localization::Translate(key));
    if (_character.CharacterDrawer) {
        _layers = LayerFiles(_character.CharacterDrawer->GetCharacterElements({}, "smile"));
    }
}

void NameChange::OnCreated() {
    Item().setOpacity(0);
    FadeTo(1, [this] { Child("heroName").forceActiveFocus(); });
}

void NameChange::OnInputEndEdit(const QString& text) {
    // The field also loses its focus when the screen is taken away.
    if (_named || IsDestroyed() || !IsEnabled()) {
        return;
    }
    // Writing through the property system emits namedChanged, which a plain assignment would not.
    setProperty("named", true);

    // Spaces are trimmed and collapsed before the cut to 24, so a blank text becomes empty.
    // Escapes added later do not count.
    const QString typed = text.simplified().left(MaximumLength);
    const QString name = Literal(typed.isEmpty() ? _nameText : typed);
    _flowchart.SetStringVariable(_nameVariable, name);
    Data::SerializedVariable::SetValue(_nameVariable, name, Data::SerializedVariable::StringType);
    Rename(_character, name);

    FadeTo(0, [this] {
        Close();
        _onComplete();
    });
}

void NameChange::FadeTo(double opacity, Engine::Action onComplete) {
    // An edit may end during the fade in, and two tweens would then drive the same opacity.
    _fade.Kill();
    const Engine::Motion fade = Engine::Move(&Item(), "opacity", opacity, FadeSeconds).Eased(Engine::Ease::InOutQuad);
    _fade = Engine::Play(*this, fade).OnComplete(std::move(onComplete));
}

} // namespace Characters
