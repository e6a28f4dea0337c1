/*
 * Serves canned HTTP answers on loopback from a worker thread, so a blocking client on the test
 * thread can talk to it. The constructor starts the worker and waits on a semaphore until the
 * worker has tried to listen and stored the port. Each connection's bytes are gathered until the
 * blank line that ends the headers. Then the request is recorded, its path is looked up in the
 * answers, and the reply is written all at once or dripped byte by byte. answers_ and requests_
 * are shared between threads under mutex_.
 */
#include "LocalHttpServer.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

// The worker's event loop quits after a minute even if the owner is never destroyed.
constexpr int LifetimeMs = 60'000;

// The reason phrase is cosmetic; codes not listed, such as 301 or 401, get the generic word.
QByteArray ReasonFor(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 302:
        return "Found";
    default:
        return "Status";
    }
}

} // namespace

// Lives on the server's thread: accepts connections and answers one request
// on each, then closes it.
class LocalHttpWorker : public QThread {
public:
    explicit LocalHttpWorker(LocalHttpServer& owner) : owner_(owner) {}

protected:
    void run() override
    {
        // Created inside run(), so the server and its sockets belong to this thread and their
        // signals are handled by the exec() loop below.
        QTcpServer server;
        // Port 0 lets the system pick a free port. The release comes after storing port_, so the
        // constructor reads a set port.
        if (server.listen(QHostAddress::LocalHost, 0))
            owner_.port_ = server.serverPort();
        // Released even when listening failed, so the constructor never blocks forever; port_ then
        // stays 0.
        owner_.listening_.release();
        if (!server.isListening())
            return;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            // One signal may stand for several waiting connections, so all of them are drained.
            while (QTcpSocket* socket = server.nextPendingConnection())
                Handle(socket);
        });
        QTimer::singleShot(LifetimeMs, &server, [this] { quit(); });
        exec();
    }

private:
    void Handle(QTcpSocket* socket)
    {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // Headers may arrive in pieces, so bytes pile up per socket until "\r\n\r\n" appears;
            // anything after it is not read.
            QByteArray& seen = pending_[socket];
            seen.append(socket->readAll());
            const qsizetype end = seen.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Answer(socket, seen.left(end));
            pending_.remove(socket);
        });
    }

    void Answer(QTcpSocket* socket, const QByteArray& head)
    {
        // Splitting on '\n' leaves a trailing '\r' on each line, which trimmed() removes. The 11
        // and 14 skip "user-agent:" and "authorization:", matched in any letter case.
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        // A malformed request line gives an empty method or path, since value() returns empty for
        // missing items.
        LocalHttpServer::Request request{first.value(0), first.value(1), {}, {}};
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                request.userAgent = line.mid(11).trimmed();
            if (line.toLower().startsWith("authorization:"))
                request.authorization = line.mid(14).trimmed();
        }
        // Recorded before the lookup, so requests for unserved paths appear in requests() too.
        owner_.record(request);
        const auto found = owner_.answerFor(request.path);
        const LocalHttpServer::Answer answer =
            found ? *found : LocalHttpServer::Answer{404, "Not Found", std::nullopt, {}};
        // For example, "/short" in the HTTP tests announces 5000 while 3000 bytes follow.
        const qint64 length = answer.contentLength.value_or(answer.body.size());
        // extraHeaders goes in unchanged before the final "\r\n" that ends the header block.
        const QByteArray status = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                                ReasonFor(answer.status) +
                                "\r\nContent-Length: " + QByteArray::number(length) +
                                "\r\nConnection: close\r\n" + answer.extraHeaders + "\r\n";
        if (answer.dripIntervalMs <= 0) {
            socket->write(status + answer.body);
            // disconnectFromHost closes only after the written data has gone out.
            socket->disconnectFromHost();
            return;
        }
        socket->write(status);
        // The timer belongs to the socket, so it stops when the client goes away.
        auto* drip = new QTimer(socket);
        // The count lives in a shared_ptr so the non-mutable lambda can advance it from one tick
        // to the next.
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(drip, &QTimer::timeout, socket, [socket, drip, sent, body = answer.body] {
            if (*sent >= body.size()) {
                drip->stop();
                socket->disconnectFromHost();
                return;
            }
            // A body of N bytes takes N ticks, plus one more tick to close.
            socket->write(body.mid((*sent)++, 1));
        });
        drip->start(answer.dripIntervalMs);
    }

    LocalHttpServer& owner_;
    QHash<QTcpSocket*, QByteArray> pending_;
};

LocalHttpServer::LocalHttpServer()
{
    thread_ = new LocalHttpWorker(*this);
    thread_->start();
    // Blocks until the worker has tried to listen, so baseUrl() has the port once the constructor
    // returns.
    listening_.acquire();
}

LocalHttpServer::~LocalHttpServer()
{
    // quit() ends the worker's exec(), and wait() joins the thread before it is deleted.
    thread_->quit();
    thread_->wait();
    delete thread_;
}

QString LocalHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port_);
}

void LocalHttpServer::serve(const QByteArray& path, const Answer& answer)
{
    QMutexLocker lock(&mutex_);
    // A later answer for the same path replaces the earlier one.
    answers_.insert(path, answer);
}

QList<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    QMutexLocker lock(&mutex_);
    // Returns a copy taken under the lock, so the worker can keep recording.
    return requests_;
}

std::optional<LocalHttpServer::Answer> LocalHttpServer::answerFor(const QByteArray& path) const
{
    QMutexLocker lock(&mutex_);
    const auto it = answers_.constFind(path);
    if (it == answers_.constEnd())
        return std::nullopt;
    return *it;
}

void LocalHttpServer::record(const Request& request)
{
    QMutexLocker lock(&mutex_);
    requests_.append(request);
}
