// From received bytes to display signals: NMEA lines and binary frames go through the
// ParserProxy into the SentenceHandler, and the handler's signals are written down by a
// recorder connected by text signature, as the windows connect.

#include <QtTest>

#include <memory>

#include "connectguard.h"
#include "framebuilders.h"
#include "parserproxy.h"
#include "payload.h"
#include "sentencehandler.h"
#include "tst_sentencehandler_recorder.h"
#include "tst_sentencehandler_pace.h"
#include "tst_sentencehandler_stops.h"

namespace {

// The two modes a Road is built in and that setInterfaceMode is given; the binary one reads
// frames, the NMEA one reads bare lines.
const InterfaceMode binaryMode = InterfaceBinary;
const InterfaceMode nmeaMode = InterfaceNmea;

// The signals that touch satellite lists; tests that only care about those lists filter the
// recorder by this set, so position, time and DOP signals from the same lines do not disturb the
// comparison.
const QStringList satelliteSignals{QStringLiteral("setSatellites"),
                                   QStringLiteral("setUsedSatellites"),
                                   QStringLiteral("clearSatellites")};

} // namespace

// Each private slot is run by QtTest in the order declared; a slot ending in _data supplies the
// rows for the slot of the same name without the suffix, which then runs once per row.
class TestSentenceHandler : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so the guard it installs is in place for every
    // road built afterwards.
    void initTestCase();

    void nmeaRecords_data();
    void nmeaRecords();
    void binaryRecords_data();
    void binaryRecords();
    void gsvFullUsedSetsFollowEachEpoch();
    void gsvFullStoppedSystemIsCleared();

    void satellites_data();
    void satellites();
    void unfinishedSeriesStayBounded();
    void moduleResetAtNextSatelliteRecord_data();
    void moduleResetAtNextSatelliteRecord();
    void noHookNoReset();

    void blanking_data();
    void blanking();
    void blankingKeepsSatelliteLists();
    void showAllLastData();
    void stoppedMessagesAreShownNotValid();
    void messagePace_data();
    void messagePace();
    void randomPaceHistories();

    void setParserConnectsOnce();
};

void TestSentenceHandler::initTestCase()
{
    installConnectGuard();
}

// ---- NMEA records ----

