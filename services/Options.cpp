/*
 * Derives the default content folder: a program in /game/bin gets /game/content.
 */
#include "services/Options.h"

#include <QCoreApplication>
#include <QDir>

namespace Services {

QString Options::DefaultContentFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../content");
}

} // namespace Services
