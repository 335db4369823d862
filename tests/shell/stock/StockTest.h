#pragma once

#include "engine/world/WorldObject.h"
#include "story/format/SceneRef.h"
#include "tests/support/FakeSystemApps.h"
#include "tests/support/StageTest.h"

namespace Tests {

/// The stage with one object of every kind and a variable of most types: those of props.json.
class StockTest : public StageTest {
protected:
    StockTest() {
        Context().BindInstance<Platform::ISystemApps>(apps);
        const Json props = Engine::ReadJsonFile("tests/shell/stock/props.json");
        episodeVariables = props["variables"];
        episodeObjects = props["objects"];
    }

    /// A list of commands from lines such as `SetActive "targetObject": "Jar", "activeState": false`.
    static QString Commands(const QString& lines) {
        QStringList commands;
        for (const QString& line : lines.split('\n', Qt::SkipEmptyParts)) {
            const QString fields = line.trimmed().section(' ', 1);
            commands.append(QString(R"({"command": "%1"%2})")
                                .arg(line.trimmed().section(' ', 0, 0), fields.isEmpty() ? "" : ", " + fields));
        }
        return '[' + commands.join(',') + ']';
    }

    void Run(const QString& lines) { Play((R"({"Main": )" + Commands(lines) + '}').toUtf8()); }

    bool Ends(double limitSeconds = 10) {
        return driver.StepUntil([&] { return !Chart().HasExecutingBlocks(); }, limitSeconds);
    }

    QString Value(const QString& key) { return Chart().GetVariable(key)->ToString(); }

    template <class T = Engine::WorldObject>
    T& Object(const QString& name) {
        if (T* object = Narrex::SceneRef<T>(name, &Chart()).Get()) {
            return *object;
        }
        throw Engine::Error("The scene has no {0}.", name);
    }

    FakeSystemApps apps;
};

} // namespace Tests