void TestSentenceHandler::nmeaRecords_data()
{
    // The body is a sentence without its framing; the test wraps it with nmeaLine, and each row
    // lists the handler's signals in the order they must be emitted.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("expected");

    // Worked conversion: 4807.038 N is 48 + 7.038/60 = 48.117300 degrees, 01131.000 E is 11 +
    // 31/60 = 11.516667, and the altitude 545.4 is printed with two decimals as 545.40.
    const QString position = QStringLiteral("48.117300,11.516667,545.40");
    // A valid GGA gives quality, HDOP, the plain coordinate, then setCoordinate3 with the time
    // field, the same position and the quality.
    QTest::newRow("gga from GP")
        << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        << QStringList{"setQuality 1", "setHDOP 0.9", "setCoordinate " + position,
                       "setCoordinate3 123519 " + position + " 1"};
    // The GN talker is handled like GP for GGA, so both rows expect identical signals.
    QTest::newRow("gga from GN as from GP")
        << QByteArray("GNGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        << QStringList{"setQuality 1", "setHDOP 0.9", "setCoordinate " + position,
                       "setCoordinate3 123519 " + position + " 1"};
    // South and west hemispheres turn the latitude and longitude negative; the altitude 10.0 comes
    // out as 10.00.
    QTest::newRow("gga south and west")
        << QByteArray("GPGGA,123519,4807.038,S,01131.000,W,2,08,1.5,10.0,M,46.9,M,,")
        << QStringList{"setQuality 2", "setHDOP 1.5", "setCoordinate -48.117300,-11.516667,10.00",
                       "setCoordinate3 123519 -48.117300,-11.516667,10.00 2"};
    // Quality 0 blanks HDOP and the coordinate although both fields hold values, and no
    // setCoordinate3 is emitted.
    QTest::newRow("gga quality 0")
        << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,")
        << QStringList{"setQuality 0", "setHDOP -", "setCoordinate invalid"};
    // A talker outside the known set produces no signal at all, not even quality.
    QTest::newRow("gga from unknown talker")
        << QByteArray("BDGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        << QStringList{};
    // Fix mode 65 is the character code of 'A'. DOPs are read in sentence order PDOP 2.5, HDOP
    // 1.3, VDOP 2.1. Under GP only 03 reaches the used set of system 1; 67 is not kept.
    QTest::newRow("gsa from GP with second-band number")
        << QByteArray("GPGSA,A,3,03,67,,,,,,,,,,,2.5,1.3,2.1")
        << QStringList{"setFixMode 65 3", "setHDOP 1.3", "setPDOP 2.5", "setVDOP 2.1",
                       "setUsedSatellites 1 {3}"};
    // Under GN both 03 and 67 stay in the used set, which is reported for system 11.
    QTest::newRow("gsa from GN keeps numbers")
        << QByteArray("GNGSA,A,3,03,67,,,,,,,,,,,2.5,1.3,2.1")
        << QStringList{"setFixMode 65 3", "setHDOP 1.3", "setPDOP 2.5", "setVDOP 2.1",
                       "setUsedSatellites 11 {3,67}"};
    // An unknown talker still yields fix mode and DOPs; only the used set is missing.
    QTest::newRow("gsa from unknown talker has no used set")
        << QByteArray("BDGSA,A,3,03,67,,,,,,,,,,,2.5,1.3,2.1")
        << QStringList{"setFixMode 65 3", "setHDOP 1.3", "setPDOP 2.5", "setVDOP 2.1"};
    // Fix mode 77 is the character code of 'M'. The empty HDOP and VDOP and the PDOP of 0.0 all
    // show as "-", and an empty used set is still sent for system 4.
    QTest::newRow("gsa without satellites sends an empty set")
        << QByteArray("GLGSA,M,1,,,,,,,,,,,,,0.0,,")
        << QStringList{"setFixMode 77 1", "setHDOP -", "setPDOP -", "setVDOP -",
                       "setUsedSatellites 4 {}"};
    // GST lines pass the parser but the handler emits nothing for them.
    QTest::newRow("gst is dropped")
        << QByteArray("GPGST,123519,1.1,2.2,3.3,4.4,5.5,6.6,7.7") << QStringList{};
    // Speed over ground in knots becomes km/h: 10.0 × 1.852 = 18.52. The date field goes out as
    // the number 311225.
    QTest::newRow("rmc knots to km/h")
        << QByteArray("GPRMC,123519,A,4807.038,N,01131.000,E,10.0,84.4,311225,003.1,W,A")
        << QStringList{"setPositioningSystemMode A", "setDateNumber 311225", "setSpeed 18.52"};
    // Mode N blanks date and speed even though the date field 311225 is present.
    QTest::newRow("rmc mode N")
        << QByteArray("GPRMC,123519,V,,,,,,,311225,,,N")
        << QStringList{"setPositioningSystemMode N", "setDateNumber -", "setSpeed -"};
    // Speed comes from the km/h field (010.2 → 10.2) and course from the true track (054.7 →
    // 54.7); the magnetic track and the knots field are not used.
    QTest::newRow("vtg")
        << QByteArray("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K,A")
        << QStringList{"setPositioningSystemMode A", "setSpeed 10.2", "setCourse 54.7"};
    // Time 201530.00 becomes 20:15:30 and the day, month, year fields become 4.7.2002 without
    // leading zeros.
    QTest::newRow("zda")
        << QByteArray("GPZDA,201530.00,04,07,2002,00,00")
        << QStringList{"setUTC 20:15:30", "setDate 4.7.2002"};
    // Field 2 (45.5) is yaw, field 3 (2.5) pitch and field 4 (3.5) roll; the last field, 4, is the
    // axes status and is emitted first.
    QTest::newRow("hdg roll pitch yaw from fields 4 3 2")
        << QByteArray("GPHDG,1.0,45.5,2.5,3.5,0,0.0,4")
        << QStringList{"posStsChangedInAxes 4", "setRoll 3.5", "setPitch 2.5", "setYaw 45.5"};
    // An empty status field blanks all three angles although their fields hold values.
    QTest::newRow("hdg with an empty status")
        << QByteArray("GPHDG,1.0,45.5,2.5,3.5,0,0.0,")
        << QStringList{"posStsChangedInAxes -", "setRoll -", "setPitch -", "setYaw -"};
    // A speed of 0.0 is printed as 0, not blanked, while the empty course field gives "-".
    QTest::newRow("vtg standing still without a course")
        << QByteArray("GPVTG,,T,,M,0.0,N,0.0,K,A")
        << QStringList{"setPositioningSystemMode A", "setSpeed 0", "setCourse -"};
    // With quality 1 but no altitude the coordinate is invalid and setCoordinate3 is left out.
    QTest::newRow("gga 2d without altitude")
        << QByteArray("GPGGA,123519,4807.038,N,01131.000,E,1,03,10.5,,,,,,")
        << QStringList{"setQuality 1", "setHDOP 10.5", "setCoordinate invalid"};
    // Numbers 69 and 76 are the second-band entries of 5 and 12 (69 − 64 = 5, 76 − 64 = 12); their
    // SNRs 33 and 30 become the fourth value of those entries.
    QTest::newRow("gsv example")
        << QByteArray("GPGSV,1,1,04,05,45,120,40,12,30,200,35,69,45,120,33,76,30,200,30")
        << QStringList{"setSatellites 1 [5:45/120/40/33 12:30/200/35/30]"};
}

// Each row is checked twice: as a bare NMEA line and wrapped in a binary frame, so both receive
// paths must reach the handler identically.
void TestSentenceHandler::nmeaRecords()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);

    // A fresh road per run, so no stored satellite list or state from another row leaks into this
    // one.
    Road road(nmeaMode);
    road.proxy.parse(nmeaLine(body));
    QCOMPARE(road.recorder.events, expected);

    // The same line wrapped in a binary message frame gives the same signals.
    Road wrapped(binaryMode);
    // Message class 1 with id 2 carries any NMEA line, whatever its sentence type; GSA, GSV, RMC
    // and the rest all travel under this one id here.
    wrapped.proxy.parse(binaryFrame(1, 2, nmeaLine(body)));
    QCOMPARE(wrapped.recorder.events, expected);
}

// ---- Binary records ----

