/*
 * Puts the console into the window and the scene, and once a frame passes the lines its listener
 * gathered to QML.
 */
#include "shell/tools/DebugConsole.h"

#include "engine/scene/SceneManager.h"
#include "ui/window/GameWindow.h"

namespace Shell {

DebugConsole& DebugConsole::Factory::Create() const {
    auto console = std::make_unique<DebugConsole>();
    console->PlaceUnder(Ui::GameWindow::Current().Root());
    return Engine::SceneManager::Current().Project().Root().Attach(std::move(console));
}

void DebugConsole::OnFrame() {
    std::vector<Line> lines;
    {
        // Only the swap is locked. A handler of logged() that itself logs would otherwise reach
        // the listener and lock the same mutex twice.
        const std::scoped_lock lock(_mutex);
        lines.swap(_arrived);
    }
    for (const auto& [level, line] : lines) {
        Q_EMIT logged(line, static_cast<int>(level));
    }
}

} // namespace Shell
