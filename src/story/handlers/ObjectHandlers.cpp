/*
 * Starts blocks from what happens to objects in the scene: clicks, animation, the pointer,
 * visibility and changes in the object tree. Two handlers subscribe to events that exist already.
 * The others derive from Watcher, which looks at its target after each frame, and they keep the
 * state of the last look so as to fire on a difference. The handlers built on MomentHandler report
 * what they notice through Fire, in the order in which it is to be seen.
 */
#include "engine/async/EndOfFrame.h"
#include "engine/container/SignalBus.h"
#include "story/engine/Flowchart.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/handlers/SceneHandlers.h"
#include "story/objects/Clickable2D.h"
#include "story/objects/WorldPointer.h"
#include "story/variables/ObjectVariables.h"
#include "ui/window/Input.h"

namespace Narrex {
namespace {

class ObjectClicked final : public EventHandler {
    void Describe(Fields& fields) override {
        fields.Required("clickableObject", _clickableObject);
        fields.Optional("waitFrames", _waitFrames,
                        "Lets the tap pass, so that it does not skip the block's first line.");
    }

    void OnEnabled() override {
        Clickable2D::Dispatcher().Subscribe<Clickable2D::Clicked>(WhileEnabled(), [this](Clickable2D::Clicked click) {
            // The dispatcher is shared, so clicks on other sprites arrive here as well.
            if (click.clickable == _clickableObject.Get()) {
                // The wait belongs to the enabled spell of the flowchart, like the subscription
                // itself.
                WhileEnabled().Start(WaitAndExecute());
            }
        });
    }

    Engine::Task<> WaitAndExecute() {
        co_await Engine::EndOfFrame(_waitFrames);
        // The block's state is tested now and not at the click, so a block that became busy during
        // the wait is not started.
        ExecuteBlock();
    }

    SceneRef<Clickable2D, "clickable sprite"> _clickableObject;
    int _waitFrames = 1;
};

enum class AnimatorMoment { Move, IK };

// As with the other enums here, the names follow the order of the values and have to be changed
// along with them.
constexpr auto EnumNames(AnimatorMoment) {
    return std::array{"Move", "IK"};
}

class AnimatorState final : public MomentHandler<AnimatorMoment> {
    void Describe(Fields& fields) override {
        fields.Required("target", _target);
        MomentHandler::Describe(fields);
        fields.Optional("IKLayer", _ikLayer, "The layer whose pose fires IK; -1 for any.");
    }

    void OnFirstFrame() override {
        if (Engine::Animator* animator = _target.Get()) {
            animator->OnAnimated.Subscribe(GetFlowchart(), [this] { Fire(AnimatorMoment::Move); });
            animator->OnLayerPosed.Subscribe(GetFlowchart(), [this](int layer) {
                // With _ikLayer at 1, a pose of layer 0 is passed over; with AnyLayer each layer
                // fires in turn.
                if (_ikLayer == layer || _ikLayer == Engine::Animator::AnyLayer) {
                    Fire(AnimatorMoment::IK);
                }
            });
        }
    }

    AnimatorVariable::ValueType _target;
    int _ikLayer = Engine::Animator::AnyLayer;
};

/// Looks at one object after each frame.
template <class Moment>
class Watcher : public MomentHandler<Moment> {
    void Describe(Fields& fields) final {
        fields.Required("target", _target);
        MomentHandler<Moment>::Describe(fields);
    }

    void OnEnabled() final {
        // The base class depends on Moment, so its members are found only through `this->`.
        Engine::MainLoop::Current().OnAfterFrame.Subscribe(this->WhileEnabled(), [this] {
            // Looked up again after each frame, since the object may come or go. While it is gone
            // Watch is not called, and the remembered state stays as it was.
            if (Engine::SceneObject* target = _target.Get()) {
                Watch(*target);
            }
        });
    }

    virtual void Watch(Engine::SceneObject& target) = 0;

