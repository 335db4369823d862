#pragma once

#include "engine/container/Container.h"
#include "story/format/StoryReader.h"

namespace Narrex {

namespace Detail {

/// What the flowchart's scene hangs from; the active scene's root for a reference of story.json, which has none.
Engine::SceneObject* SceneRootOf(Flowchart* flowchart);
/// Whether `path` is the object's name, or its parent's name, a full stop and its own.
bool IsNamed(const Engine::SceneObject& object, const QString& path);

} // namespace Detail

/// A field that names an object of the story's scene. Reading checks the name against those declared for `Kind`; the
/// object is looked for only when it is needed, so checking needs no scene.
template <class T, Engine::Detail::Id Kind = "object">
class SceneRef {
public:
    SceneRef() = default;
    SceneRef(T* object) : _name(object ? object->Name() : QString()), _object(object) {}
    SceneRef(QString name, Flowchart* flowchart) : _name(std::move(name)), _flowchart(flowchart) {}

    const QString& Name() const { return _name; }

    /// None when the field is not set or the scene has no such object.
    T* Get() const {
        if (!_object && !_name.isEmpty()) {
            _object = Find();
        }
        return static_cast<T*>(_object.data());
    }

    bool operator==(const SceneRef& other) const { return Get() == other.Get(); }

private:
    T* Find() const {
        Engine::SceneObject* root = Detail::SceneRootOf(_flowchart);
        for (T* candidate : root ? root->FindAll<T>() : std::vector<T*>()) {
            if (!candidate->IsDestroyed() && Detail::IsNamed(*candidate, _name)) {
                return candidate;
            }
        }
        return nullptr;
    }

    QString _name;
    Flowchart* _flowchart = nullptr;
    mutable QPointer<QObject> _object;
};

template <class T, Engine::Detail::Id Kind>
struct FieldKind<SceneRef<T, Kind>> {
    static QString Name() { return Engine::Format("the {0}'s name", Kind.text); }
    static void Read(const Engine::Json& json, SceneRef<T, Kind>& reference, StoryReader& reader) {
        reference = {json.get<QString>(), reader.TryGetFlowchart()};
        reader.ExpectDeclared(Kind.text, reference.Name());
    }
    static QString Show(const SceneRef<T, Kind>& reference) { return reference.Name(); }
};

using ObjectRef = SceneRef<Engine::SceneObject>;
using FlowchartRef = SceneRef<Flowchart, "flowchart">;

} // namespace Narrex
