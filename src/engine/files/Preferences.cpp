/*
 * Keeps settings in memory as one JSON object and mirrors it to a file. The free functions at the
 * end reach it through AppState<Store>(): reads look only at memory, while writes change memory
 * and set a flag. At the end of a frame, on pause and on destruction, Save turns a flagged state
 * into text and leaves the disk work to a worker.
 */
#include "engine/files/Preferences.h"

#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/json/Json.h"

namespace Engine::Preferences {
namespace {

class Store {
public:
    // A missing file counts as an empty object. After a failure _values is still the empty object
    // of its initializer, so the getters give their fallbacks.
    Store() {
        try {
            const Json stored = ParseJson(_files->Read(_path).value_or("{}"));
            _values = stored.is_object() ? stored : throw JsonError("the file holds no JSON object");
        } catch (const Error& error) {
            Log::Error("The preferences could not be read: {0}", error.what());
        }
        MainLoop::Current().OnFrameEnd.Subscribe(_owner, [this] { Save(); });
        MainLoop::Current().OnPause.Subscribe(_owner, [this] { Save(); });
    }

    // Save only hands the write to a worker, so FinishWorkers has to come after it.
    ~Store() {
        Save();
        MainLoop::Current().FinishWorkers();
    }

    const Json& Get(const QString& key) const { return Member(_values, key.toStdString()); }

    void Set(const QString& key, Json value) {
        _values[key.toStdString()] = std::move(value);
        _changed = true;
    }

    // With |=, deleting an absent key keeps the flag that an earlier Set raised.
    void Delete(const QString& key) { _changed |= _values.erase(key.toStdString()) > 0; }

    void Save() {
        if (!std::exchange(_changed, false)) {
            return;
        }
        // The text is made on the calling thread and captured by value, so the worker never
        // touches _values, which may change meanwhile.
        OnWorker([files = _files, path = _path, content = ToText(_values).toUtf8()] {
            try {
                files->Write(path, content);
            } catch (const Error& error) {
                Log::Error("The preferences could not be saved: {0}", error.what());
            }
        });
    }

private:
    std::shared_ptr<FileSystem> _files = FileSystem::Current();
    QString _path = Runtime::Current().DataFolder() + "/preferences.json";
    Json _values = Json::object();
    bool _changed = false;
    Owner _owner;
};

} // namespace

bool HasKey(const QString& key) {
    return !AppState<Store>().Get(key).is_null();
}

int GetInt(const QString& key, int fallback) {
    const Json& value = AppState<Store>().Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

double GetFloat(const QString& key, double fallback) {
    const Json& value = AppState<Store>().Get(key);
    // SetFloat(2.0) is written as 2.0 and is still a float after a reload; a value from SetInt
    // gives the fallback.
    return value.is_number_float() ? value.get<double>() : fallback;
}

QString GetString(const QString& key, const QString& fallback) {
    const Json& value = AppState<Store>().Get(key);
    return value.is_string() ? value.get<QString>() : fallback;
}

void SetInt(const QString& key, int value) {
    AppState<Store>().Set(key, value);
}

void SetFloat(const QString& key, double value) {
    AppState<Store>().Set(key, value);
}

void SetString(const QString& key, const QString& value) {
    AppState<Store>().Set(key, value);
}

void DeleteKey(const QString& key) {
    AppState<Store>().Delete(key);
}

void Save() {
    AppState<Store>().Save();
}

} // namespace Engine::Preferences
