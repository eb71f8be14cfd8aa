// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordparser.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Results {

namespace {

// Far beyond any run, and within what the records' numbers hold.
constexpr double MostSecondsToPick = 2e6; // a pick's milliseconds fit in 32 bits
// In milliseconds this is 1e15, below the 2^53 up to which a double holds every whole number.
constexpr double MostElapsedSeconds = 1e12;
// Local time is never more than 14 hours from UTC (Kiribati; a time format cannot show more).
constexpr qint64 MostOffsetMinutes = 14 * 60;

// The line feed is left out because it ends a stretch, as a zero byte does.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// A member read with its type checked; any mismatch makes the whole record damaged.
class Fields
{
public:
    explicit Fields(const QJsonObject& o) : m_o(o) {}
    // No reader stops at a mismatch: it clears m_ok and returns some value of the right type.
    // Callers can so read all the members in a row, but must ask ok() before they keep the result.
    bool ok() const { return m_ok; }

    QString text(QLatin1StringView key)
    {
        // A missing member reads as undefined, not as a string, and so counts as a mismatch; an
        // empty string passes.
        const QJsonValue v = m_o.value(key);
        if (!v.isString())
            m_ok = false;
        return v.toString();
    }
    qint64 whole(QLatin1StringView key, qint64 low, qint64 high) { return wholeOf(m_o.value(key), low, high); }
    // null gives fallback.
    qint64 wholeOrNull(const QJsonObject& o, QLatin1StringView key, qint64 low, qint64 high, qint64 fallback)
    {
        // Only a null that is written out gives the fallback. A missing member is undefined, goes
        // on to wholeOf and marks the record damaged.
        const QJsonValue v = o.value(key);
        return v.isNull() ? fallback : wholeOf(v, low, high);
    }
    qint64 wholeIn(const QJsonObject& o, QLatin1StringView key, qint64 low, qint64 high)
    {
        return wholeOf(o.value(key), low, high);
    }
    bool flag(const QJsonObject& o, QLatin1StringView key)
    {
        const QJsonValue v = o.value(key);
        if (!v.isBool())
            m_ok = false;
        return v.toBool();
    }
    // Seconds with decimals as milliseconds; null gives -1.
    qint64 milliseconds(const QJsonObject& o, QLatin1StringView key, bool nullable, double most)
    {
        const QJsonValue v = o.value(key);
        if (nullable && v.isNull())
            return -1;
        // Written as "not at least 0" so that a NaN would fail as well.
        if (!v.isDouble() || !(v.toDouble() >= 0) || v.toDouble() > most) {
            m_ok = false;
            return 0;
        }
        // Rounded, because a product such as 1.001 * 1000 may fall just below 1001 and a cast
        // would then lose a millisecond.
        return std::llround(v.toDouble() * 1000);
    }
    Moment moment(QLatin1StringView at, QLatin1StringView offset)
    {
        Moment m;
        const QDateTime t = QDateTime::fromString(text(at), Qt::ISODateWithMs);
        if (!t.isValid())
            m_ok = false;
        // The instant comes from the text alone; the offset is kept beside it and does not shift
        // it.
        m.utcMs = t.toMSecsSinceEpoch();
        m.offsetMinutes = int(whole(offset, -MostOffsetMinutes, MostOffsetMinutes));
        return m;
    }
    Learner learner()
    {
        return {text(QLatin1StringView("account")), text(QLatin1StringView("fullName")),
                text(QLatin1StringView("host"))};
    }
    TestIdentity test()
    {
        const QJsonValue v = m_o.value(QLatin1StringView("test"));
        if (!v.isObject()) {
            m_ok = false;
            return {};
        }
        // The inner object has its own m_ok, which has to be merged back below, or a damaged test
        // would pass unnoticed.
        Fields inner(v.toObject());
        TestIdentity t{inner.text(QLatin1StringView("file")), inner.text(QLatin1StringView("title")),
                       inner.text(QLatin1StringView("digest"))};
        m_ok = m_ok && inner.ok();
        return t;
    }
    std::vector<AskedQuestion> asked()
    {
        const QJsonValue v = m_o.value(QLatin1StringView("asked"));
        if (!v.isArray()) {
            m_ok = false;
            return {};
        }
        const QJsonArray a = v.toArray();
        std::vector<AskedQuestion> out;
        out.reserve(size_t(a.size()));
        for (const QJsonValue& e : a) {
            const QJsonObject o = e.toObject();
            AskedQuestion q;
            // Out of range, wholeOf returns the low bound, so the narrowing casts here get a value
            // that fits even from a damaged record.
            q.record = std::int32_t(wholeIn(o, QLatin1StringView("record"), 2, 32767));
            q.rotation = std::int8_t(wholeIn(o, QLatin1StringView("rotation"), 0, 3));
            q.firstPlace = std::int8_t(wholeOrNull(o, QLatin1StringView("first"), 1, 4, 0));
            // A null answer becomes 0, which is also the number of the right answer; only
            // firstPlace, 0 when nothing was picked, tells the two apart.
            q.firstAnswer = std::int8_t(wholeOrNull(o, QLatin1StringView("answer"), 0, 3, 0));
            q.right = flag(o, QLatin1StringView("right"));
            q.picks = std::int16_t(wholeIn(o, QLatin1StringView("picks"), 0, 32767));
            q.msToFirstPick = std::int32_t(milliseconds(o, QLatin1StringView("seconds"), true, MostSecondsToPick));
            // A right first pick is the right answer, and only a pick can be one.
            if (!e.isObject() || (q.right != (q.firstPlace > 0 && q.firstAnswer == 0)) ||
                ((q.firstPlace > 0) != (q.picks > 0)))
                m_ok = false;
            // Kept even when damaged, since the caller drops the whole record once ok() is false.
            out.push_back(q);
        }
        return out;
    }

private:
    qint64 wholeOf(const QJsonValue& v, qint64 low, qint64 high)
    {
        // Anything but a number becomes NaN here and is refused. 3 and 3.0 pass as the same value,
        // while 3.5 and "3" do not.
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || d < double(low) || d > double(high)) {
            m_ok = false;
            return low;
        }
        return qint64(d);
    }

