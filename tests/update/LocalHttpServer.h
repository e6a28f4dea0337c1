#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <optional>

// A tiny HTTP server on 127.0.0.1, run on its own thread so that a blocking
// download on the test's thread can talk to it. It serves fixed answers by
// path, answers 404 for everything else, and stops when it is destroyed or
// after a minute at the latest.
class LocalHttpServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        // Announced length when it differs from the body: the connection then
        // closes early, as a broken transfer would.
        std::optional<qint64> contentLength;
        QByteArray extraHeaders; // whole lines, each ending in "\r\n"
        // When set, the body goes out one byte per interval, as from a
        // server that drips.
        int dripIntervalMs = 0;
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray userAgent;
        QByteArray authorization; // empty when the request had none
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Base address ending in "/", such as "http://127.0.0.1:40123/".
    QString baseUrl() const;
    void serve(const QByteArray& path, const Answer& answer);
    QList<Request> requests() const;

private:
    friend class LocalHttpWorker;
    std::optional<Answer> answerFor(const QByteArray& path) const;
    void record(const Request& request);

    mutable QMutex mutex_;
    QMap<QByteArray, Answer> answers_;
    QList<Request> requests_;
    quint16 port_ = 0;
    QSemaphore listening_;
    QThread* thread_ = nullptr;
};
