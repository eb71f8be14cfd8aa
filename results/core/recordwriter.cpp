// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordwriter.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace Results::RecordWriter {

namespace {

// Builds each stored record by appending to a byte buffer. A line() overload opens the object with
// begin(), adds its members in a fixed order through helpers such as field(), moment() and test(),
// and closes it with end(), which adds the line break. Nested objects grow in buffers of their
// own, since name() judges from a buffer's size whether a comma is due. Text values pass through
// appendString(), which escapes quotes, backslashes and control characters and leaves other UTF-8
// bytes as they are.
void appendString(QByteArray& out, const QString& text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text.toUtf8()) {
        // Where char is signed, the bytes of a multi-byte character are negative and would pass
        // the test for control characters below; as unsigned they are 0x80 or more.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += Hex[u >> 4];
                out += Hex[u & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// The members are written by the caller in its order; these only spell a name and a value.
void name(QByteArray& out, const char* key)
{
    // A buffer holding just "{" has size 1, so the first member gets no comma and later ones do.
    // An object must therefore start as exactly that one byte.
    if (out.size() > 1)
        out += ',';
    out += '"';
    // Keys go out unescaped, so they must be plain literals without quotes or backslashes.
    out += key;
    out += "\":";
}

void field(QByteArray& out, const char* key, const QString& value)
{
    name(out, key);
    appendString(out, value);
}

void field(QByteArray& out, const char* key, qint64 value)
{
    name(out, key);
    out += QByteArray::number(value);
}

// Milliseconds as seconds with three decimals, worked in integers so no rounding enters.
QByteArray seconds(qint64 ms)
{
    // The sign is kept apart because -50 / 1000 is 0 and would lose it: -50 gives "-0.050".
    const QByteArray sign = ms < 0 ? "-" : "";
    const qint64 m = ms < 0 ? -ms : ms;
    // The padding keeps the place value: 1050 ms is 1 and 50, written "1.050" and not "1.50".
    return sign + QByteArray::number(m / 1000) + '.' + QByteArray::number(m % 1000).rightJustified(3, '0');
}

QString utcText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

void moment(QByteArray& out, const char* at, const char* offset, const Moment& m)
{
    field(out, at, utcText(m.utcMs));
    field(out, offset, qint64(m.offsetMinutes));
}

// A practice record carries its own version number and a "practice" member; any other record
// leaves that member out rather than writing false.
QByteArray begin(const char* kind, const QString& run, bool practice = false)
{
    QByteArray out = "{";
    field(out, "v", qint64(practice ? PracticeFormatVersion : FormatVersion));
    field(out, "kind", QString::fromLatin1(kind));
    field(out, "run", run);
    if (practice) {
        name(out, "practice");
        out += "true";
    }
    return out;
}

void practiceOf(QByteArray& out, bool practice, const QString& of)
{
    if (practice)
        field(out, "of", of);
}

void learner(QByteArray& out, const Learner& l)
{
    field(out, "account", l.account);
    field(out, "fullName", l.fullName);
    field(out, "host", l.host);
}

void test(QByteArray& out, const TestIdentity& t)
{
    name(out, "test");
    QByteArray inner = "{";
    field(inner, "file", t.file);
    field(inner, "title", t.title);
    field(inner, "digest", t.digest);
    out += inner + '}';
}

void asked(QByteArray& out, const std::vector<AskedQuestion>& questions)
{
    name(out, "asked");
    out += '[';
    bool first = true;
    for (const AskedQuestion& q : questions) {
        if (!first)
            out += ',';
        first = false;
        QByteArray one = "{";
        field(one, "record", qint64(q.record));
        field(one, "rotation", qint64(q.rotation));
        // Places count from 1; without a first pick, the place, the answer and the seconds are all
        // null, so that no 0 can be taken for a real one.
        const bool picked = q.firstPlace > 0;
        name(one, "first");
        one += picked ? QByteArray::number(q.firstPlace) : QByteArray("null");
        name(one, "answer");
        one += picked ? QByteArray::number(q.firstAnswer) : QByteArray("null");
        name(one, "right");
        one += q.right ? "true" : "false";
        field(one, "picks", qint64(q.picks));
        name(one, "seconds");
        // A pick whose time is negative has null here too, while a pick at 0 ms is written as
        // 0.000.
        one += picked && q.msToFirstPick >= 0 ? seconds(q.msToFirstPick) : QByteArray("null");
        out += one + '}';
    }
    out += ']';
}

QByteArray end(QByteArray out)
{
    return out + "}\n";
}

} // namespace

QByteArray line(const StartRecord& r)
{
    QByteArray out = begin("start", r.run, r.practice);
    practiceOf(out, r.practice, r.practiceOf);
    moment(out, "at", "offset", r.at);
    learner(out, r.learner);
    test(out, r.test);
    field(out, "questions", qint64(r.questions));
    field(out, "chosen", qint64(r.chosen));
    return end(out);
}

QByteArray line(const EndRecord& r)
{
    const bool finished = r.outcome == EndRecord::Outcome::Finished;
    QByteArray out = begin(finished ? "finish" : "left", r.run, r.practice);
    practiceOf(out, r.practice, r.practiceOf);
    learner(out, r.learner);
    test(out, r.test);
    moment(out, "start", "startOffset", r.start);
    moment(out, "end", "endOffset", r.end);
    name(out, "elapsed");
    // Appended raw after name(): field() would put this decimal in quotes as text.
    out += seconds(r.elapsedMs);
    field(out, "questions", qint64(r.questions));
    field(out, "chosen", qint64(r.chosen));
    asked(out, r.asked);
    field(out, "score", qint64(r.score));
    if (finished) {
        field(out, "percent", qint64(r.percent));
        field(out, "grade", r.grade);
    } else {
        // A run that was left has no per cent or grade; it says instead how many questions are in
        // its "asked" list.
        field(out, "after", qint64(r.asked.size()));
    }
    return end(out);
}

QByteArray line(const CertificateRecord& r)
{
    // Holds neither learner nor test, nor the "of" of a practice run: the run id is what ties it
    // to the run's other lines.
    QByteArray out = begin("certificate", r.run, r.practice);
    moment(out, "at", "offset", r.at);
    field(out, "name", r.name);
    return end(out);
}

QByteArray bytesToAppend(QByteArrayView line, std::optional<char> lastByte)
{
    QByteArray out;
    // An empty file and one ending in a line break both need nothing first; after a last byte such
    // as '}' the line would otherwise run on from the torn one.
    if (lastByte && *lastByte != '\n')
        out += '\n';
    out += line;
    return out;
}

QString newRunId(QRandomGenerator* random)
{
    QRandomGenerator& r = random ? *random : *QRandomGenerator::system();
    const quint64 high = r.generate64();
    const quint64 low = r.generate64();
    // Each half is padded to 16 digits, so a small draw such as 0x1f still fills its place and the
    // id keeps its 32.
    return QStringLiteral("%1%2").arg(high, 16, 16, QChar(u'0')).arg(low, 16, 16, QChar(u'0'));
}

} // namespace Results::RecordWriter
