/*
 * Makes one random change to an input. A regular expression first finds the spans of its tokens,
 * then a random number picks the kind of change and others pick the tokens it works on. An input
 * without tokens gets a change to a single byte instead.
 */
#include "tests/fuzz/Mutation.h"

#include "engine/core/Random.h"

#include <QRegularExpression>

namespace Fuzz {
namespace {

// clang-format off
constexpr const char* AwkwardTokens[] = {
    "null", "true", "0", "-1", "0.5", "2147483647", "-2147483648", "4294967296", "9223372036854775807",
    "18446744073709551615", "1e30", "-1e308", "[]", "{}", "[null]", "[[]]", "[{}]", R"({"0":1,"2000000000":2})",
    R"({"-1":{}})", R"({"variable":"none"})", R"("")", R"("NaN")", R"("-7")", R"("\u0000")", R"("../..")", R"("/")",
    R"("Ж😀")", R"("9999-12-31T23:59:59.9999999-14:00")", R"("0001-01-01T00:00:00+14:00")", "%", "%00", "\xFF",
};
// clang-format on

struct Span {
    qsizetype start;
    qsizetype length;
};

std::vector<Span> TokensOf(const QByteArray& input) {
    // Matches a quotation within one line, a run of word characters, dots and hyphens, or a
    // bracketed group with no bracket of its own kind inside.
    static const QRegularExpression token(R"("[^"\n]*"|[-\w.]+|\[[^][]*\]|\{[^{}]*\}|<[^<>]*>)");
    // Latin-1 turns each byte into one character, so positions in the text are also offsets into
    // the bytes. UTF-8 would shift them.
    const QString text = QString::fromLatin1(input);
    std::vector<Span> tokens;
    for (auto match = token.match(text); match.hasMatch();) {
        tokens.push_back({match.capturedStart(), match.capturedLength()});
        // What stands in brackets has tokens of its own.
        const bool isGroup = QStringView(u"[{<").contains(text[match.capturedStart()]);
        match = token.match(text, isGroup ? match.capturedStart() + 1 : match.capturedEnd());
    }
    return tokens;
}

} // namespace

QByteArray Mutate(QByteArray input, Engine::Random& chance) {
    const auto below = [&](qsizetype limit) { return chance.Integer(0, static_cast<int>(limit)); };
    const std::vector<Span> tokens = TokensOf(input);
    // Kind 0 changes a byte, 1 cuts off the rest, 2 drops a token, 3 repeats one, 4 to 6 copy one
    // over another, and 7 to 11 put in an awkward token.
    const int kind = below(12);
    if (kind == 0 || tokens.empty()) {
        const int at = below(input.size());
        // A length of 0 inserts the new byte and a length of 1 overwrites one.
        return input.replace(at, std::min<qsizetype>(below(2), input.size()),
                             QByteArray(1, static_cast<char>(below(256))));
    }
    const auto [start, length] = tokens[below(std::ssize(tokens))];
    switch (kind) {
    case 1:
        return input.first(start);
    case 2:
        // The extra character is mostly the separator: dropping 2 from 1,2,3 leaves 1,3.
        return input.remove(start, length + 1);
    case 3:
        return input.insert(start, input.mid(start, length + 1).repeated(1 + below(4)));
    case 4:
    case 5:
    case 6: {
        const Span other = tokens[below(std::ssize(tokens))];
        return input.replace(start, length, input.mid(other.start, other.length));
    }
    default:
        return input.replace(start, length, AwkwardTokens[below(std::ssize(AwkwardTokens))]);
    }
}

} // namespace Fuzz
