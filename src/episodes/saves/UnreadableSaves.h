#pragma once

#include "data/storage/LocalFileHelper.h"

namespace Episodes {

/// A saved record that could not be read. When the device has refused a read meanwhile, the device is to blame and
/// not the connection.
class UnreadableSaves : public Engine::Error {
public:
    /// `deviceReadFailures` is LocalFileHelper::DeviceReadFailures from before the reads began.
    UnreadableSaves(const char* record, int deviceReadFailures)
        : Error("The saved {0} could not be read.", record),
          onDevice(Data::LocalFileHelper::DeviceReadFailures() > deviceReadFailures) {}

    /// What tells the player, as a localisation key.
    QString Explanation() const { return onDevice ? "Storage.Unreadable" : "Internet"; }

    bool onDevice;
};

} // namespace Episodes