void TestSentenceHandler::binaryRecords_data()
{
    // Binary message id; the rows use 16 to 29, the same numbers the blanking table keys on.
    QTest::addColumn<int>("id");
    // Payload bytes assembled field by field with Payload, in the order the handler reads them.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("expected");

    // The f64 seconds of day 45296.5 is 12·3600 + 34·60 + 56.5, shown as 12:34:57; the u16 year
    // with u8 month and day give 31.12.2015.
    QTest::newRow("rtime_rdate")
        << 16 << Payload().u32(0).u16(2015).u8(12).u8(31).f64(45296.5).u8(3).bytes()
        << QStringList{"setUTC 12:34:57", "setDate 31.12.2015"};
    // The status byte 4 is emitted before the coordinate, and each ECEF value is printed in its
    // shortest form, so 5250000.0 appears as 5250000.
    QTest::newRow("rpos_ecef")
        << 17 << Payload().u32(7).f64(2850000.1234).f64(2200000.5).f64(5250000).u8(4).bytes()
        << QStringList{"setPosSts 4", "setCoordReceiver (2850000.1234,2200000.5,5250000)"};
    // Status 0 still emits setVelSts 0 but blanks the velocity despite its values 1, 2, 3.
    QTest::newRow("rvel_ecef status 0")
        << 18 << Payload().u32(0).f64(1).f64(2).f64(3).u8(0).bytes()
        << QStringList{"setVelSts 0", "setSpeedECEF -"};
    // Latitude keeps its sign and is printed with six decimals, the height with two.
    QTest::newRow("rpos_lla south east")
        << 19 << Payload().u32(0).f64(-33.5).f64(151.2).f64(10).u8(1).bytes()
        << QStringList{"setCoordinate -33.500000,151.200000,10.00", "setPosSts 1"};
    // Status 0 turns the same position into an invalid coordinate; the status signal comes after
    // it.
    QTest::newRow("rpos_lla without position")
        << 19 << Payload().u32(0).f64(-33.5).f64(151.2).f64(10).u8(0).bytes()
        << QStringList{"setCoordinate invalid", "setPosSts 0"};
    // The fifth f64, 90, is used both as the course and inside setSpeedENU with the speed 2.5.
    QTest::newRow("rvel_enu")
        << 20 << Payload().u32(0).f64(1).f64(2).f64(3).f64(2.5).f64(90).u8(4).bytes()
        << QStringList{"setVelSts 4", "setCourse 90", "setSpeedENU (1,2,3) 2.5 90"};
    // The first three f32 values go to VDOP 1.5, HDOP 0.5 and PDOP 2 in that order. The last three
    // bytes: the middle 4 becomes the position status, the final 5 the velocity status. The five
    // masks give used sets for systems 1, 4, 9, 6, 12 in that order, each sent even when empty.
    QTest::newRow("rsol_atr masks")
        << 21
        << Payload().u32(0).f32(1.5f).f32(0.5f).f32(2.0f)
               .u64(0x80000003ull).u64(0).u64((1ull << 4) | (1ull << 5) | (1ull << 35))
               .u64(0).u64(0xFFull).u32(12).f32(2.5f).u32(3).u8(0).u8(4).u8(5).bytes()
        << QStringList{"setVelSts 5", "setPosSts 4", "setHDOP 0.5", "setPDOP 2", "setVDOP 1.5",
                       "setUsedSatellites 1 {1,31}", "setUsedSatellites 4 {}",
                       "setUsedSatellites 9 {5,35}", "setUsedSatellites 6 {}",
                       "setUsedSatellites 12 {1,2,3,4,5,6}", "setTotalSA 12", "setARF 2.5",
                       "setAge 3"};
    // Position status 6 blanks DOPs, ARF and age and suppresses all used sets, while velocity
    // status and the total count 12 are still shown.
    QTest::newRow("rsol_atr status 6 has no used sets")
        << 21
        << Payload().u32(0).f32(1.5f).f32(0.5f).f32(2.0f).u64(3).u64(3).u64(3).u64(3)
               .u64(3).u32(12).f32(2.5f).u32(3).u8(0).u8(6).u8(5).bytes()
        << QStringList{"setVelSts 5", "setPosSts 6", "setHDOP -", "setPDOP -", "setVDOP -",
                       "setTotalSA 12", "setARF -", "setAge -"};
    // Base-station coordinate and its status 4 travel together in one signal.
    QTest::newRow("bpos_ecef")
        << 22 << Payload().u32(0).f64(1).f64(2).f64(3).u8(4).bytes()
        << QStringList{"setCoordBS (1,2,3) 4"};
    // The fourth f64, 10 m/s, becomes 36 km/h (10 × 3.6); 45 is the course, 0.5 the climb, 45296.5
    // the time 12:34:57, and the f32 0.75 the HDOP.
    QTest::newRow("rsol_full")
        << 24
        << Payload().u32(0).u8(4).u8(4).u8(3).u8(0).f64(48.5).f64(-11.25).f64(500)
               .f64(10).f64(45).f64(0.5).f64(45296.5).f32(0.75f).u16(2025).u8(12).u8(31).bytes()
        << QStringList{"setVelSts 4", "setPosSts 4", "setCoordinate 48.500000,-11.250000,500.00",
                       "setHDOP 0.75", "setSpeed 36", "setUTC 12:34:57", "setDate 31.12.2025",
                       "setClmb 0.5", "setCourse 45"};
    // Integers are scaled: the coordinate −123456789 becomes −1234567.89 and 100 becomes 1, the
    // velocity 10 becomes 0.1, and the u16 HDOP 15 becomes 1.5.
    QTest::newRow("rsol_ifull")
        << 25
        << Payload().u32(0).u8(4).u8(4).u8(3).u8(0).i32(-123456789).i32(100).i32(200)
               .i32(10).i32(20).i32(30).i32(45296001).u16(15).u16(2025).u8(1).u8(2).bytes()
        << QStringList{"setVelSts 4", "setPosSts 4", "setUTC 12:34:57", "setDate 2.1.2025",
                       "setHDOP 1.5", "setCoordReceiver (-1234567.89,1,2)",
                       "setSpeedECEF (0.1,0.2,0.3)"};
    // The first angle, 1.5, is roll, then pitch 2.5 and yaw 3.5; the trailing f64 100 is not
    // shown.
    QTest::newRow("ypr_deg angle 1 is roll")
        << 28 << Payload().u32(0).u8(4).u8(3).u8(0).u8(0).f64(1.5).f64(2.5).f64(3.5).f64(100).bytes()
        << QStringList{"posStsChangedInAxes 4", "setRoll 1.5", "setPitch 2.5", "setYaw 3.5"};
    // Six f64 values split into two vectors, the first three for SA and the next three for MA; the
    // seventh value is not shown.
    QTest::newRow("hvect")
        << 29
        << Payload().u32(0).u8(4).u8(3).u8(0).u8(25).f64(1).f64(2).f64(3).f64(4).f64(5)
               .f64(6).f64(100).bytes()
        << QStringList{"posStsChangedInAxes 4", "setCoordSA (1,2,3)", "setCoordMA (4,5,6)"};
    // Each entry is seven fields: system index, number, u16 azimuth, elevation, first and second
    // SNR, used flag. Index 0 reports as system 1 and index 1 as system 4; zero angles and SNRs
    // show as -1, and a system's used set comes before its list.
    QTest::newRow("gsv_full used set then list, zeros unknown")
        << 23
        << Payload()
               .u8(0).u8(5).u16(120).u8(45).u8(40).u8(33).u8(1)
               .u8(1).u8(3).u16(10).u8(20).u8(30).u8(0).u8(1)
               .u8(0).u8(12).u16(0).u8(0).u8(35).u8(0).u8(0).bytes()
        << QStringList{"setUsedSatellites 1 {5}",
                       "setSatellites 1 [5:45/120/40/33 12:-1/-1/35/-1]",
                       "setUsedSatellites 4 {3}", "setSatellites 4 [3:20/10/30/-1]"};
}