    QJsonObject m_o;
    bool m_ok = true;
};

enum class Parsed { Record, Damaged, LaterVersion };

// Adds at most one record to into, and only after its last check has passed. parseStretch relies
// on this when it compares the list sizes before and after.
Parsed parseOne(QByteArrayView stretch, ParsedRecords& into)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(stretch.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return Parsed::Damaged;
    const QJsonObject o = doc.object();
    const QJsonValue version = o.value(QLatin1StringView("v"));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
        return Parsed::Damaged;
    // Decided before any other member is read, because a later format may have other members and
    // would otherwise be counted as damaged.
    if (version.toDouble() > LatestFormatVersion)
        return Parsed::LaterVersion;
    Fields f(o);
    const QString kind = f.text(QLatin1StringView("kind"));
    const QString run = f.text(QLatin1StringView("run"));
    if (run.isEmpty())
        return Parsed::Damaged;
    // Version 2 is a practice run's; version 1 never is.
    const bool practice = version.toDouble() == PracticeFormatVersion;
    if (practice && !f.flag(o, QLatin1StringView("practice")))
        return Parsed::Damaged;
    // A practice certificate carries no "of", so it is not asked for there. Where it is missing
    // from another kind, the ok() check of that branch refuses the record.
    const QString of = practice && kind != u"certificate" ? f.text(QLatin1StringView("of")) : QString();
    if (kind == u"start") {
        StartRecord r;
        r.run = run;
        r.at = f.moment(QLatin1StringView("at"), QLatin1StringView("offset"));
        r.learner = f.learner();
        r.test = f.test();
        // Question records run from 2 to 32767, so there can be at most 32,766 of them.
        r.questions = int(f.whole(QLatin1StringView("questions"), 0, 32766));
        r.chosen = int(f.whole(QLatin1StringView("chosen"), 0, 32766));
        r.practice = practice;
        r.practiceOf = of;
        if (!f.ok())
            return Parsed::Damaged;
        into.starts.push_back(std::move(r));
        return Parsed::Record;
    }
    if (kind == u"finish" || kind == u"left") {
        EndRecord r;
        r.outcome = kind == u"finish" ? EndRecord::Outcome::Finished : EndRecord::Outcome::Left;
        r.run = run;
        r.learner = f.learner();
        r.test = f.test();
        r.start = f.moment(QLatin1StringView("start"), QLatin1StringView("startOffset"));
        r.end = f.moment(QLatin1StringView("end"), QLatin1StringView("endOffset"));
        r.elapsedMs = f.milliseconds(o, QLatin1StringView("elapsed"), false, MostElapsedSeconds);
        r.questions = int(f.whole(QLatin1StringView("questions"), 0, 32766));
        r.chosen = int(f.whole(QLatin1StringView("chosen"), 0, 32766));
        r.asked = f.asked();
        r.score = int(f.whole(QLatin1StringView("score"), 0, 32766));
        int right = 0;
        for (const AskedQuestion& q : r.asked)
            right += q.right;
        // The score is stored as well as the answers, and the two must agree: a score of 7 with
        // six right answers makes the record damaged.
        bool consistent = right == r.score;
        if (r.outcome == EndRecord::Outcome::Finished) {
            r.percent = int(f.whole(QLatin1StringView("percent"), 0, 100));
            r.grade = f.text(QLatin1StringView("grade"));
            // A finished run has asked every question chosen for it; one that was left may have
            // asked fewer, but never more.
            consistent = consistent && int(r.asked.size()) == r.chosen;
        } else {
            // When the score already disagrees, "after" is not read at all, which changes nothing
            // because the record is refused either way.
            consistent = consistent && f.whole(QLatin1StringView("after"), 0, 32766) == qint64(r.asked.size()) &&
                         int(r.asked.size()) <= r.chosen;
        }
        r.practice = practice;
        r.practiceOf = of;
        if (!f.ok() || !consistent)
            return Parsed::Damaged;
        into.ends.push_back(std::move(r));
        return Parsed::Record;
    }
    if (kind == u"certificate") {
        CertificateRecord r;
        r.run = run;
        r.at = f.moment(QLatin1StringView("at"), QLatin1StringView("offset"));
        r.name = f.text(QLatin1StringView("name"));
        r.practice = practice;
        if (!f.ok())
            return Parsed::Damaged;
        into.certificates.push_back(std::move(r));
        return Parsed::Record;
    }
    // A kind unknown in a known version is damage, not a sign of a later format.
    return Parsed::Damaged;
}

} // namespace

