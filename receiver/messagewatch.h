#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <algorithm>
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
// own messages, though (it came back with one message or one series, not with messages of
// several epochs), has slowed: when it comes back the next time, the whole time since it
// last came back is learnt as its period. And a kind that stops again within a few of its
// messages, for about as long as before or for no more than three of the allowance it overran
// (a long gap among short ones, met for the first time since its pace changed), has that
// silence as its pace. So a stream that slows for good, or whose pace has one long gap among
// short ones, is shown stopped at most twice before it is steady.
//
// None of that holds for an outage: the whole stream quiet (nothing of any kind for three of
// its own longest gaps, at least floorMs) after a run in which some kind came again at its
// own gap, that is, after more than one epoch at the stream's pace. That is a paused replay,
// a hung receiver or a stalled network, at any pace of the stream, however often it recurs
// and whatever each kind did before it. Its time counts toward no kind's pace or allowance,
// and a kind that it stopped learns nothing from that stop.
//
// A quiet after a run of one epoch may be a slower pace: the stream's period is learnt at
// once from it, and each kind's, so that a stream that slows is shown stopped at most twice.
// But the run after it decides. A stream that comes back and plays on at gaps a fraction of
// that quiet (a kind comes again within half of it, or the stream still sends at shorter gaps
// half of it later) had an outage, however soon after a change of pace the quiet came: what
// its return taught is withdrawn and its time is an outage's. Only a stream that comes back
// one epoch at a time and is quiet again for about as long has slowed; a single epoch played
// between two pauses looks the same and is learnt the same way.
//
// Beside what each kind remembers stands the pace the stream shows now: each kind's last two
// gaps from one of its bursts (its messages with no other kind between) to the next, outages
// left out. Once nothing at all came for three of the present gaps of the stream's most frequent
// kind (at least floorMs), the whole stream stopped, and a kind is reported after three of its
// own present gaps (at least floorMs) when that is sooner than what it remembers allows. So a
// stop of the whole stream soon after a change of pace, either way, is seen at the new pace from
// the kind's third epoch there on, however slow the gaps it remembers from before a speed-up or
// however much room a slowing left it. A kind that stops alone while the rest goes on is timed
// by what it remembers only: a gap among its last two may be the short one of an uneven pace.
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

    // A kind's last two gaps from one of its bursts to the next, with where each began.
    struct Present
    {
        std::array<qint64, 2> gaps{};
        std::array<qint64, 2> from{};
        int held = 0;
        int next = 0;

        void add(qint64 at, qint64 gap);
        // A gap across a quiet later known for an outage loses the outage's time.
        void cut(qint64 quietFrom, qint64 quietTo, qint64 outage);
        bool known() const { return held == 2; }
        qint64 longest() const { return std::min(std::max(gaps[0], gaps[1]), longestPeriodMs); }
        qint64 shortest() const { return std::min(gaps[0], gaps[1]); }
    };

    // The stream's pace now, from the kinds arriving or stopped by its present silence: the
    // longest present gap of its most frequent kind, and the shortest gap of any.
    struct StreamPace
    {
        qint64 period;
        qint64 shortest;
    };

    struct Kind
    {
        bool arriving = false;
        qint64 first = -1;
        qint64 last = -1;
        std::array<qint64, gapCount> gaps{};
        qint64 gapSum = 0;
        // The longest of the gaps, and how many slots hold it (all of them, empty, at first).
        qint64 longest = 0;
        int longestHeld = gapCount;
        int gapsHeld = 0;
        int nextGap = 0;
        // The run: the messages since the kind first came or came back after a stop.
        qint64 runFrom = -1;
        int runMessages = 0;
        // It came again in its run at a gap like its own between epochs: more than one
        // message or one series. Of the whole stream: some kind did so since its last quiet.
        bool runShowedPace = false;
        bool runAtPace = false;
        // A run that the person's freeze cut is no evidence of a slower pace.
        bool runJudged = true;
        // It stopped between its own messages: its next return learns the time since runFrom.
        bool slowed = false;
        // The whole stream's outage stopped it: its return learns nothing.
        bool stoppedInOutage = false;
        qint64 stoppedAt = -1;
        // The silence that ended its last stop that no outage made, and the one before the
        // stream's open return.
        qint64 lastSilence = 0;
        qint64 silenceBeforeReturn = 0;
        // The watch's outage time when it last came and when its run began.
        qint64 outageAtLast = 0;
        qint64 outageAtRun = 0;
        // How many gaps it learnt in all; and the gap that the stream's latest learnt return
        // taught it (which return, its slot, the count then, and what an outage leaves).
        qint64 learnt = 0;
        int taughtBy = 0;
        int taughtSlot = 0;
        qint64 taughtAtCount = 0;
        qint64 taughtInstead = 0;
        // The pace it shows now, and where its latest burst began (none across a freeze).
        Present present;
        qint64 burstAt = -1;
        qint64 outageAtBurst = 0;
    };

    // The stream's latest return from a quiet that it learnt as its period, open until the
    // stream shows whether it slowed (quiet again, or its next message half that quiet later
    // after a gap as long) or had an outage (its next epoch sooner, or messages still coming at
    // shorter gaps half the quiet on).
    struct Return
    {
        int number = 0;
        bool open = false;
        qint64 at = -1;
        qint64 quietFrom = -1;
        qint64 quiet = 0;
        qint64 outage = 0;
    };

    static void put(Kind &kind, int index, qint64 gap);
    static void learn(Kind &kind, qint64 gap);
    static qint64 beside(const Kind &kind, qint64 gap, qint64 outage);
    void teach(Kind &kind, qint64 gap, qint64 instead);
    static void unteach(Kind &kind);
    void withdrawReturn();
    static qint64 longestGap(const Kind &kind);
    static bool keptPace(const Kind &kind);
    qint64 deadline(const Kind &kind) const;
    void burstBegan(Kind &kind, qint64 now);
    StreamPace streamPace() const;
    void streamArrived(qint64 now);

    std::array<Kind, kindCount> m_kinds;
    QElapsedTimer m_steady;
    Clock m_clock;
    QTimer *m_timer;
    bool m_held = false;
    // Every message of any kind, as one stream; the kind of the last message; and the time
    // all its outages took so far.
    Kind m_stream;
    int m_lastKind = -1;
    qint64 m_outageTotal = 0;
    Return m_return;
};
