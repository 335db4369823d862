#pragma once

#include <QByteArray>

namespace Engine {
class Random;
}

namespace Fuzz {

/// One small change. Most replace, repeat or drop a whole word, number or quotation, which leaves JSON well-formed
/// often enough for the code behind the parser to be reached.
QByteArray Mutate(QByteArray input, Engine::Random& chance);

} // namespace Fuzz
