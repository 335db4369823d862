#include "engine/content/AssetSet.h"
#include "engine/localization/Localization.h"
#include "tests/support/EngineTest.h"

namespace Engine::Localization {
namespace {

/// The keys of a language. One that two topics give different texts is a failure, since either might win.
QStringList KeysOf(const QString& language) {
    Table all;
    for (const QString& topic : ShippedAssets().Paths("text/" + language + "/")) {
        const Table table = ReadTable(Shipped(topic));
        for (const auto& [key, text] : table.asKeyValueRange()) {
            EXPECT_EQ(all.value(key, text), text) << topic.toStdString() << " redefines " << key.toStdString();
        }
        all.insert(table);
    }
    return all.keys();
}

TEST(ShippedTexts, EveryLanguageHasTheSameKeys) {
    const QStringList reference = KeysOf(Languages().front());
    ASSERT_FALSE(reference.isEmpty());
    for (const QString& language : Languages().sliced(1)) {
        EXPECT_THAT(KeysOf(language), testing::UnorderedElementsAreArray(reference));
    }
}

} // namespace
} // namespace Engine::Localization
