#pragma once

#include "engine/scene/SceneObject.h"

#include <map>
#include <typeindex>

namespace Engine {

/// A service that is started with its context, in binding order.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Initialize() = 0;
};

/// A service that is stopped when its context ends.
class IStoppable {
public:
    virtual ~IStoppable() = default;
    virtual void Dispose() = 0;
};

class Container;

/// The type's name as it is written in the code, for errors that name it.
QString TypeName(std::type_index type);

namespace Detail {

/// True for the parameter types that say more than "give me this contract".
template <class T>
inline constexpr bool IsRequest = false;

template <class T, class Made>
concept Dependency =
    std::is_class_v<T> && !std::is_same_v<std::remove_cv_t<T>, Made> && !IsRequest<std::remove_cv_t<T>>;

template <class T>
T& Resolve(Container& container);
template <class T>
T* TryResolve(Container& container);

/// Stands for one constructor parameter of `Made`, and resolves whatever that turns out to be.
template <class Made>
struct Injector {
    Container& container;

    template <Dependency<Made> T>
    operator T&() const {
        return Resolve<T>(container);
    }

    template <Dependency<Made> T>
    operator T*() const {
        return TryResolve<T>(container);
    }

    template <class T>
        requires IsRequest<T>
    operator T() const {
        return T(container);
    }
};

template <std::size_t Size>
struct Id {
    char text[Size];
    constexpr Id(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
};

} // namespace Detail

/// One context of bindings. A request is answered by the nearest context that has a binding for it.
///
/// Constructors say what they need, after any arguments given by the caller: `Foo&` is a contract that must be bound,
/// `Foo*` one that may be, `Named<Foo, "id">` a named binding, `Lazy<Foo>` breaks a cycle, and `Container&` is the
/// context itself.
class Container {
public:
    Container(SceneObject& root, Container* parent);
    ~Container();
    Q_DISABLE_COPY_MOVE(Container)

    /// The root of the objects that end with this context.
    SceneObject& Root() const { return _root; }

    /// One instance, made on its first request; `args` lead its constructor's arguments (a factory's template, say).
    template <class Contract, class Made = Contract, class... Args>
    void BindSingle(Args... args) {
        BindNamed<Contract, Made>({}, std::move(args)...);
    }

    template <class Contract, class Made = Contract, class... Args>
    void BindNamed(const QString& id, Args... args) {
        BindMethod<Contract>([=](Container& context) { return context.Make<Made>(args...); }, id);
    }

    /// A new instance for every request. It ends with the context that asked.
    template <class Contract, class Made = Contract, class... Args>
    void BindTransient(Args... args) {
        Bind<Contract>({}, false,
                       [=](Container& asking) -> Contract& { return asking.Keep(asking.Make<Made>(args...)); });
    }

    /// A single that `method(context)` makes and returns as a unique_ptr.
    template <class Contract, class Method>
    void BindMethod(Method method, const QString& id = {}) {
        Bind<Contract>(id, true, [=](Container& context) -> Contract& { return context.Keep(method(context)); });
    }

    /// One single for its own class and the given interfaces, started and stopped if it can be.
    template <class Made, class... Interfaces>
    void BindSelfAndInterfaces() {
        BindSingle<Made>();
        (BindAlias<Interfaces, Made>(), ...);
        if constexpr (std::is_base_of_v<IStartable, Made>) {
            _starts.push_back([this] { static_cast<IStartable&>(Resolve<Made>()).Initialize(); });
        }
        if constexpr (std::is_base_of_v<IStoppable, Made>) {
            _starts.push_back([this] { _started.push_back(&Resolve<Made>()); });
        }
    }

    /// Something that exists already and outlives this context.
    template <class Contract>
    void BindInstance(Contract& instance) {
        Bind<Contract>({}, true, [&instance](Container&) -> Contract& { return instance; });
    }

    /// Makes a scene object now and binds it.
    template <class Made, class... Args>
    Made& BindNewObject(Args&&... args) {
        Made& made = _root.Attach(Make<Made>(std::forward<Args>(args)...));
        BindInstance(made);
        return made;
    }

    /// The first such object of the scene, inactive ones included.
    template <class Contract>
    void BindFromScene() {
        Bind<Contract>({}, true, [](Container& context) -> Contract& {
            if (auto* found = context._root.template Find<Contract>()) {
                return *found;
            }
            throw Error("The scene has no {0}: add one before what needs it.", Describe(KeyOf<Contract>({})));
        });
    }

