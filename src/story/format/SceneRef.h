#pragma once

#include "engine/container/Container.h"
#include "story/format/StoryReader.h"

namespace Narrex {

namespace Detail {

/// What the object's scene hangs from; without an object, the active scene's root.
Engine::SceneObject* SceneRootOf(Engine::SceneObject* object);
/// The flowchart that is being read; none for story.json.
Engine::SceneObject* AnchorOf(const StoryReader& reader);
/// Whether `path` is the object's name, or its parent's name, a full stop and its own.
bool IsNamed(const Engine::SceneObject& object, const QString& path);

} // namespace Detail

/// A field that names an object of the story's scene. Reading checks the name against those declared for `Kind`; the
/// object is looked for only when it is needed, so checking needs no scene.
template <class T, Engine::Detail::Id Kind = "object">
class SceneRef {
public:
    SceneRef() = default;
    /// This very object: no namesake takes its place when it is gone.
    SceneRef(T* object) : _name(object ? object->Name() : QString()), _object(object) {}
    /// Whichever object has the name in the scene of `anchor`.
    SceneRef(QString name, Engine::SceneObject* anchor)
        : _name(std::move(name)), _byName(!_name.isEmpty()), _anchor(anchor) {}

    const QString& Name() const { return _name; }

    /// None when the field is not set or the scene has no such object.
    T* Get() const {
        if (!_object && _byName) {
            _object = Find();
        }
        return static_cast<T*>(_object.data());
    }

    bool operator==(const SceneRef& other) const { return Get() == other.Get(); }

private:
    T* Find() const {
        Engine::SceneObject* root = Detail::SceneRootOf(_anchor);
        for (T* candidate : root ? root->FindAll<T>() : std::vector<T*>()) {
            if (!candidate->IsDestroyed() && Detail::IsNamed(*candidate, _name)) {
                return candidate;
            }
        }
        return nullptr;
    }

    QString _name;
    bool _byName = false;
    /// A global variable keeps its reference after the scene is gone.
    QPointer<Engine::SceneObject> _anchor;
    mutable QPointer<QObject> _object;
};

template <class T, Engine::Detail::Id Kind>
struct FieldKind<SceneRef<T, Kind>> {
    static QString Name() { return Engine::Format("the {0}'s name", Kind.text); }
    static void Read(const Engine::Json& json, SceneRef<T, Kind>& reference, StoryReader& reader) {
        reference = {json.get<QString>(), Detail::AnchorOf(reader)};
        reader.ExpectDeclared(Kind.text, reference.Name());
    }
    static QString Show(const SceneRef<T, Kind>& reference) { return reference.Name(); }
};

using ObjectRef = SceneRef<Engine::SceneObject>;
using FlowchartRef = SceneRef<Flowchart, "flowchart">;

} // namespace Narrex
