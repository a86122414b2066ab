/*
 * Recognises the two kinds of link that the app accepts and takes them apart. Each parser matches
 * the whole text against one form and returns nothing when it does not fit. They expect plain
 * text, so `App::onInvoke` sends a link through `unescapeLink` first.
 */
#include "app/Link.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace korvel {

namespace {

constexpr int HIGH_RESOLUTION = 2;

// "hd=2" and "hd=2.0" ask for it; "hd=1" and a bare "hd" do not.
bool asksForHighResolution(const QString& option)
{
    const QStringList parts = option.split('=');
    return parts.size() == 2 && parts[0] == "hd" && parts[1].toDouble() == HIGH_RESOLUTION;
}

QString decodeEscapes(const QString& escapes)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(escapes.toLatin1());
    // Stateless makes a sequence that is cut off at the end count as an error, instead of being
    // held back for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // %C3%A9 is valid UTF-8 for é. A lone %E9 is not, and becomes é through Latin-1.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

std::optional<TaskLink> TaskLink::parse(const QString& link)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern("[^:]+://([^/]+)/([a-z]{2})/(vask|trindel|maroquet)/"
                                            "(edit-comic|edit-character)/([a-z0-9]{8}[^?]*)"
                                            R"(\?u=([^&]+)&a=([^&]+)&p=([^&]+)&b=([^&]+)&r=(.*))"));
    const auto match = form.match(link);
    if (!match.hasMatch())
        return std::nullopt;

    TaskLink parsed;
    // Group n + 1 fills field n, so the groups of the pattern must stay in the order of the task's
    // fields.
    for (int field = 0; field < TASK_FIELD_COUNT; ++field)
        parsed.task[field] = match.captured(field + 1);
    // "abcd1234:hd=2" leaves the key "abcd1234" and one option. A split gives at least one part,
    // so there is a first one to take.
    QStringList options = parsed.task[TASK_KEY].split(':');
    parsed.task[TASK_KEY] = options.takeFirst();
    parsed.highResUI = std::ranges::any_of(options, asksForHighResolution);
    // `unescapeLink` leaves plus signs alone; in these two fields they stand for spaces.
    parsed.task[TASK_USERNAME].replace('+', ' ');
    parsed.task[TASK_AUTH].replace('+', ' ');
    return parsed;
}

std::optional<AdminLink> AdminLink::parse(const QString& link)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern("[^:]+://(debug|reset)u=(.+)"));
    const auto match = form.match(link);
    if (!match.hasMatch())
        return std::nullopt;
    return AdminLink{match.captured(1) == "reset" ? Action::Reset : Action::Debug, match.captured(2)};
}

QString unescapeLink(const QString& link)
{
    // Takes neighbouring escapes as one run, since the bytes of a single character may be spread
    // over several of them.
    static const QRegularExpression escapes("(?:%[0-9A-Fa-f]{2})++");
    QString plain;
    qsizetype done = 0;
    for (const auto& match : escapes.globalMatch(link)) {
        plain += link.mid(done, match.capturedStart() - done) + decodeEscapes(match.captured());
        done = match.capturedEnd();
    }
    // Adds what follows the last escape, which is the whole link when there was none.
    return plain + link.mid(done);
}

} // namespace korvel
