#include "runtime/net/Http.h"

#include "runtime/device/Device.h"
#include "runtime/device/EventLoop.h"
#include "runtime/device/Files.h"
#include "runtime/device/Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslConfiguration>

#include <optional>

namespace korvel::Http {

namespace {

using Failure = HttpResponse::Failure;

constexpr int MAX_REDIRECTS = 5;
constexpr int FIRST_ERROR_STATUS = 400;

int pending = 0;

/// Qt answers one stray percent sign by escaping all of them again, also those that are in order.
QUrl parsed(QString url)
{
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    return QUrl(url.replace(strayPercent, "%25"));
}

bool isWebUrl(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

/// Two, because a manager shares its open connections among all its requests.
struct Managers {
    QNetworkAccessManager downloads;
    QNetworkAccessManager uploads;
};

Managers& managers()
{
    static Managers* instance = nullptr;
    if (!instance) {
        instance = new Managers;
        // Their connections must close before the application unloads the TLS library.
        qAddPostRoutine([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

QSslConfiguration tlsConfiguration()
{
    // Taking the certificates apart costs more than many a request, so they are taken apart again only when their file
    // has changed.
    struct Made {
        std::optional<QByteArray> certificates;
        QSslConfiguration configuration;
    };
    static std::optional<Made> made;
    auto certificates = Files::read(Device::options().caFile);
    if (made && made->certificates == certificates)
        return made->configuration;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (certificates) {
        // Naming any certificate ends Qt's habit of looking the system's own up on demand.
        static const QList<QSslCertificate> systemCertificates = QSslConfiguration::systemCaCertificates();
        configuration.setCaCertificates(systemCertificates + QSslCertificate::fromData(*certificates));
    }
    made = Made{std::move(certificates), configuration};
    return configuration;
}

QNetworkRequest requestFor(const QUrl& url)
{
    QNetworkRequest request(url);
    if (url.scheme() == "https")
        request.setSslConfiguration(tlsConfiguration());
    request.setMaximumRedirectsAllowed(MAX_REDIRECTS);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

void deliver(const Callback& onDone, const HttpResponse& response)
{
    callSoon([onDone, response] {
        --pending;
        onDone(response);
    });
}

/// Watches one reply until it ends. The reply owns it.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, Callback onDone) : QObject(reply), _reply(reply), _onDone(std::move(onDone))
    {
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::takeBytes);
        connect(reply, &QNetworkReply::uploadProgress, this,
                [this](qint64 sent, qint64) { noteProgress(sent, _sent); });
        connect(reply, &QNetworkReply::finished, this, [this] { finish(failure()); });
        _deadline.start(TOTAL_TIMEOUT_MS, [this] { finish(Failure::Transport); });
        waitForProgress();
    }

private:
    void waitForProgress()
    {
        _silence.start(STALL_TIMEOUT_MS, [this] { finish(Failure::Stalled); });
    }

    /// The stall limit starts again only once `count` has grown by PROGRESS_BYTES since `mark` was last taken.
    void noteProgress(qint64 count, qint64& mark)
    {
        if (count - mark < PROGRESS_BYTES)
            return;
        mark = count;
        waitForProgress();
    }

    void takeBytes()
    {
        _body += _reply->readAll();
        if (_body.size() > MAX_BODY_SIZE)
            finish(Failure::Transport);
        else
            noteProgress(_body.size(), _received);
    }

    Failure failure() const
    {
        const QNetworkReply::NetworkError error = _reply->error();
        if (error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError)
            return Failure::Security;
        const bool isErrorPage = status() >= FIRST_ERROR_STATUS;
        return error == QNetworkReply::NoError || isErrorPage ? Failure::None : Failure::Transport;
    }

    int status() const { return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    void finish(Failure failure)
    {
        _silence.stop();
        _deadline.stop();
        _reply->disconnect(this);
        deliver(_onDone, {failure, status(), failure == Failure::None ? _body : QByteArray()});
        _reply->abort();
        _reply->deleteLater();
    }

    QNetworkReply* _reply;
    Callback _onDone;
    QByteArray _body;
    qint64 _received = 0;
    qint64 _sent = 0;
    Timer _silence;
    Timer _deadline;
};

/// When a connection closes without an answer, Qt rewinds the body and sends the request again, although the server may
/// have carried it out. This body cannot be rewound.
class OneWayBody : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return _bytes.size(); }
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, size() - pos());
        std::copy_n(_bytes.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _bytes;
};

QNetworkReply* startGet(const QNetworkRequest& request)
{
    return managers().downloads.get(request);
}

QNetworkReply* startPost(QNetworkRequest request, const QByteArray& contentType, const QByteArray& bytes)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // What is sent only once must not be entrusted to an idle connection, which the server may just be closing.
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The body may hold credentials, which are meant for this address alone.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    auto* body = new OneWayBody(bytes);
    QNetworkReply* reply = managers().uploads.post(request, body);
    body->setParent(reply);
    return reply;
}

void send(const QString& text, Callback onDone, const std::function<QNetworkReply*(const QNetworkRequest&)>& start)
{
    ++pending;
    const QUrl url = parsed(text);
    if (isWebUrl(url))
        new Transfer(start(requestFor(url)), std::move(onDone));
    else
        deliver(onDone, {Failure::Security, 0, {}});
}

} // namespace

void get(const QString& url, Callback onDone)
{
    send(url, std::move(onDone), startGet);
}

void post(const QString& url, const QByteArray& contentType, const QByteArray& body, Callback onDone)
{
    send(url, std::move(onDone), [&](const QNetworkRequest& request) { return startPost(request, contentType, body); });
}

int pendingCount()
{
    return pending;
}

} // namespace korvel::Http
