#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace korvel {

struct HttpResponse {
    enum class Failure { None, Transport, Security, Stalled };

    /// The transfer ended with status 200 and its whole body.
    bool ok() const { return failure == Failure::None && status == 200; }

    /// Security stands for a refused URL or certificate, Stalled for a server that made no useful progress for
    /// STALL_TIMEOUT_MS, Transport for every other broken transfer.
    Failure failure = Failure::None;
    int status = 0;
    QByteArray body;
};

/// The HTTP client. It fetches only http and https URLs and always verifies certificates. Every request calls back
/// exactly once, from the event loop, also when the server stalls.
namespace Http {

using Callback = std::function<void(const HttpResponse&)>;

/// A request fails once the server has been silent for this long on the Clock, or has sent or taken fewer than
/// PROGRESS_BYTES meanwhile: a reply that trickles a byte at a time holds the user up as much as none at all.
inline constexpr int STALL_TIMEOUT_MS = 30'000;
inline constexpr qint64 PROGRESS_BYTES = 1024;
/// No request lasts longer, however steadily it trickles.
inline constexpr int TOTAL_TIMEOUT_MS = 600'000;
inline constexpr qsizetype MAX_BODY_SIZE = qsizetype{64} << 20;

void get(const QString& url, Callback onDone);
/// Sent at most once, and never on to another address.
void post(const QString& url, const QByteArray& contentType, const QByteArray& body, Callback onDone);

/// The number of requests that have not called back yet.
int pendingCount();

} // namespace Http

} // namespace korvel
