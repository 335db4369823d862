#pragma once

#include <QByteArray>

namespace Fuzz {

/// Plays the data server to a back-end that has one request of each kind under way. Each line of the input is a frame,
/// in which $0, $1, … stand for the ids of the requests in the order they were sent.
void ReadFrames(const QByteArray& input);

} // namespace Fuzz
