#include "platform/os/HttpGet.h"

#include <curl/curl.h>

#include <QByteArray>
#include <memory>

namespace {

// A server that accepts and then stalls would otherwise hold the program for
// good, since the transfer runs on the calling (user-interface) thread.
constexpr long ConnectTimeoutSeconds = 30;
constexpr long StallSeconds = 60;
constexpr long MaxRedirects = 5;

struct Transfer {
    CURL* curl = nullptr;
    qint64 maxBytes = 0;
    const HttpBlockSink* sink = nullptr;
    QByteArray pending; // bytes that do not yet fill a block
    qint64 received = 0;
    bool refused = false; // stopped by us: wrong status, too long, or the sink
    QString refusal;
};

long ResponseStatus(CURL* curl)
{
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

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
    const long status = ResponseStatus(t.curl);
    if (status != 200) {
        Refuse(t, QStringLiteral("HTTP status %1").arg(status));
        return 0;
    }
    t.received += qint64(bytes);
    if (t.received > t.maxBytes) {
        Refuse(t, QStringLiteral("the body is longer than %1 bytes").arg(t.maxBytes));
        return 0;
    }
    t.pending.append(data, qsizetype(bytes));
    qsizetype used = 0;
    for (; t.pending.size() - used >= HttpBlockSize; used += HttpBlockSize) {
        if (!Deliver(t, QByteArrayView(t.pending).sliced(used, HttpBlockSize)))
            return 0;
    }
    t.pending.remove(0, used);
    return bytes;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

void InitCurlOnce()
{
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

} // namespace

HttpGetResult HttpGet(const QString& url, qint64 maxBytes, const HttpBlockSink& sink)
{
    HttpGetResult result;
    InitCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = QStringLiteral("no transfer handle");
        return result;
    }
    const QByteArray address = url.toUtf8();
    Transfer t;
    t.curl = curl.get();
    t.maxBytes = maxBytes;
    t.sink = &sink;

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, address.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);

    const CURLcode code = curl_easy_perform(c);
    result.status = ResponseStatus(c);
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
    if (!t.pending.isEmpty() && !Deliver(t, t.pending)) {
        result.error = t.refusal;
        return result;
    }
    result.ok = true;
    return result;
}
