/*
 * Runs ReadScript over small scripts in a temporary folder and checks which lines reach the
 * callback, in which order and under which place.
 */
#include "tools/drive/Script.h"

#include "tests/support/EngineTest.h"

#include <QDir>
#include <QTemporaryDir>

#include <fstream>

namespace Tools {
namespace {

using testing::ElementsAre;

struct Script : testing::Test {
    void Write(const QString& name, const char* text) {
        QDir(folder.path()).mkpath(QFileInfo(name).path());
        std::ofstream(folder.filePath(name).toStdString()) << text;
    }

    QStringList Steps() {
        QStringList steps;
        // Returning false at "quit" ends the reading, in the including scripts too. The place is
        // cut after its last slash, so that a path ending in "shared/inner:1" is listed as
        // "inner:1".
        ReadScript(folder.filePath("main"), [&](const QString& place, const QString& line) {
            steps.append(place.section('/', -1) + ' ' + line);
            return line != "quit";
        });
        return steps;
    }

    QTemporaryDir folder;
};

TEST_F(Script, AnIncludeIsRelativeToItsScriptAndCanEndTheWhole) {
    Write("main", "include shared/outer\ninclude shared/inner # again\ninclude shared/last\nnever");
    Write("shared/outer", "include inner\nwait 1");
    Write("shared/inner", "tap");
    Write("shared/last", "quit\nnever");
    EXPECT_THAT(Steps(), ElementsAre("inner:1 tap", "outer:2 wait 1", "inner:1 tap", "last:1 quit"));
}

TEST_F(Script, ABadIncludeIsAnError) {
    Write("back", "include ./main");
    // In turn: no name, no such file, a folder, and a script that includes its includer.
    for (const char* line : {"include", "include missing", "include .", "include back"}) {
        Write("main", line);
        EXPECT_ANY_THROW(Steps()) << line;
    }
}

} // namespace
} // namespace Tools