// Every row is one class 1 frame with the row's id around its payload.
void TestSentenceHandler::binaryRecords()
{
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, expected);

    Road road(binaryMode);
    road.proxy.parse(binaryFrame(1, id, payload));
    QCOMPARE(road.recorder.events, expected);
}

// Each frame's used flags form a complete used set on their own; nothing from the previous epoch
// is carried over.
void TestSentenceHandler::gsvFullUsedSetsFollowEachEpoch()
{
    // Each epoch hands out its own used set: unchanged, shrunk, emptied, regrown.
    auto entry = [](Payload &payload, int number, int used) {
        // Every entry is a system-index-0 satellite with fixed angles and SNRs, so only the number
        // and its used flag change.
        payload.u8(0).u8(quint8(number)).u16(100).u8(30).u8(40).u8(0).u8(quint8(used));
    };
    // Pairs of satellite number and used flag per epoch; 255 shows that the highest one-byte
    // number is kept as is.
    const QList<QList<int>> epochs{{5, 1, 7, 1, 255, 1}, {5, 1, 7, 1, 255, 1},
                                   {5, 0, 7, 1, 255, 1}, {5, 0, 7, 0, 255, 0},
                                   {5, 1, 7, 0, 255, 0}};
    Road road(binaryMode);
    for (const QList<int> &epoch : epochs) {
        Payload payload;
        for (int i = 0; i < epoch.size(); i += 2)
            entry(payload, epoch[i], epoch[i + 1]);
        road.proxy.parse(binaryFrame(1, 23, payload.bytes()));
    }
    QCOMPARE(road.recorder.filtered({QStringLiteral("setUsedSatellites")}),
             (QStringList{"setUsedSatellites 1 {5,7,255}", "setUsedSatellites 1 {5,7,255}",
                          "setUsedSatellites 1 {7,255}", "setUsedSatellites 1 {}",
                          "setUsedSatellites 1 {5}"}));
}

void TestSentenceHandler::gsvFullStoppedSystemIsCleared()
{
    // The binary path keeps a system's list until its next series too: a system the
    // receiver stops leaves once another has finished three series without it.
    auto frame = [](bool withGlonass) {
        Payload payload;
        payload.u8(0).u8(5).u16(120).u8(45).u8(40).u8(33).u8(1);
        if (withGlonass)
            payload.u8(1).u8(3).u16(10).u8(20).u8(30).u8(0).u8(1);
        return binaryFrame(1, 23, payload.bytes());
    };
    // Frame 1 reports GPS and GLONASS, frames 2 to 5 GPS only; the clear for system 4 comes at the
    // fourth GPS-only frame, before that frame's GPS list.
    Road road(binaryMode);
    road.proxy.parse(frame(true));
    for (int epoch = 0; epoch < 4; ++epoch)
        road.proxy.parse(frame(false));
    const QString gps = QStringLiteral("setSatellites 1 [5:45/120/40/33]");
    QCOMPARE(road.recorder.filtered({QStringLiteral("setSatellites"), QStringLiteral("clearSatellites")}),
             (QStringList{gps, "setSatellites 4 [3:20/10/30/-1]", gps, gps, gps, "clearSatellites 4", gps}));
}

// ---- Satellite lists ----

