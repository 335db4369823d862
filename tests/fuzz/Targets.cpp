/*
 * Holds the table of fuzz targets and the function behind each. A function passes the input to one
 * parser of the game, and several also check a promise about the result, such as that a record
 * survives being written and read again. Feed swallows the error of a refused input, while a
 * broken promise gets out to the caller. Targets are looked up by name, and the same name leads to
 * their seed files.
 */
#include "tests/fuzz/Targets.h"

#include "accounts/handlers/VKAuthHandler.h"
#include "data/records/Player.h"
#include "data/storage/SecureFile.h"
#include "engine/content/Catalog.h"
#include "engine/core/Runtime.h"
#include "engine/json/Record.h"
#include "engine/text/Markup.h"
#include "engine/text/Placeholders.h"
#include "engine/text/RichText.h"
#include "platform/database/NodeMirror.h"
#include "shell/composition/GameStoryFormat.h"
#include "story/engine/Flowchart.h"
#include "story/format/StoryLoader.h"
#include "tests/fuzz/Frames.h"
#include "ui/utilities/PluralHelper.h"

#include <QDir>

namespace Fuzz {
namespace {

using Engine::Json;

// Throws a std::logic_error because Accepts catches Engine::Error alone, so a broken promise is
// never mistaken for a refused input.
void Require(bool holds, const char* promise) {
    if (!holds) {
        throw std::logic_error(std::string("broken promise: ") + promise);
    }
}

/// False when the input was refused.
bool Accepts(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const Engine::Error&) {
        return false;
    }
}

// Tries the input first as a whole file and then as the data inside a correctly signed one, which
// takes it beyond the signature.
void ReadSecureFile(const QByteArray& input) {
    using namespace Data;
    const SecureFile::Keys keys{QString(32, 'a'), "a signing key"};
    const QString text = QString::fromUtf8(input);
    // Open can turn the text down by raising an Engine::Error or by giving a result that tests
    // false. Both keep the promise.
    Accepts([&] { Require(!SecureFile::Open(text, keys), "what we have not signed does not open"); });
    // The keys ship with the game, so anyone can sign.
    const Json forged{{"data", text}, {"signature", HmacSigner::Sign(text, keys.hmac)}};
    Accepts([&] { SecureFile::Open(Engine::ToText(forged), keys); });
}

template <class Record>
void ReadRecord(const Json& json) {
    for (const auto reading : {Engine::Reading::Lenient, Engine::Reading::Strict}) {
        // Both records are new for each reading, so nothing from the lenient pass is left over in
        // the strict one.
        Record record, again;
        if (Accepts([&] { record.Read(json, reading); })) {
            const QString written = Engine::ToText(record.ToJson());
            // The second read is strict even after a lenient first one: whatever leniency let in
            // has to be written in the strict form.
            Require(Accepts([&] { again.Read(Engine::ParseJson(written), Engine::Reading::Strict); }) &&
                        again.ToJson() == record.ToJson(),
                    "a record that was read is written so that it reads the same");
        }
    }
}

void ReadRecords(const QByteArray& input) {
    const Json json = Engine::ParseJson(input);
    ReadRecord<Data::PlayerData>(json);
    ReadRecord<Data::StoryData>(json);
    ReadRecord<Data::WardrobeData>(json);
    ReadRecord<Data::EpisodeData>(json);
    if (const auto stamp = Engine::DateTime::Parse(Engine::TextOf(json, "lastModified"))) {
        Require(Engine::DateTime::Parse(stamp->AssumeUtc().ToRoundTrip()).has_value(),
                "a time that was read can be written");
    }
}

void ReadEventStream(const QByteArray& input) {
    // An input that raises here goes back to Feed as refused, so the pieces are compared only for
    // a stream that reads well whole.
    const std::vector<Json> whole = Platform::NodeMirror().Read(input);
    Platform::NodeMirror mirror;
    std::vector<Json> pieced;
    // One mirror takes all the pieces and has to carry unfinished lines over from one to the next.
    // An input of 15 bytes arrives as 7, 7 and 1.
    for (qsizetype at = 0; at < input.size(); at += 7) {
        std::ranges::move(mirror.Read(input.mid(at, 7)), std::back_inserter(pieced));
    }
    Require(pieced == whole, "a stream means the same however it is cut");
}

void ReadCatalogue(const QByteArray& input) {
    const auto catalog = Engine::Catalog::Parse(input);
    for (const auto& [path, file] : catalog.files) {
        // cleanPath resolves dots and doubled slashes, so a path that climbs out comes back
        // changed: a/../../b under /cache turns into /b.
        Require(QDir::cleanPath("/cache/" + path) == "/cache/" + path && file.size >= 0, "a file stays in its folder");
    }
    Require(Accepts([&] { Engine::Catalog::Parse(catalog.Serialize()); }), "a catalogue that was read can be cached");
}

// The folder is relative, so this loads only when the program runs in the source folder, as
// SeedFiles also needs.
struct RealStory {
    Narrex::StoryContext context =
        Narrex::LoadStory(Engine::AssetSet::FromFolder("content/stories/AB"), Shell::GameStoryFormat());
};

void ReadEpisode(const QByteArray& input) {
    // The findings are collected and dropped. Faults in the content are no failure here, only
    // exceptions are.
    Narrex::Findings findings;
    Narrex::Flowchart flowchart("AB_1_1", nullptr, nullptr, nullptr);
    Narrex::ReadEpisode(Engine::ParseJson(input), "AB_1_1.json", Shell::GameStoryFormat(),
                        Engine::AppState<RealStory>().context, flowchart, findings);
}

void ReadStory(const QByteArray& input) {
    Narrex::Findings findings;
    // A context of its own, given just the real Assets, keeps what the input defines out of the
    // one that ReadEpisode uses for input after input.
    Narrex::StoryContext story;
    story.Assets = Engine::AppState<RealStory>().context.Assets;
    Narrex::ReadStory(Engine::ParseJson(input), "story.json", Shell::GameStoryFormat(), story, findings);
}

void ReadRichText(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);
    Require(Engine::PlainText(Engine::EscapeMarkup(text)) == text, "what a player typed shows as it was typed");
    Engine::RichText label;
    label.setWidth(200);
    label.setProperty("text", text);
    // Has to follow the text, from which the count comes. Half of it makes the label stop partway
    // through.
    label.setProperty("visibleCharacters", label.CharacterCount() / 2);
    label.ShownText();
    Engine::FillPlaceholders(text, {"one", "two"});
    Ui::PluralHelper::FormatPlural(text, {{"count", 2}});
}

