#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

// Size of the blocks in which HttpGet hands a body over.
constexpr qsizetype HttpBlockSize = 1024;

struct HttpGetResult {
    bool ok = false;
    long status = 0; // the last HTTP status seen, 0 when none arrived
    QString error;   // why it failed, for the log; empty on success
};

// Called once for each block of the body, in order; returning false stops
// the transfer, which then fails.
using HttpBlockSink = std::function<bool(QByteArrayView block)>;
// Called about once a second while the transfer waits, and whenever bytes
// arrive; returning false stops the transfer, which then fails.
using HttpKeepGoing = std::function<bool()>;

// How long a transfer may take before it fails, so that no server can hold
// the caller for good: the connection must be made within connectSeconds;
// fewer than lowSpeedBytesPerSecond arriving over lowSpeedSeconds ends it; and
// the whole transfer may last baseSeconds plus the time its announced length
// (maxBytes when none is announced) takes at lowSpeedBytesPerSecond.
struct HttpLimits {
    long connectSeconds = 15;
    long lowSpeedBytesPerSecond = 512;
    long lowSpeedSeconds = 30;
    long baseSeconds = 60;
};

// Fetches an http or https address with a plain GET through the proxy the
// environment configures (http_proxy, https_proxy, no_proxy), naming the
// address itself as the agent. Only status 200 succeeds. An address, or a
// redirect, carrying a user name or password fails with nothing sent to it.
// The body reaches the sink in blocks of HttpBlockSize bytes, the last one
// possibly shorter.
// A body that ends before its Content-Length, or runs past maxBytes, fails;
// so does a transfer past its limits. Blocks the calling thread until done,
// calling keepGoing (when given) all along.
HttpGetResult HttpGet(const QString& url, qint64 maxBytes, const HttpBlockSink& sink,
                      const HttpLimits& limits = {}, const HttpKeepGoing& keepGoing = {});
