#pragma once

#include <QString>
#include <chrono>

// Whether a web address answers, and says it is there: a GET that ends in
// status 200, or 401 (there, but asking for a login, which is never offered).
// Any other status, a failed connection, or no answer within limit is false.
// Only http and https addresses are asked; for any other (file:, data:, no
// scheme at all), or one carrying a user name or password, nothing is sent.
// The request names agent as the program, goes through the environment's
// proxy, follows up to five redirects (none carrying a login) and reads no
// body. Blocks the calling thread until done.
bool CheckUrl(const QString& url, const QString& agent,
              std::chrono::milliseconds limit = std::chrono::seconds(15));
