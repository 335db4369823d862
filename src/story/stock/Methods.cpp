/*
 * Holds the table of methods that a story may call by name, and finds entries in it. Line wraps a
 * typed function so that the entries share one loosely typed form: it casts the object, converts
 * the values and returns the result as an AnyValue. The wrappers don't check the number of
 * arguments themselves, so a method should be fetched through Find, which does. Misuse is thrown
 * as Engine::Error for the caller to handle.
 */
#include "story/stock/Methods.h"

#include "engine/core/Find.h"
#include "engine/world/Animator.h"
#include "story/objects/ObjectSpec.h"
#include "story/objects/Props.h"
#include "story/objects/SoundEmitter.h"

namespace Narrex {
namespace {

using Engine::Animator;
using Engine::SceneObject;

template <class Object>
Object& Cast(SceneObject& object) {
    // A story can aim a method at any object, so the kind is settled only here, at the call:
    // Animator.Play on something that is not an Animator throws.
    if (auto* fitting = dynamic_cast<Object*>(&object)) {
        return *fitting;
    }
    throw Engine::Error("\"{0}\" is not of the kind that has this method", object.Name());
}

/// The line for a function of an object and `Parameters`.
template <class Object, class... Parameters, class Function>
Method Line(const char* name, Function) {
    // Nothing is captured: only the type of the function is used, and Function() makes a fresh one
    // on each call. That works for lambdas without captures, so the table's functions must have
    // none.
    const auto call = [](SceneObject& object, Method::Arguments arguments) {
        // The index sequence pairs each parameter with its argument. Line<Animator, QString> has
        // the one index 0, so arguments[0] is converted to a QString.
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) -> AnyValue {
            if constexpr (std::is_void_v<std::invoke_result_t<Function, Object&, Parameters...>>) {
                Function()(Cast<Object>(object), As<Parameters>(arguments[Index])...);
                return {};
            } else {
                return Function()(Cast<Object>(object), As<Parameters>(arguments[Index])...);
            }
        }(std::index_sequence_for<Parameters...>());
    };
    return {name, sizeof...(Parameters), call};
}

Method PlayToEnd() {
    Method method = Line<SoundEmitter>("AudioSource.PlayToEnd", [](SoundEmitter& source) { source.Play(); });
    // Only this entry has a wait; it plays as AudioSource.Play does, and the wait lets a block go
    // on when the sound is over.
    method.wait = [](SceneObject& source) { return Cast<SoundEmitter>(source).UntilSilent(); };
    return method;
}

QString ItemAt(const Collection& list, int index) {
    // A list of 3 items takes 0 to 2; -1 and 3 throw.
    if (index < 0 || index >= std::ssize(list.settings.items)) {
        throw Engine::Error("\"{0}\" has no item {1}", list.Name(), index);
    }
    return list.settings.items[index];
}

} // namespace

const std::vector<Method>& Method::All() {
    // Built on the first call and not changed afterwards, so the references that Find gives out
    // stay valid.
    static const std::vector<Method> methods{
        Line<SceneObject, bool>("Object.SetActive", [](SceneObject& object, bool on) { object.SetActive(on); }),
        Line<SceneObject>("Object.Destroy",
                          [](SceneObject& object) {
                              // This runs before Destroy, so that if it throws the object is left
                              // as it was.
                              RequireStoryMade(object);
                              object.Destroy();
                          }),
        Line<Animator, QString>("Animator.Play", [](Animator& animator, QString state) { animator.Play(state); }),
        Line<Animator, QString>("Animator.SetTrigger",
                                [](Animator& animator, QString name) { animator.SetTrigger(name); }),
        Line<Animator, QString>("Animator.GetParameter",
                                [](Animator& animator, QString name) { return animator.Parameter(name); }),
        Line<SoundEmitter>("AudioSource.Play", [](SoundEmitter& source) { source.Play(); }),
        PlayToEnd(),
        Line<SoundEmitter>("AudioSource.Stop", [](SoundEmitter& source) { source.Stop(); }),
        Line<SoundEmitter, double>("AudioSource.SetVolume",
                                   [](SoundEmitter& source, double volume) { source.settings.volume = volume; }),
        Line<Material, QString>("Material.GetFloat",
                                [](Material& material, QString name) {
                                    const auto& floats = material.settings.floats;
                                    return floats.contains(name) ? floats.at(name) : 0.0;
                                }),
        Line<Collection, QString>("Collection.Add",
                                  [](Collection& list, QString item) { list.settings.items.push_back(item); }),
        Line<Collection, int>("Collection.Get", [](Collection& list, int index) { return ItemAt(list, index); }),
        Line<Collection>("Collection.Clear", [](Collection& list) { list.settings.items.clear(); }),
    };
    return methods;
}

const Method& Method::Find(const QString& name, std::size_t argumentCount) {
    const Method* method = Engine::FindNamed(All(), name);
    if (!method) {
        throw Engine::Error("there is no method \"{0}\": choose one from the command reference", name);
    }
    // The count must be exact, as the table knows no default values: Animator.Play takes 1, though
    // the animator's own Play can also take a layer and a time.
    if (method->parameterCount != argumentCount) {
        throw Engine::Error("give {0} {1} values, not {2}", name, method->parameterCount, argumentCount);
    }
    return *method;
}

} // namespace Narrex
