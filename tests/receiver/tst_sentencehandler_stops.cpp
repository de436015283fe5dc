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
