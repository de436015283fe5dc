#include "messagewatch.h"

#include <QTimer>

#include <algorithm>
#include <limits>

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

void MessageWatch::put(Kind &kind, int index, qint64 gap)
{
    // The longest gap is kept as the slots change, so that the deadlines looked at every
    // quarter second need no pass over all of them.
    qint64 &slot = kind.gaps[size_t(index)];
    const qint64 was = slot;
    slot = std::clamp<qint64>(gap, 0, longestPeriodMs);
    kind.gapSum += slot - was;
    if (was == kind.longest)
        --kind.longestHeld;
    if (slot > kind.longest) {
        kind.longest = slot;
        kind.longestHeld = 1;
    } else if (slot == kind.longest) {
        ++kind.longestHeld;
    } else if (kind.longestHeld == 0) {
        kind.longest = *std::max_element(kind.gaps.begin(), kind.gaps.end());
        kind.longestHeld = int(std::count(kind.gaps.begin(), kind.gaps.end(), kind.longest));
    }
}

void MessageWatch::learn(Kind &kind, qint64 gap)
{
    put(kind, kind.nextGap, gap);
    kind.nextGap = (kind.nextGap + 1) % gapCount;
    kind.gapsHeld = std::min(kind.gapsHeld + 1, gapCount);
    ++kind.learnt;
}

void MessageWatch::teach(Kind &kind, qint64 gap, qint64 instead)
{
    // What an open return teaches is kept with what an outage would have left, so that the
    // stream's next epoch can take it back.
    if (m_return.open) {
        kind.taughtBy = m_return.number;
        kind.taughtSlot = kind.nextGap;
        kind.taughtInstead = instead;
    }
    learn(kind, gap);
    kind.taughtAtCount = kind.learnt;
}

void MessageWatch::unteach(Kind &kind)
{
    // Unless as many gaps came after it as the kind keeps.
    if (kind.learnt - kind.taughtAtCount >= gapCount)
        return;
    put(kind, kind.taughtSlot, kind.taughtInstead);
}

void MessageWatch::withdrawReturn()
{
    // The stream came back from a quiet and plays on at a fraction of it: that quiet was an
    // outage, however soon after a change of pace it came and whatever each kind did before.
    // What its return taught goes, and its time is an outage's, both for the kinds that came
    // back (their times were taken before this was known) and for those still away.
    const Return was = m_return;
    m_return.open = false;
    if (m_stream.taughtBy == was.number)
        unteach(m_stream);
    m_outageTotal += was.outage;
    for (Kind &kind : m_kinds) {
        if (kind.taughtBy == was.number)
            unteach(kind);
        // So too for the pace it shows now: a gap across the quiet, taken whole before the
        // quiet was known for an outage, loses the outage's time.
        if (kind.burstAt >= was.at)
            kind.outageAtBurst += was.outage;
        kind.present.cut(was.quietFrom, was.at, was.outage);
        if (kind.last >= was.at) {
            kind.outageAtLast += was.outage;
            if (kind.runFrom >= was.at) {
                kind.outageAtRun += was.outage;
                kind.lastSilence = kind.silenceBeforeReturn;
            }
        } else if (!kind.arriving && kind.stoppedAt >= was.quietFrom) {
            kind.stoppedInOutage = true;
        }
    }
    m_stream.runAtPace = true;
}

qint64 MessageWatch::beside(const Kind &kind, qint64 gap, qint64 outage)
{
    // A gap that an outage took part of: what is left of it, and never more than the kind
    // already knows, so that no outage teaches a longer pace.
    return outage > 0 ? std::clamp<qint64>(gap - outage, 0, longestGap(kind)) : gap;
}

