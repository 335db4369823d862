/*
 * Lets a story change or read the controls of a scene, such as sliders, toggles and images. The
 * commands that do work resolve their references when they run, act on the Face of the
 * SceneControl they find, and then continue through InstantCommand. What can't be found is skipped
 * in silence, so a missing control doesn't halt the block. SetText and GetText have no Act of
 * their own and only pass the story on.
 */
#include "story/controls/SceneControl.h"
#include "story/format/SceneRef.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/stock/InstantCommand.h"

namespace Narrex {
namespace {

using ToggleRef = SceneRef<SceneControl, "toggle">;

// Takes its fields but overrides no Act, so the empty one of InstantCommand runs and no text is
// changed.
class SetText final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("targetTextObject", _targetTextObject);
        fields.Optional("text", _text);
        fields.Optional("description", _description);
    }

    ObjectRef _targetTextObject;
    StringDataMulti _text;
    QString _description;
};

// As with SetText, nothing is done with the fields: stringVariable keeps its value.
class GetText final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("targetTextObject", _targetTextObject);
        fields.Optional("stringVariable", _stringVariable);
    }

    ObjectRef _targetTextObject;
    StringVariable* _stringVariable = nullptr;
};

class SetInteractable final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("targetObjects", _targetObjects);
        fields.Required("interactableState", _interactableState);
    }

    void Act() override {
        for (Engine::SceneObject* object : Present(_targetObjects)) {
            // The list may name objects of other kinds, and those are left alone. Of a plain
            // object, a button control and a name that finds nothing, only the button changes.
            if (auto* control = dynamic_cast<SceneControl*>(object)) {
                control->Face.SetInteractable(_interactableState.Value());
            }
        }
    }

    std::vector<ObjectRef> _targetObjects;
    BooleanData _interactableState;
};

class SetSliderValue final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("slider", _slider);
        fields.Required("value", _value);
    }

    void Act() override {
        if (SceneControl* slider = _slider.Get()) {
            // No clamping happens here; the value goes to the face as the story gives it.
            slider->Face.SetValue(_value.Value());
        }
    }

    SceneRef<SceneControl, "slider"> _slider;
    FloatData _value;
};

class SetToggleState final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("toggle", _toggle);
        fields.Required("value", _value);
    }

    void Act() override {
        if (SceneControl* toggle = _toggle.Get()) {
            toggle->Face.SetOn(_value.Value());
        }
    }

    ToggleRef _toggle;
    BooleanData _value;
};

class GetToggleState final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("toggle", _toggle);
        fields.Required("toggleState", _toggleState);
    }

    void Act() override {
        // Both ends must exist. If either is missing the variable keeps its old value, so a false
        // in it is no proof that the toggle was found and is off.
        if (const SceneControl* toggle = _toggle.Get(); toggle && _toggleState) {
            _toggleState->SetValue(toggle->Face.isOn);
        }
    }

    ToggleRef _toggle;
    BooleanVariable* _toggleState = nullptr;
};

class SetUIImage final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("images", _images);
        fields.Optional("sprite", _sprite);
    }

    void Act() override {
        for (SceneControl* image : Present(_images)) {
            // Without a sprite field this passes the Url of a default Sprite, and every image
            // found gets the same one.
            image->Face.SetImage(_sprite.Url());
        }
    }

    std::vector<SceneRef<SceneControl, "image">> _images;
    Engine::Sprite _sprite;
};

} // namespace

void AddControlCommands(StoryFormat& format) {
    format.AddCommand<SetText>("UI", "SetText", "Changes nothing, and goes on.");
    format.AddCommand<GetText>("UI", "GetText", "Changes nothing, and goes on.");
    format.AddCommand<SetInteractable>("UI", "SetInteractable", "Lets controls be used, or greys them out.");
    format.AddCommand<SetSliderValue>("UI", "SetSliderValue", "Moves a slider, within its range.");
    format.AddCommand<SetToggleState>("UI", "SetToggleState", "Switches a toggle.");
    format.AddCommand<GetToggleState>("UI", "GetToggleState", "Reads a toggle into a variable.");
    format.AddCommand<SetUIImage>("UI", "SetUIImage", "Changes the picture of images.");
}

} // namespace Narrex