// Calls each for the stretches between line feeds or zero bytes, with blanks trimmed from both
// ends; stretches of blanks alone are skipped without a count. The views point into bytes and are
// not copies, which RecordStream::add needs to work out line numbers.
void forEachStretch(QByteArrayView bytes, const std::function<void(QByteArrayView)>& each)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* stop = p;
        while (stop < end && *stop != '\n' && *stop != '\0')
            ++stop;
        const char* a = p;
        const char* b = stop;
        while (a < b && isBlank(*a))
            ++a;
        while (b > a && isBlank(b[-1]))
            --b;
        if (a < b)
            each(QByteArrayView(a, b - a));
        p = stop + 1;
    }
}

namespace {

// line: the line of the file the stretch stands on, noted with an end or certificate record.
void parseStretch(QByteArrayView stretch, ParsedRecords& out, int line)
{
    // The sizes before and after tell whether a record was added, so endLines and certificateLines
    // stay in step with their lists, entry for entry.
    const size_t ends = out.ends.size();
    const size_t certificates = out.certificates.size();
    const Parsed parsed = parseOne(stretch, out);
    if (out.ends.size() > ends)
        out.endLines.push_back(line);
    if (out.certificates.size() > certificates)
        out.certificateLines.push_back(line);
    switch (parsed) {
    case Parsed::Record:
        break;
    case Parsed::Damaged:
        ++out.damaged;
        break;
    case Parsed::LaterVersion:
        ++out.laterVersion;
        break;
    }
}

bool isBreak(char c)
{
    return c == '\n' || c == '\0';
}

} // namespace

