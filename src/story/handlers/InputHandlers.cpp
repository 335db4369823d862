/*
 * Connects controls and keys to blocks. The control handlers look up their control on the first
 * frame and subscribe to its event, while KeyPressed polls the keyboard each frame for as long as
 * its flowchart is enabled.
 */
#include "story/handlers/InputHandlers.h"

#include "engine/core/MainLoop.h"
#include "story/engine/Flowchart.h"
#include "ui/window/Input.h"

#include <QKeySequence>

namespace Narrex {
namespace {

template <class Events>
Events* EventsOf(const ObjectRef& control, const char* what) {
    // The cast gives null both for an object that is missing and for one that is another kind of
    // control, so the two share one message.
    auto* events = dynamic_cast<Events*>(control.Get());
    if (!events) {
        Engine::Log::Error("The scene has no {0} \"{1}\".", what, control.Name());
    }
    return events;
}

} // namespace

void ButtonClicked::OnFirstFrame() {
    if (auto* button = EventsOf<ButtonEvents>(_targetButton, "button")) {
        button->OnClick.Subscribe(GetFlowchart(), [this] { ExecuteBlock(); });
    }
}

void EndEdit::OnFirstFrame() {
    if (auto* field = EventsOf<InputFieldEvents>(_targetInputField, "input field")) {
        field->OnEndEdit.Subscribe(GetFlowchart(), [this] { ExecuteBlock(); });
    }
}

void ToggleChanged::OnFirstFrame() {
    if (auto* toggle = EventsOf<ToggleEvents>(_targetToggle, "toggle")) {
        toggle->OnValueChanged.Subscribe(GetFlowchart(), [this](bool isOn) {
            // The state is stored before the block starts, so its commands can branch on it.
            if (_toggleState) {
                _toggleState->SetValue(isOn);
            }
            ExecuteBlock();
        });
    }
}

void FieldKind<Qt::Key>::Read(const Engine::Json& json, Qt::Key& key, StoryReader&) {
    const auto keys = QKeySequence::fromString(json.get<QString>());
    // "Ctrl+K, Ctrl+C" counts as two and is refused, as is an empty text, whose count of 0 is
    // caught before keys[0] is touched. "Ctrl+A" passes as plain A, since key() leaves the
    // modifiers out.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown) {
        throw Engine::Error("write it as {0}, not as {1}", Name(), Engine::ToText(json));
    }
    key = keys[0].key();
}

void KeyPressed::OnEnabled() {
    Engine::MainLoop::Current().OnFrame.Subscribe(WhileEnabled(), [this] {
        const Ui::Input& input = Ui::Input::Current();
        // With KeyRepeat, ExecuteBlock is tried in each frame that the key is down. It returns
        // false while the block runs, so a held key starts the block again once it is idle.
        if (_keyPressType == KeyPressType::KeyDown ? input.KeyPressed(_keyCode)
            : _keyPressType == KeyPressType::KeyUp ? input.KeyReleased(_keyCode)
                                                   : input.IsKeyDown(_keyCode)) {
            ExecuteBlock();
        }
    });
}

} // namespace Narrex
