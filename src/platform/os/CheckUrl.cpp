/*
 * Checks that a web address answers by running one GET through a `CurlHandle`, cutting the
 * transfer at the first body byte and accepting status 200 or 401.
 */
#include "platform/os/CheckUrl.h"

#include <QUrl>

#include "platform/os/CurlHandle.h"

namespace {

// The status line and headers are all the check wants: the first byte of
// a body stops the transfer.
size_t StopAtBody(char*, size_t, size_t, void* user)
{
    *static_cast<bool*>(user) = true;
    // Returning fewer bytes than given makes libcurl abort with `CURLE_WRITE_ERROR`, which
    // `CheckUrl` accepts as an answer when the flag is set.
    return 0;
}

bool IsWebAddress(const QString& url)
{
    // `StrictMode` rejects malformed addresses instead of repairing them.
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    return address.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !address.host().isEmpty();
}

} // namespace

bool CheckUrl(const QString& url, const QString& agent, std::chrono::milliseconds limit)
{
    if (!IsWebAddress(url))
        return false;
    const CurlHandle curl;
    if (!curl)
        return false;
    const QByteArray address = url.toUtf8();
    const QByteArray agentName = agent.toUtf8();
    bool stoppedAtBody = false;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, agentName.constData());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(limit.count()));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, StopAtBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &stoppedAtBody);
    const CURLcode code = curl_easy_perform(c);
    // A write error not caused by `StopAtBody`, or any other failure such as a timeout, counts as
    // no answer.
    if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && stoppedAtBody))
        return false;
    const long status = CurlHandle::ResponseStatus(c);
    return status == 200 || status == 401;
}
