/*
 * Declares the handlers that start a block from a button, an input field, a toggle or a key, and
 * the events that controls raise for them. A handler holds a reference by name to its control, and
 * finds the event by casting that scene object to the matching struct. Which hook a handler
 * overrides decides when it begins to listen: the first frame for controls, each enabling for
 * keys.
 */
#pragma once

#include "engine/async/Event.h"
#include "story/format/SceneRef.h"
#include "story/handlers/EventHandler.h"
#include "story/variables/BasicVariables.h"

namespace Narrex {

/// A scene object that is a control derives from the matching one of these, and raises its event.
struct ButtonEvents {
    Engine::Event<> OnClick;
};

struct InputFieldEvents {
    Engine::Event<> OnEndEdit;
};

struct ToggleEvents {
    // Carries the new state, which ToggleChanged copies into its variable.
    Engine::Event<bool> OnValueChanged;
};

class ButtonClicked final : public EventHandler {
public:
    void Describe(Fields& fields) override { fields.Required("targetButton", _targetButton); }
    void OnFirstFrame() override;

private:
    ObjectRef _targetButton;
};

class EndEdit final : public EventHandler {
public:
    void Describe(Fields& fields) override { fields.Required("targetInputField", _targetInputField); }
    void OnFirstFrame() override;

private:
    ObjectRef _targetInputField;
};

class ToggleChanged final : public EventHandler {
public:
    void Describe(Fields& fields) override {
        fields.Required("targetToggle", _targetToggle);
        fields.Optional("toggleState", _toggleState, "Takes the toggle's new state.");
    }
    void OnFirstFrame() override;

private:
    ObjectRef _targetToggle;
    // Null unless the file names a variable, so it is tested before use.
    BooleanVariable* _toggleState = nullptr;
};

/// A key of the keyboard, by its name.
template <>
struct FieldKind<Qt::Key> {
    static QString Name() { return "a key's name, such as Space or A"; }
    static void Read(const Engine::Json& json, Qt::Key& key, StoryReader& reader);
};

enum class KeyPressType { KeyDown, KeyUp, KeyRepeat };
// The names must stay in the order of the enum's values, since nothing else ties a name to its
// value.
constexpr auto EnumNames(KeyPressType) {
    return std::array{"KeyDown", "KeyUp", "KeyRepeat"};
}

class KeyPressed final : public EventHandler {
public:
    void Describe(Fields& fields) override {
        fields.Required("keyCode", _keyCode);
        fields.Optional("keyPressType", _keyPressType, "KeyRepeat is every frame in which the key is held.");
    }
    void OnEnabled() override;

private:
    // Stands for no key until the file is read; the reader refuses a name that yields this value.
    Qt::Key _keyCode = Qt::Key_unknown;
    KeyPressType _keyPressType = KeyPressType::KeyDown;
};

} // namespace Narrex
