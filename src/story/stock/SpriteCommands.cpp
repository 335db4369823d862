/*
 * Changes how sprites look and react to clicks, switches colliders, and sets the pointer's
 * picture. The commands write straight into the objects that their fields refer to and store no
 * earlier values, so undoing one takes another command with the old value. FadeSprite is the one
 * that works over time: it gives a tween access to the renderer's colour and, if the story wants
 * to wait, continues from a coroutine when the tween ends. SetCollider can also find its objects
 * by tag, across the flowchart's scene.
 */
#include "engine/tween/Tween.h"
#include "engine/world/Collider.h"
#include "story/engine/Flowchart.h"
#include "story/format/SceneRef.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/objects/Clickable2D.h"
#include "story/stock/InstantCommand.h"
#include "story/variables/MathVariables.h"
#include "ui/window/GameWindow.h"

#include <QCursor>
#include <QPixmap>
#include <QQuickWindow>

namespace Narrex {
namespace {

using Engine::SpriteRenderer;
using SpriteRef = SceneRef<SpriteRenderer, "sprite">;

class SetSprite final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("spriteRenderers", _spriteRenderers);
        fields.Optional("sprite", _sprite);
    }

    void Act() override {
        for (SpriteRenderer* renderer : Present(_spriteRenderers)) {
            // The sprite is optional in the story. When it is left out, a default Engine::Sprite
            // replaces the current picture.
            renderer->sprite = _sprite;
        }
    }

    std::vector<SpriteRef> _spriteRenderers;
    Engine::Sprite _sprite;
};

class SetSpriteOrder final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("targetSprites", _targetSprites);
        fields.Required("orderInLayer", _orderInLayer);
    }

    void Act() override {
        for (SpriteRenderer* renderer : Present(_targetSprites)) {
            // Replaces the old order and does not add to it: a sprite at 5 that is given 3 ends at
            // 3.
            renderer->sortingOrder = _orderInLayer.Value();
        }
    }

    std::vector<SpriteRef> _targetSprites;
    IntegerData _orderInLayer;
};

class SetSortingLayer final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("targetObject", _targetObject);
        fields.Required("sortingLayer", _sortingLayer, "Background, Default, Foreground or Overlay.");
    }

    void Act() override {
        if (Engine::SceneObject* target = _targetObject.Get()) {
            // Reaches the sprites of the whole object, so a figure made of several parts changes
            // layer together. Each one that is moved leaves its name in the log.
            for (SpriteRenderer* renderer : target->FindAll<SpriteRenderer>()) {
                renderer->sortingLayer = _sortingLayer;
                Engine::Log::Info("{0}", renderer->Name());
            }
        }
    }

    ObjectRef _targetObject;
    QString _sortingLayer;
};

class ShowSprite final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("spriteRenderer", _spriteRenderer);
        fields.Required("visible", _visible);
        fields.Optional("affectChildren", _affectChildren);
    }

    void Act() override {
        if (SpriteRenderer* target = _spriteRenderer.Get()) {
            // The single sprite is wrapped in a vector so that both cases have the same type and
            // share one loop.
            for (SpriteRenderer* renderer : _affectChildren ? target->FindAll<SpriteRenderer>() : std::vector{target}) {
                // Only the alpha is written, so red, green and blue survive hiding and showing. An
                // earlier partial alpha does not: a sprite at 0.5 that is hidden and shown again
                // ends at 1. The object itself stays active, unlike with SetActive.
                renderer->color.setAlphaF(_visible.Value() ? 1 : 0);
            }
        }
    }

    SpriteRef _spriteRenderer;
    BooleanData _visible;
    bool _affectChildren = false;
};

class FadeSprite final : public Command {
    void Describe(Fields& fields) override {
        fields.Required("spriteRenderer", _spriteRenderer);
        fields.Optional("duration", _duration);
        fields.Optional("targetColor", _targetColor);
        fields.Optional("waitUntilFinished", _waitUntilFinished);
    }