    ObjectRef _target;
};

enum class MouseMoment { Enter, Over, Exit, Down, Drag, Up, Click };

constexpr auto EnumNames(MouseMoment) {
    return std::array{"Enter", "Over", "Exit", "Down", "Drag", "Up", "Click"};
}

// A press and release on the target over three frames fires Enter, Over, Down, then Over, Drag,
// then Over, Up, Click. If the pointer leaves before the release, Exit and Drag come instead, and
// Up without Click.
class Mouse final : public Watcher<MouseMoment> {
    void Watch(Engine::SceneObject& target) override {
        using enum MouseMoment;
        const Ui::Input& input = Ui::Input::Current();
        const bool over = IsUnderPointer(target);
        // Stores the new state and compares the old one in a single step. Since _over begins as
        // false, a pointer that is over the target at the first look fires Enter.
        if (std::exchange(_over, over) != over) {
            Fire(over ? Enter : Exit);
        }
        if (over) {
            Fire(Over);
        }
        // The frame of the press gives Down and no Drag. Later frames give Drag even away from the
        // target, because _held and not `over` decides.
        if (over && input.PointerPressed()) {
            _held = true;
            Fire(Down);
        } else if (_held && input.IsPointerDown()) {
            Fire(Drag);
        }
        // Clearing _held in the test makes Up fire once for a press. A press that began elsewhere
        // leaves _held false, so releasing it over the target gives neither Up nor Click.
        if (!input.IsPointerDown() && std::exchange(_held, false)) {
            Fire(Up);
            if (over) {
                Fire(Click);
            }
        }
    }

    bool _over = false;
    /// The press that is going on began on the target.
    bool _held = false;
};

enum class RenderMoment { BecameVisible, Drawn, BecameInvisible };

constexpr auto EnumNames(RenderMoment) {
    return std::array{"BecameVisible", "Drawn", "BecameInvisible"};
}

class Render final : public Watcher<RenderMoment> {
    void Watch(Engine::SceneObject& target) override {
        const bool visible = IsOnScreen(target);
        // An object that is in view at the first look fires BecameVisible, and one that is out of
        // view fires nothing.
        if (std::exchange(_visible, visible) != visible) {
            Fire(visible ? RenderMoment::BecameVisible : RenderMoment::BecameInvisible);
        }
        if (visible) {
            Fire(RenderMoment::Drawn);
        }
    }

    bool _visible = false;
};

enum class TreeMoment { ParentChanged, ChildrenChanged };

constexpr auto EnumNames(TreeMoment) {
    return std::array{"ParentChanged", "ChildrenChanged"};
}

class TransformChanged final : public Watcher<TreeMoment> {
    struct Kin {
        const Engine::SceneObject* parent;
        std::vector<Engine::SceneObject*> children;
    };

    void Watch(Engine::SceneObject& target) override {
        const Kin now{target.Parent(), target.Children()};
        // At the first look _kin is empty, so `before` equals `now` and nothing fires. After that
        // it holds the state of the previous look, so a change that is undone between two looks
        // goes unnoticed.
        const Kin before = std::exchange(_kin, now).value_or(now);
        if (before.parent != now.parent) {
            Fire(TreeMoment::ParentChanged);
        }
        // Vectors compare by order too, so children that merely change places count as a change.
        if (before.children != now.children) {
            Fire(TreeMoment::ChildrenChanged);
        }
    }

    /// Only compared: these objects may be gone.
    std::optional<Kin> _kin;
};

} // namespace

// Makes these handlers known to the loader under the names that episode files use.
void AddObjectHandlers(StoryFormat& format) {
    format.AddHandler<ObjectClicked>("ObjectClicked", "When a clickable sprite is pressed.");
    format.AddHandler<AnimatorState>("AnimatorState", "Each frame, when an animator has posed a layer or all of them.");
    format.AddHandler<Mouse>("Mouse", "When the pointer meets an object's sprites or colliders.");
    format.AddHandler<Render>("Render", "When an object's sprites come into view, are drawn, or leave it.");
    format.AddHandler<TransformChanged>("TransformChanged", "When an object gets another parent or other children.");
}

} // namespace Narrex
