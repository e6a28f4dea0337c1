/*
 * Downloads a body by HTTP GET through a `CurlHandle` and hands it to the sink in blocks of
 * `HttpBlockSize` bytes; the shorter remainder goes out only after the transfer succeeds. A
 * `Transfer` shared by the two callbacks carries the limits and records why the transfer was
 * refused. `OnBody` checks the status and size and cuts blocks, while `OnProgress` enforces an
 * overall deadline and the caller's stop request. Either callback stops libcurl through its return
 * value, and `HttpGet` then reports the recorded reason in place of libcurl's own error text.
 */
#include "platform/os/HttpGet.h"

#include <QByteArray>
#include <algorithm>
#include <chrono>

#include "platform/os/CurlHandle.h"

namespace {

struct Transfer {
    CURL* curl = nullptr;
    qint64 maxBytes = 0;
    const HttpBlockSink* sink = nullptr;
    QByteArray pending; // bytes that do not yet fill a block
    qint64 received = 0;
    bool refused = false; // stopped by us: wrong status, too long, too slow, or a callback
    QString refusal;
    const HttpLimits* limits = nullptr;
    const HttpKeepGoing* keepGoing = nullptr;
    std::chrono::steady_clock::time_point start;
};

bool Refuse(Transfer& t, const QString& why)
{
    t.refused = true;
    t.refusal = why;
    return false;
}

bool Deliver(Transfer& t, QByteArrayView block)
{
    if (!(*t.sink)(block))
        return Refuse(t, QStringLiteral("the body could not be stored"));
    return true;
}

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto& t = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body of any other status is never handed on.
    const long status = CurlHandle::ResponseStatus(t.curl);
    if (status != 200) {
        Refuse(t, QStringLiteral("HTTP status %1").arg(status));
        // Returning fewer bytes than were received, here 0, makes libcurl abort the transfer.
        return 0;
    }
    t.received += qint64(bytes);
    // The limit counts the bytes received so far, so a server that sends no length is still cut
    // off as soon as it passes `maxBytes`.
    if (t.received > t.maxBytes) {
        Refuse(t, QStringLiteral("the body is longer than %1 bytes").arg(t.maxBytes));
        return 0;
    }
    t.pending.append(data, qsizetype(bytes));
    qsizetype used = 0;
    // Full blocks are cut from `pending` in order. Two and a half blocks pending send two, and the
    // half stays for the next call or the final delivery.
    for (; t.pending.size() - used >= HttpBlockSize; used += HttpBlockSize) {
        if (!Deliver(t, QByteArrayView(t.pending).sliced(used, HttpBlockSize)))
            return 0;
    }
    // The delivered prefix is removed once after the loop, rather than shifting the buffer for
    // each block.
    t.pending.remove(0, used);
    return bytes;
}

int OnProgress(void* user, curl_off_t announced, curl_off_t, curl_off_t, curl_off_t)
{
    auto& t = *static_cast<Transfer*>(user);
    if (t.refused)
        return 1;
    const HttpLimits& limits = *t.limits;
    // The deadline grows with the size: `baseSeconds` plus the length read at
    // `lowSpeedBytesPerSecond`. For example, a 10 s base and 1,000,000 bytes at 10,000 B/s allow
    // 110 s. When no length is announced, `maxBytes` is assumed, and the divisor is kept at least
    // 1.
    const qint64 length = announced > 0 ? qint64(announced) : t.maxBytes;
    const double allowed =
        double(limits.baseSeconds) + double(length) / double(std::max(1L, limits.lowSpeedBytesPerSecond));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - t.start;
    if (elapsed.count() > allowed)
        Refuse(t, QStringLiteral("the transfer took longer than %1 s").arg(qint64(allowed)));
    else if (*t.keepGoing && !(*t.keepGoing)())
        Refuse(t, QStringLiteral("the transfer was stopped"));
    // A non-zero return aborts the transfer with `CURLE_ABORTED_BY_CALLBACK`.
    return t.refused ? 1 : 0;
}

} // namespace

HttpGetResult HttpGet(const QString& url, qint64 maxBytes, const HttpBlockSink& sink,
                      const HttpLimits& limits, const HttpKeepGoing& keepGoing)
{
    HttpGetResult result;
    const CurlHandle curl;
    if (!curl) {
        result.error = QStringLiteral("no transfer handle");
        return result;
    }
    const QByteArray address = url.toUtf8();
    // `t` lives on this stack frame for the whole of `curl_easy_perform`, so the callbacks'
    // pointer to it stays valid.
    Transfer t;
    t.curl = curl.get();
    t.maxBytes = maxBytes;
    t.sink = &sink;
    t.limits = &limits;
    t.keepGoing = &keepGoing;
    t.start = std::chrono::steady_clock::now();

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, address.constData());
    // The transfer runs on the calling (user-interface) thread: a server that
    // accepts and then stalls or drips must not hold the program for good.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    // libcurl also aborts when the rate stays below `lowSpeedBytesPerSecond` for `lowSpeedSeconds`
    // in a row.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    // libcurl calls the progress callback only with `NOPROGRESS` off; without this, the deadline
    // and `keepGoing` would never be checked.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    // A server that announces a larger size is refused before any body arrives. A size that is not
    // announced is counted by `OnBody` instead.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);

    const CURLcode code = curl_easy_perform(c);
    result.status = CurlHandle::ResponseStatus(c);
    // A refusal is checked first, because libcurl then reports only a write error or an aborted
    // callback, not the reason.
    if (t.refused) {
        result.error = t.refusal;
        return result;
    }
    if (code != CURLE_OK) {
        result.error = QString::fromUtf8(curl_easy_strerror(code));
        return result;
    }
    // An empty body never reaches OnBody, so the status is checked here too.
    if (result.status != 200) {
        result.error = QStringLiteral("HTTP status %1").arg(result.status);
        return result;
    }
    // The remainder shorter than one block goes out only after the whole body has arrived with
    // status 200.
    if (!t.pending.isEmpty() && !Deliver(t, t.pending)) {
        result.error = t.refusal;
        return result;
    }
    result.ok = true;
    return result;
}
