/*
 * Reports a network route exactly as set at construction or by set(), so a test can switch between
 * online and offline between checks.
 */
#pragma once

#include "common/ConnectionChecker.h"

// A network state the test decides.
class FixedConnection : public ConnectionChecker {
public:
    explicit FixedConnection(bool connected = true) : connected_(connected) {}
    bool HasNetworkRoute() const override { return connected_; }
    void set(bool connected) { connected_ = connected; }

private:
    bool connected_;
};
