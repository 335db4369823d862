#include "story/objects/ObjectKinds.h"

#include "engine/container/Container.h"
#include "engine/world/SpriteRenderer.h"
#include "story/camera/View.h"
#include "story/format/FieldKinds.h"
#include "story/objects/ObjectSpec.h"
#include "story/scenery/BackgroundAnimation.h"
#include "story/title/CustomTag.h"

namespace Narrex {
namespace {

/// For an object that references of the kind `Kind` may name.
template <Engine::Detail::Id Kind>
struct SpecOf : ObjectSpec {
    void Declare(StoryReader& reader, const QString& path) const override {
        ObjectSpec::Declare(reader, path);
        reader.Declare(Kind.text, path);
    }
};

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

    std::unique_ptr<Engine::WorldObject> Make() const override {
        auto renderer = std::make_unique<Engine::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = color;
        renderer->sortingLayer = sortingLayer;
        renderer->sortingOrder = sortingOrder;
        renderer->height = static_cast<float>(height);
        return renderer;
    }
};

struct ViewSpec : SpecOf<"view"> {
    double viewSize = Engine::Camera::DefaultSize;

    void Describe(Fields& fields) override {
        ObjectSpec::Describe(fields);
        fields.Optional("viewSize", viewSize, "Half the height that the camera shows from here.");
    }

    std::unique_ptr<Engine::WorldObject> Make() const override {
        auto view = std::make_unique<View>();
        view->ViewSize = static_cast<float>(viewSize);
        return view;
    }
};

struct BackgroundAnimationSpec : SpecOf<"background animation"> {
    QString animationParameterName = "AnimationState";

    void Describe(Fields& fields) override {
        ObjectSpec::Describe(fields);
        fields.Optional("animationParameterName", animationParameterName);
    }

    std::unique_ptr<Engine::WorldObject> Make() const override {
        return std::make_unique<BackgroundAnimation>(animationParameterName);
    }
};

struct CustomTagSpec : ObjectSpec {
    CustomTag::Symbols symbols;

    void Describe(Fields& fields) override {
        ObjectSpec::Describe(fields);
        fields.Required("tagStartSymbol", symbols.start);
        fields.Optional("replaceTagStartWith", symbols.startReplacement);
        fields.Optional("tagEndSymbol", symbols.end);
        fields.Optional("replaceTagEndWith", symbols.endReplacement);
    }

    std::unique_ptr<Engine::WorldObject> Make() const override { return std::make_unique<CustomTag>(symbols); }
};

template <class Spec>
std::shared_ptr<ObjectSpec> Blank() {
    return std::make_shared<Spec>();
}

} // namespace

const ObjectKindTable& ObjectKinds() {
    static const ObjectKindTable kinds{
        {"Object", Blank<ObjectSpec>},       {"Sprite", Blank<SpriteSpec>},
        {"View", Blank<ViewSpec>},           {"BackgroundAnimation", Blank<BackgroundAnimationSpec>},
        {"CustomTag", Blank<CustomTagSpec>},
    };
    return kinds;
}

} // namespace Narrex
