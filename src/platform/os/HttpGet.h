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

// Fetches an http or https address with a plain GET through the proxy the
// environment configures (http_proxy, https_proxy, no_proxy), naming the
// address itself as the agent. Only status 200 succeeds. The body reaches
// the sink in blocks of HttpBlockSize bytes, the last one possibly shorter.
// A body that ends before its Content-Length, or runs past maxBytes, fails;
// so does a server that goes silent. Blocks the calling thread until done.
HttpGetResult HttpGet(const QString& url, qint64 maxBytes, const HttpBlockSink& sink);
