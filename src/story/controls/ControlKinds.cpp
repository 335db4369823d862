/*
 * Builds the on-screen controls that a story can declare and lists them by kind. A ControlSpec
 * reads a control's settings through Describe, and both of its makers, from the spec or from an
 * existing control, end in Dress, which constructs the control and fills its face. Button,
 * InputField and Toggle turn signals of the face into story events; Slider and Image add none.
 */
#include "story/controls/SceneControl.h"
#include "story/handlers/InputHandlers.h"
#include "story/objects/KindSpecs.h"

namespace Narrex {
namespace {

struct Button final : SceneControl, ButtonEvents {
    explicit Button(double width) : SceneControl("SceneButtonTemplate", width) {
        connect(&Face, &ControlFace::used, this, [this] { OnClick.Raise(); });
    }
};

struct InputField final : SceneControl, InputFieldEvents {
    explicit InputField(double width) : SceneControl("SceneInputFieldTemplate", width) {
        connect(&Face, &ControlFace::used, this, [this] { OnEndEdit.Raise(); });
    }
};

struct Toggle final : SceneControl, ToggleEvents {
    explicit Toggle(double width) : SceneControl("SceneToggleTemplate", width) {
        connect(&Face, &ControlFace::switched, this, [this] { OnValueChanged.Raise(Face.isOn); });
    }
};

struct Slider final : SceneControl {
    explicit Slider(double width) : SceneControl("SceneSliderTemplate", width) {}
};

struct Image final : SceneControl {
    explicit Image(double width) : SceneControl("SceneImageTemplate", width) {}
};

template <class Control, Engine::Detail::Id Kind>
struct ControlSpec : SpecOf<Kind> {
    double width = 240;
    TextKey text;
    bool interactable = true;
    bool isOn = false;
    double value = 0;
    double minValue = 0;
    double maxValue = 1;
    Engine::Sprite sprite;

    void Describe(Fields& fields) override {
        ObjectSpec::Describe(fields);
        fields.Optional("width", width, "The screen is 540 wide. The position counts from its middle.");
        // A field that a kind does not offer keeps its default, and Dress still copies it: a
        // declared Image is interactable, with the range 0 to 1.
        if constexpr (OneOf<Control, Image>) {
            fields.Optional("sprite", sprite);
        } else {
            fields.Optional("interactable", interactable);
        }
        if constexpr (OneOf<Control, Button, InputField, Toggle>) {
            fields.Optional("text", text);
        }
        if constexpr (OneOf<Control, Toggle>) {
            fields.Optional("isOn", isOn);
        }
        if constexpr (OneOf<Control, Slider>) {
            fields.Optional("value", value);
            fields.Optional("minValue", minValue);
            fields.Optional("maxValue", maxValue);
        }
    }

    std::unique_ptr<Engine::WorldObject> Make() const override { return Dress(*this, text.key, sprite.Url()); }

    // Copies the state of the source's face, but takes the width from this spec. The source must
    // be a SceneControl, as the cast does not check it.
    std::unique_ptr<Engine::WorldObject> MakeLike(const Engine::WorldObject& source) const override {
        const ControlFace& face = static_cast<const SceneControl&>(source).Face;
        return Dress(face, face.text, face.image);
    }

    // The state is a spec or a face: both name the members used here alike. Label and image come
    // separately because a spec holds them as a key and a sprite.
    std::unique_ptr<Engine::WorldObject> Dress(const auto& state, const QString& label, const QUrl& image) const {
        auto control = std::make_unique<Control>(width);
        ControlFace& face = control->Face;
        face.text = label;
        face.image = image;
        face.interactable = state.interactable;
        // Plain assignment emits no signal, so a toggle that starts on does not raise
        // OnValueChanged.
        face.isOn = state.isOn;
        face.minValue = state.minValue;
        face.maxValue = state.maxValue;
        // Set after the limits, because SetValue clamps to them: a value of 5 in a range of 0 to
        // 10 would become 1 under the face's default maximum.
        face.SetValue(state.value);
        return control;
    }
};

} // namespace

ObjectKindTable ControlKinds() {
    return {
        {"Button", Blank<ControlSpec<Button, "button">>}, {"InputField", Blank<ControlSpec<InputField, "input field">>},
        {"Toggle", Blank<ControlSpec<Toggle, "toggle">>}, {"Slider", Blank<ControlSpec<Slider, "slider">>},
        {"Image", Blank<ControlSpec<Image, "image">>},
    };
}

} // namespace Narrex