void ReadCallbackUrl(const QByteArray& input) {
    const QString url = QString::fromUtf8(input);
    Accounts::VKAuthHandler::ExtractParams(url);
    Accounts::BaseAuthHandler::ExtractIdTokenFromUrl(url);
}

// Each name is both what TargetNamed looks for and the folder of the seeds, so renaming a target
// means renaming its folder. The table lives as long as the program, so spans and references to it
// stay valid.
constexpr Target targets[] = {
    {"secure-file", ReadSecureFile},
    {"record", ReadRecords},
    {"websocket", ReadFrames},
    {"event-stream", ReadEventStream},
    {"catalogue", ReadCatalogue},
    {"episode", ReadEpisode},
    {"story", ReadStory},
    {"rich-text", ReadRichText},
    {"callback-url", ReadCallbackUrl},
};

} // namespace

void Target::Feed(const QByteArray& input) const {
    Accepts([&] { read(input); });
}

QStringList Target::SeedFiles() const {
    const QDir folder(QString("tests/fuzz/seeds/") + name);
    QStringList files;
    for (const QString& file : folder.entryList(QDir::Files)) {
        files.append(folder.filePath(file));
    }
    // A folder that does not exist also gives an empty list, so starting in the wrong place ends
    // here.
    if (files.isEmpty()) {
        throw Engine::Error("{0} has no seeds; run this in the source folder", folder.path());
    }
    return files;
}

std::span<const Target> Targets() {
    return targets;
}

const Target& TargetNamed(const QString& name) {
    QStringList names;
    for (const Target& target : targets) {
        if (name == target.name) {
            return target;
        }
        // The list is complete only when no target matched, which is the one case that uses it.
        names.append(target.name);
    }
    throw Engine::Error("name one of the targets: {0}", names.join(", "));
}

} // namespace Fuzz
