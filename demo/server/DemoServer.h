#pragma once

#include "server/Call.h"

#include <QAbstractHttpServer>

#include <functional>

namespace korvel::demo {

/// A stand-in for the product's server, over HTTPS on the loopback address. It runs on its thread's event loop.
///
/// For tests it records what it is asked and can be told to misbehave.
class DemoServer : private QAbstractHttpServer {
public:
    enum class Fault {
        /// The connection is closed without an answer.
        Refuse,
        /// HTTP 500.
        ServerError,
        /// Half of the promised body arrives.
        CutShort,
        /// A body of rubbish.
        Nonsense,
        /// No answer, with the connection left open.
        Stall,
    };

    /// A remote call by its method, or a download by its path.
    struct Request {
        QString name;
        /// Missing for a download.
        Value argument;
    };

    DemoServer(const QString& contentFolder, const QString& dataFolder, Site site = {});

    /// Port 0 takes any free one. False when the port is taken or the data folder cannot be written.
    [[nodiscard]] bool start(quint16 port = 0);

    /// For the app's --default-host and --ca-file.
    QString host() const;
    const QString& certificatePath() const { return _certificatePath; }
    const Site& site() const { return _site; }
    QString link(const QString& comicKey, const QString& language = "en") const;

    Store& store() { return _store; }
    /// The stored record of a comic's panel.
    Value savedPanel(int index, const QString& comicKey = SAMPLE_COMIC) const;

    /// From now on every request is kept in requests().
    void record() { _isRecording = true; }
    const std::vector<Request>& requests() const { return _requests; }
    /// The arguments of the recorded calls of a method.
    std::vector<Value> calls(const QString& method) const;
    QStringList downloads() const;
    void forgetRequests() { _requests.clear(); }
    void forgetCalls(const QString& method);

    /// Spoils the next request whose name contains `name`, after letting `skip` of them pass. It is not carried out.
    void failNext(const QString& name, Fault fault = Fault::ServerError, int skip = 0);
    /// Answers the next call of a method with `reply` as it stands, in place of carrying it out.
    void answerNext(const QString& method, Value reply);
    /// Lets `amend` change every reply to a method before it is sent.
    void amendReplies(const QString& method, std::function<void(Value& reply)> amend);

private:
    struct Response {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
    };
    struct PlannedFault {
        QString name;
        Fault fault;
        int skip;
    };

    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

    /// Records the request. True when a planned fault has taken care of it.
    bool spoil(const Request& request, QTcpSocket& socket);
    std::optional<Value> reply(const Request& request, const QString& language);
    std::optional<Response> download(const QString& path) const;
    static void send(QTcpSocket& socket, const Response& response, qsizetype withheld = 0);

    QString _dataFolder;
    Site _site;
    Store _store;
    QString _certificatePath;

    bool _isRecording = false;
    std::vector<Request> _requests;
    std::vector<PlannedFault> _faults;
    std::map<QString, Value> _cannedReplies;
    std::map<QString, std::function<void(Value&)>> _amendments;
};

} // namespace korvel::demo
