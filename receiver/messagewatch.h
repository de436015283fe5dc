#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <array>

class QTimer;

// Notices a message kind that stopped arriving. Each kind (an output message number)
// learns its own period from the stream: the longest of its last gaps. A kind that has
// been arriving and then misses missedPeriods of its periods (never less than floorMs)
// is reported once through stopped(), and is quiet again until it arrives once more.
// So a GGA at 1 Hz beside RMC at 10 Hz, or GSV series every few seconds in bursts,
// never count as stopped between their own messages, while a stream that falls silent
// on an open link (a hung receiver, a pulled cable) is noticed for every kind.
//
// Until a kind has been seen over learnSpanMs its period is not known yet, and it is
// given at least firstAllowanceMs: a first GSV series does not know that the next comes
// five seconds later.
class MessageWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kindCount = 32;
    static constexpr int missedPeriods = 3;
    static constexpr qint64 floorMs = 2000;
    static constexpr qint64 learnSpanMs = 5000;
    static constexpr qint64 firstAllowanceMs = 10000;
    // A gap longer than this (a receiver switched off for an hour) is learnt as this long:
    // the receiver's slowest message (a GSV period of 255 s) is still heard.
    static constexpr qint64 longestPeriodMs = 300000;
    // How often the kinds are looked at while any arrives: a deadline moves earlier as a
    // kind shows its period, so it is looked for rather than set once.
    static constexpr int checkIntervalMs = 250;

    explicit MessageWatch(QObject *parent = nullptr);
    ~MessageWatch() override;

    // A message of this kind arrived now.
    void arrived(int kind);
    // The kind no longer counts as arriving and its learnt period is forgotten: the
    // program itself stopped it (switched it off, another protocol, the link ended).
    void forget(int kind);
    // While held nothing is reported: the person froze the picture. On release every kind
    // that was arriving is timed afresh from that moment.
    void hold(bool held);

    bool isArriving(int kind) const;

signals:
    // Reported once for a kind that stopped; the kinds that stop together are all marked
    // stopped before the first of them is reported.
    void stopped(int kind);

private:
    static constexpr int gapCount = 64;

    struct Kind
    {
        bool arriving = false;
        qint64 first = -1;
        qint64 last = -1;
        std::array<qint64, gapCount> gaps{};
        int gapsHeld = 0;
        int nextGap = 0;
    };

    qint64 deadline(const Kind &kind) const;
    void check();

    std::array<Kind, kindCount> m_kinds;
    QElapsedTimer m_clock;
    QTimer *m_timer;
    bool m_held = false;
};
