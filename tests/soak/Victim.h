#pragma once

#include <QByteArrayList>

namespace Tools {
class Playthrough;
}

namespace Soak {

/// The victim's testimony has one line for each of these: the word, a tab and the path of a file in the data folder.
namespace Testimony {
/// The file is about to be replaced. Its new content follows the path, after a tab, as Base64.
constexpr auto Writing = "writing";
/// The file or folder is about to be deleted.
constexpr auto Removing = "removing";
/// Without a path: all that came before has reached the disk and the server.
constexpr auto Saved = "saved";
} // namespace Testimony

/// Says a line of testimony at once, in case death comes next.
void Testify(const QByteArrayList& words);

/// Sets the clock to the start of a round, and some hours into it. Rounds lie far enough apart for energy to return.
void SetClock(Tools::Playthrough& play, int round, int hoursIn);

} // namespace Soak
