// Messages that stop arriving while others go on, or all at once, as the display signals
// show them: not valid a few periods later, and never a value that still arrives.

#include "tst_sentencehandler_stops.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "binarypayloads.h"
#include "framebuilders.h"
#include "messagewatch.h"
#include "tst_sentencehandler_recorder.h"

namespace {

// An event whose value is not valid: "-", an invalid coordinate, the fix mode's -1 pair, an
// empty satellite list, or a value of several parts that begins with "-".
bool notValid(const QString &event)
{
    const QString value = event.section(QLatin1Char(' '), 1);
    return value == QLatin1String("-") || value == QLatin1String("invalid") || value == QLatin1String("-1 -1")
        || value.startsWith(QLatin1String("- ")) || value.endsWith(QLatin1String(" []"));
}

struct Stream
{
    QByteArray bytes;
    int periodMs;
    bool stops;
    // It begins where the others stop.
    bool starts = false;
};

// A peer feeding a receive road its streams, each at its own period; some of them stop.
struct StopScenario
{
    const char *name;
    InterfaceMode mode;
    QVector<Stream> streams;
    // Signals whose last value is not valid 3 s and 10 s after the stop.
    QStringList grey;
    // Signals that never show a value that is not valid, from the start to the end.
    QStringList current;
};

QVector<Stream> nmeaEpoch(const QByteArrayList &stopping, int ggaMs = 200, int gsaMs = 200)
{
    const QList<QPair<QByteArray, int>> bodies{
        {"GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", ggaMs},
        {"GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1", gsaMs},
        {"GPGSV,1,1,02,05,45,120,40,12,30,200,35", 200},
        {"GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A", 200},
        {"GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A", 200},
        {"GPZDA,123519.00,23,03,1994,00,00", 200},
        {"GPHDG,1.0,45.5,2.5,3.5,0,0.0,4", 200},
    };
    QVector<Stream> streams;
    for (const auto &body : bodies) {
        const bool stops = stopping.contains(body.first.mid(2, 3)) || stopping.contains("all");
        streams.append({nmeaLine(body.first), body.second, stops});
    }
    return streams;
}

// The fix is lost at the stop: GGA without a position and RMC void from then on, sent before
// or after the ZDA and GSA that go on giving the date and the HDOP.
QVector<Stream> fixLost(bool lostFirst)
{
    QVector<Stream> streams = nmeaEpoch({"GGA", "RMC"});
    const QVector<Stream> lost{{nmeaLine("GPGGA,123520,,,,,0,00,,,M,,M,,"), 200, false, true},
                               {nmeaLine("GPRMC,123520,V,,,,,,,230394,,,N"), 200, false, true}};
    return lostFirst ? lost + streams : streams + lost;
}

QVector<Stream> binaryEpoch(const QVector<int> &stopping)
{
    const double slave[3] = {1, 2, 3};
    const double master[3] = {4, 5, 6};
    const QList<QPair<int, QByteArray>> records{
        {16, rtimeRdatePayload(0, 2025, 12, 31, 45296.5, 3)},
        {20, rvelEnuPayload(0, 1, 2, 3, 2.5, 90, 4)},
        {21, rsolAtrPayload(AtrFields())},
        {22, ecefPayload(0, 2850000, 2200000, 5250000, 4)},
        {24, rsolFullPayload(FullFields())},
        {28, yprDegPayload(0, 4, 3, 0, 0, 1.5, 2.5, 3.5, 100)},
        {29, hvectPayload(0, 4, 3, 0, 25, slave, master, 100)},
    };
    QVector<Stream> streams;
    for (const auto &record : records) {
        const bool stops = stopping.contains(record.first) || stopping.contains(0);
        streams.append({binaryFrame(1, quint8(record.first), record.second), 200, stops});
    }
    return streams;
}

// Waits, serving the event loop, until the clock reaches ms.
void serveUntil(const QElapsedTimer &clock, qint64 ms)
{
    while (clock.elapsed() < ms)
        QTest::qWait(int(qMin<qint64>(20, ms - clock.elapsed())));
}

} // namespace

