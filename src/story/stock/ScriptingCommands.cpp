/*
 * Gives stories commands for scene objects, the wardrobe's categories, the log, outside addresses,
 * debugging and material numbers. Describe binds a command's fields to the names that a story
 * uses, Act or OnEnter works with their values, and AddScriptingCommands registers the classes
 * under their story names. SpawnObject and DestroyOnLoad catch an Engine::Error and log it with
 * the command's location, while ThrowException lets its error leave the command.
 */
#include "data/records/Player.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Nesting.h"
#include "engine/scene/SceneManager.h"
#include "platform/system/ISystemApps.h"
#include "story/engine/Flowchart.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/objects/ObjectSpec.h"
#include "story/stock/InstantCommand.h"
#include "story/stock/StockSignals.h"
#include "story/variables/MathVariables.h"
#include "story/variables/ObjectVariables.h"

#include <QUrlQuery>

namespace Narrex {
namespace {

namespace Log = Engine::Log;

class SetActive final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("targetObject", _targetObject);
        fields.Required("activeState", _activeState);
    }

    void Act() override {
        // A reference that yields no object makes this command do nothing.
        if (Engine::SceneObject* target = _targetObject.Value().Get()) {
            target->SetActive(_activeState.Value());
        }
    }

    SceneObjectData _targetObject;
    BooleanData _activeState;
};

class SetActiveAccessory final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("activeRace", _activeRace);
        fields.Optional("activeCloth", _activeCloth);
        fields.Optional("activeHair", _activeHair);
        fields.Optional("activeJewelry", _activeJewelry);
    }

    void Act() override {
        // All four flags are written each time, so a category that the story leaves out is
        // switched off and does not keep its earlier state.
        Data::EpisodeData& episode = Data::Player::EpisodeData();
        episode.activeRace = _activeRace;
        episode.activeCloth = _activeCloth;
        episode.activeHair = _activeHair;
        episode.activeAccessory = _activeJewelry;
    }

    bool _activeRace = false;
    bool _activeCloth = false;
    bool _activeHair = false;
    bool _activeJewelry = false;
};

class SpawnObject final : public InstantCommand {
    /// An object that is copied into itself doubles each time.
    static constexpr std::size_t MaxObjects = 2000;

    void Describe(Fields& fields) override {
        fields.Required("sourceObject", _sourceObject);
        fields.Optional("parentTransform", _parentTransform);
        fields.Optional("spawnAtSelf", _spawnAtSelf, "Puts it where the flowchart is: at the world's origin.");
        fields.Optional("spawnPosition", _spawnPosition, "From its parent.");
        fields.Optional("spawnRotation", _spawnRotation, "In degrees.");
        fields.Optional("newlySpawnedObject", _newlySpawnedObject, "Takes the copy.");
    }

    void Act() override {
        // The cast lets only world objects through. An empty reference or another kind of scene
        // object ends the command without a log line.
        if (const auto* source = dynamic_cast<Engine::WorldObject*>(_sourceObject.Value().Get())) {
            try {
                Spawn(*source);
            } catch (const Engine::Error& error) {
                Log::Error("{0}: {1}", GetLocationIdentifier(), error.what());
            }
        }
    }

    void Spawn(const Engine::WorldObject& source) {
        Engine::SceneObject* chosen = _parentTransform.Value().Get();
        // Without a chosen parent, the copy goes directly below the root of the flowchart's own
        // scene.
        Engine::SceneObject& parent = chosen ? *chosen : *Detail::SceneRootOf(&GetFlowchart());
        // The count covers the whole scene of the parent, not just its children, and is taken
        // before the copy exists: with 1999 objects the copy goes ahead, with 2000 the error is
        // raised.
        if (Detail::SceneRootOf(&parent)->FindAll<Engine::WorldObject>().size() >= MaxObjects) {
            throw Engine::Error("the scene is full, with {0} objects.", MaxObjects);
        }
        // Like the count above, this has to come before Attach, so that a refusal leaves no new
        // object in the scene.
        Engine::RequireRoomBelow(parent, source);
        Engine::WorldObject& copy = parent.Attach(ObjectSpec::Copy(source));
        // The two cases use different frames: the first sets the place in the world, the second
        // the place relative to the parent. Below an unturned, unscaled parent at (5, 0, 0), a
        // spawnPosition of (1, 0, 0) puts the copy at (6, 0, 0) in the world, while spawnAtSelf
        // puts it at (0, 0, 0).
        if (_spawnAtSelf.Value()) {
            copy.SetPosition({});
            copy.SetRotation({});
        } else {
            copy.localPosition = _spawnPosition.Value();
            copy.localRotation = QQuaternion::fromEulerAngles(_spawnRotation.Value());
        }
        // Reached only when the copy was made. After an error the story's variable keeps what it
        // held before.
        _newlySpawnedObject.SetValue(&copy);
    }

