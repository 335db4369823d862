/*
 * Describes the objects that show a picture: plain sprites, clickable ones and animators. Make and
 * MakeLike both get an object from the virtual MakeRenderer and pass it to Dress, which copies the
 * common look from the description or from a living object. The derived descriptions add their
 * fields and override MakeRenderer, where a null `source` means that the settings come from the
 * description. States and transitions are read into structs that extend the engine's own, and are
 * cut back to those when an animator is made.
 */
#include "engine/world/Animator.h"
#include "story/objects/Clickable2D.h"
#include "story/objects/KindSpecs.h"
#include "story/scenery/BackgroundAnimation.h"

namespace Narrex {
namespace {

using Engine::Animator;
using Engine::SpriteRenderer;
using Engine::WorldObject;

struct SpriteSpec : SpecOf<"sprite"> {
    Engine::Sprite sprite;
    QColor color = Qt::white;
    QString sortingLayer = "Default";
    int sortingOrder = 0;
    double height = 0;

    void Describe(Fields& fields) override {
        ObjectSpec::Describe(fields);
        fields.Optional("sprite", sprite);
        fields.Optional("color", color, "Multiplies the picture's own colours.");
        fields.Optional("sortingLayer", sortingLayer, "Background, Default, Foreground or Overlay.");
        fields.Optional("sortingOrder", sortingOrder, "Within its layer, the higher is in front.");
        fields.Optional("height", height, "By default 1 for each 384 pixels.");
    }

    // Final, like MakeLike, so that no derived kind can leave out Dress. Such a kind overrides
    // MakeRenderer instead.
    std::unique_ptr<WorldObject> Make() const final { return Dress(MakeRenderer(nullptr), *this); }

    std::unique_ptr<WorldObject> MakeLike(const WorldObject& source) const final {
        return Dress(MakeRenderer(&source), static_cast<const SpriteRenderer&>(source));
    }

    /// Takes its settings after `source`, when there is one.
    virtual std::unique_ptr<SpriteRenderer> MakeRenderer(const WorldObject* /*source*/) const {
        return std::make_unique<SpriteRenderer>();
    }

    // `look` is a SpriteSpec or a SpriteRenderer, so both must have these members under the same
    // names. A new part of the look has to be added here too, or neither new objects nor copies
    // will get it.
    static std::unique_ptr<WorldObject> Dress(std::unique_ptr<SpriteRenderer> renderer, const auto& look) {
        renderer->sprite = look.sprite;
        renderer->color = look.color;
        renderer->sortingLayer = look.sortingLayer;
        renderer->sortingOrder = look.sortingOrder;
        renderer->height = static_cast<float>(look.height);
        return renderer;
    }
};

struct ClickableSpec : SpecOf<"clickable sprite", SpriteSpec> {
    bool clickEnabled = true;

    void Describe(Fields& fields) override {
        SpriteSpec::Describe(fields);
        fields.Optional("clickEnabled", clickEnabled);
    }

    std::unique_ptr<SpriteRenderer> MakeRenderer(const WorldObject* source) const override {
        auto clickable = std::make_unique<Clickable2D>();
        // A copy takes the flag as it is now on `source`, which may differ from the one in the
        // story's files.
        clickable->clickEnabled = source ? static_cast<const Clickable2D*>(source)->clickEnabled : clickEnabled;
        return clickable;
    }
};

struct TransitionSpec : Animator::Transition {
    void Describe(Fields& fields) {
        fields.Required("to", to, "A state of the same layer. With no trigger or parameter: once this one has played.");
        fields.Optional("trigger", trigger);
        fields.Optional("parameter", parameter, "What the next three test. A flag is 0 or 1.");
        fields.Optional("equals", equals);
        fields.Optional("above", above);
        fields.Optional("below", below);
    }

    void OnRead(StoryReader& reader) const {
        // Both sides are true or both false exactly when one half is given without the other. A
        // parameter with "above" compares false with true and passes, as does neither of them
        // (true with false). A parameter alone gives false twice, and "above" alone gives true
        // twice, and both are reported.
        if (parameter.isEmpty() == (equals || above || below)) {
            reader.Problem(R"(give a "parameter" together with "equals", "above" or "below")");
        }
    }
};

struct StateSpec : Animator::State {
    // Read here because the `transitions` of the base hold the engine's type, which has no
    // Describe of its own.
    std::vector<TransitionSpec> listed;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("layer", layer);
        fields.Optional("duration", duration, "In seconds.");
        fields.Optional("loop", loop);
        fields.Optional("frames", frames);
        fields.Optional("transitions", listed, "The first that holds is taken.");
    }

    // Copies each one as a plain Transition. Nothing is lost, as TransitionSpec adds no data. The
    // order must stay, since the first transition that holds is taken.
    void OnRead(StoryReader&) { transitions.assign(listed.begin(), listed.end()); }
};

/// An animator that SetBackgroundAnimInteger can steer when it stands in a background.
class StoryAnimator final : public Animator, public IAnimated {
public:
    using Animator::Animator;

    void SetInteger(const QString& parameter, int value) override { SetParameter(parameter, value); }
};

struct AnimatorSpec : SpecOf<"animator", SpriteSpec> {
    std::vector<StateSpec> states;
    std::map<QString, double> parameters;
    double speed = 1;

    void Describe(Fields& fields) override {
        SpriteSpec::Describe(fields);
        fields.Optional("states", states, "Each layer begins in its first.");
        fields.Optional("parameters", parameters, "Those that do not begin at 0.");
        fields.Optional("speed", speed);
    }

    std::unique_ptr<SpriteRenderer> MakeRenderer(const WorldObject* source) const override {
        // Turning a StateSpec into a State drops `listed`, so `transitions` must have been filled
        // by OnRead before this. A copy is made from the current settings of `source` instead.
        return std::make_unique<StoryAnimator>(
            source ? static_cast<const Animator*>(source)->CurrentSettings()
                   : Animator::Settings{{states.begin(), states.end()}, parameters, speed});
    }
};

} // namespace

ObjectKindTable SpriteKinds() {
    return {{"Sprite", Blank<SpriteSpec>}, {"Clickable2D", Blank<ClickableSpec>}, {"Animator", Blank<AnimatorSpec>}};
}

} // namespace Narrex