void checkStoppedMessages(QObject *context)
{
    // Every scenario runs at once on a road of its own, fed by one peer clock: the values
    // of a message that stops turn not valid a few of its periods later (at least 2 s),
    // and nothing that goes on arriving, however seldom, ever does.
    const QStringList allNmea{"setQuality", "setCoordinate", "setHDOP", "setPDOP", "setVDOP",
                              "setFixMode", "setSatellites", "setUTC", "setDate", "setDateNumber",
                              "setSpeed", "setCourse", "setPositioningSystemMode",
                              "posStsChangedInAxes", "setRoll", "setPitch", "setYaw"};
    const QStringList allBinary{"setUTC", "setDate", "setHDOP", "setPDOP", "setVDOP", "setVelSts",
                                "setPosSts", "setTotalSA", "setARF", "setAge", "setSpeedENU",
                                "setCourse", "setSpeed", "setClmb", "setCoordinate", "setRoll",
                                "posStsChangedInAxes", "setCoordSA", "setCoordMA", "setCoordBS"};
    const QVector<StopScenario> scenarios{
        {"GGA stops", InterfaceNmea, nmeaEpoch({"GGA"}), {"setQuality", "setCoordinate"},
         {"setHDOP", "setPDOP", "setUTC", "setSpeed", "setCourse", "setFixMode", "setRoll"}},
        {"RMC and VTG stop", InterfaceNmea, nmeaEpoch({"RMC", "VTG"}),
         {"setSpeed", "setCourse", "setPositioningSystemMode"},
         {"setUTC", "setDate", "setDateNumber", "setHDOP", "setCoordinate"}},
        {"ZDA stops", InterfaceNmea, nmeaEpoch({"ZDA"}), {"setUTC"},
         {"setDate", "setDateNumber", "setSpeed", "setCoordinate"}},
        {"GSA stops", InterfaceNmea, nmeaEpoch({"GSA"}), {"setPDOP", "setVDOP", "setFixMode"},
         {"setHDOP", "setCoordinate", "setUTC"}},
        {"HDG stops", InterfaceNmea, nmeaEpoch({"HDG"}), {"posStsChangedInAxes", "setRoll", "setPitch", "setYaw"},
         {"setUTC", "setCoordinate", "setSatellites"}},
        {"GSV stops", InterfaceNmea, nmeaEpoch({"GSV"}), {"setSatellites"}, {"setUTC", "setCoordinate"}},
        {"the whole NMEA stream stops", InterfaceNmea, nmeaEpoch({"all"}), allNmea, {}},
        {"GGA at 1 Hz and GSA at 0.5 Hz beside 5 Hz", InterfaceNmea, nmeaEpoch({}, 1000, 2000), {}, allNmea},
        {"fix lost, RMC before ZDA", InterfaceNmea, fixLost(true), {"setCoordinate"},
         {"setDate", "setDateNumber", "setUTC", "setHDOP", "setSpeed", "setCourse"}},
        {"fix lost, RMC after ZDA", InterfaceNmea, fixLost(false), {"setCoordinate"},
         {"setDate", "setDateNumber", "setUTC", "setHDOP", "setSpeed", "setCourse"}},
        {"RVEL_ENU stops", InterfaceBinary, binaryEpoch({20}), {"setSpeedENU"},
         {"setCourse", "setVelSts", "setUTC"}},
        {"RSOL_FULL stops", InterfaceBinary, binaryEpoch({24}), {"setSpeed", "setClmb", "setCoordinate"},
         {"setUTC", "setDate", "setHDOP", "setCourse", "setPosSts"}},
        {"YPR_DEG stops", InterfaceBinary, binaryEpoch({28}), {"setRoll", "setPitch", "setYaw"},
         {"posStsChangedInAxes", "setCoordSA"}},
        {"HVECT stops", InterfaceBinary, binaryEpoch({29}), {"setCoordSA", "setCoordMA"},
         {"posStsChangedInAxes", "setRoll"}},
        {"BPOS_ECEF stops", InterfaceBinary, binaryEpoch({22}), {"setCoordBS"}, {"setUTC", "setSpeedENU"}},
        {"the whole binary stream stops", InterfaceBinary, binaryEpoch({0}), allBinary, {}},
    };
    // Past the time a stream needs to show its period, then 3 s and 10 s after the stop.
    const qint64 stopAt = 6000;

    std::vector<std::unique_ptr<Road>> roads;
    for (const StopScenario &scenario : scenarios)
        roads.push_back(std::make_unique<Road>(scenario.mode));
    QVector<QVector<qint64>> fedAt(scenarios.size());
    for (int i = 0; i < scenarios.size(); ++i)
        fedAt[i] = QVector<qint64>(scenarios[i].streams.size(), -100000);
    QVector<int> eventsAtStop(scenarios.size(), -1);
    qint64 longestFeedGap = 0;
    qint64 lastTick = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer peer;
    peer.setTimerType(Qt::PreciseTimer);
    auto tick = [&] {
        const qint64 now = clock.elapsed();
        longestFeedGap = qMax(longestFeedGap, now - lastTick);
        lastTick = now;
        for (int i = 0; i < scenarios.size(); ++i) {
            const StopScenario &scenario = scenarios[i];
            if (now >= stopAt && eventsAtStop[i] < 0)
                eventsAtStop[i] = roads[i]->recorder.events.size();
            for (int k = 0; k < scenario.streams.size(); ++k) {
                const Stream &stream = scenario.streams[k];
                if ((stream.stops && now >= stopAt) || (stream.starts && now < stopAt)
                    || now - fedAt[i][k] < stream.periodMs - 50)
                    continue;
                fedAt[i][k] = now;
                roads[i]->proxy.parse(stream.bytes);
            }
        }
    };
    QObject::connect(&peer, &QTimer::timeout, context, tick);
    peer.start(100);
    tick();

    // The last value of each signal after the stop, and whether a current one ever blinked.
    auto lastAfterStop = [&](int i, const QString &name) {
        const QStringList &events = roads[i]->recorder.events;
        for (int e = events.size() - 1; e >= qMax(0, eventsAtStop[i]); --e) {
            if (events[e].section(QLatin1Char(' '), 0, 0) == name)
                return events[e];
        }
        return QStringLiteral("<none since the stop>");
    };
    auto verify = [&](const char *when, bool greyNow) {
        for (int i = 0; i < scenarios.size(); ++i) {
            const StopScenario &scenario = scenarios[i];
            for (const QString &name : scenario.grey) {
                const QString last = lastAfterStop(i, name);
                QVERIFY2(notValid(last) == greyNow,
                         qPrintable(QStringLiteral("%1, %2: %3").arg(scenario.name, when, last)));
            }
            // A peer clock of ours that stood still for most of 2 s is a stream that
            // stopped; only a steady feed can be held to "never".
            if (longestFeedGap > 1500)
                continue;
            for (const QString &event : roads[i]->recorder.events) {
                QVERIFY2(!(scenario.current.contains(event.section(QLatin1Char(' '), 0, 0)) && notValid(event)),
                         qPrintable(QStringLiteral("%1, %2: %3").arg(scenario.name, when, event)));
            }
        }
    };

    serveUntil(clock, stopAt - 100);
    verify("before the stop", false);
    if (QTest::currentTestFailed())
        return;
    // 3 s after the stop; later only if this machine made the peer's own gaps so long that
    // three of them, the most the program waits, pass 2 s.
    auto greyBy = [&] { return qMax<qint64>(3000, 3 * (longestFeedGap + 200) + 500); };
    serveUntil(clock, stopAt + greyBy());
    verify("3 s after the stop", true);
    if (QTest::currentTestFailed())
        return;
    serveUntil(clock, stopAt + qMax<qint64>(10000 - 100, greyBy()));
    verify("10 s after the stop", true);
    if (QTest::currentTestFailed())
        return;
    if (longestFeedGap > 1500)
        qWarning("the test's own clock stood still for %lld ms: the current values were not judged", longestFeedGap);
}