    void OnEnter() override {
        SpriteRenderer* renderer = _spriteRenderer.Get();
        // Continue has to be called on this path too, or a missing sprite would hold the block
        // here.
        if (!renderer) {
            Continue();
            return;
        }
        // Both lambdas keep a plain pointer to the renderer, so they may run only while it exists.
        // They do not refer to the command, which may have continued long before the fade is over.
        const auto get = [renderer] { return renderer->color; };
        const auto set = [renderer](const QColor& color) { renderer->color = color; };
        // The fade covers all of the colour, alpha included, and moves evenly: from alpha 0 to 1
        // over 2 seconds, it stands at 0.5 after 1 second. Of names the renderer's colour as the
        // thing being moved.
        const Engine::Tween fade =
            Engine::Play(*renderer, Engine::Move(get, set, _targetColor.Value(), _duration.Value())
                                        .Eased(Engine::Ease::Linear)
                                        .Of(renderer, "color"));
        // Without waiting, the story goes on at once and the tween carries on beside it.
        _waitUntilFinished ? StartRoutine(ContinueAfter(fade)) : Continue();
    }

    /// Also when another fade takes the sprite over, or it is destroyed.
    Engine::Task<> ContinueAfter(Engine::Tween fade) {
        co_await fade.Ended();
        Continue();
    }

    SpriteRef _spriteRenderer;
    // With these defaults, a story that names only the sprite gets a fade to opaque white in 1
    // second and waits for its end.
    FloatData _duration = 1;
    ColorData _targetColor = QColor(Qt::white);
    bool _waitUntilFinished = true;
};

class SetClickable2D final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("targetClickable2D", _targetClickable2D);
        fields.Required("activeState", _activeState);
    }

    void Act() override {
        if (Clickable2D* clickable = _targetClickable2D.Get()) {
            clickable->clickEnabled = _activeState.Value();
        }
    }

    SceneRef<Clickable2D, "clickable sprite"> _targetClickable2D;
    BooleanData _activeState;
};

class SetCollider final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("targetObjects", _targetObjects);
        fields.Optional("targetTag", _targetTag, "Adds every object with this tag.");
        fields.Required("activeState", _activeState);
    }

    void Act() override {
        // Starts with the listed objects and appends the tagged ones. An object that is both
        // listed and tagged appears twice, which only sets the same value again.
        std::vector<Engine::SceneObject*> targets = Present(_targetObjects);
        // An empty tag must not reach the comparison, since it would match every world object that
        // has no tag.
        if (!_targetTag.isEmpty()) {
            std::ranges::copy_if(Detail::SceneRootOf(&GetFlowchart())->FindAll<Engine::WorldObject>(),
                                 std::back_inserter(targets), [&](auto* object) { return object->tag == _targetTag; });
        }
        for (Engine::SceneObject* target : targets) {
            // Switches the colliders found through the object, not just a single one, so an object
            // with several needs one command.
            for (Engine::Collider* collider : target->FindAll<Engine::Collider>()) {
                collider->settings.enabled = _activeState.Value();
            }
        }
    }

    std::vector<ObjectRef> _targetObjects;
    QString _targetTag;
    BooleanData _activeState;
};

/// The window keeps the active picture and hot spot, through every change of scene.
class SetMouseCursor final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("cursorTexture", _cursorTexture, "Without one, the system's own pointer returns.");
        fields.Optional("hotSpot", _hotSpot, "In pixels from the picture's top left corner.");
    }

    void Act() override {
        // Cursor hot spots are whole pixels, so the point is rounded: (3.6, 2.2) becomes (4, 2).
        const QPoint spot = _hotSpot.toPoint();
        Ui::GameWindow::Current().Window().setCursor(
            _cursorTexture ? QCursor(QPixmap(_cursorTexture.file), spot.x(), spot.y()) : QCursor());
    }

    Engine::Sprite _cursorTexture;
    QPointF _hotSpot;
};

} // namespace

void AddSpriteCommands(StoryFormat& format) {
    format.AddCommand<SetSprite>("Sprite", "SetSprite", "Changes the picture of sprites.");
    format.AddCommand<SetSpriteOrder>("Sprite", "SetSpriteOrder", "Changes the order of sprites within their layer.");
    format.AddCommand<SetSortingLayer>("Sprite", "SetSortingLayer", "Moves an object's sprites to another layer.");
    format.AddCommand<ShowSprite>("Sprite", "ShowSprite", "Makes a sprite opaque or invisible.");
    format.AddCommand<FadeSprite>("Sprite", "FadeSprite", "Fades a sprite to a colour.");
    format.AddCommand<SetClickable2D>("Sprite", "SetClickable2D", "Switches a sprite's clicks on or off.");
    format.AddCommand<SetCollider>("Sprite", "SetCollider", "Switches the colliders of objects on or off.");
    format.AddCommand<SetMouseCursor>("Sprite", "SetMouseCursor", "Changes the pointer's picture.");
}

} // namespace Narrex
