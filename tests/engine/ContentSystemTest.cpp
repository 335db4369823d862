/*
 * Runs a ContentSystem against an in-memory transport and checks what it downloads, caches and
 * refuses. The fixture publishes a catalogue of three files under two keys that share one picture,
 * then loads it through Begin. Calling Begin again replaces the system but keeps the bucket and
 * what was stored on disk, which is how the tests imitate a later run, online or offline.
 */
#include "engine/content/ContentSystem.h"

#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class Bucket : public IContentTransport {
public:
    // Notes the request before waiting, so even a failing one is counted. The wait for a frame
    // keeps a download unfinished when StartDownload returns, which is why its progress can be
    // read as 0.
    Task<QByteArray> Fetch(QString url, qint64, Progress) override {
        requests.append(url);
        co_await NextFrame();
        if (!bodies.contains(url)) {
            throw Error("404");
        }
        co_return bodies[url];
    }

    QMap<QString, QByteArray> bodies;
    QStringList requests;
};

class ContentSystemTest : public Tests::EngineTest {
protected:
    ContentSystemTest() {
        Catalog catalog{.location = "{Base}"};
        for (const auto& [path, data] :
             {std::pair{"one.json", "first"}, std::pair{"two.json", "second"}, std::pair{"art/sea.png", "waves"}}) {
            catalog.files[path] = CatalogFile::Describing(path, data);
            // The location {Base} becomes placeholder/AB, and the URL hook turns that into
            // host/AB, the only address the bucket answers to.
            bucket.bodies[QString("host/AB/") + path] = data;
        }
        catalog.keys = {{"One", {"one.json", "art/sea.png"}}, {"Two", {"two.json", "art/sea.png"}}};
        bucket.bodies["host/AB/catalog.json"] = catalog.Serialize();
        Begin(true);
    }

    void Begin(bool online) {
        content.emplace(bucket);
        content->SetProperty("Base", "placeholder/AB");
        // Without the hook no request is sent at all, and the catalogue has to come from the disk.
        if (online) {
            content->SetUrlHook([](QString url) { return url.replace("placeholder", "host"); });
        }
        Await(content->LoadCatalogAsync("placeholder/AB/catalog.json"));
    }

    void Fetch(const QStringList& keys) { Await(content->StartDownload(keys)->Completion()); }

    Bucket bucket;
    std::optional<ContentSystem> content;
};

TEST_F(ContentSystemTest, SharedFilesAreFetchedOnceAndServeOfflinePlay) {
    // first, waves and second take 5 + 5 + 6 bytes; the shared picture counts once. With One
    // fetched, only the 6 of second remain.
    EXPECT_EQ(content->DownloadSize({"One", "Two"}), 16);
    const auto download = content->StartDownload({"One"});
    EXPECT_EQ(download->Progress(), 0);
    Await(download->Completion());
    EXPECT_EQ(download->Progress(), 1);
    EXPECT_EQ(content->DownloadSize({"One", "Two"}), 6);
    EXPECT_THROW(content->DownloadSize({"Three"}), Error);

    bucket.requests.clear();
    Begin(false);
    EXPECT_EQ(FileSystem().Read(Await(content->OpenAsync("One")).File("art/sea")), "waves");
    EXPECT_THROW(Fetch({"Two"}), Error);
    EXPECT_TRUE(bucket.requests.isEmpty());

    Await(content->ClearCacheAsync());
    EXPECT_EQ(content->DownloadSize({"One"}), 10);
}

TEST_F(ContentSystemTest, ATruncatedOrAlteredDownloadNeverEntersTheCache) {
    Fetch({"Two"});
    // Too short, right length with other bytes, and too long: a check of the size alone would let
    // the second through.
    for (const char* body : {"fir", "FIRST", "first and more"}) {
        bucket.bodies["host/AB/one.json"] = body;
        EXPECT_THROW(Fetch({"One"}), Error) << body;
        // The picture came with Two, so the 5 bytes still due are those of one.json.
        EXPECT_EQ(content->DownloadSize({"One"}), 5) << body;
    }
}

TEST_F(ContentSystemTest, AFileDamagedOnDiskIsRefusedAndFetchedAgain) {
    Fetch({"One"});
    // The damage keeps the length at 5 bytes, so only the content gives it away. The refused open
    // must also make the next Fetch download the file again instead of counting it as present.
    FileSystem().Write(Await(content->OpenAsync("One")).File("one"), "FIRST");
    EXPECT_THROW(Await(content->OpenAsync("One")), Error);
    Fetch({"One"});
    EXPECT_EQ(FileSystem().Read(Await(content->OpenAsync("One")).File("one")), "first");
}

TEST_F(ContentSystemTest, ABadCatalogueIsRefusedAndLeavesTheStoredOne) {
    const QByteArray good = bucket.bodies["host/AB/catalog.json"];
    const QByteArray digest = CatalogFile::Describing("", "first").sha256.toLatin1();
    // Paths that climb out, are absolute or end in .qml, a digest that is really a path, a
    // negative size, a key listing an unknown file, and a web page in place of the catalogue. Each
    // left-hand text has to occur in the serialized catalogue, or the replacement would change
    // nothing and the load would succeed.
    const std::vector<std::pair<QByteArray, QByteArray>> edits{
        {"one.json", "../one.json"}, {"one.json", "/etc/one.json"}, {"one.json", "one.qml"},
        {digest, "../../escape"},    {"\"size\":5", "\"size\":-5"}, {"[\"one.json\"", "[\"none.json\""},
        {good, "<html></html>"}};
    for (const auto& [from, to] : edits) {
        bucket.bodies["host/AB/catalog.json"] = QByteArray(good).replace(from, to);
        EXPECT_THROW(Begin(true), Error) << to.constData();
    }
    // Loading offline shows that none of the refused catalogues replaced the stored one.
    Begin(false);
    EXPECT_TRUE(content->IsKnown("One"));
}

} // namespace
