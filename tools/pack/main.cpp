#include "data/settings/LocalConfigService.h"
#include "engine/core/Config.h"
#include "tools/pack/Packer.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() != 2 || arguments[0].startsWith('-') || arguments[1].startsWith('-')) {
        fmt::print(stderr, "Usage: quillmere-pack SOURCE PACKED\n");
        return 2;
    }
    const QString& source = arguments[0];
    try {
        if (!QDir(source).exists("stories")) {
            throw Engine::Error("{0}: no \"stories\" folder here: give the content folder", source);
        }
        const Data::LocalConfigService build(Engine::Config::Defaults());
        Pack::Packer(source, build.ContentDelivery, build.BuildTarget()).WriteTo(arguments[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", error.what());
        return 1;
    }
}
