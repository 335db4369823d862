/*
 * Provides an in-memory data server, a back end over it and a fixture that signs the user ann in
 * on it. Tests set the server's switches and read its records directly, while DBProcessor reaches
 * the same object through the back ends made in GoOnline(). Reads and writes each take at least a
 * frame, so a test can act while they are under way. Writes pass through a RecordWriter, as a step
 * before the server decides on them.
 */
#pragma once

#include "data/database/RecordWriter.h"
#include "data/storage/LocalFileHelper.h"
#include "tests/support/PlayerTest.h"

namespace Tests {

struct FakeServer {
    /// By "user/key".
    QMap<QString, QString> records;
    // Keys without the user, in landing order; failed tries are left out.
    QStringList writesLanded;
    // Counts tries, not saves, so a retry uses up one more.
    int failingWrites = 0;
    bool failsReads = false;
    // Either read switch withholds the record, but only this one makes GetData report ok as false.
    bool refusesReads = false;
    bool hangs = false;
    // Handlers stay after their back end is disposed of, so a test can still report through an old
    // one.
    std::vector<std::function<void(bool)>> connectionHandlers;
};

/// A back-end over a FakeServer. Like a real one it reports a lost connection when it is disposed of.
class FakeBackEnd final : public Data::IDatabaseService {
public:
    FakeBackEnd(FakeServer& server, const QString& user) : _server(server), _prefix(user + '/') {}

    Engine::Task<bool> SignIn() override { co_return _prefix != "stranger/"; }
    Engine::Task<bool> MigrateData() override { co_return true; }
    Engine::Task<bool> UserExists(QString) override { co_return true; }

    Engine::Task<Data::RecordRead> GetData(QString path, Data::RecordFactory create) override {
        const auto [json, ok] = co_await GetRaw(path);
        if (!ok) {
            co_return {.ok = !_server.refusesReads};
        }
        const auto record = create();
        // A missing record is read as an empty object and so gives the defaults, not null.
        record->Read(Engine::ParseJson(json.isEmpty() ? "{}" : json), Engine::Reading::Strict);
        co_return {record};
    }
    Engine::Task<std::shared_ptr<Data::SaveData>> GetOrCreateData(QString path, Data::RecordFactory create,
                                                                  int) override {
        co_return (co_await GetData(path, create)).data;
    }
    Engine::Task<Data::RawRead> GetRaw(QString path) override {
        co_await Engine::NextFrame();
        co_return {_server.records.value(_prefix + path), !_server.failsReads && !_server.refusesReads};
    }

    Engine::Task<bool> SetData(QString path, QString json, int retryCount) override {
        // The function given to the writer holds its own copies of path and text, and each call of
        // it is one try at the server.
        co_return co_await _writer.Write(path, retryCount, {[=, this] { return Put(path, json); }});
    }
    Engine::Task<bool> SetRaw(QString path, QString json) override { return SetData(path, json, 0); }
    Engine::Task<> SaveHandler(QString path, QString json) override { co_await SetRaw(path, json); }
    /// Takes its time, and deletes one episode.
    Engine::Task<> DeleteData(QString path, int startKey, bool) override {
        co_await Engine::Delay(0.2);
        _server.records.remove(_prefix + "EpisodeData/" + path + QString::number(startKey));
    }

    void RegisterEvent() override {}
    void DeregisterEvent() override {}
    void RegisterConnectionHandler(std::function<void(bool)> callback) override {
        _server.connectionHandlers.push_back(_report = callback);
    }
    void DeregisterConnectionHandler() override {}
    void GoOnline() override {}
    void GoOffline() override {}
    void Dispose() override {
        Engine::Log::Info("Disposed of {0}", _prefix);
        _report(false);
    }

private:
    Engine::Task<bool> Put(QString path, QString json) {
        co_await Engine::NextFrame();
        // The wait comes before the failure count, so a hanging write uses up no failure until it
        // is released.
        co_await Engine::WaitUntil([this] { return !_server.hangs; });
        if (_server.failingWrites > 0) {
            --_server.failingWrites;
            co_return false;
        }
        _server.records[_prefix + path] = json;
        _server.writesLanded.append(path);
        co_return true;
    }

    FakeServer& _server;
    QString _prefix;
    std::function<void(bool)> _report = [](bool) {};
    Data::RecordWriter _writer;
};

/// The user "ann" is online on a fake server, with the local copy on.
class FakeServerTest : public EngineTest {
protected:
    FakeServerTest() { GoOnline(); }
    // Ends the owned work while the server, which the back ends refer to, still exists.
    ~FakeServerTest() override { owner.EndAll(); }

    // Also called after Restart(), to set the back ends and sign ann in again. The back ends must
    // be set before SetUserID, which needs one for the user.
    void GoOnline() {
        const auto make = [this](const QString& user, Data::ICurrencyService&) {
            return std::make_unique<FakeBackEnd>(server, user);
        };
        Data::DBProcessor::SetServerBackEnds(owner, {make, make});
        Data::DBProcessor::SetUserID("ann", currency);
        Data::DBProcessor::EnableLocalSave(true);
    }

    /// A member of a record's file; null when there is no file.
    Engine::Json InFile(const QString& userAndKey, const char* member) {
        const auto json = Await(Data::LocalFileHelper::LoadSecureRawAsync("users/" + userAndKey + ".json"));
        return Engine::Member(Engine::ParseJson(json.value_or("{}")), member);
    }

    Engine::Json OnServer(const QString& userAndKey, const char* member) {
        return Engine::Member(Engine::ParseJson(server.records.value(userAndKey, "{}")), member);
    }

    FakeServer server;
    Data::ClientCurrencyService currency;
};

} // namespace Tests