ParsedRecords parseRecords(QByteArrayView bytes)
{
    ParsedRecords out;
    RecordStream stream(out);
    stream.add(bytes);
    // The bytes are the whole input here, so a last record without a line feed is still parsed.
    stream.finish(false);
    return out;
}

void RecordStream::extend(QByteArrayView bytes)
{
    // Blanks before a record are no part of it: a stretch of them costs nothing to hold.
    while (m_pending.isEmpty() && !bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    // Once a stretch is too long, the rest of it is dropped up to the next break, so memory stays
    // bounded however long it runs on.
    if (m_overlong || bytes.isEmpty())
        return;
    if (m_pending.size() + bytes.size() > MaxStretch) {
        m_overlong = true;
        m_pending.clear();
        // clear() alone may keep the buffer's capacity; this gives the memory back.
        m_pending.squeeze();
        return;
    }
    m_pending.append(bytes);
}

void RecordStream::endStretch()
{
    // An overlong stretch counts as one damaged record, however many pieces it came in. Otherwise
    // the pending bytes hold no break, as add passes only pieces without one to extend, so at most
    // one record is parsed.
    if (m_overlong)
        ++m_into.damaged;
    else
        forEachStretch(m_pending, [&](QByteArrayView stretch) { parseStretch(stretch, m_into, m_line); });
    m_overlong = false;
    m_pending.clear();
}

// Takes the input in pieces cut anywhere. After {"a":1 the piece }\n{"b":2}\n{"c" completes the
// first record from the pending bytes, parses the second in place and holds {"c" for the next
// call.
void RecordStream::add(QByteArrayView bytes)
{
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* first = std::find_if(begin, end, isBreak);
    if (first == end) {
        extend(bytes);
        return;
    }
    extend(QByteArrayView(begin, first - begin));
    endStretch();
    // Moved on only after endStretch, so that the record is noted with the line it stands on. A
    // zero byte separates records but starts no new line.
    m_line += *first == '\n';
    const char* last = end;
    // This stops at first at the latest, which is itself a break.
    while (!isBreak(last[-1]))
        --last;
    // Every stretch between the first break and the last is whole, and parsed where it lies.
    const char* counted = first + 1;
    forEachStretch(QByteArrayView(first + 1, last - (first + 1)), [&](QByteArrayView stretch) {
        // Counts the line feeds since the previous stretch began, so each is counted once and
        // empty lines between records are included.
        m_line += int(std::count(counted, stretch.data(), '\n'));
        counted = stretch.data();
        parseStretch(stretch, m_into, m_line);
    });
    // Adds the line feeds after the start of the last stretch, or all of them when there was none,
    // so that the tail gets the right line.
    m_line += int(std::count(counted, last, '\n'));
    // The tail is copied, as the caller's bytes need not outlive this call.
    extend(QByteArrayView(last, end - last));
}

void RecordStream::finish(bool cutShort)
{
    // An input that was cut short ends in the middle of a record through no fault of the record,
    // so the rest is dropped and not counted as damaged.
    if (cutShort) {
        m_overlong = false;
        m_pending.clear();
        return;
    }
    if (m_overlong || !m_pending.isEmpty())
        endStretch();
}

} // namespace Results
