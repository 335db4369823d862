/*
 * Builds the table that leads from a "type" name in a story's files to a blank description. The
 * description then reads its own fields and later makes the object itself. Some kinds are defined
 * here, and the tables of the others are merged in on first use.
 */
#include "story/objects/ObjectKinds.h"

#include "story/camera/View.h"
#include "story/objects/KindSpecs.h"
#include "story/scenery/BackgroundAnimation.h"
#include "story/title/CustomTag.h"

namespace Narrex {
namespace {

struct ViewSpec : SpecOf<"view"> {
    double viewSize = Engine::Camera::DefaultSize;

    void Describe(Fields& fields) override {
        // The base call reads the fields that all objects share. Without it a view would have no
        // name, position or children.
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

// Derives from ObjectSpec directly and not through SpecOf, so a custom tag is declared as an
// "object" and under no kind of its own.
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

} // namespace

const ObjectKindTable& ObjectKinds() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ObjectKindTable kinds = [] {
        ObjectKindTable table{
            {"Object", Blank<ObjectSpec>},
            {"View", Blank<ViewSpec>},
            {"BackgroundAnimation", Blank<BackgroundAnimationSpec>},
            {"CustomTag", Blank<CustomTagSpec>},
        };
        // QMap::insert replaces the value of a key that is already there, so a type name repeated
        // in one of these tables would take the place of the earlier one.
        table.insert(SpriteKinds());
        table.insert(PropKinds());
        table.insert(ControlKinds());
        return table;
    }();
    return kinds;
}

} // namespace Narrex
