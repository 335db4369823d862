#include "shell/tools/LogFile.h"

#include "engine/core/Runtime.h"

namespace Shell {

LogFile::LogFile() : _file(Path()) {
    if (!_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Engine::Log::Warning("Cannot write the log to {0}: {1}", Path(), _file.errorString());
        return;
    }
    _listener.emplace([this](Engine::Log::Level level, const QString& line) {
        constexpr std::array labels{"", "warning: ", "error: "};
        _file.write(labels.at(static_cast<std::size_t>(level)) + line.toUtf8() + '\n');
    });
}

QString LogFile::Path() {
    return Engine::Runtime::Current().DataFolder() + "/logs.txt";
}

} // namespace Shell
