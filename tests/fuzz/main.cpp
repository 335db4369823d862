// quillmere-fuzz TARGET [libFuzzer's arguments]. libFuzzer brings the main function.
#include "engine/core/Text.h"
#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/Rig.h"
#include "tests/fuzz/Targets.h"

#include <QGuiApplication>

#include <iostream>

namespace {

// Null until LLVMFuzzerInitialize has run, which libFuzzer calls before the first input. It then
// points into the static table of targets.
const Fuzz::Target* target = nullptr;

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) try {
    // An unknown name raises an error, which the handler below prints before it ends the process
    // with status 1.
    target = &Fuzz::TargetNamed(*argc > 1 ? (*argv)[1] : "");
    // The option takes the place of the target's name in argv, as libFuzzer would take a bare word
    // for a corpus folder. It is static because argv goes on pointing to its bytes after the
    // return.
    static QByteArray seeds = "-seed_inputs=" + target->SeedFiles().join(',').toUtf8();
    (*argv)[1] = seeds.data();

    // Never destroyed: libFuzzer ends the process with exit().
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to the count, so it has to outlive this function. A count
    // of 1 hides libFuzzer's options from Qt.
    static int programOnly = 1;
    [[maybe_unused]] static const auto* qt = new QGuiApplication(programOnly, *argv);
    [[maybe_unused]] static const auto* rig = new Fuzz::Rig();
    return 0;
} catch (const Engine::Error& error) {
    std::cerr << "quillmere-fuzz: " << error.what() << '\n';
    std::exit(1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Feed(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}

/// Our changes to whole tokens take turns with libFuzzer's own.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // Even seeds go to libFuzzer and odd ones to Mutate. The seed also starts the random numbers,
    // so the same seed and input give the same change.
    if (seed % 2 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    Engine::Random chance(seed);
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A change can make the input longer, and the buffer holds no more than maxSize bytes.
    const QByteArray changed = Fuzz::Mutate(input, chance).left(static_cast<qsizetype>(maxSize));
    std::ranges::copy(changed, data);
    return changed.size();
}
