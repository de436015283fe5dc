#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <array>
#include <functional>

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
//
// The silence that made a kind count as stopped is not its pace: a stream that stops, comes
// back and stops again is seen as quickly the second time. A kind that stopped between its
// own messages, though (it came back with one message or one series, or far slower than
// before, rather than at its old pace), has slowed: when it comes back the next time, the
// whole time since it last came back is learnt as its period. And a kind that stops again
// for about as long as before, within a few of its messages, has that silence as its pace.
// So a stream that slows for good, or whose pace has one long gap among short ones, is
// shown stopped at most twice before it is steady.
//
// None of that holds for an outage: the whole stream quiet (nothing of any kind for three
// of its own longest gaps, at least floorMs) while kinds that were keeping their pace
// stopped in it. That is a paused replay, a hung receiver or a stalled network, however
// often it recurs, and a kind silent through one learns nothing from that silence. A
// stream that slows for good goes quiet too, but only its first quiet cuts a pace: after
// it the kinds come back one message or one series at a time, stop between their own
// messages, and so learn their new period.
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

    // Milliseconds from any fixed point; the watch's own steady clock when none is given.
    using Clock = std::function<qint64()>;

    explicit MessageWatch(QObject *parent = nullptr, Clock clock = Clock());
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

    // Looks at every kind now and reports those that stopped. A timer calls it every
    // checkIntervalMs while any kind arrives.
    void check();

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
        // The run: the messages since the kind first came or came back after a stop, and
        // its pace as learnt when the run began (0 for a kind's first run).
        qint64 runFrom = -1;
        int runMessages = 0;
        qint64 paceLongest = 0;
        qint64 paceMean = 0;
        // A run that the person's freeze cut is no evidence of a slower pace.
        bool runJudged = true;
        // It stopped between its own messages: its next return learns the time since runFrom.
        bool slowed = false;
        // The silence that ended its last stop (0 when it was an outage).
        qint64 lastSilence = 0;
        // When it was last taken as stopped.
        qint64 stoppedAt = -1;
    };

    static void learn(Kind &kind, qint64 gap);
    static qint64 longestGap(const Kind &kind);
    static bool keptPace(const Kind &kind);
    qint64 deadline(const Kind &kind) const;
    void streamArrived(qint64 now);

    std::array<Kind, kindCount> m_kinds;
    QElapsedTimer m_steady;
    Clock m_clock;
    QTimer *m_timer;
    bool m_held = false;
    // Every message of any kind, as one stream; and when the last outage ended.
    Kind m_stream;
    qint64 m_outageEnd = -1;
};
