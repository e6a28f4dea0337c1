#pragma once

// Whether the machine can reach a network at all. Production asks the
// operating system (platform/os/NetworkState); tests give a fixed answer.
class ConnectionChecker {
public:
    virtual ~ConnectionChecker() = default;
    virtual bool HasNetworkRoute() const = 0;
};
