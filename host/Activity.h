#pragma once

#include "engine/io/HostObject.h"
#include "host/AdPlayer.h"
#include "host/ChannelSdk.h"

#include <string>

namespace orvane::host {

// All that the module finds of its host on a phone, for the desktop: the activity's methods, the channel SDK and the
// ad service. Create it once the writable folder is set, and keep it while the game runs.
class Activity {
public:
    // With an empty address the module finds the central server by itself.
    explicit Activity(const std::string& centralServer = {});

private:
    void defineDeviceMethods(const std::string& centralServer);
    void defineAdMethods();
    void defineUpdateMethods();

    engine::HostObject class_;
    engine::HostObject instance_;
    ChannelSdk sdk_;
    AdPlayer ads_;
};

} // namespace orvane::host
