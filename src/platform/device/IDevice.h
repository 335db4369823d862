#pragma once

#include <QString>

namespace Platform {

inline constexpr auto AppId = "com.tessaloom.quillmere";

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

class IDevice {
public:
    virtual ~IDevice() = default;

    /// The same in every run.
    virtual QString Id() = 0;
    /// Tells this installation from others without giving its id away. May raise an error.
    virtual QString Fingerprint() = 0;
    virtual Reachability NetworkReachability() const = 0;
};

} // namespace Platform
