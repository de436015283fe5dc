#include "messagewatch.h"

#include <QTimer>

#include <algorithm>
#include <numeric>

MessageWatch::MessageWatch(QObject *parent, Clock clock)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_timer(new QTimer(this))
{
    if (!m_clock) {
        m_steady.start();
        m_clock = [this] { return m_steady.elapsed(); };
    }
    connect(m_timer, &QTimer::timeout, this, &MessageWatch::check);
}

MessageWatch::~MessageWatch() = default;

void MessageWatch::learn(Kind &kind, qint64 gap)
{
    kind.gaps[size_t(kind.nextGap)] = std::min(gap, longestPeriodMs);
    kind.nextGap = (kind.nextGap + 1) % gapCount;
    kind.gapsHeld = std::min(kind.gapsHeld + 1, gapCount);
}

qint64 MessageWatch::longestGap(const Kind &kind)
{
    return kind.gapsHeld > 0 ? *std::max_element(kind.gaps.begin(), kind.gaps.begin() + kind.gapsHeld) : 0;
}

void MessageWatch::streamArrived(qint64 now)
{
    if (m_stream.last >= 0) {
        const qint64 gap = now - m_stream.last;
        // The stream as a whole has a pace too, the gaps between any two messages: a log
        // replayed at one line a second, its lines that carry no watched message included,
        // is never quiet.
        if (gap < floorMs || gap < missedPeriods * longestGap(m_stream)) {
            learn(m_stream, gap);
        } else if (std::any_of(m_kinds.begin(), m_kinds.end(), [this](const Kind &kind) {
                       return !kind.arriving && kind.stoppedAt > m_stream.last && !kind.slowed;
                   })) {
            // Quiet, and kinds that kept their pace stopped in it: an outage, which no
            // kind silent through it may take for its pace. A quiet in which only kinds
            // that had stopped between their own messages stopped is a stream that slowed.
            m_outageEnd = now;
        }
    }
    m_stream.last = now;
}

void MessageWatch::arrived(int index)
{
    if (index < 0 || index >= kindCount)
        return;
    const qint64 now = m_clock();
    streamArrived(now);
    Kind &kind = m_kinds[size_t(index)];
    const bool throughOutage = m_outageEnd > kind.last;
    if (kind.arriving) {
        if (!throughOutage)
            learn(kind, now - kind.last);
    } else if (kind.last >= 0) {
        // It comes back after a stop. That silence is no pace of its stream, unless:
        const qint64 silence = now - kind.last;
        if (throughOutage) {
            // (the whole stream stopped: nothing to learn, however often it happens)
        } else if (kind.slowed) {
            // it keeps stopping between its own messages: from one return to the next is
            // its new period. It has shown that period once, so it is learnt with room for
            // one as long again (a log replayed slowly has a long epoch among short ones).
            // A kind sent once a minute learns its minute this way from its first two
            // messages, and a GSV series the series' whole period.
            learn(kind, 2 * (now - kind.runFrom));
        } else if (kind.runMessages < gapCount && silence * 2 <= kind.lastSilence * 3
                   && kind.lastSilence * 2 <= silence * 3) {
            // or it stopped for about as long as the time before, within fewer messages
            // than its pace is learnt from, while the others went on: a silence that
            // recurs (the GSV epoch of a log replayed at one line a second) is its pace.
            learn(kind, silence);
        }
        kind.lastSilence = throughOutage ? 0 : silence;
    }
    if (!kind.arriving) {
        kind.runFrom = now;
        kind.runMessages = 0;
        kind.paceLongest = longestGap(kind);
        kind.paceMean = kind.gapsHeld > 0
            ? std::accumulate(kind.gaps.begin(), kind.gaps.begin() + kind.gapsHeld, qint64(0)) / kind.gapsHeld
            : 0;
        kind.runJudged = true;
        kind.slowed = false;
    }
    ++kind.runMessages;
    if (kind.first < 0)
        kind.first = now;
    kind.last = now;
    if (!kind.arriving) {
        kind.arriving = true;
        if (!m_held && !m_timer->isActive())
            m_timer->start(checkIntervalMs);
    }
}

void MessageWatch::forget(int index)
{
    if (index < 0 || index >= kindCount)
        return;
    m_kinds[size_t(index)] = Kind();
}

void MessageWatch::hold(bool held)
{
    m_held = held;
    if (held) {
        m_timer->stop();
        return;
    }
    // Nothing arrived while the picture was frozen; that silence is no gap of the stream.
    const qint64 now = m_clock();
    if (m_stream.last >= 0)
        m_stream.last = now;
    for (Kind &kind : m_kinds) {
        if (kind.arriving) {
            kind.last = now;
            kind.runJudged = false;
        }
    }
    if (std::any_of(m_kinds.begin(), m_kinds.end(), [](const Kind &kind) { return kind.arriving; }))
        m_timer->start(checkIntervalMs);
}

bool MessageWatch::isArriving(int index) const
{
    return index >= 0 && index < kindCount && m_kinds[size_t(index)].arriving;
}

bool MessageWatch::keptPace(const Kind &kind)
{
    if (!kind.runJudged)
        return true;
    // One message, or one series that came at once, is not a pace.
    if (kind.runMessages < 2)
        return false;
    const qint64 span = kind.last - kind.runFrom;
    // A first run has no earlier pace to hold it to: it has one once it was seen as long as
    // a period takes to learn.
    if (kind.paceMean <= 0)
        return span >= learnSpanMs;
    // It lasted one of its old periods, and its messages came at least half as often.
    return span >= kind.paceLongest && span <= 2 * kind.paceMean * (kind.runMessages - 1);
}

qint64 MessageWatch::deadline(const Kind &kind) const
{
    qint64 allowance = std::max(floorMs, missedPeriods * longestGap(kind));
    if (kind.last - kind.first < learnSpanMs)
        allowance = std::max(allowance, firstAllowanceMs);
    return kind.last + allowance;
}

void MessageWatch::check()
{
    if (m_held)
        return;
    const qint64 now = m_clock();
    int stoppedNow[kindCount];
    int count = 0;
    bool anyArriving = false;
    for (int index = 0; index < kindCount; ++index) {
        Kind &kind = m_kinds[size_t(index)];
        if (!kind.arriving)
            continue;
        if (deadline(kind) <= now) {
            kind.arriving = false;
            kind.slowed = !keptPace(kind);
            kind.stoppedAt = now;
            stoppedNow[count++] = index;
        } else {
            anyArriving = true;
        }
    }
    // Nothing arriving, nothing to watch: the timer sleeps until a message comes.
    if (!anyArriving)
        m_timer->stop();
    for (int i = 0; i < count; ++i)
        emit stopped(stoppedNow[i]);
}
