#pragma once

#include <curl/curl.h>

#include <memory>

// A libcurl transfer handle set up the way every request of the program is
// made: http and https only, redirects followed (to http or https, at most
// five), the proxy the environment configures (http_proxy, https_proxy,
// no_proxy), no signals, and no login offered: an address or redirect that
// carries a user name or password fails before anything is sent. libcurl's
// global start is done once, on first use.
class CurlHandle {
public:
    CurlHandle();

    // Null when libcurl could not make a handle.
    CURL* get() const { return curl_.get(); }
    explicit operator bool() const { return curl_ != nullptr; }

    // The last HTTP status a transfer saw, 0 when none arrived.
    static long ResponseStatus(CURL* curl);

private:
    struct Cleanup {
        void operator()(CURL* c) const { curl_easy_cleanup(c); }
    };
    std::unique_ptr<CURL, Cleanup> curl_;
};
