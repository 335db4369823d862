#include "data/storage/LocalFileHelper.h"

#include "data/settings/LocalConfigService.h"
#include "data/storage/SecureFile.h"
#include "engine/async/Wait.h"
#include "engine/core/Config.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"

#include <QDir>
#include <QStringDecoder>

namespace Data {
namespace {

using Engine::FileSystem;
using Engine::Task;
using Kind = LocalFileHelper::Kind;
using Legacy = LocalFileHelper::Legacy;
namespace Log = Engine::Log;

struct State {
    std::optional<SecureFile::Keys> keys;
    Engine::Event<StorageFault> onSaveFailed;
    int deviceReadFailures = 0;
    Engine::Owner owner;
};

/// Thrown when the device refused a read, so that the caller can tell it from a damaged file.
struct DeviceReadError : Engine::Error {
    using Error::Error;
};

const SecureFile::Keys& Keys() {
    const auto& keys = Engine::AppState<State>().keys;
    if (!keys) {
        LocalFileHelper::Init(LocalConfigService(Engine::Config::Defaults()));
    }
    return *keys;
}

QString Inside(const QString& folder, const QString& relativePath) {
    const QString path = QString(relativePath).replace('\\', '/');
    if (QDir::isAbsolutePath(path) || path.split('/').contains("..") || path.contains(QChar::Null)) {
        throw Engine::Error("The path \"{0}\" leads out of the data folder.", relativePath);
    }
    return folder + '/' + relativePath;
}

QString Decode(const QByteArray& bytes) {
    return QStringDecoder(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8))(bytes);
}

/// Nothing for a file that is missing, empty or badly signed.
Task<std::optional<QString>> ReadText(QString relativePath, Kind kind, Legacy legacy) {
    const QString path = LocalFileHelper::GetFullPath(relativePath);
    const QString legacyPath = LocalFileHelper::GetLegasyFullPath(relativePath);
    std::optional<QByteArray> bytes;
    try {
        bytes = co_await Engine::OnWorker([=, files = FileSystem::Current()] {
            const auto content = files->Read(path);
            return content || legacy == Legacy::Ignore ? content : files->Read(legacyPath);
        });
    } catch (const Engine::Cancelled&) {
        throw;
    } catch (const Engine::Error& error) {
        ++Engine::AppState<State>().deviceReadFailures;
        throw DeviceReadError(error.what());
    }
    const QString text = Decode(bytes.value_or(QByteArray()));
    if (text.trimmed().isEmpty()) {
        co_return std::nullopt;
    }
    co_return kind == Kind::Secure ? SecureFile::Open(text, Keys()) : text;
}

Task<bool> WriteText(QString relativePath, Kind kind, QString text) {
    try {
        const QString path = LocalFileHelper::GetFullPath(relativePath);
        const QByteArray content = (kind == Kind::Secure ? SecureFile::Seal(text, Keys()) : text).toUtf8();
        co_await Engine::OnWorker([=, files = FileSystem::Current()] { files->Write(path, content); });
        co_return true;
    } catch (const Engine::Error& error) {
        Log::Error("Failed to save file: {0}", error.what());
        if (!dynamic_cast<const Engine::Cancelled*>(&error)) {
            LocalFileHelper::OnSaveFailed().Raise(FaultOf(error.what()));
        }
    }
    co_return false;
}

Task<> Delete(QString relativePath) {
    try {
        co_await Engine::OnWorker([path = LocalFileHelper::GetFullPath(relativePath), files = FileSystem::Current()] {
            if (QFileInfo(path).isFile()) {
                files->Remove(path);
            }
        });
    } catch (const Engine::Error& error) {
        Log::Error("Failed to delete file: {0}", error.what());
    }
}

} // namespace

void LocalFileHelper::Init(const LocalConfigService& config) {
    Engine::AppState<State>().keys = {config.EncryptionKey, config.HmacKey};
}

Task<bool> LocalFileHelper::Load(QString relativePath, Kind kind, Legacy legacy,
                                 std::function<void(const Engine::Json&)> read) {
    try {
        if (const auto text = co_await ReadText(relativePath, kind, legacy)) {
            if (const Engine::Json document = Engine::ParseJson(*text); !document.is_null()) {
                read(document);
            }
        }
    } catch (const DeviceReadError& error) {
        Log::Error("Failed to load file: {0}", error.what());
        co_return false;
    } catch (const Engine::Error& error) {
        Log::Error("Failed to load file: {0}", error.what());
    }
    co_return true;
}

Task<std::optional<QString>> LocalFileHelper::LoadSecureRawAsync(QString relativePath) {
    try {
        co_return co_await ReadText(relativePath, Kind::Secure, Legacy::Ignore);
    } catch (const Engine::Error& error) {
        Log::Error("Failed to load RAW file {0}: {1}", relativePath, error.what());
        co_return std::nullopt;
    }
}

Engine::Future<bool> LocalFileHelper::Save(const QString& relativePath, Kind kind, const Engine::Json& document) {
    return Engine::AppState<State>().owner.Start(WriteText(relativePath, kind, Engine::ToIndentedText(document)));
}

Engine::Future<> LocalFileHelper::DeleteFileAsync(const QString& relativePath) {
    return Engine::AppState<State>().owner.Start(Delete(relativePath));
}

bool LocalFileHelper::FileExists(const QString& relativePath) {
    Engine::MainLoop::Current().FinishWorkers();
    try {
        return QFileInfo(GetFullPath(relativePath)).isFile();
    } catch (const Engine::Error&) {
        return false;
    }
}

QString LocalFileHelper::GetFullPath(const QString& relativePath) {
    return Inside(GetGameDataPath(), relativePath);
}

QString LocalFileHelper::GetLegasyFullPath(const QString& relativePath) {
    return Inside(Engine::Runtime::Current().DataFolder() + "/GameData", relativePath);
}

Engine::Event<StorageFault>& LocalFileHelper::OnSaveFailed() {
    return Engine::AppState<State>().onSaveFailed;
}

int LocalFileHelper::DeviceReadFailures() {
    return Engine::AppState<State>().deviceReadFailures;
}

QString LocalFileHelper::GetGameDataPath() {
    return Engine::Runtime::Current().DataFolder() + '/' + GAME_DATA_FOLDER;
}

} // namespace Data
