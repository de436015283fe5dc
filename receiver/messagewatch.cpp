#include "messagewatch.h"

#include <QTimer>

#include <algorithm>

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
    qint64 &slot = kind.gaps[size_t(kind.nextGap)];
    if (kind.gapsHeld == gapCount)
        kind.gapSum -= slot;
    slot = std::min(gap, longestPeriodMs);
    kind.gapSum += slot;
    kind.nextGap = (kind.nextGap + 1) % gapCount;
    kind.gapsHeld = std::min(kind.gapsHeld + 1, gapCount);
}

void MessageWatch::learnBeside(Kind &kind, qint64 gap, qint64 outage)
{
    // A gap that an outage took part of: what is left of it, and never more than the kind
    // already knows, so that no outage teaches a longer pace.
    learn(kind, outage > 0 ? std::clamp<qint64>(gap - outage, 0, longestGap(kind)) : gap);
}

qint64 MessageWatch::longestGap(const Kind &kind)
{
    return kind.gapsHeld > 0 ? *std::max_element(kind.gaps.begin(), kind.gaps.begin() + kind.gapsHeld) : 0;
}

void MessageWatch::streamArrived(qint64 now)
{
    Kind &stream = m_stream;
    if (stream.last < 0) {
        stream.runFrom = now;
    } else {
        const qint64 gap = now - stream.last;
        // The stream as a whole has a pace too, the gaps between any two messages: a log
        // replayed at one line a second, its lines that carry no watched message included,
        // is never quiet.
        if (gap < floorMs || gap < missedPeriods * longestGap(stream)) {
            learn(stream, gap);
        } else {
            if (stream.runAtPace) {
                // Quiet after a run in which the messages came at their pace: a paused
                // replay, a hung receiver, a stalled network. Its time is no part of any
                // kind's pace, however often it recurs and whatever the kind did before,
                // and a kind that it stopped learns nothing from that stop.
                // Its time is what it lasted beyond the stream's own longest gap.
                m_outageTotal += gap - longestGap(stream);
                for (Kind &kind : m_kinds) {
                    if (!kind.arriving && kind.stoppedAt >= stream.last)
                        kind.stoppedInOutage = true;
                }
            } else {
                // Quiet again after one epoch: the stream slowed (or one epoch was played
                // between two pauses, which looks the same). From one return to the next is
                // its new period, so its next epochs are not quiets.
                learn(stream, now - stream.runFrom);
            }
            stream.runFrom = now;
            stream.runAtPace = false;
        }
    }
    stream.last = now;
}

void MessageWatch::arrived(int index)
{
    if (index < 0 || index >= kindCount)
        return;
    const qint64 now = m_clock();
    Kind &kind = m_kinds[size_t(index)];
    // It comes after other kinds, at a gap like its own between epochs rather than inside
    // one series (at least half its mean gap, in whole milliseconds: a log played at full
    // speed sends several epochs in one millisecond): a new epoch of it. A series, however
    // slowly it is played, is one.
    const bool newEpoch = m_lastKind != index && kind.last >= 0
        && (kind.gapsHeld == 0 || kind.gapSum < (2 * (now - kind.last) + 1) * kind.gapsHeld);
    m_lastKind = index;
    streamArrived(now);
    // Time in outages since its last message and since its run began: no time of its pace.
    const qint64 outageSinceLast = m_outageTotal - kind.outageAtLast;
    if (kind.arriving) {
        if (newEpoch) {
            kind.runShowedPace = true;
            // The stream goes at its pace: some kind came again within its run.
            if (kind.last >= m_stream.runFrom)
                m_stream.runAtPace = true;
        }
        learnBeside(kind, now - kind.last, outageSinceLast);
    } else if (kind.last >= 0) {
        // It comes back after a stop. That silence is no pace of its stream, unless:
        const qint64 silence = now - kind.last - outageSinceLast;
        if (kind.stoppedInOutage) {
            // the whole stream stopped it: nothing to learn, however often it happens, but
            // what is left of the silence keeps the kind's own period in view, as if it had
            // gone on arriving (a GSV series that pauses keep holding back keeps its period);
            learnBeside(kind, now - kind.last, outageSinceLast);
        } else if (kind.slowed) {
            // it keeps stopping between its own messages: from one return to the next is
            // its new period. It has shown that period once, so it is learnt with room for
            // one as long again (a log replayed slowly has a long epoch among short ones).
            // A kind sent once a minute learns its minute this way from its first two
            // messages, and a GSV series the series' whole period.
            learn(kind, 2 * (now - kind.runFrom - (m_outageTotal - kind.outageAtRun)));
        } else if (kind.runMessages < gapCount && silence * 2 <= kind.lastSilence * 3
                   && kind.lastSilence * 2 <= silence * 3) {
            // or it stopped for about as long as the time before, within fewer messages
            // than its pace is learnt from, while the others went on: a silence that
            // recurs (the GSV epoch of a log replayed at one line a second) is its pace.
            learn(kind, silence);
        }
        kind.lastSilence = kind.stoppedInOutage ? 0 : silence;
    }
    if (!kind.arriving) {
        kind.runFrom = now;
        kind.outageAtRun = m_outageTotal;
        kind.runMessages = 0;
        kind.runJudged = true;
        kind.runShowedPace = false;
        kind.slowed = false;
        kind.stoppedInOutage = false;
    }
    ++kind.runMessages;
    if (kind.first < 0)
        kind.first = now;
    kind.last = now;
    kind.outageAtLast = m_outageTotal;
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
    // A run that the person's freeze cut is no evidence of a slower pace; one message, or
    // one series, is.
    return !kind.runJudged || kind.runShowedPace;
}

qint64 MessageWatch::deadline(const Kind &kind) const
{
    qint64 allowance = std::max(floorMs, missedPeriods * longestGap(kind));
    if (kind.last - kind.first < learnSpanMs)
        allowance = std::max(allowance, firstAllowanceMs);
    // A kind that an outage did not stop is timed on from where it was: the outage took
    // none of its allowance.
    return kind.last + allowance + (m_outageTotal - kind.outageAtLast);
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