void TestSentenceHandler::satellites_data()
{
    // Lines are fed in order through one road, so state carries from each line to the next.
    QTest::addColumn<QList<QByteArray>>("bodies");
    QTest::addColumn<QStringList>("expected");

    // Entry 70 has no first-band partner (70 − 64 = 6), so entry 6 is created with the second
    // band's angles 30/200 and -1 for the first SNR.
    QTest::newRow("second band without first-band entry")
        << QList<QByteArray>{"GPGSV,1,1,04,05,45,120,40,12,30,200,35,69,45,120,33,70,30,200,30"}
        << QStringList{"setSatellites 1 [5:45/120/40/33 12:30/200/35/-1 6:30/200/-1/30]"};
    // Offsets used here: 69 and 76 are second band (minus 64), 133 and 140 are L5 (minus 128); the
    // fourth value holds whichever of L2 or L5 came last.
    QTest::newRow("l1 l2 l5 merge sequence")
        << QList<QByteArray>{"GPGSV,1,1,02,05,45,120,40,12,30,200,35",
                             "GPGSV,1,1,02,69,45,120,33,76,30,200,30",
                             "GPGSV,1,1,02,133,45,120,44,140,30,200,41",
                             "GPGSV,1,1,02,05,46,121,42,12,31,201,36",
                             "GPGSV,1,1,01,69,45,120,32"}
        << QStringList{"setSatellites 1 [5:45/120/40/-1 12:30/200/35/-1]",
                       "setSatellites 1 [5:45/120/40/33 12:30/200/35/30]",
                       // an L5 series drops the L2 list
                       "setSatellites 1 [5:45/120/40/44 12:30/200/35/41]",
                       // a new L1 series is merged with the surviving L5 list
                       "setSatellites 1 [5:46/121/42/44 12:31/201/36/41]",
                       // and an L2 series drops the L5 list again
                       "setSatellites 1 [5:46/121/42/32 12:31/201/36/-1]"};
    // Nothing is emitted for sentence 1 of 2; the whole series of five entries appears once
    // sentence 2 arrives.
    QTest::newRow("series of two sentences")
        << QList<QByteArray>{"GLGSV,2,1,05,01,10,100,20,02,11,101,21,03,12,102,22,04,13,103,23",
                             "GLGSV,2,2,05,05,14,104,24"}
        << QStringList{"setSatellites 4 [1:10/100/20/-1 2:11/101/21/-1 3:12/102/22/-1 "
                       "4:13/103/23/-1 5:14/104/24/-1]"};
    // A series with no satellites still sends an empty list for its system.
    QTest::newRow("sentence without satellites")
        << QList<QByteArray>{"GPGSV,1,1,00"} << QStringList{"setSatellites 1 []"};
    // Under GN the entries are dropped and an empty list is sent for system 0.
    QTest::newRow("mixed talker ends with system 0")
        << QList<QByteArray>{"GNGSV,1,1,02,05,45,120,40,70,30,200,35"}
        << QStringList{"setSatellites 0 []"};
    QTest::newRow("unknown talker")
        << QList<QByteArray>{"BDGSV,1,1,01,05,45,120,40"} << QStringList{};
    // Numbers 193 and 194 are skipped; the list ends with 12, the last GPS entry.
    QTest::newRow("qzss numbers skipped, last slot is the last gps one")
        << QList<QByteArray>{"GPGSV,1,1,04,05,45,120,40,12,30,200,35,193,50,100,45,194,20,300,25"}
        << QStringList{"setSatellites 1 [5:45/120/40/-1 12:30/200/35/-1]"};
    // The series ends on a sentence holding only skipped numbers, yet it still completes and emits
    // the four GPS entries.
    QTest::newRow("series ending on qzss numbers still finishes")
        << QList<QByteArray>{"GPGSV,2,1,06,05,45,120,40,12,30,200,35,14,10,10,10,15,11,11,11",
                             "GPGSV,2,2,06,193,50,100,45,195,20,300,25"}
        << QStringList{"setSatellites 1 [5:45/120/40/-1 12:30/200/35/-1 14:10/10/10/-1 "
                       "15:11/11/11/-1]"};
    // The L2 series of two sentences ends on skipped numbers and still merges its 69 into entry 5.
    QTest::newRow("l2 series ending on qzss numbers finishes l2")
        << QList<QByteArray>{"GPGSV,1,1,01,05,45,120,40",
                             "GPGSV,2,1,02,69,45,120,33,200,1,1,1",
                             "GPGSV,2,2,02,201,2,2,2"}
        << QStringList{"setSatellites 1 [5:45/120/40/-1]", "setSatellites 1 [5:45/120/40/33]"};
    // Skipped numbers from one series never show up in a later GPS list.
    QTest::newRow("qzss never reaches a later gps list")
        << QList<QByteArray>{"GPGSV,1,1,02,193,50,100,45,194,20,300,25",
                             "GPGSV,1,1,01,05,45,120,40"}
        << QStringList{"setSatellites 1 []", "setSatellites 1 [5:45/120/40/-1]"};
    // Under GB only 03 and 07 enter system 9's used set; 67 is left out.
    QTest::newRow("gsa used set from a later series")
        << QList<QByteArray>{"GBGSA,A,3,03,67,07,,,,,,,,,,2.5,1.3,2.1"}
        << QStringList{"setUsedSatellites 9 {3,7}"};

    // The receiver stops a band (its secondary frequency switched off) or a system: it is
    // kept for its turn, and no longer once the others have gone on three series without it.
    const QByteArray l1 = "GPGSV,1,1,02,05,45,120,40,12,30,200,35";
    const QByteArray l2 = "GPGSV,1,1,02,69,45,120,33,76,30,200,30";
    const QByteArray gl = "GLGSV,1,1,02,01,10,100,20,02,11,101,21";
    const QString l1Only = "setSatellites 1 [5:45/120/40/-1 12:30/200/35/-1]";
    const QString l1l2 = "setSatellites 1 [5:45/120/40/33 12:30/200/35/30]";
    const QString glList = "setSatellites 4 [1:10/100/20/-1 2:11/101/21/-1]";
    const QString l2Only = "setSatellites 1 [5:45/120/-1/33 12:30/200/-1/30]";
    const QByteArray l5 = "GPGSV,1,1,02,133,45,120,44,140,30,200,41";
    const QString l1l5 = "setSatellites 1 [5:45/120/40/44 12:30/200/35/41]";
    const QByteArray sbas = "GSGSV,1,1,01,131,40,200,39";
    const QString sbasList = "setSatellites 14 [131:40/200/39/-1]";
    // After L2 at the second line, the next two L1 series still carry it; the third L1 series
    // without it drops it.
    QTest::newRow("stopped second band leaves after three series")
        << QList<QByteArray>{l1, l2, l1, l1, l1, l1}
        << QStringList{l1Only, l1l2, l1l2, l1l2, l1Only, l1Only};
    // L2 returns before its third missing series each time, so it is never dropped.
    QTest::newRow("second band every other epoch stays")
        << QList<QByteArray>{l1, l2, l1, l1, l2, l1, l1, l2, l1}
        << QStringList{l1Only, l1l2, l1l2, l1l2, l1l2, l1l2, l1l2, l1l2, l1l2};
    // Here L1 stops: the second L2 series still keeps it, the third shows L2 with -1 for the first
    // SNR.
    QTest::newRow("stopped first band leaves, second band stays")
        << QList<QByteArray>{l1, l2, l2, l2, l2}
        << QStringList{l1Only, l1l2, l1l2, l2Only, l2Only};
    // GLONASS arrives once; the fourth GPS series after it first clears system 4, then sends its
    // own list.
    QTest::newRow("stopped system is cleared after three series of another")
        << QList<QByteArray>{l1, gl, l1, l1, l1, l1}
        << QStringList{l1Only, glList, l1Only, l1Only, l1Only, "clearSatellites 4", l1Only};
    // 65 is the second band of GLONASS 1 (SNR 25). When GLONASS returns after three GPS series,
    // the clear comes first and the new list keeps none of the old entries.
    QTest::newRow("cleared system comes back without its old bands")
        << QList<QByteArray>{gl, "GLGSV,1,1,01,65,10,100,25", l1, l1, l1, "GLGSV,1,1,01,03,12,102,22"}
        << QStringList{glList, "setSatellites 4 [1:10/100/20/25 2:11/101/21/-1]", l1Only, l1Only, l1Only,
                       "clearSatellites 4", "setSatellites 4 [3:12/102/22/-1]"};
    // Sbas lines alternate with a three-band GPS cycle; its list is never cleared, and after the
    // first cycle L1 merges with the surviving L5 list.
    QTest::newRow("three bands of one system do not outrun a system of one")
        << QList<QByteArray>{l1, l2, l5, sbas, l1, l2, l5, sbas, l1, l2, l5, sbas}
        << QStringList{l1Only, l1l2, l1l5, sbasList, l1l5, l1l2, l1l5, sbasList, l1l5, l1l2, l1l5, sbasList};
    // Empty GPS series still count as series, so GLONASS is cleared at the fourth of them.
    QTest::newRow("a system reporting no satellites still counts its series")
        << QList<QByteArray>{gl, "GPGSV,1,1,00", "GPGSV,1,1,00", "GPGSV,1,1,00", "GPGSV,1,1,00"}
        << QStringList{glList, "setSatellites 1 []", "setSatellites 1 []", "setSatellites 1 []",
                       "clearSatellites 4", "setSatellites 1 []"};
}

