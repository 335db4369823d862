#include "services/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>

namespace {

Services::Options ReadOptions(const QCoreApplication& application) {
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCommandLineParser parser;
    parser.setApplicationDescription("Answers, on loopback, everything that Quillmere asks of the internet.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port to listen on; any free one by default.", "N", "0"},
        {"data-dir", "Where to keep the database.", "DIR", dataFolder},
        {"content", "The packed content to serve.", "PACKED", Services::Options::DefaultContentFolder()},
        {"allow-faults", "Let POST /faults/SERVICE/down|hang|error|ok make a service misbehave."},
    });
    parser.process(application);

    bool isPort = false;
    const quint16 port = parser.value("port").toUShort(&isPort);
    if (!isPort) {
        throw Engine::Error("--port takes a number from 0 to 65535");
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw Engine::Error("unexpected argument \"{0}\"; --help lists the options", parser.positionalArguments()[0]);
    }
    return {parser.value("data-dir"), parser.value("content"), port, parser.isSet("allow-faults")};
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        const Engine::SystemClock clock;
        const Services::Server server(ReadOptions(application), clock);
        std::cout << server.http.BaseUrl().toStdString() << std::endl;
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::cerr << "quillmere-services: " << error.what() << '\n';
        return 1;
    }
}
