#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

#include <QString>

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine {

class MainLoop;
class SceneManager;

/// One run of the program: the loop, the scenes and the state behind every static accessor.
/// Destroying it and making another is a restart.
class Runtime {
public:
    Runtime(QString dataFolder, const Clock& clock, std::uint64_t seed);
    ~Runtime();
    Q_DISABLE_COPY_MOVE(Runtime)

    static Runtime& Current();

    /// The persistent data folder.
    const QString& DataFolder() const { return _dataFolder; }
    const Clock& WallClock() const { return _clock; }
    Random& Chance() { return _random; }
    MainLoop& Loop() { return *_loop; }
    SceneManager& Scenes() { return *_scenes; }

    template <class T>
    T& State() {
        if (const auto found = _stateByType.find(&typeid(T)); found != _stateByType.end()) {
            return *static_cast<T*>(found->second);
        }
        const auto made = std::make_shared<T>();
        _states.emplace_back(&typeid(T), made);
        _stateByType.emplace(&typeid(T), made.get());
        return *made;
    }

private:
    QString _dataFolder;
    const Clock& _clock;
    Random _random;
    std::unique_ptr<MainLoop> _loop;
    std::unique_ptr<SceneManager> _scenes;
    // By address: types of one name in the unnamed namespaces of two files compare equal.
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> _states;
    std::unordered_map<const std::type_info*, void*> _stateByType;
};

/// The run's one `T`, made on first use. It outlives the scenes and the container; the last one made ends first.
/// This is where anything "static" keeps its state.
template <class T>
T& AppState() {
    return Runtime::Current().State<T>();
}

} // namespace Engine
