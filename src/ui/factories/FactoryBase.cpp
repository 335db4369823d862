/*
 * Brings made widgets to life under a parent and sees that they end in time. AddPart attaches a
 * part to the widget that holds the requested place, then ties it to the place and, where needed,
 * to the factory's context, since either may end before that widget.
 */
#include "ui/factories/FactoryBase.h"

#include "engine/scene/SceneManager.h"
#include "ui/base/UICanvas.h"

namespace Ui {
namespace {

/// Destroys an object when the owner of this tie ends.
struct Tie : Engine::Owned {
    explicit Tie(Engine::SceneObject& tied) : object(&tied) {}

    void OnEnded() override {
        if (object) {
            object->Destroy();
        }
    }

    QPointer<Engine::SceneObject> object;
};

// Climbs to the topmost object, which must be the project's root.
bool OutlivesScenes(const Engine::SceneObject& object) {
    return object.Parent() ? OutlivesScenes(*object.Parent())
                           : &object == &Engine::SceneManager::Current().Project().Root();
}

} // namespace

FactoryBase::FactoryBase(QString templateName, Engine::Container& context)
    : _template(std::move(templateName)), _context(context), _uiCanvas(context.Resolve<UICanvas>()) {}

Widget& FactoryBase::AddPart(std::unique_ptr<Widget> part, QQuickItem* parent) const {
    QQuickItem& place = parent ? *parent : _uiCanvas.Container();
    Widget* host = Widget::Containing(&place);
    part->PlaceUnder(place);
    Widget& added = Add(std::move(part), host ? *host : _context.Root());

    // The place may be an inner item that goes before its host widget does.
    QObject::connect(&place, &QObject::destroyed, &added, &Widget::Destroy);
    // A part made by a scene's factory but hosted by a project-wide widget would otherwise stay
    // after the scene ends.
    if (OutlivesScenes(added) && !OutlivesScenes(_context.Root())) {
        _context.Root().Adopt(std::make_shared<Tie>(added));
    }
    return added;
}

Widget& FactoryBase::Add(std::unique_ptr<Widget> widget, Engine::SceneObject& parent) {
    Widget& added = parent.Attach(std::move(widget));
    // An enabled widget must have its look by now; a disabled one passes without.
    if (added.IsEnabled() && !added.HasItem()) {
        added.Destroy();
        throw Engine::Error("{0} could not be made from its template.", added.Name());
    }
    return added;
}

} // namespace Ui