    SceneObjectData _sourceObject;
    TransformData _parentTransform;
    BooleanData _spawnAtSelf;
    Vector3Data _spawnPosition;
    Vector3Data _spawnRotation;
    SceneObjectData _newlySpawnedObject;
};

class DestroyOnLoad final : public InstantCommand {
    void Describe(Fields& fields) override { fields.Required("target", _target); }

    void Act() override {
        if (auto* target = dynamic_cast<Engine::WorldObject*>(_target.Value().Get())) {
            try {
                Keep(*target);
            } catch (const Engine::Error& error) {
                Log::Error("{0}: {1}", GetLocationIdentifier(), error.what());
            }
        }
    }

    /// It moves at the last moment, so that its own scene finds it by name until then.
    static void Keep(Engine::WorldObject& target) {
        // Comes before the subscription, so an error here leaves nothing subscribed.
        RequireStoryMade(target);
        Engine::SceneManager& scenes = Engine::SceneManager::Current();
        // The callback holds references to the target and the scene manager, not copies, so it may
        // run only while both exist. The project's root is looked up when the scene changes, not
        // now.
        scenes.OnActiveSceneChanged.Subscribe(target, [&] { target.SetParent(scenes.Project().Root()); });
    }

    SceneObjectData _target;
};

class OpenURL final : public InstantCommand {
    void Describe(Fields& fields) override { fields.Required("url", _url, "An http, https or mailto address."); }

    void Check(StoryReader& reader) override {
        // An address that comes from a variable is not known while the story is read, so only a
        // literal one is reported here. Act tests the value in both cases before it opens
        // anything.
        if (!_url.reference && !IsAllowed(_url.literal)) {
            reader.Problem("write the address with https:, http: or mailto: at its beginning, and with no attachment");
        }
    }

    void Act() override {
        if (IsAllowed(_url.Value())) {
            Service<Platform::ISystemApps>().OpenURL(_url.Value());
        } else {
            Log::Error("{0}: only web and mail addresses are opened.", GetLocationIdentifier());
        }
    }

    /// Episodes are downloaded, and any other kind of address could start a program. Some mail programs attach a file
    /// of this device when the address asks for it.
    static bool IsAllowed(const QUrl& url) {
        // Only the names of the query's items are compared, after decoding and in any case of
        // letters: `Attach=x` and `attachment=x` are both refused, while `subject=attach` passes.
        const auto attaches = [](const auto& item) { return item.first.contains("attach", Qt::CaseInsensitive); };
        // QUrl gives the scheme in lower case, so `HTTPS:` matches too. An address without a
        // scheme has an empty one and is refused.
        return url.scheme() == "mailto" ? std::ranges::none_of(QUrlQuery(url).queryItems(QUrl::FullyDecoded), attaches)
                                        : url.scheme() == "https" || url.scheme() == "http";
    }

    StringData _url;
};

enum class DebugLogType { Info, Warning, Error };

// The array holds names alone, so their order must follow the enumerators: index 1 is Warning. A
// new kind of log line needs its place in both, and a branch in DebugLog::Act.
constexpr auto EnumNames(DebugLogType) {
    return std::array{"Info", "Warning", "Error"};
}

class DebugLog final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("logType", _logType);
        fields.Required("logMessage", _logMessage, "Markers such as {$Name} are filled in.");
    }

    void Act() override {
        // Markers are filled in when the command runs, so the line shows the variables as they are
        // at that moment. The result is passed as an argument and not as the format, so braces
        // left in it are not taken for placeholders.
        const QString message = GetFlowchart().SubstituteVariables(_logMessage.Value());
        _logType == DebugLogType::Info      ? Log::Info("{0}", message)
        : _logType == DebugLogType::Warning ? Log::Warning("{0}", message)
                                            : Log::Error("{0}", message);
    }

    DebugLogType _logType = DebugLogType::Info;
    StringDataMulti _logMessage;
};