// ---- The pace of every kind, on a clock the test sets ----
//
// One generator of the streams a receiver or the replay program brings, histories of plays,
// quiets and changes of pace (a grid of hand-picked ones, and ones drawn from a seed), and one
// oracle that judges them all.

namespace {

// A receiver sends its whole epoch every tickMs, a line a millisecond (lines 0); the replay
// program sends `lines` lines of the sample log every tickMs, as its timing rule has it.
struct Pace
{
    const char *name;
    qint64 tickMs;
    int lines;
};

// The receivers' paces, then the log's: a change of pace stays on its side.
const Pace paces[] = {
    {"10 Hz receiver", 100, 0}, {"5 Hz receiver", 200, 0}, {"2 Hz receiver", 500, 0}, {"1 Hz receiver", 1000, 0},
    {"one epoch every 4 s", 4000, 0}, {"one epoch every 10 s", 10000, 0}, {"one epoch every 30 s", 30000, 0},
    {"log at speed 1000", 1, 21}, {"log at speed 62", 16, 2}, {"log at a line every 40 ms", 40, 1},
    {"log at speed 10", 100, 1}, {"log at a line every 300 ms", 300, 1}, {"log at speed 1", 1000, 1}};
constexpr int paceCount = int(sizeof(paces) / sizeof(paces[0]));
constexpr int firstLogPace = 7;
enum : int { hz10, hz5, hz2, hz1, every4s, every10s, every30s, speed1000, speed62, every40ms, speed10, every300ms, speed1 };

// The kinds are GGA, RMC, VTG, GSA, GSV, ZDA, HDG (0 to 6), and a message once a minute (7).
// The log, per tenth of a second: GGA, RMC, VTG, four GSA, once a second 21 GSV, then GST
// (-1: no watched message), ZDA and HDG.
int logLine(int line)
{
    const int inTen = line % 121;
    const int gsv = inTen < 31 ? 21 : 0;
    const int inEpoch = gsv ? inTen : (inTen - 31) % 10;
    if (inEpoch == 7 + gsv)
        return -1;
    return inEpoch < 3 ? inEpoch : inEpoch < 7 ? 3 : inEpoch < 7 + gsv ? 4 : inEpoch - gsv - 3;
}

// Plays a pace from `from` for `ms`, handing every message to take in order. A receiver's
// epoch is GGA, RMC, VTG, four GSA, three GSV, ZDA and HDG, and the first of each minute
// brings the once-a-minute message; the log goes on from the line it stopped at.
template <class Take>
void play(const Pace &pace, qint64 from, qint64 ms, int &line, Take take)
{
    static const int epoch[] = {0, 1, 2, 3, 3, 3, 3, 4, 4, 4, 5, 6};
    for (qint64 at = from; at < from + ms; at += pace.tickMs) {
        for (int i = 0; i < pace.lines; ++i) {
            if (const int kind = logLine(line++); kind >= 0)
                take(at, kind);
        }
        for (int i = 0; pace.lines == 0 && i < 12; ++i)
            take(at + i, epoch[i]);
        if (pace.lines == 0 && at % 60000 < pace.tickMs)
            take(at + 12, 7);
    }
}

// An epoch of the log is ten lines.
qint64 epochMs(const Pace &pace)
{
    return pace.lines ? (10 + pace.lines - 1) / pace.lines * pace.tickMs : pace.tickMs;
}

// Each kind's period at a pace, as the watch can learn it: the longest time from one of its
// bursts (its messages with no other kind between) to the next; and the shortest.
const QMap<int, qint64> &periodsAt(int index, bool shortest = false)
{
    static QMap<int, qint64> known[2][paceCount];
    QMap<int, qint64> &longest = known[0][index];
    QMap<int, qint64> &shortestGaps = known[1][index];
    if (!longest.isEmpty())
        return shortest ? shortestGaps : longest;
    const Pace &pace = paces[index];
    QMap<int, qint64> burst;
    int line = 0;
    int previous = -1;
    play(pace, 0, pace.lines ? 3 * 121 * pace.tickMs / pace.lines + pace.tickMs : 180000, line, [&](qint64 at, int kind) {
        if (kind != previous && burst.contains(kind)) {
            longest[kind] = qMax(longest.value(kind), at - burst[kind]);
            shortestGaps[kind] = qMin(shortestGaps.value(kind, at - burst[kind]), at - burst[kind]);
        }
        if (kind != previous)
            burst[kind] = at;
        previous = kind;
    });
    return shortest ? shortestGaps : longest;
}

// A step: the stream plays at a pace for ms (below 0: that many epochs; 0: long enough to
// settle and to forget the pace before), then is quiet for quiet ms (-1: long enough for
// every kind to be judged).
struct Step
{
    int pace;
    qint64 ms;
    qint64 quiet;
};

QString describe(const QVector<Step> &steps)
{
    QStringList parts;
    for (const Step &step : steps) {
        parts << QStringLiteral("%1 for %2, quiet %3")
                     .arg(QLatin1String(paces[step.pace].name))
                     .arg(step.ms < 0 ? QStringLiteral("%1 epochs").arg(-step.ms)
                                      : step.ms ? QStringLiteral("%1 s").arg(step.ms / 1000.0) : QStringLiteral("settling"))
                     .arg(step.quiet < 0 ? QStringLiteral("to the end") : QStringLiteral("%1 s").arg(step.quiet / 1000.0));
    }
    return parts.join(QStringLiteral("; "));
}

// The one oracle. After a quiet, once the stream has played its present pace for a minute and
// six epochs since it last changed, every kind that came in the play before it is reported
// within three of its periods at that pace, or of the longest gap it showed there, at least the
// floor, and a second: twice the period where the watch learns it from a return (after a
// slowing, past the first allowance, or where a long gap comes among short ones), and the former
// bound while a kind that sped up has had fewer messages than the watch keeps gaps. While the
// stream plays, a kind may be reported only while a new pace settles: at most twice from each
// change, within eight of its periods (eight of the log's cycles) of play, since a long gap that
// falls in quiets is not seen. A play of less than two epochs next to a quiet, or a quiet too
// short to tell from the stream's own gaps, may be taken for a slowing: from it on no quiet is
// judged, and reports while playing are only counted. Returns what failed, or nothing; `apart`
// tells whether the history was only counted from some step on.
QString judge(const QVector<Step> &steps, bool *apart = nullptr, int *judged = nullptr)
{
    qint64 now = 0;
    MessageWatch watch(nullptr, [&now] { return now; });
    QVector<QPair<int, qint64>> reported;
    QObject::connect(&watch, &MessageWatch::stopped, [&](int kind) { reported.append(qMakePair(kind, now)); });
    // The watch's own timer is not served here: the test looks as often as the timer would.
    qint64 nextCheck = 0;
    auto checkUntil = [&](qint64 to) {
        for (; nextCheck < to; nextCheck += MessageWatch::checkIntervalMs) {
            now = nextCheck;
            watch.check();
        }
    };
    struct Quiet
    {
        qint64 from, to;
        QMap<int, qint64> last, bound;
        // When each kind came again after it.
        qint64 back[8];
    };
    QVector<Quiet> quiets;
    QVector<QPair<qint64, QMap<int, qint64>>> settling;
    qint64 last[8], former[8] = {};
    int since[8] = {}, room[8] = {};
    std::fill(std::begin(last), std::end(last), -1);
    // The longest gap each kind showed since the pace changed, from one of its bursts to the
    // next, each quiet between counted as one of the stream's own gaps (the watch cannot tell
    // them apart): a gap across the change, or the time a quiet began within the stream's gap.
    qint64 burst[8], quietAtBurst[8] = {}, shown[8] = {};
    std::fill(std::begin(burst), std::end(burst), -1);
    qint64 quietTime = 0, ownGap = 0;
    int lastKind = -1;
    // Three of a kind's periods at the present pace, or of the gaps it showed if longer, with
    // the room.
    auto bound = [&](int pace, int kind) {
        const qint64 period = qMin(qMax(periodsAt(pace).value(kind), shown[kind]), MessageWatch::longestPeriodMs);
        return qMax(MessageWatch::floorMs, MessageWatch::missedPeriods * period * room[kind]);
    };
    int line = 0;
    qint64 at = 0, played = 0;
    int epochsPlayed = 0;
    bool unclear = false;
    for (int i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        const Pace &pace = paces[step.pace];
        const QMap<int, qint64> &periods = periodsAt(step.pace);
        const qint64 longest = *std::max_element(periods.begin(), periods.end());
        const qint64 length = step.ms < 0 ? -step.ms * epochMs(pace) : step.ms > 0 ? step.ms : qMax<qint64>(60000, 8 * longest);
        // The stream's own longest gap: a receiver's epoch, or two of the log's lines (GST is
        // no watched message).
        ownGap = pace.lines ? qMax<qint64>(1, 2 * pace.tickMs / pace.lines) : pace.tickMs;
        if (i == 0 || step.pace != steps[i - 1].pace) {
            const qint64 cycle = pace.lines ? 121 * pace.tickMs / pace.lines : 0;
            settling.append(qMakePair(at, QMap<int, qint64>()));
            for (auto p = periods.constBegin(); p != periods.constEnd(); ++p) {
                const int kind = p.key();
                const bool slower = i > 0 && p.value() > periodsAt(steps[i - 1].pace).value(kind);
                if (i > 0)
                    former[kind] = qMax(since[kind] < 64 ? former[kind] : 0, bound(steps[i - 1].pace, kind));
                // Room for a gap as long again where the watch learns the period from a return:
                // after a slowing, past the first allowance, or where a long gap comes among
                // short ones (a log's GSV epoch), which a kind may first meet only after a quiet.
                const bool uneven = 2 * p.value() > 3 * periodsAt(step.pace, true).value(kind);
                room[kind] = slower || uneven || p.value() >= MessageWatch::firstAllowanceMs ? 2 : 1;
                since[kind] = 0;
                shown[kind] = 0;
                settling.last().second[kind] = 8 * qMax(cycle, p.value());
            }
            played = 0;
            epochsPlayed = 0;
        }
        int epochs = 0;
        const qint64 playFrom = at;
        play(pace, at, length, line, [&](qint64 time, int kind) {
            checkUntil(time + 1);
            now = time;
            watch.arrived(kind);
            last[kind] = time;
            if (!quiets.isEmpty())
                quiets.last().back[kind] = qMin(quiets.last().back[kind], time);
            ++since[kind];
            epochs += kind == 0;
            if (kind != lastKind && burst[kind] >= 0)
                shown[kind] = qMax(shown[kind], time - burst[kind] - (quietTime - quietAtBurst[kind]));
            if (kind != lastKind) {
                burst[kind] = time;
                quietAtBurst[kind] = quietTime;
            }
            lastKind = kind;
        });
        if (epochs < 2 && (i == 0 || steps[i - 1].quiet != 0 || step.quiet != 0) && !unclear) {
            unclear = true;
            settling.append(qMakePair(at + length, QMap<int, qint64>()));
        }
        at += length;
        played += length;
        epochsPlayed += epochs;
        if (step.quiet == 0)
            continue;
        Quiet quiet{at, 0, {}, {}, {}};
        std::fill(std::begin(quiet.back), std::end(quiet.back), std::numeric_limits<qint64>::max());
        for (int kind = 0; kind < 8 && !unclear && played >= 60000 && epochsPlayed >= 6; ++kind) {
            if (last[kind] < playFrom)
                continue;
            quiet.last[kind] = last[kind];
            quiet.bound[kind] = qMax(bound(step.pace, kind), since[kind] <= 64 ? former[kind] : 0) + 1000;
        }
        qint64 longestBound = 0;
        for (int kind = 0; kind < 8; ++kind)
            longestBound = qMax(longestBound, qMax(bound(step.pace, kind), former[kind]) + 1000);
        at += step.quiet > 0 ? step.quiet : longestBound + 1000;
        quiet.to = at;
        quietTime += quiet.to - quiet.from - ownGap;
        quiets.append(quiet);
        if (step.quiet > 0 && step.quiet < 4 * ownGap && !unclear) {
            unclear = true;
            settling.append(qMakePair(at, QMap<int, qint64>()));
        }
    }
    checkUntil(at + 1);
    if (apart)
        *apart = unclear;
    if (judged)
        *judged = int(std::count_if(quiets.begin(), quiets.end(), [](const Quiet &q) { return !q.last.isEmpty(); }));

    auto seen = [&] {
        QString text;
        for (const auto &r : qAsConst(reported))
            text += QStringLiteral(" %1@%2").arg(r.first).arg(r.second / 1000.0);
        return QStringLiteral("%1; reported:%2").arg(describe(steps), text);
    };
    for (const Quiet &quiet : qAsConst(quiets)) {
        for (auto k = quiet.last.constBegin(); k != quiet.last.constEnd(); ++k) {
            const qint64 from = k.value();
            const qint64 by = from + quiet.bound[k.key()];
            if (by <= quiet.to && !std::any_of(reported.begin(), reported.end(), [&](const QPair<int, qint64> &r) {
                    return r.first == k.key() && r.second > from && r.second <= by;
                }))
                return QStringLiteral("kind %1, last at %2 s before the quiet from %3 s, not reported by %4 s; %5")
                    .arg(k.key()).arg(from / 1000.0).arg(quiet.from / 1000.0).arg(by / 1000.0).arg(seen());
        }
    }
    // The time of the quiets is no part of a pace's settling.
    auto quietBetween = [&](qint64 from, qint64 to) {
        qint64 sum = 0;
        for (const Quiet &q : qAsConst(quiets))
            sum += q.from > from && q.to <= to ? q.to - q.from : 0;
        return sum;
    };
    QMap<QPair<int, int>, int> times;
    for (const auto &r : qAsConst(reported)) {
        // A report of a kind not yet back from a quiet belongs to the quiet.
        if (std::any_of(quiets.begin(), quiets.end(), [&](const Quiet &q) { return r.second >= q.from && r.second < q.back[r.first]; }))
            continue;
        int w = settling.size() - 1;
        while (w > 0 && settling[w].first >= r.second)
            --w;
        const qint64 playing = r.second - settling[w].first - quietBetween(settling[w].first, r.second);
        const bool settled = settling[w].second.contains(r.first) && playing > settling[w].second[r.first];
        if (settled || ++times[qMakePair(r.first, w)] > 2)
            return QStringLiteral("kind %1 reported at %2 s while the stream played; %3").arg(r.first).arg(r.second / 1000.0).arg(seen());
    }
    return QString();
}

struct Cell
{
    QString name;
    QVector<Step> steps;
};

// The hand-picked histories: each stream steady, quiet once or six times with plays between,
// and through its slowings.
const QVector<Cell> &grid()
{
    static QVector<Cell> cells;
    if (!cells.isEmpty())
        return cells;
    const qint64 s = 1000;
    using History = QPair<QString, QVector<Step>>;
    // Pace 0 is the stream's own, 1 its slower one.
    QVector<History> alone{{QStringLiteral("steady"), {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}};
    for (qint64 quiet : {5 * s, 30 * s, 100 * s, 225 * s})
        alone.append({QStringLiteral("quiet %1 s once").arg(quiet / s), {{0, 0, quiet}, {0, 0, -1}}});
    const QPair<const char *, qint64> plays[] = {
        {"one epoch (may be learnt as a slowing)", -1}, {"3 s", 3 * s}, {"8 epochs", -8}, {"80 s", 80 * s}};
    for (qint64 quiet : {5 * s, 30 * s}) {
        for (const auto &p : plays) {
            History h{QStringLiteral("quiet %1 s six times, plays of %2").arg(quiet / s).arg(QLatin1String(p.first)),
                      {{0, 0, quiet}}};
            for (int i = 0; i < 6; ++i)
                h.second.append({0, p.second, i < 5 ? quiet : -1});
            alone.append(h);
        }
    }
    QVector<History> slowing{{QStringLiteral("slowed"), {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, -1}}},
                             {QStringLiteral("sped up again"), {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}}}};
    for (qint64 quiet : {30 * s, 100 * s, 225 * s})
        slowing.append({QStringLiteral("slowed a minute, quiet %1 s and back 80 s twice").arg(quiet / s),
                        {{0, 0, 0}, {1, 60 * s, quiet}, {1, 80 * s, quiet}, {1, 80 * s, -1}}});
    const QPair<int, QVector<int>> streams[] = {{hz5, {every4s}},    {hz1, {every10s}}, {speed1000, {speed62}},
                                                {speed62, {speed1, speed10}}, {speed10, {speed1}}, {speed1, {}}};
    auto on = [](QVector<Step> steps, int fast, int slow) {
        for (Step &step : steps)
            step.pace = step.pace ? slow : fast;
        return steps;
    };
    for (const auto &stream : streams) {
        for (const History &h : alone)
            cells.append({QStringLiteral("%1, %2").arg(QLatin1String(paces[stream.first].name), h.first),
                          on(h.second, stream.first, stream.first)});
        for (int slow : stream.second) {
            for (const History &h : slowing)
                cells.append({QStringLiteral("%1 to %2, %3")
                                  .arg(QLatin1String(paces[stream.first].name), QLatin1String(paces[slow].name), h.first),
                              on(h.second, stream.first, slow)});
        }
    }
    // Found by random histories: a quiet soon after a slowing, then a play at the new pace.
    cells.append({QStringLiteral("5 Hz receiver to one epoch every 4 s, quiet 60 s after two, back 60 s"),
                  {{hz5, 0, 0}, {every4s, -2, 60 * s}, {every4s, 60 * s, -1}}});
    cells.append({QStringLiteral("1 Hz receiver to one epoch every 10 s, quiet 100 s after 30 s, back 80 s"),
                  {{hz1, 0, 0}, {every10s, 30 * s, 100 * s}, {every10s, 80 * s, -1}}});
    cells.append({QStringLiteral("10 Hz receiver to one epoch every 4 s, quiet 100 s after 10 s, back 80 s"),
                  {{hz10, 0, 0}, {every4s, 10 * s, 100 * s}, {every4s, 80 * s, -1}}});
    cells.append({QStringLiteral("5 Hz receiver to one epoch every 10 s, quiet 900 s after 30 s, back 380 s"),
                  {{hz5, 0, 0}, {every10s, 30 * s, 900 * s}, {every10s, 380 * s, -1}}});
    cells.append({QStringLiteral("log at speed 1 140 s, paused 300 s, 3 s at speed 10, paused 300 s, 300 s at speed 1"),
                  {{speed1, 140 * s, 300 * s}, {speed10, 3 * s, 300 * s}, {speed1, 300 * s, -1}}});
    return cells;
}

