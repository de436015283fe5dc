// Messages that stop arriving while others go on, or all at once, as the display signals
// show them: not valid a few periods later, and never a value that still arrives.

#include "tst_sentencehandler_stops.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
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
// One grid: the streams a receiver or the replay program brings, through the histories of
// pauses and changes of pace a person makes, judged by one oracle.

namespace {

// A receiver sends its whole epoch every tickMs, a line a millisecond (lines 0); the replay
// program sends `lines` lines of the sample log every tickMs, as its timing rule has it.
struct Pace
{
    const char *name;
    qint64 tickMs;
    int lines;
};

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

// Each kind's period at a pace, as the watch can learn it: the longest time from one of its
// bursts (its messages with no other kind between) to the next.
QMap<int, qint64> periodsAt(const Pace &pace)
{
    QMap<int, qint64> longest, burst;
    int line = 0;
    int previous = -1;
    play(pace, 0, pace.lines ? 3 * 121 * pace.tickMs / pace.lines + pace.tickMs : 180000, line, [&](qint64 at, int kind) {
        if (kind != previous && burst.contains(kind))
            longest[kind] = qMax(longest.value(kind), at - burst[kind]);
        if (kind != previous)
            burst[kind] = at;
        previous = kind;
    });
    return longest;
}

// A step: the stream plays at its first or its slower pace (1) for ms (below 0: that many
// epochs; 0: long enough to settle and to forget the pace before), then is quiet for quiet
// ms (-1: long enough for every kind to be judged).
struct Step
{
    int pace;
    qint64 ms;
    qint64 quiet;
};

struct Cell
{
    QString name;
    Pace fast, slow;
    QVector<Step> steps;
};

const QVector<Cell> &grid()
{
    static QVector<Cell> cells;
    if (!cells.isEmpty())
        return cells;
    const qint64 s = 1000;
    using History = QPair<QString, QVector<Step>>;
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
    const Pace at62{"log at speed 62", 16, 2}, at10{"log at speed 10", 100, 1}, at1{"log at speed 1", 1000, 1};
    const QPair<Pace, QVector<Pace>> streams[] = {
        {{"5 Hz receiver", 200, 0}, {{"one epoch every 4 s", 4000, 0}}},
        {{"1 Hz receiver", 1000, 0}, {{"one epoch every 10 s", 10000, 0}}},
        {{"log at speed 1000", 1, 21}, {at62}}, {at62, {at1, at10}}, {at10, {at1}}, {at1, {}}};
    for (const auto &stream : streams) {
        for (const History &h : alone)
            cells.append({QStringLiteral("%1, %2").arg(QLatin1String(stream.first.name), h.first), stream.first, {}, h.second});
        for (const Pace &slow : stream.second) {
            for (const History &h : slowing)
                cells.append({QStringLiteral("%1 to %2, %3").arg(QLatin1String(stream.first.name), QLatin1String(slow.name), h.first),
                              stream.first, slow, h.second});
        }
    }
    return cells;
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
    const Cell &c = grid()[cell];

    qint64 now = 0;
    MessageWatch watch(nullptr, [&now] { return now; });
    QMap<int, QVector<qint64>> reported;
    QObject::connect(&watch, &MessageWatch::stopped, [&](int kind) { reported[kind].append(now); });
    // The watch's own timer is not served here: the test looks as often as the timer would.
    qint64 nextCheck = 0;
    auto checkUntil = [&](qint64 to) {
        for (; nextCheck < to; nextCheck += MessageWatch::checkIntervalMs) {
            now = nextCheck;
            watch.check();
        }
    };
    // Each quiet: when, whether it is judged, and by when each kind must be reported after
    // its last message: three of its periods at the pace before (twice the period where the
    // watch learns it from a return: after a slowing, or one past the first allowance), at
    // least the floor, and one check.
    struct Quiet
    {
        qint64 from, to;
        bool judged;
        QMap<int, qint64> last, bound;
    };
    QVector<Quiet> quiets;
    // While the stream plays, a kind may be reported only while a new pace settles: at most
    // twice from each change of pace, and within four of its periods (four of the log's
    // cycles) after it. A play between quiets without two epochs (GGA twice) shows no pace:
    // from it on nothing is judged, and it may be taken for a slowing, unbounded in time.
    QVector<QPair<qint64, QMap<int, qint64>>> settling;
    qint64 last[8];
    std::fill(std::begin(last), std::end(last), -1);
    int line = 0;
    qint64 at = 0;
    bool atPace = true;
    for (int i = 0; i < c.steps.size(); ++i) {
        const Step &step = c.steps[i];
        const Pace &pace = step.pace ? c.slow : c.fast;
        const QMap<int, qint64> periods = periodsAt(pace);
        const qint64 longest = *std::max_element(periods.begin(), periods.end());
        const qint64 epochMs = pace.lines ? (10 + pace.lines - 1) / pace.lines * pace.tickMs : pace.tickMs;
        const qint64 length = step.ms < 0 ? -step.ms * epochMs : step.ms > 0 ? step.ms : qMax<qint64>(20000, 8 * longest);
        const bool paceChanged = i == 0 || step.pace != c.steps[i - 1].pace;
        if (paceChanged) {
            const qint64 cycle = pace.lines ? 121 * pace.tickMs / pace.lines : 0;
            settling.append(qMakePair(at, QMap<int, qint64>()));
            for (auto p = periods.constBegin(); p != periods.constEnd(); ++p)
                settling.last().second[p.key()] = 4 * qMax(cycle, p.value());
        }
        int epochs = 0;
        play(pace, at, length, line, [&](qint64 time, int kind) {
            checkUntil(time + 1);
            now = time;
            watch.arrived(kind);
            last[kind] = time;
            epochs += kind == 0;
        });
        if (!paceChanged && epochs < 2) {
            atPace = false;
            settling.append(qMakePair(at, QMap<int, qint64>()));
        }
        at += length;
        if (step.quiet == 0)
            continue;
        Quiet quiet{at, 0, atPace, {}, {}};
        const int room = c.steps[i].pace == 1 ? 2 : 1;
        for (int kind = 0; kind < 8; ++kind) {
            if (last[kind] < 0)
                continue;
            const qint64 period = qMin(periods.value(kind), MessageWatch::longestPeriodMs);
            quiet.last[kind] = last[kind];
            quiet.bound[kind] = qMax(MessageWatch::floorMs, MessageWatch::missedPeriods * period
                                         * (period >= MessageWatch::firstAllowanceMs ? 2 : room))
                + MessageWatch::checkIntervalMs;
        }
        at += step.quiet > 0 ? step.quiet : *std::max_element(quiet.bound.begin(), quiet.bound.end()) + 1000;
        quiet.to = at;
        quiets.append(quiet);
    }
    checkUntil(at + 1);

    QString seen;
    QDebug(&seen) << "reported" << reported;
    // The time of the quiets is no part of a kind's silence, nor of a pace's settling.
    auto quietBetween = [&](qint64 from, qint64 to) {
        qint64 sum = 0;
        for (const Quiet &q : qAsConst(quiets))
            sum += q.from > from && q.to <= to ? q.to - q.from : 0;
        return sum;
    };
    for (const Quiet &quiet : qAsConst(quiets)) {
        for (auto k = quiet.last.constBegin(); quiet.judged && k != quiet.last.constEnd(); ++k) {
            const qint64 from = k.value();
            const qint64 by = from + quiet.bound[k.key()] + quietBetween(from, quiet.from);
            const QVector<qint64> times = reported.value(k.key());
            if (by <= quiet.to && !std::any_of(times.begin(), times.end(), [&](qint64 r) { return r > from && r <= by; }))
                QFAIL(qPrintable(QStringLiteral("kind %1, last at %2 s before the quiet from %3 s, not reported by %4 s; %5")
                                     .arg(k.key()).arg(from / 1000.0).arg(quiet.from / 1000.0).arg(by / 1000.0).arg(seen)));
        }
    }
    for (auto k = reported.constBegin(); k != reported.constEnd(); ++k) {
        QMap<int, int> times;
        for (qint64 r : k.value()) {
            if (std::any_of(quiets.begin(), quiets.end(), [r](const Quiet &q) { return r >= q.from && r <= q.to; }))
                continue;
            int w = settling.size() - 1;
            while (w > 0 && settling[w].first >= r)
                --w;
            const qint64 played = r - settling[w].first - quietBetween(settling[w].first, r);
            const bool settled = settling[w].second.contains(k.key()) && played > settling[w].second[k.key()];
            QVERIFY2(!settled && ++times[w] <= 2, qPrintable(QStringLiteral("kind %1 reported at %2 s while the stream played; %3")
                                                                  .arg(k.key()).arg(r / 1000.0).arg(seen)));
        }
    }
}