class DebugBreak final : public InstantCommand {
    void Describe(Fields& fields) override { fields.Optional("enabled", _enabled); }

    void Act() override {
        if (_enabled.Value()) {
            Engine::AppState<DebugSignals>().OnBreak.Raise();
        }
    }

    // True by default, so a DebugBreak without this field raises the signal.
    BooleanData _enabled = true;
};

enum class AssertMethod { AreEqual, AreNotEqual };

constexpr auto EnumNames(AssertMethod) {
    return std::array{"AreEqual", "AreNotEqual"};
}

class AssertCommand final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("message", _message);
        fields.Optional("a", _a);
        fields.Optional("b", _b);
        fields.Optional("method", _method);
    }

    StringData _message;
    Variable* _a = nullptr;
    Variable* _b = nullptr;
    AssertMethod _method = AssertMethod::AreEqual;
};

// As a kind of Engine::Error it is caught by handlers of that type, while its own type lets a
// handler tell an error that the story asked for from others.
struct NarrexException : Engine::Error {
    using Error::Error;
};

class ThrowException final : public Command {
    void Describe(Fields& fields) override { fields.Required("message", _message); }

    // Continue is not called here: the exception leaves OnEnter with the location, a space and the
    // story's message as its text.
    void OnEnter() override { throw NarrexException(GetLocationIdentifier() + ' ' + _message.Value()); }

    StringData _message;
};

class FloatPicker final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("firstMaterial", _firstMaterial);
        fields.Optional("secondMaterial", _secondMaterial);
        fields.Required("propertyName", _propertyName);
        fields.Optional("duration", _duration, "Changes nothing.");
        fields.Optional("firstFloat", _firstFloat);
        fields.Optional("secondFloat", _secondFloat);
    }

    void Act() override {
        Set(_firstMaterial.Get(), _firstFloat);
        Set(_secondMaterial.Get(), _secondFloat);
    }

    // Both materials get their number under the same property name. A null material is skipped, so
    // a story may give just one of the two.
    void Set(Material* material, double value) const {
        if (material) {
            material->settings.floats[_propertyName] = value;
        }
    }

    MaterialVariable::ValueType _firstMaterial;
    MaterialVariable::ValueType _secondMaterial;
    QString _propertyName;
    int _duration = 0;
    double _firstFloat = 0;
    double _secondFloat = 0;
};

} // namespace

// The commands sit in an unnamed namespace, so other source files cannot name them and this
// function has to register them. A new command needs a line here, and renaming one changes what
// stories must write.
void AddScriptingCommands(StoryFormat& format) {
    format.AddCommand<SetActive>("Scripting", "SetActive", "Switches an object, with all below it, on or off.");
    format.AddCommand<SetActiveAccessory>("Scripting", "SetActiveAccessory",
                                          "Chooses the categories that the episode's wardrobe offers.");
    format.AddCommand<SpawnObject>("Scripting", "SpawnObject", "Makes a copy of an object.");
    format.AddCommand<SpawnObject>("Scripting", "CopyObject", "Another name for SpawnObject.");
    format.AddCommand<DestroyOnLoad>("Scripting", "DestroyOnLoad", "Keeps an object when another scene is loaded.");
    format.AddCommand<OpenURL>("Scripting", "OpenURL", "Opens an address outside the game.");
    format.AddCommand<DebugLog>("Scripting", "DebugLog", "Writes a line to the log.");
    format.AddCommand<DebugBreak>("Scripting", "DebugBreak", "Opens the flowchart debugger, where there is one.");
    format.AddCommand<AssertCommand>("Scripting", "AssertCommand", "Notes what the writer expects. Nothing tests it.");
    format.AddCommand<ThrowException>("Scripting", "ThrowException", "Logs an error and stops this block.");
    format.AddCommand<FloatPicker>("Custom", "FloatPicker", "Sets one number of two materials.");
}

} // namespace Narrex
