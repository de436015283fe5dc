#include "messagewatch.h"

#include <QTimer>

#include <algorithm>

MessageWatch::MessageWatch(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_clock.start();
    connect(m_timer, &QTimer::timeout, this, &MessageWatch::check);
}

MessageWatch::~MessageWatch() = default;

void MessageWatch::arrived(int index)
{
    if (index < 0 || index >= kindCount)
        return;
    const qint64 now = m_clock.elapsed();
    Kind &kind = m_kinds[size_t(index)];
    if (kind.last >= 0) {
        // Also the gap that made it count as stopped: a kind sent once a minute learns
        // its minute from the first two messages and is steady from then on.
        kind.gaps[size_t(kind.nextGap)] = std::min(now - kind.last, longestPeriodMs);
        kind.nextGap = (kind.nextGap + 1) % gapCount;
        kind.gapsHeld = std::min(kind.gapsHeld + 1, gapCount);
    }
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
    const qint64 now = m_clock.elapsed();
    for (Kind &kind : m_kinds) {
        if (kind.arriving)
            kind.last = now;
    }
    if (std::any_of(m_kinds.begin(), m_kinds.end(), [](const Kind &kind) { return kind.arriving; }))
        m_timer->start(checkIntervalMs);
}

bool MessageWatch::isArriving(int index) const
{
    return index >= 0 && index < kindCount && m_kinds[size_t(index)].arriving;
}

qint64 MessageWatch::deadline(const Kind &kind) const
{
    const qint64 longestGap = kind.gapsHeld > 0
        ? *std::max_element(kind.gaps.begin(), kind.gaps.begin() + kind.gapsHeld)
        : 0;
    qint64 allowance = std::max(floorMs, missedPeriods * longestGap);
    if (kind.last - kind.first < learnSpanMs)
        allowance = std::max(allowance, firstAllowanceMs);
    return kind.last + allowance;
}

void MessageWatch::check()
{
    if (m_held)
        return;
    const qint64 now = m_clock.elapsed();
    int stoppedNow[kindCount];
    int count = 0;
    bool anyArriving = false;
    for (int index = 0; index < kindCount; ++index) {
        Kind &kind = m_kinds[size_t(index)];
        if (!kind.arriving)
            continue;
        if (deadline(kind) <= now) {
            kind.arriving = false;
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
