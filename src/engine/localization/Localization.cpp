/*
 * Keeps the texts of the current language in one Tables object, reached through AppState, and
 * answers both qsTr and Find from it. A look-up tries the added tables from the newest to the
 * oldest and then the shipped one, so a later table overrides an earlier one. A change of language
 * reads the shipped table again, while added tables stay and count only when their language is the
 * current one.
 */
#include "engine/localization/Localization.h"

#include "engine/content/AssetSet.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QTranslator>

namespace Engine::Localization {
namespace {

// The Owner given to AddTable keeps this alive. Tables has only a weak pointer to it, so its texts
// drop out of look-ups once it is released.
struct AddedTable : Owned {
    QString language;
    Table texts;
};

Table ReadShippedTable(const QString& language) {
    Table table;
    for (const QString& topic : ShippedAssets().Paths("text/" + language + "/")) {
        // ReadTable throws for a bad file, so each file has a Guarded call of its own. When two
        // files share a key, the later path's text replaces the earlier one.
        Guarded([&] { table.insert(ReadTable(Shipped(topic))); });
    }
    return table;
}

/// The run's texts. It is also the translator that answers qsTr.
struct Tables : QTranslator {
    Tables() { QCoreApplication::installTranslator(this); }
    ~Tables() override { QCoreApplication::removeTranslator(this); }

    // A QTranslator without a loaded file counts as empty, but this one keeps its texts in its own
    // tables.
    bool isEmpty() const override { return false; }
    // Only the key decides; context, disambiguation and count are ignored. A null string tells Qt
    // that there is no translation, and qsTr then shows the key itself.
    QString translate(const char*, const char* key, const char*, int) const override {
        // Qt also asks for its own messages, on any thread.
        return QThread::currentThread() == thread() ? Find(QString::fromUtf8(key)).value_or(QString()) : QString();
    }

    std::optional<QString> Find(const QString& key) const {
        for (auto entry = added.rbegin(); entry != added.rend(); ++entry) {
            if (const auto table = entry->lock(); table && table->language == language && table->texts.contains(key)) {
                return table->texts.value(key);
            }
        }
        return shipped.contains(key) ? std::optional(shipped.value(key)) : std::nullopt;
    }

    QString language = Languages().front();
    // Must stay below language, which has to be initialised before it is read here.
    Table shipped = ReadShippedTable(language);
    std::vector<std::weak_ptr<AddedTable>> added;
    Event<> languageChanged;
    Event<> textsChanged;
};

QString Offered(const QString& language) {
    return Languages().contains(language) ? language : Languages().front();
}

} // namespace

QStringList Languages() {
    return {"English", "Russian"};
}

QString Language() {
    return AppState<Tables>().language;
}

QString SystemLanguage() {
    // Qt gives the language's English name, which is how Languages() spells them: a Russian system
    // yields "Russian", a German one "German" and so the first language.
    return Offered(QLocale::languageToString(QLocale().language()));
}

void SetLanguage(const QString& language) {
    Tables& tables = AppState<Tables>();
    // Compared after Offered, so an unknown name raises no event when the first language is
    // already in use.
    if (const QString offered = Offered(language); offered != tables.language) {
        tables.language = offered;
        tables.shipped = ReadShippedTable(tables.language);
        tables.textsChanged.Raise();
        tables.languageChanged.Raise();
    }
}

Event<>& OnLanguageChanged() {
    return AppState<Tables>().languageChanged;
}

Event<>& OnTextsChanged() {
    return AppState<Tables>().textsChanged;
}

std::optional<QString> Find(const QString& key) {
    return AppState<Tables>().Find(key);
}

QString Image(const QString& path) {
    const QString localized = Shipped(path + "." + Language());
    return localized.isEmpty() ? Shipped(path) : localized;
}

Table ReadTable(const QString& file) {
    QFile opened(file);
    if (!opened.open(QIODevice::ReadOnly)) {
        throw JsonError("{0}: {1}", file, opened.errorString());
    }
    // What the file holds may grow while it is read: no more than the bound is taken.
    const QByteArray bytes = opened.size() > MaxTableBytes ? QByteArray() : opened.read(MaxTableBytes + 1);
    // One byte more than the bound was asked for, so that a file that fills it can be told from
    // one that has outgrown it: 4194304 bytes pass, 4194305 fail.
    if (opened.size() > MaxTableBytes || bytes.size() > MaxTableBytes) {
        throw JsonError("{0}: a text table holds at most {1} bytes: make it smaller", file, MaxTableBytes);
    }
    const Json json = [&] {
        try {
            return ParseJson(bytes);
        } catch (const JsonError& error) {
            throw JsonError("{0}: {1}", file, error.what());
        }
    }();
    // An empty object passes and gives an empty table.
    if (!json.is_object() || !std::ranges::all_of(json, &Json::is_string)) {
        throw JsonError("{0}: a text table must be a JSON object whose values are texts", file);
    }
    Table table;
    for (const auto& [key, text] : json.items()) {
        table.insert(QString::fromStdString(key), text.get<QString>());
    }
    return table;
}

void AddTable(Owner& owner, const QString& language, Table table) {
    Tables& tables = AppState<Tables>();
    const auto added = std::make_shared<AddedTable>();
    added->language = language;
    added->texts = std::move(table);
    owner.Adopt(added);
    // Dead entries are swept out only here; until then Find steps over them.
    std::erase_if(tables.added, [](const auto& entry) { return entry.expired(); });
    tables.added.push_back(added);
    tables.textsChanged.Raise();
}

} // namespace Engine::Localization