// A history drawn from a seed: one side (a receiver or the log), plays of three epochs to
// 300 s, quiets of 5 s to 15 minutes or none, and changes of pace, all at random.
QVector<Step> drawn(quint64 seed)
{
    std::mt19937_64 random(seed);
    auto logUniform = [&](double from, double to) {
        return qint64(std::exp(std::uniform_real_distribution<double>(std::log(from), std::log(to))(random)));
    };
    const bool log = random() % 2;
    auto pick = [&] { return log ? firstLogPace + int(random() % (paceCount - firstLogPace)) : int(random() % firstLogPace); };
    int pace = pick();
    QVector<Step> steps;
    const int count = 3 + int(random() % 6);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && random() % 3 == 0)
            pace = pick();
        // The log at speed 1000 brings 21 messages a millisecond: its plays are kept short so
        // that a thousand histories take seconds.
        const qint64 most = pace == speed1000 ? 30000 : 300000;
        const qint64 ms = logUniform(3 * epochMs(paces[pace]), most);
        const qint64 quiet = i == count - 1 ? -1 : random() % 4 == 0 ? 0 : logUniform(5000, 900000);
        steps.append({pace, ms, quiet});
    }
    return steps;
}

} // namespace

void addMessagePaceRows()
{
    QTest::addColumn<int>("cell");
    for (int i = 0; i < grid().size(); ++i)
        QTest::newRow(qPrintable(grid()[i].name)) << i;
}

