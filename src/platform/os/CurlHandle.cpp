#include "platform/os/CurlHandle.h"

namespace {

constexpr long MaxRedirects = 5;

void InitCurlOnce()
{
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

} // namespace

CurlHandle::CurlHandle()
{
    InitCurlOnce();
    curl_.reset(curl_easy_init());
    if (!curl_)
        return;
    CURL* c = curl_.get();
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NETRC, long(CURL_NETRC_IGNORED));
    // A login in an address (even an empty one, "http://@host/") would go out
    // as an Authorization header; libcurl refuses such an address before it
    // connects, the first one and every redirect alike.
    curl_easy_setopt(c, CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
}

long CurlHandle::ResponseStatus(CURL* curl)
{
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status;
}