// Only satellite signals are compared, so lines that also produce other records do not affect the
// rows.
void TestSentenceHandler::satellites()
{
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(QStringList, expected);

    Road road(nmeaMode);
    road.feedLines(bodies);
    QCOMPARE(road.recorder.filtered(satelliteSignals), expected);
}

// Three thousand copies of sentence 1 of 2 never finish a series, so nothing may be emitted while
// entries are being gathered.
void TestSentenceHandler::unfinishedSeriesStayBounded()
{
    // A receiver that starts series and never ends them: the waiting entries are bounded.
    Road road(nmeaMode);
    const QByteArray first = nmeaLine("GPGSV,2,1,08,01,10,100,20,02,11,101,21,03,12,102,22,04,13,103,23");
    for (int i = 0; i < 3000; ++i)
        road.proxy.parse(first);
    QVERIFY(road.recorder.events.isEmpty());
    road.proxy.parse(nmeaLine("GPGSV,2,2,08,05,14,104,24"));
    QCOMPARE(road.recorder.events.size(), 1);
    // Each listed entry holds exactly one ':' between number and values, so counting them gives
    // the number of entries.
    const int entries = road.recorder.events.first().count(QLatin1Char(':'));
    QVERIFY2(entries > 0 && entries <= SentenceHandler::maxGatheredEntries,
             qPrintable(QString::number(entries)));
}