qint64 MessageWatch::longestGap(const Kind &kind)
{
    return kind.longest;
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
            // Quiet again: whatever the last return taught stands. The stream's own gap is the
            // longest it remembers or, soon after a speed-up, the shortest any kind shows now.
            m_return.open = false;
            const qint64 ownGap = std::min(longestGap(stream), streamPace().shortest);
            if (stream.runAtPace) {
                // Quiet after a run in which the messages came at their pace: a paused
                // replay, a hung receiver, a stalled network. Its time is no part of any
                // kind's pace, however often it recurs and whatever the kind did before,
                // and a kind that it stopped learns nothing from that stop.
                // Its time is what it lasted beyond the stream's own gap.
                m_outageTotal += gap - ownGap;
                for (Kind &kind : m_kinds) {
                    if (!kind.arriving && kind.stoppedAt >= stream.last)
                        kind.stoppedInOutage = true;
                }
            } else {
                // Quiet again after one epoch: the stream slowed (or one epoch was played
                // between two pauses, which looks the same). From one return to the next is
                // its new period, so its next epochs are not quiets; unless its next epoch
                // comes within half the quiet, which withdraws it.
                m_return.number += 1;
                m_return.open = true;
                m_return.at = now;
                m_return.quietFrom = stream.last;
                m_return.quiet = gap;
                m_return.outage = gap - ownGap;
                teach(stream, now - stream.runFrom, ownGap);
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
    const bool afterOthers = m_lastKind != index;
    m_lastKind = index;
    const qint64 streamGap = m_stream.last >= 0 ? now - m_stream.last : 0;
    streamArrived(now);
    // The stream's open return shows what its quiet was. Within half that quiet a kind that
    // came at the return comes again after others (the stream's next epoch): the stream plays
    // on, and the quiet was an outage. Half the quiet on, a stream still sending at shorter
    // gaps plays on too (a log at one line a second whose next GGA is 31 lines away); one
    // that comes after a gap as long has slowed.
    if (m_return.open && now > m_return.at) {
        if (2 * (now - m_return.at) < m_return.quiet) {
            if (afterOthers && kind.last >= m_return.at)
                withdrawReturn();
        } else if (2 * streamGap < m_return.quiet) {
            withdrawReturn();
        } else {
            m_return.open = false;
        }
    }
    // It comes after other kinds, at a gap like its own between epochs rather than inside
    // one series (at least half its mean gap, in whole milliseconds: a log played at full
    // speed sends several epochs in one millisecond): a new epoch of it. A series, however
    // slowly it is played, is one.
    const bool newEpoch = afterOthers && kind.last >= 0
        && (kind.gapsHeld == 0 || kind.gapSum < (2 * (now - kind.last) + 1) * kind.gapsHeld);
    // Time in outages since its last message and since its run began: no time of its pace.
    const qint64 outageSinceLast = m_outageTotal - kind.outageAtLast;
    // Its first message since the stream's open return: what it learns now may be withdrawn,
    // and then it keeps what it would have learnt had that quiet been taken for an outage.
    const bool sinceReturn = m_return.open && kind.last >= 0 && kind.last < m_return.at;
    const qint64 returnOutage = sinceReturn ? m_return.outage : 0;
    const qint64 besideOutage = sinceReturn ? beside(kind, now - kind.last, outageSinceLast + returnOutage) : 0;
    auto take = [&](qint64 gap, qint64 instead) {
        if (sinceReturn)
            teach(kind, gap, instead);
        else
            learn(kind, gap);
    };
    if (afterOthers)
        burstBegan(kind, now);
    // The stream goes at its pace: some kind came again within its run, whether or not it had
    // been taken for stopped in between (at the start every kind has only its first allowance).
    if (newEpoch && kind.last >= m_stream.runFrom)
        m_stream.runAtPace = true;
    if (kind.arriving) {
        if (newEpoch)
            kind.runShowedPace = true;
        take(beside(kind, now - kind.last, outageSinceLast), besideOutage);
    } else if (kind.last >= 0) {
        // It comes back after a stop. That silence is no pace of its stream, unless:
        const qint64 silence = now - kind.last - outageSinceLast;
        if (kind.stoppedInOutage) {
            // the whole stream stopped it: nothing to learn, however often it happens, but
            // what is left of the silence keeps the kind's own period in view, as if it had
            // gone on arriving (a GSV series that pauses keep holding back keeps its period);
            take(beside(kind, now - kind.last, outageSinceLast), besideOutage);
        } else if (kind.slowed) {
            // it keeps stopping between its own messages: from one return to the next is
            // its new period. It has shown that period once, so it is learnt with room for
            // one as long again (a log replayed slowly has a long epoch among short ones).
            // A kind sent once a minute learns its minute this way from its first two
            // messages, and a GSV series the series' whole period.
            const qint64 period = now - kind.runFrom - (m_outageTotal - kind.outageAtRun);
            take(2 * period, kind.stoppedAt >= m_return.quietFrom ? besideOutage : 2 * (period - returnOutage));
        } else if (kind.runMessages < gapCount
                   && ((silence * 2 <= kind.lastSilence * 3 && kind.lastSilence * 2 <= silence * 3)
                       || silence <= missedPeriods * std::max(floorMs, missedPeriods * longestGap(kind)))) {
            // or it stopped again within fewer messages than its pace is learnt from, while
            // the others went on, for about as long as the time before (a silence that recurs,
            // the GSV epoch of a log replayed at one line a second, is its pace), or for no more
            // than three of the allowance it overran: a long gap among its short ones that it
            // meets for the first time since its pace changed (a log slowed to a line every
            // 300 ms), which would otherwise be shown stopped a third time before it recurs.
            take(silence, besideOutage);
        }
        // An outage says nothing of the silences the kind keeps between its own messages.
        if (sinceReturn)
            kind.silenceBeforeReturn = kind.lastSilence;
        if (!kind.stoppedInOutage)
            kind.lastSilence = silence;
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
        kind.burstAt = -1;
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

void MessageWatch::Present::add(qint64 at, qint64 gap)
{
    gaps[size_t(next)] = std::max<qint64>(gap, 0);
    from[size_t(next)] = at;
    next ^= 1;
    held = std::min(held + 1, 2);
}

void MessageWatch::Present::cut(qint64 quietFrom, qint64 quietTo, qint64 outage)
{
    for (size_t i = 0; i < size_t(held); ++i) {
        if (from[i] <= quietFrom && from[i] + gaps[i] >= quietTo)
            gaps[i] = std::max<qint64>(gaps[i] - outage, 0);
    }
}

void MessageWatch::burstBegan(Kind &kind, qint64 now)
{
    // Only the last two gaps: a stream that changes its pace shows the new one from its third
    // epoch on, however many gaps of the old one the kind remembers. What an outage took of a
    // gap is no part of any pace.
    if (kind.burstAt >= 0)
        kind.present.add(kind.burstAt, now - kind.burstAt - (m_outageTotal - kind.outageAtBurst));
    kind.burstAt = now;
    kind.outageAtBurst = m_outageTotal;
}

MessageWatch::StreamPace MessageWatch::streamPace() const
{
    StreamPace pace{std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    for (const Kind &kind : m_kinds) {
        if ((kind.arriving || kind.stoppedAt >= m_stream.last) && kind.present.known()) {
            pace.period = std::min(pace.period, kind.present.longest());
            pace.shortest = std::min(pace.shortest, kind.present.shortest());
        }
    }
    return pace;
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
    // Nothing at all for three of the present gaps of the stream's most frequent kind: the
    // whole stream stopped, and each kind is timed by the pace it shows now as well.
    const qint64 period = std::min(streamPace().period, longestPeriodMs);
    const bool streamStopped = now - m_stream.last >= std::max(floorMs, missedPeriods * period);
    int stoppedNow[kindCount];
    int count = 0;
    bool anyArriving = false;
    for (int index = 0; index < kindCount; ++index) {
        Kind &kind = m_kinds[size_t(index)];
        if (!kind.arriving)
            continue;
        qint64 due = deadline(kind);
        if (streamStopped && kind.present.known()) {
            due = std::min(due, kind.last + std::max(floorMs, missedPeriods * kind.present.longest())
                                    + (m_outageTotal - kind.outageAtLast));
        }
        if (due <= now) {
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
