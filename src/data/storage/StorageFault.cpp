#include "data/storage/StorageFault.h"

#include <array>
#include <cerrno>
#include <utility>

namespace Data {
namespace {

constexpr std::array Causes{
    std::pair{ENOSPC, StorageFault::NoSpace},      std::pair{EDQUOT, StorageFault::NoSpace},
    std::pair{EACCES, StorageFault::NoPermission}, std::pair{EPERM, StorageFault::NoPermission},
    std::pair{EROFS, StorageFault::NoPermission},
};

} // namespace

StorageFault FaultOfErrno(int code) {
    for (const auto& [cause, fault] : Causes) {
        if (cause == code) {
            return fault;
        }
    }
    return StorageFault::Other;
}

// The file system's errors carry no number, but describe it as qt_error_string does, in this process's language.
StorageFault FaultOf(const QString& errorText) {
    for (const auto& [cause, fault] : Causes) {
        if (errorText.endsWith(": " + qt_error_string(cause))) {
            return fault;
        }
    }
    return StorageFault::Other;
}

} // namespace Data