void TestSentenceHandler::moduleResetAtNextSatelliteRecord_data()
{
    QTest::addColumn<QByteArray>("trigger");
    QTest::addColumn<QStringList>("expected");

    // L1 and L2 series are finished, the windows are cleared, then an L2 series comes:
    // without the old L1 list its entries have no first-band value.
    QTest::newRow("gsv") << nmeaLine("GPGSV,1,1,01,76,30,200,31")
                         << QStringList{"setSatellites 1 [12:30/200/-1/31]"};
    // The flag is taken before the talker test, so an unknown talker clears the lists too.
    QTest::newRow("gsv of unknown talker") << nmeaLine("BDGSV,1,1,01,05,45,120,40")
                                           << QStringList{};
    // A GLONASS-only binary record with the used flag 0 gives an empty used set, then a list with
    // zeros shown as -1.
    QTest::newRow("gsv_full")
        << binaryFrame(1, 23, Payload().u8(1).u8(3).u16(10).u8(20).u8(30).u8(0).u8(0).bytes())
        << QStringList{"setUsedSatellites 4 {}", "setSatellites 4 [3:20/10/30/-1]"};
}

void TestSentenceHandler::moduleResetAtNextSatelliteRecord()
{
    QFETCH(QByteArray, trigger);
    QFETCH(QStringList, expected);

    Road road(nmeaMode);
    // The hook hands out the flag once and clears it, so exactly one satellite record sees each
    // reset.
    bool moduleReset = false;
    int hookCalls = 0;
    road.handler.setModuleResetHook([&] {
        ++hookCalls;
        const bool wasSet = moduleReset;
        moduleReset = false;
        return wasSet;
    });
    // Two GSV series call the hook twice, and with the flag false the L1 and L2 lists merge as
    // usual.
    road.feedLines({"GPGSV,1,1,02,05,45,120,40,12,30,200,35", "GPGSV,1,1,02,69,45,120,33,76,30,200,30"});
    QCOMPARE(hookCalls, 2);
    QCOMPARE(road.recorder.filtered(satelliteSignals).last(),
             QStringLiteral("setSatellites 1 [5:45/120/40/33 12:30/200/35/30]"));

    // Other records do not take the flag.
    moduleReset = true;
    // GGA and GSA lines leave the call count at 2 and the flag still set.
    road.feedLines({"GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
                    "GPGSA,A,3,03,67,,,,,,,,,,,2.5,1.3,2.1"});
    QCOMPARE(hookCalls, 2);
    QVERIFY(moduleReset);

    road.recorder.events.clear();
    // An NMEA trigger starts with '$'; anything else is a binary frame, and the mode is chosen to
    // match.
    road.proxy.setInterfaceMode(trigger.startsWith('$') ? nmeaMode : binaryMode);
    road.proxy.parse(trigger);
    QCOMPARE(road.recorder.filtered(satelliteSignals), expected);
    // The trigger consumed the flag with exactly one further call to the hook.
    QVERIFY(!moduleReset);
    QCOMPARE(hookCalls, 3);

    // The lists are gone for the GPS bands: a new L1 series stands alone.
    road.recorder.events.clear();
    road.proxy.setInterfaceMode(nmeaMode);
    road.feedLines({"GPGSV,1,1,01,05,45,120,40"});
    const QString l1Only = QStringLiteral("setSatellites 1 [5:45/120/40/-1]");
    const QString l1WithL2 = QStringLiteral("setSatellites 1 [5:45/120/40/-1 12:30/200/-1/31]");
    // After the GSV trigger the L2 list for 12 is still stored, so the new L1 series merges with
    // it; after the other triggers L1 stands alone.
    QCOMPARE(road.recorder.filtered(satelliteSignals),
             QStringList{trigger.contains("GPGSV") ? l1WithL2 : l1Only});
}

void TestSentenceHandler::noHookNoReset()
{
    // A handler whose parent is no Controller and that was given no hook works as usual.
    QObject owner;
    // The parent is a plain QObject, so the handler has no controller to take its reset flag from.
    ParserProxy proxy(&owner);
    auto *handler = new SentenceHandler(&owner);
    SignalRecorder recorder;
    recorder.listenTo(handler);
    handler->setParser(&proxy);
    proxy.setInterfaceMode(nmeaMode);
    proxy.parse(nmeaLine("GPGSV,1,1,02,05,45,120,40,12,30,200,35"));
    proxy.parse(nmeaLine("GPGSV,1,1,02,69,45,120,33,76,30,200,30"));
    QCOMPARE(recorder.events.last(), QStringLiteral("setSatellites 1 [5:45/120/40/33 12:30/200/35/30]"));

    // An empty hook is set explicitly; the following L2 series must still merge with the stored L1
    // list.
    handler->setModuleResetHook(SentenceHandler::ModuleResetHook());
    proxy.parse(nmeaLine("GPGSV,1,1,01,69,45,120,34"));
    // The new L2 value 34 replaces 33 for entry 5, and entry 12, absent from this series, loses
    // its second SNR.
    QCOMPARE(recorder.events.last(), QStringLiteral("setSatellites 1 [5:45/120/40/34 12:30/200/35/-1]"));
}

// ---- Blanking of switched-off messages ----