void checkMessagePace()
{
    QFETCH(int, cell);
    const QString failed = judge(grid()[cell].steps);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void checkRandomPaceHistories()
{
    // A fixed seed, so that every run judges the same histories; POLVANE_PACE_SEED draws others,
    // and POLVANE_PACE_HISTORY runs the one history a failure names.
    bool given = false;
    const quint64 seed = qEnvironmentVariable("POLVANE_PACE_SEED").toULongLong(&given);
    bool one = false;
    const quint64 history = qEnvironmentVariable("POLVANE_PACE_HISTORY").toULongLong(&one);
    std::mt19937_64 seeds(given ? seed : 20261213);
    const int count = one ? 1 : 1000;
    int failed = 0, apart = 0, judgedQuiets = 0;
    QString firstFailure;
    for (int i = 0; i < count; ++i) {
        const quint64 drawnFrom = one ? history : seeds();
        bool unclear = false;
        int judged = 0;
        const QString failure = judge(drawn(drawnFrom), &unclear, &judged);
        apart += unclear;
        judgedQuiets += judged;
        if (failure.isEmpty())
            continue;
        if (++failed <= 5)
            qWarning("history %llu: %s", drawnFrom, qPrintable(failure));
        if (firstFailure.isEmpty())
            firstFailure = QStringLiteral("history %1: %2").arg(drawnFrom).arg(failure);
    }
    qInfo("%d histories, %d quiets judged: %d failed, %d judged only in part", count, judgedQuiets, failed, apart);
    QVERIFY2(failed == 0, qPrintable(firstFailure));
}
