#include "tests/soak/Victim.h"

#include "data/database/DBProcessor.h"
#include "engine/files/FileSystem.h"
#include "tests/soak/Monkey.h"
#include "tests/soak/Runs.h"
#include "tools/drive/Playthrough.h"
#include "tools/drive/Steps.h"

#include <csignal>
#include <thread>

namespace Soak {

void Testify(const QByteArrayList& words) {
    fmt::print("{0}\n", words.join('\t').toStdString());
    std::fflush(stdout);
}

namespace {

/// Burns down as the play goes on and with every file operation, and then kills the process: at once, which is
/// between two system calls of a save, or a moment later, which is wherever its threads are by then.
class Fuse {
public:
    explicit Fuse(Engine::Random chance)
        : _ticksLeft(chance.Integer(0, 150)), _delay(chance.Integer(0, 2) * chance.Integer(0, 20'000)) {}

    void Tick() {
        if (_ticksLeft-- != 0) {
            return;
        }
        if (_delay.count() == 0) {
            std::raise(SIGKILL);
        }
        std::thread([delay = _delay] {
            std::this_thread::sleep_for(delay);
            std::raise(SIGKILL);
        }).detach();
    }

private:
    std::atomic<int> _ticksLeft;
    std::chrono::microseconds _delay;
};

/// The real file system, which tells what it is about to do.
class Witness final : public Engine::FileSystem {
public:
    explicit Witness(Fuse& fuse) : _fuse(fuse) {}

    void Remove(const QString& path) override {
        Testify({Testimony::Removing, path.toUtf8()});
        _fuse.Tick();
        FileSystem::Remove(path);
    }

private:
    qint64 Append(int file, QByteArrayView bytes) override {
        _fuse.Tick();
        // In pieces, so that death may come in the middle of a file.
        return FileSystem::Append(file, bytes.first(std::min<qsizetype>(bytes.size(), 512)));
    }

    int Rename(const QString& from, const QString& to) override {
        Testify({Testimony::Writing, to.toUtf8(), Read(from).value().toBase64()});
        _fuse.Tick();
        const int result = FileSystem::Rename(from, to);
        _fuse.Tick();
        return result;
    }

    Fuse& _fuse;
};

} // namespace

void SetClock(Tools::Playthrough& play, int round, int hoursIn) {
    using namespace std::chrono;
    play.clock.Set(sys_days(year(2026) / 3 / 14) + hours(9 * round + hoursIn));
    play.clock.SetTimeZone(QTimeZone::utc());
}

void BeVictim(const Plan& plan) {
    Fuse fuse{Engine::Random(plan.seed)};
    Tools::Playthrough play({.dataFolder = plan.folder});
    SetClock(play, plan.count, 0);
    play.Game();
    Engine::FileSystem::Current() = std::make_shared<Witness>(fuse);
    for (Monkey monkey(play, plan.seed);;) {
        monkey.Read();
        // A pause makes the game save its place.
        if (monkey.Steps() % 4 == 0) {
            fuse.Tick();
            Tools::SetPaused(play, true);
            Tools::SetPaused(play, false);
        }
        play.driver.Settle();
        if (!Data::DBProcessor::HasPendingWrites()) {
            Testify({Testimony::Saved});
        }
    }
}

} // namespace Soak