namespace {

// Blanking signals per message number. QMap iterates in ascending key order, so showAllLastData
// expects the lists concatenated from 2 up to 29.
QMap<int, QStringList> blankingByMessage()
{
    // GSV and GSV_FULL blank the lists of seven systems in this fixed order: 6, 9, 12, 4, 11, 1,
    // 14.
    const QStringList gsv{"setSatellites 6 []", "setSatellites 9 []", "setSatellites 12 []",
                          "setSatellites 4 []", "setSatellites 11 []", "setSatellites 1 []",
                          "setSatellites 14 []"};
    return {
        {2, {"setQuality -", "setCoordinate invalid", "setHDOP -"}},
        {3, {"setFixMode -1 -1", "setHDOP -", "setPDOP -", "setVDOP -"}},
        {4, gsv},
        {5, {"setUTC -", "setDate -"}},
        {6, {"setPositioningSystemMode -", "setCourse -", "setSpeed -"}},
        {7, {"setPositioningSystemMode -", "setSpeed -", "setDateNumber -", "setUTC -"}},
        {8, {}},
        {9, {"posStsChangedInAxes -", "setRoll -", "setPitch -", "setYaw -"}},
        {16, {"setUTC -", "setDate -"}},
        {17, {"setPosSts -", "setCoordReceiver -"}},
        {18, {"setVelSts -", "setSpeedECEF -"}},
        {19, {"setCoordinate invalid", "setPosSts -"}},
        {20, {"setCourse -", "setVelSts -", "setSpeedENU - - -"}},
        {21, {"setHDOP -", "setPDOP -", "setVDOP -", "setVelSts -", "setPosSts -", "setTotalSA -",
              "setARF -", "setAge -"}},
        {22, {"setCoordBS - -"}},
        {23, gsv},
        {24, {"setVelSts -", "setPosSts -", "setCoordinate invalid", "setSpeed -", "setCourse -",
              "setUTC -", "setHDOP -", "setDate -", "setClmb -"}},
        {25, {"setVelSts -", "setPosSts -", "setCoordReceiver -", "setSpeedECEF -", "setUTC -",
              "setHDOP -", "setDate -"}},
        {28, {"posStsChangedInAxes -", "setRoll -", "setPitch -", "setYaw -"}},
        {29, {"posStsChangedInAxes -", "setCoordSA -", "setCoordMA -"}},
    };
}

} // namespace

void TestSentenceHandler::blanking_data()
{
    QTest::addColumn<QVector<int>>("messages");
    QTest::addColumn<QStringList>("expected");

    const QMap<int, QStringList> table = blankingByMessage();
    // One row per message number, each checking that message's blanking alone.
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        QTest::addRow("message %d", it.key()) << QVector<int>{it.key()} << it.value();
    // Several numbers blank in the order given: 29's signals before 2's.
    QTest::newRow("hvect then gga") << QVector<int>{29, 2} << table[29] + table[2];
    // Numbers that name no message blank nothing.
    QTest::newRow("numbers without a message") << QVector<int>{1, 10, 26, 30} << QStringList{};
}

void TestSentenceHandler::blanking()
{
    QFETCH(QVector<int>, messages);
    QFETCH(QStringList, expected);

    Road road(nmeaMode);
    road.proxy.showLastData(messages);
    QCOMPARE(road.recorder.events, expected);
}

void TestSentenceHandler::blankingKeepsSatelliteLists()
{
    Road road(nmeaMode);
    road.feedLines({"GPGSV,1,1,02,05,45,120,40,12,30,200,35"});
    // Blanking message 4 clears the windows but must not drop the stored L1 list.
    road.proxy.showLastData({4});
    road.recorder.events.clear();
    // The stored L1 list survives the blanking and is merged with the next L2 series.
    road.feedLines({"GPGSV,1,1,01,69,45,120,33"});
    QCOMPARE(road.recorder.events,
             QStringList{"setSatellites 1 [5:45/120/40/33 12:30/200/35/-1]"});
}

void TestSentenceHandler::showAllLastData()
{
    // The binary mode shows that blanking everything does not depend on the selected protocol.
    Road road(binaryMode);
    road.proxy.showAllLastData();
    QStringList expected;
    const QMap<int, QStringList> table = blankingByMessage();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        expected += it.value();
    QCOMPARE(road.recorder.events, expected);
}

// ---- Messages that stop arriving ----

void TestSentenceHandler::stoppedMessagesAreShownNotValid()
{
    // The stopped-message checks live in a helper that is given this test object.
    checkStoppedMessages(this);
}

void TestSentenceHandler::messagePace_data()
{
    // Rows and checks for message pacing are shared helpers, kept apart from this file.
    addMessagePaceRows();
}

void TestSentenceHandler::messagePace()
{
    checkMessagePace();
}

void TestSentenceHandler::randomPaceHistories()
{
    checkRandomPaceHistories();
}

// ---- Parser hand-over ----

void TestSentenceHandler::setParserConnectsOnce()
{
    // Set twice: one connection per signal. Replaced: the old parser is no longer heard.
    Road road(nmeaMode);
    // A second setParser with the same proxy must not double the connections: one ZDA line gives
    // exactly two signals, not four.
    road.handler.setParser(&road.proxy);
    road.handler.setParser(&road.proxy);
    const QByteArray line = nmeaLine("GPZDA,201530.00,04,07,2002,00,00");
    road.proxy.parse(line);
    QCOMPARE(road.recorder.events, (QStringList{"setUTC 20:15:30", "setDate 4.7.2002"}));

    auto other = std::make_unique<ParserProxy>(nullptr);
    other->setInterfaceMode(nmeaMode);
    // Replacing the parser cuts the old one off: its line adds nothing, while the new parser's
    // line adds two signals.
    road.handler.setParser(other.get());
    road.proxy.parse(line);
    QCOMPARE(road.recorder.events.size(), 2);
    other->parse(line);
    QCOMPARE(road.recorder.events.size(), 4);
    // A parser deleted while set is simply forgotten.
    other.reset();
    road.handler.setParser(nullptr);
}

QTEST_GUILESS_MAIN(TestSentenceHandler)
#include "tst_sentencehandler.moc"
