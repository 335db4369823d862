#pragma once

#include <QString>

namespace Data {

/// Why the device would not keep one of the game's files, as far as the player can do something about it.
enum class StorageFault { NoSpace, NoPermission, Other };

/// From the system's error number.
StorageFault FaultOfErrno(int code);
/// From the text of a file error, which ends in the system's description of the cause.
StorageFault FaultOf(const QString& errorText);

} // namespace Data
