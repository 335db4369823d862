#include "engine/files/FileSystem.h"
#include "engine/json/Json.h"
#include "engine/localization/Localization.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Engine::Localization {
namespace {

// A story brings its own tables; the game reads one whole only when it is no larger than any real table could be.
TEST(TextTable, IsReadUpToItsBoundAndRefusedPastIt) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("English.json");
    const QByteArray entry = R"({"Say.1": ")";
    for (const qint64 size : {MaxTableBytes, MaxTableBytes + 1, qint64(100) << 20}) {
        FileSystem().Write(file, entry + QByteArray(size - entry.size() - 2, 'a') + "\"}");
        if (size <= MaxTableBytes) {
            EXPECT_EQ(ReadTable(file).value("Say.1").size(), size - entry.size() - 2);
        } else {
            EXPECT_THAT([&] { ReadTable(file); },
                        testing::ThrowsMessage<JsonError>(testing::HasSubstr(
                            "English.json: a text table holds at most 4194304 bytes: make it smaller")))
                << size;
        }
    }
}

} // namespace
} // namespace Engine::Localization
