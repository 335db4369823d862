/*
 * Finds bindings by walking from a context up through its parents, and starts, stops and releases
 * what a context holds. Start empties a queue that the bindings filled, which also records the
 * services to stop; Stop and ReleaseAll work through their lists from the back, so the latest
 * entry goes first.
 */
#include "engine/container/Container.h"

#include "engine/core/Guarded.h"

#include <QScopeGuard>

#include <cxxabi.h>

namespace Engine {

Container::Container(SceneObject& root, Container* parent) : _root(root), _parent(parent) {
    // Each context binds itself, so a `Container&` request is answered here before a parent is
    // asked.
    BindInstance(*this);
}

Container::~Container() = default;

QString TypeName(std::type_index type) {
    // The demangled name is allocated with malloc, hence std::free; it is null when demangling
    // fails.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromUtf8(name ? name.get() : type.name());
}

QString Container::Describe(const Key& key) {
    // Keys hold pointer types, so the last character is the "*": "Foo*" becomes "Foo".
    const QString type = TypeName(key.first).chopped(1);
    return key.second.isEmpty() ? type : Format("{0} with the id \"{1}\"", type, key.second);
}

void Container::Add(const Key& key, Binding binding) {
    if (!_bindings.emplace(key, std::move(binding)).second) {
        throw Error("{0} is bound twice in one context.", Describe(key));
    }
}

Container::Binding Container::Take(const Key& key) {
    // Extracting frees the key, so that Decorate can bind the same contract again without Add
    // refusing it as a duplicate.
    auto node = _bindings.extract(key);
    if (!node) {
        throw Error("{0} must be bound before it is decorated.", Describe(key));
    }
    return std::move(node.mapped());
}

void* Container::Provide(const Key& key) {
    for (Container* context = this; context; context = context->_parent) {
        const auto found = context->_bindings.find(key);
        if (found == context->_bindings.end()) {
            continue;
        }
        Binding& binding = found->second;
        if (binding.instance) {
            return binding.instance;
        }
        if (std::exchange(binding.providing, true)) {
            throw Error("{0} needs itself: take one side of the cycle as Engine::Lazy.", Describe(key));
        }
        // Clears the mark even when the provider throws, so that a later request is not mistaken
        // for a cycle.
        const auto done = qScopeGuard([&] { binding.providing = false; });
        // A single is made by the context that holds its binding, even if a child asked; a
        // transient is made by the asking one.
        return binding.single ? binding.instance = binding.provide(*context) : binding.provide(*this);
    }
    return nullptr;
}

void Container::Start() {
    // The queue is emptied before it runs, so a second Start does not repeat it.
    for (const auto& start : std::exchange(_starts, {})) {
        start();
    }
}

void Container::Stop() {
    while (!_started.empty()) {
        IStoppable* service = _started.back();
        _started.pop_back();
        Guarded([service] { service->Dispose(); });
    }
}

void Container::ReleaseAll() {
    while (!_instances.empty()) {
        // Moved out first, so that the destructor runs after the list has already dropped the
        // entry.
        const auto instance = std::move(_instances.back());
        _instances.pop_back();
    }
}

} // namespace Engine