    template <class Contract, class Target>
    void BindAlias() {
        Bind<Contract>({}, true, [](Container& context) -> Contract& { return context.Resolve<Target>(); });
    }

    /// Wraps this context's binding of the contract; the decorator's constructor takes the wrapped one first.
    template <class Contract, class Decorator>
    void Decorate() {
        Bind<Contract>({}, true, [inner = Take(KeyOf<Contract>({})).provide](Container& context) -> Contract& {
            return context.Keep(context.Make<Decorator>(*static_cast<Contract*>(inner(context))));
        });
    }

    template <class Contract>
    Contract* TryResolve(const QString& id = {}) {
        return static_cast<Contract*>(Provide(KeyOf<Contract>(id)));
    }

    /// Raises an error that names the contract when nothing is bound to it.
    template <class Contract>
    Contract& Resolve(const QString& id = {}) {
        if (Contract* found = TryResolve<Contract>(id)) {
            return *found;
        }
        throw Error("Nothing is bound to {0}: bind it in an installer.", Describe(KeyOf<Contract>(id)));
    }

    /// Makes a `T` from `args` followed by its dependencies.
    template <class T, class... Args>
    std::unique_ptr<T> Make(Args&&... args) {
        if constexpr (std::is_constructible_v<T, Args...>) {
            return std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        } else if constexpr (sizeof...(Args) < MaxParameters) {
            return Make<T>(std::forward<Args>(args)..., Detail::Injector<T>{*this});
        } else {
            static_assert(sizeof(T) == 0, "No public constructor takes these arguments followed by dependencies");
        }
    }

private:
    friend class Scene;

    static constexpr std::size_t MaxParameters = 20;

    using Key = std::pair<std::type_index, QString>;

    struct Binding {
        std::function<void*(Container&)> provide;
        bool single;
        void* instance = nullptr;
        bool providing = false;
    };

    /// By pointer type, so that a contract need only be declared where it is asked for.
    template <class Contract>
    static Key KeyOf(const QString& id) {
        return {typeid(std::remove_cv_t<Contract>*), id};
    }
    static QString Describe(const Key& key);

    template <class Contract, class Provider>
    void Bind(const QString& id, bool single, Provider provider) {
        Add(KeyOf<Contract>(id), {[provider](Container& context) -> void* { return &provider(context); }, single});
    }

    template <class T>
    T& Keep(std::unique_ptr<T> made) {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return _root.Attach(std::move(made));
        } else {
            return *static_cast<T*>(_instances.emplace_back(std::move(made)).get());
        }
    }

    void Add(const Key& key, Binding binding);
    Binding Take(const Key& key);
    void* Provide(const Key& key);
    void Start();
    void Stop();
    void ReleaseAll();

    SceneObject& _root;
    Container* _parent;
    std::map<Key, Binding> _bindings;
    std::vector<std::shared_ptr<void>> _instances;
    std::vector<std::function<void()>> _starts;
    std::vector<IStoppable*> _started;
};

/// A constructor parameter for the binding with an id.
template <class Contract, Detail::Id Name>
class Named {
public:
    explicit Named(Container& context) : _instance(&context.Resolve<Contract>(Name.text)) {}
    Named(Contract& instance) : _instance(&instance) {}

    Contract& operator*() const { return *_instance; }
    Contract* operator->() const { return _instance; }

private:
    Contract* _instance;
};

/// A constructor parameter that is resolved on first use, for two classes that need each other.
template <class Contract>
class Lazy {
public:
    explicit Lazy(Container& context) : _context(&context) {}

    Contract& operator*() const { return *(_instance ? _instance : _instance = &_context->Resolve<Contract>()); }
    Contract* operator->() const { return &**this; }

private:
    Container* _context;
    mutable Contract* _instance = nullptr;
};

template <class Contract, Detail::Id Name>
inline constexpr bool Detail::IsRequest<Named<Contract, Name>> = true;
template <class Contract>
inline constexpr bool Detail::IsRequest<Lazy<Contract>> = true;

template <class T>
T& Detail::Resolve(Container& container) {
    return container.Resolve<T>();
}

template <class T>
T* Detail::TryResolve(Container& container) {
    return container.TryResolve<T>();
}

} // namespace Engine
