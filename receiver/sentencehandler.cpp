/*
 * Receives decoded NMEA and binary records from a parser and turns their fields into the display
 * signals. The signal and slot tables below pair each parser signal with its slot by position, and
 * connectParser joins them. Each handler first tells the MessageWatch that its message arrived. It
 * then sends most values through give(), which asks shows() whether a value should reach the
 * display, given what other messages that still arrive last gave. Talkers are looked up by their
 * two letters into m_known, which the constructor fills from m_talkerMap and the band tables.
 */
#include "sentencehandler.h"

#include <QLatin1String>

#include <cmath>
#include <cstring>

#include "binaryframe.h"
#include "messagewatch.h"

namespace {

// The record types, in the order their sentenceIsReceived signals are joined.
const char *const recordSignals[] = {
    SIGNAL(sentenceIsReceived(GGA)),         SIGNAL(sentenceIsReceived(GSA)),
    SIGNAL(sentenceIsReceived(GST)),         SIGNAL(sentenceIsReceived(GSV)),
    SIGNAL(sentenceIsReceived(RMC)),         SIGNAL(sentenceIsReceived(VTG)),
    SIGNAL(sentenceIsReceived(ZDA)),         SIGNAL(sentenceIsReceived(HDG)),
    SIGNAL(sentenceIsReceived(RTIME_RDATE)), SIGNAL(sentenceIsReceived(RPOS_ECEF)),
    SIGNAL(sentenceIsReceived(RVEL_ECEF)),   SIGNAL(sentenceIsReceived(RPOS_LLA)),
    SIGNAL(sentenceIsReceived(RVEL_ENU)),    SIGNAL(sentenceIsReceived(RSOL_ATR)),
    SIGNAL(sentenceIsReceived(BPOS_ECEF)),   SIGNAL(sentenceIsReceived(GSV_FULL)),
    SIGNAL(sentenceIsReceived(RSOL_FULL)),   SIGNAL(sentenceIsReceived(RSOL_iFULL)),
    SIGNAL(sentenceIsReceived(YPR_DEG)),     SIGNAL(sentenceIsReceived(HVECT)),
};

// Must list the slots in the same order as recordSignals: connectParser and disconnectParser pair
// the two tables by index, so a swap would route a record to a slot of another type, or fail to
// connect.
const char *const recordSlots[] = {
    SLOT(handleSentence(GGA)),         SLOT(handleSentence(GSA)),
    SLOT(handleSentence(GST)),         SLOT(handleSentence(GSV)),
    SLOT(handleSentence(RMC)),         SLOT(handleSentence(VTG)),
    SLOT(handleSentence(ZDA)),         SLOT(handleSentence(HDG)),
    SLOT(handleSentence(RTIME_RDATE)), SLOT(handleSentence(RPOS_ECEF)),
    SLOT(handleSentence(RVEL_ECEF)),   SLOT(handleSentence(RPOS_LLA)),
    SLOT(handleSentence(RVEL_ENU)),    SLOT(handleSentence(RSOL_ATR)),
    SLOT(handleSentence(BPOS_ECEF)),   SLOT(handleSentence(GSV_FULL)),
    SLOT(handleSentence(RSOL_FULL)),   SLOT(handleSentence(RSOL_iFULL)),
    SLOT(handleSentence(YPR_DEG)),     SLOT(handleSentence(HVECT)),
};

// The blanking signals are joined in the order of the output message numbers.
const char *const blankingSignals[] = {
    SIGNAL(showLastDataGGA()),         SIGNAL(showLastDataGSA()),
    SIGNAL(showLastDataGSV()),         SIGNAL(showLastDataZDA()),
    SIGNAL(showLastDataVTG()),         SIGNAL(showLastDataRMC()),
    SIGNAL(showLastDataGST()),         SIGNAL(showLastDataHDG()),
    SIGNAL(showLastDataRTIME_RDATE()), SIGNAL(showLastDataRPOS_ECEF()),
    SIGNAL(showLastDataRVEL_ECEF()),   SIGNAL(showLastDataRPOS_LLA()),
    SIGNAL(showLastDataRVEL_ENU()),    SIGNAL(showLastDataRSOL_ATR()),
    SIGNAL(showLastDataBPOS_ECEF()),   SIGNAL(showLastDataGSV_FULL()),
    SIGNAL(showLastDataRSOL_FULL()),   SIGNAL(showLastDataRSOL_iFULL()),
    SIGNAL(showLastDataYPR_DEG()),     SIGNAL(showLastDataHVECT()),
};

// Kept in the same order as blankingSignals, since the two are paired entry by entry when joined.
const char *const blankingSlots[] = {
    SLOT(showLastDataGGA()),         SLOT(showLastDataGSA()),
    SLOT(showLastDataGSV()),         SLOT(showLastDataZDA()),
    SLOT(showLastDataVTG()),         SLOT(showLastDataRMC()),
    SLOT(showLastDataGST()),         SLOT(showLastDataHDG()),
    SLOT(showLastDataRTIME_RDATE()), SLOT(showLastDataRPOS_ECEF()),
    SLOT(showLastDataRVEL_ECEF()),   SLOT(showLastDataRPOS_LLA()),
    SLOT(showLastDataRVEL_ENU()),    SLOT(showLastDataRSOL_ATR()),
    SLOT(showLastDataBPOS_ECEF()),   SLOT(showLastDataGSV_FULL()),
    SLOT(showLastDataRSOL_FULL()),   SLOT(showLastDataRSOL_iFULL()),
    SLOT(showLastDataYPR_DEG()),     SLOT(showLastDataHVECT()),
};

// These checks only compare counts; an entry moved to another position in one table still compiles
// and pairs the wrong signal and slot.
static_assert(sizeof(recordSignals) == sizeof(recordSlots), "one slot per record signal");
static_assert(sizeof(blankingSignals) == sizeof(blankingSlots), "one slot per blanking signal");


} // namespace

// Splits degrees from minutes by taking the last two integer digits with the fraction as minutes.
// Example: 4807.038 gives minutes 7.038, then (4807.038 - 7.038) / 100 = 48, and 7.038 / 60 ≈
// 0.1173, so the result is about 48.1173.
double nmeaToDegrees(double value)
{
    // -1 is a marker value; converted, it would come out as about -0.0167 and look like a real
    // angle.
    if (value == -1)
        return value;
    const double minutes = std::fmod(value, 100.0);
    return (value - minutes) / 100.0 + minutes / 60.0;
}

// The watch is a child of this object and is deleted with it.
SentenceHandler::SentenceHandler(QObject *parent)
    : QObject(parent)
    , m_watch(new MessageWatch(this))
{
    // A stopped message blanks its values through messageStopped.
    connect(m_watch, &MessageWatch::stopped, this, &SentenceHandler::messageStopped);
    // The numbers are the system values the satellite signals carry; handleSentence(RSOL_ATR) uses
    // the same values (1, 4, 9, 6, 12) for its masks.
    m_talkerMap.insert(QStringLiteral("GP"), 1);
    m_talkerMap.insert(QStringLiteral("GL"), 4);
    m_talkerMap.insert(QStringLiteral("GB"), 9);
    m_talkerMap.insert(QStringLiteral("GN"), 11);
    m_talkerMap.insert(QStringLiteral("GA"), 6);
    m_talkerMap.insert(QStringLiteral("GI"), 12);
    m_talkerMap.insert(QStringLiteral("GS"), 14);
    // Must run before the loop, which reads m_bandTables and bandTables() for each talker.
    initBandTables();
    // Each key here must be one of the seven talkers talkerIndex accepts, because its result
    // indexes m_known directly and -1 would fall outside the array.
    for (auto it = m_talkerMap.constBegin(); it != m_talkerMap.constEnd(); ++it) {
        KnownTalker &known = m_known[talkerIndex(it.key())];
        known.navSys = it.value();
        known.hasBandTable = m_bandTables.contains(it.key());
        known.bands = bandTables(it.key());
    }
}

SentenceHandler::~SentenceHandler() = default;

// Only "G" followed by one of P, L, B, N, A, I, S is known, giving 0 to 6. Example: "GL" gives 1,
// while "GPS" (length 3) and "BD" give -1.
int SentenceHandler::talkerIndex(const char *letters, int length)
{
    if (length != 2 || letters[0] != 'G')
        return -1;
    switch (letters[1]) {
    case 'P':
        return 0;
    case 'L':
        return 1;
    case 'B':
        return 2;
    case 'N':
        return 3;
    case 'A':
        return 4;
    case 'I':
        return 5;
    case 'S':
        return 6;
    default:
        return -1;
    }
}

int SentenceHandler::talkerIndex(const char (&talker)[3])
{
    // The talker array always holds a terminating NUL; its length is taken from at most
    // its three bytes all the same.
    return talkerIndex(talker, int(strnlen(talker, sizeof(talker))));
}

// A character outside Latin-1 converts to 0, which matches no case, so such a talker gives -1.
int SentenceHandler::talkerIndex(const QString &talker)
{
    if (talker.size() != 2)
        return -1;
    const char letters[2] = {talker.at(0).toLatin1(), talker.at(1).toLatin1()};
    return talkerIndex(letters, 2);
}

// The old parser is disconnected before the pointer is replaced. Passing null leaves no parser
// joined. Because m_parser is a QPointer, a parser already destroyed reads as null, and the
// disconnect is then skipped.
void SentenceHandler::setParser(iParser *parser)
{
    if (m_parser)
        disconnectParser();
    m_parser = parser;
    if (m_parser)
        connectParser();
}

// Stored for clearAfterModuleReset to call.
void SentenceHandler::setModuleResetHook(ModuleResetHook hook)
{
    m_moduleResetHook = std::move(hook);
}

void SentenceHandler::connectParser()
{
    // Unique connections: however often the parser is handed over, every record reaches
    // its slot once.
    for (size_t i = 0; i < sizeof(recordSignals) / sizeof(recordSignals[0]); ++i)
        connect(m_parser, recordSignals[i], this, recordSlots[i], Qt::UniqueConnection);
    // Unique connections keep repeated calls to setParser with the same parser from doubling the
    // blanking as well.
    for (size_t i = 0; i < sizeof(blankingSignals) / sizeof(blankingSignals[0]); ++i)
        connect(m_parser, blankingSignals[i], this, blankingSlots[i], Qt::UniqueConnection);
}

// Uses the same tables as connectParser, and must run while m_parser still names the old parser.
void SentenceHandler::disconnectParser()
{
    for (size_t i = 0; i < sizeof(recordSignals) / sizeof(recordSignals[0]); ++i)
        disconnect(m_parser, recordSignals[i], this, recordSlots[i]);
    for (size_t i = 0; i < sizeof(blankingSignals) / sizeof(blankingSignals[0]); ++i)
        disconnect(m_parser, blankingSignals[i], this, blankingSlots[i]);
}

// Maps hemisphere letters N, S, W, E to 0 to 3. Any other letter, NUL included, gives 0, the same
// as N.
int SentenceHandler::directionCode(char letter)
{
    switch (letter) {
    case 'N':
        return 0;
    case 'S':
        return 1;
    case 'W':
        return 2;
    case 'E':
        return 3;
    default:
        return 0;
    }
}

// Whether anything is sent rests on the latitude's validity alone; the longitude and height go
// along as they are.
void SentenceHandler::emitLatLonPosition(int message, const NavDataValue<double> &latitude,
                                         const NavDataValue<signed char> &latHemisphere,
                                         const NavDataValue<double> &longitude,
                                         const NavDataValue<signed char> &lonHemisphere,
                                         const NavDataValue<double> &height)
{
    // The binary records carry degrees already; only the hemisphere letters need codes.
    if (!shows(message, ShownCoordinate, latitude.isValid()))
        return;
    // With an invalid latitude, a not-known position is sent only when shows() allowed it, that
    // is, when no other arriving message last gave a valid coordinate.
    if (latitude.isValid()) {
        emit setCoordinate(GeoCoordinate(latitude.value, directionCode(char(latHemisphere.value)),
                                         longitude.value, directionCode(char(lonHemisphere.value)),
                                         height.value));
    } else {
        emit setCoordinate(GeoCoordinate(false));
    }
}

// Calling the signal through the member pointer emits it just as emit would.
template <class T>
void SentenceHandler::give(int message, ShownValue value, const T &given, void (SentenceHandler::*signal)(T))
{
    if (shows(message, value, given.isValid()))
        (this->*signal)(given);
}

// ---- NMEA records ----

void SentenceHandler::handleSentence(GGA sentence)
{
    // A GGA from an unknown talker is dropped before the watch notes it, so it does not count as
    // arriving.
    if (talkerIndex(sentence.talker) < 0)
        return;
    m_watch->arrived(NavMsg_GGA);
    // The quality goes out on every GGA, valid or not, without going through shows().
    emit setQuality(sentence.quality);
    give(NavMsg_GGA, ShownHdop, sentence.hdop, &SentenceHandler::setHDOP);
    // Without a fix the parser leaves all three invalid; a field that did not convert
    // leaves only itself invalid, and a position is then not known either.
    if (!sentence.latitude.isValid() || !sentence.longitude.isValid() || !sentence.altitude.isValid()) {
        // Recording false here clears GGA's coordinate bit. The empty position is sent only if no
        // other arriving message last gave a valid one.
        if (shows(NavMsg_GGA, ShownCoordinate, false))
            emit setCoordinate(GeoCoordinate(false));
        return;
    }
    // Called only for bookkeeping: with valid true it always returns true, and it marks the
    // coordinate as given by GGA.
    shows(NavMsg_GGA, ShownCoordinate, true);
    const GeoCoordinate position(nmeaToDegrees(sentence.latitude.value),
                                 directionCode(sentence.latHemisphere),
                                 nmeaToDegrees(sentence.longitude.value),
                                 directionCode(sentence.lonHemisphere), sentence.altitude.value);
    emit setCoordinate(position);
    // The timed form goes out only with a valid time and carries the raw quality value, valid or
    // not.
    if (sentence.time.isValid())
        emit setCoordinate(sentence.time.value, position, sentence.quality.value);
}

void SentenceHandler::handleSentence(GSA sentence)
{
    m_watch->arrived(NavMsg_GSA);
    // Unlike GGA, a GSA from any talker counts as arriving and gives its fix mode and DOPs; only
    // its used satellites need a known talker.
    emit setFixMode(static_cast<signed char>(sentence.mode), sentence.fixType);
    give(NavMsg_GSA, ShownHdop, sentence.hdop, &SentenceHandler::setHDOP);
    give(NavMsg_GSA, ShownPdop, sentence.pdop, &SentenceHandler::setPDOP);
    give(NavMsg_GSA, ShownVdop, sentence.vdop, &SentenceHandler::setVDOP);
    const int index = talkerIndex(sentence.talker);
    if (index >= 0)
        emitUsedSatellitesOfGsa(sentence, index);
}

// No arrival is noted, so the watch never times GST and blank() has nothing to empty for it.
void SentenceHandler::handleSentence(GST sentence)
{
    // The error statistics have no display; the record is taken and dropped.
    Q_UNUSED(sentence)
}

void SentenceHandler::handleSentence(RMC sentence)
{
    m_watch->arrived(NavMsg_RMC);
    give(NavMsg_RMC, ShownSystemMode, sentence.mode, &SentenceHandler::setPositioningSystemMode);
    // qOverload selects the setDate form that takes the ddmmyy number, which is how RMC carries
    // its date.
    give(NavMsg_RMC, ShownDate, sentence.date, qOverload<NavDataValue<int>>(&SentenceHandler::setDate));
    // The parser has already turned the knots of the sentence into km/h.
    give(NavMsg_RMC, ShownSpeed, sentence.speedKmh, &SentenceHandler::setSpeed);
}

void SentenceHandler::handleSentence(VTG sentence)
{
    m_watch->arrived(NavMsg_VTG);
    give(NavMsg_VTG, ShownSystemMode, sentence.mode, &SentenceHandler::setPositioningSystemMode);
    give(NavMsg_VTG, ShownSpeed, sentence.speedKmh, &SentenceHandler::setSpeed);
    give(NavMsg_VTG, ShownCourse, sentence.courseTrue, &SentenceHandler::setCourse);
}

void SentenceHandler::handleSentence(ZDA sentence)
{
    m_watch->arrived(NavMsg_ZDA);
    give(NavMsg_ZDA, ShownUtc, sentence.time, &SentenceHandler::setUTC);
    // ZDA's date is a Date, so the other setDate overload is chosen.
    give(NavMsg_ZDA, ShownDate, sentence.date, qOverload<Date>(&SentenceHandler::setDate));
}

void SentenceHandler::handleSentence(HDG sentence)
{
    m_watch->arrived(NavMsg_HDG);
    // A status the receiver sent travels as a valid value, 0 included: the attitude
    // window shows "NV" for status 0 rather than greying it. A status it did not send
    // (an empty or junk field) is not known.
    give(NavMsg_HDG, ShownAttitudeStatus,
         sentence.positionStatus.isValid() ? NavDataValue<int>(int(sentence.positionStatus.value)) : NavDataValue<int>(),
         &SentenceHandler::posStsChangedInAxes);
    give(NavMsg_HDG, ShownRoll, sentence.roll, &SentenceHandler::setRoll);
    give(NavMsg_HDG, ShownPitch, sentence.pitch, &SentenceHandler::setPitch);
    give(NavMsg_HDG, ShownYaw, sentence.yaw, &SentenceHandler::setYaw);
}

// ---- Binary records ----

void SentenceHandler::handleSentence(RTIME_RDATE sentence)
{
    m_watch->arrived(NavMsg_RTIME_RDATE);
    // The same time and date values as ZDA; when both arrive, shows() keeps a valid one from
    // either visible.
    give(NavMsg_RTIME_RDATE, ShownUtc, sentence.time, &SentenceHandler::setUTC);
    give(NavMsg_RTIME_RDATE, ShownDate, sentence.date, qOverload<Date>(&SentenceHandler::setDate));
}

void SentenceHandler::handleSentence(RPOS_ECEF sentence)
{
    m_watch->arrived(NavMsg_RPOS_ECEF);
    give(NavMsg_RPOS_ECEF, ShownPosSts, sentence.status, &SentenceHandler::setPosSts);
    // The ECEF receiver position travels as Coordinates, apart from the latitude and longitude
    // coordinate.
    give(NavMsg_RPOS_ECEF, ShownCoordReceiver, sentence.position, &SentenceHandler::setCoordReceiver);
}

void SentenceHandler::handleSentence(RVEL_ECEF sentence)
{
    m_watch->arrived(NavMsg_RVEL_ECEF);
    give(NavMsg_RVEL_ECEF, ShownVelSts, sentence.status, &SentenceHandler::setVelSts);
    give(NavMsg_RVEL_ECEF, ShownSpeedEcef, sentence.velocity, &SentenceHandler::setSpeedECEF);
}

void SentenceHandler::handleSentence(RPOS_LLA sentence)
{
    m_watch->arrived(NavMsg_RPOS_LLA);
    // The latitude and longitude here are degrees already, so nmeaToDegrees is not applied.
    emitLatLonPosition(NavMsg_RPOS_LLA, sentence.latitude, sentence.latHemisphere, sentence.longitude,
                       sentence.lonHemisphere, sentence.height);
    give(NavMsg_RPOS_LLA, ShownPosSts, sentence.status, &SentenceHandler::setPosSts);
}

void SentenceHandler::handleSentence(RVEL_ENU sentence)
{
    m_watch->arrived(NavMsg_RVEL_ENU);
    give(NavMsg_RVEL_ENU, ShownVelSts, sentence.status, &SentenceHandler::setVelSts);
    give(NavMsg_RVEL_ENU, ShownCourse, sentence.course, &SentenceHandler::setCourse);
    // Sent on every record, valid or not, without shows(); so ShownSpeedEnu is never noted here as
    // given by RVEL_ENU.
    emit setSpeedENU(sentence.velocity, sentence.horizontalSpeed, sentence.course);
}

void SentenceHandler::handleSentence(RSOL_ATR sentence)
{
    m_watch->arrived(NavMsg_RSOL_ATR);
    give(NavMsg_RSOL_ATR, ShownVelSts, sentence.velStatus, &SentenceHandler::setVelSts);
    give(NavMsg_RSOL_ATR, ShownPosSts, sentence.posStatus, &SentenceHandler::setPosSts);
    give(NavMsg_RSOL_ATR, ShownHdop, sentence.hdop, &SentenceHandler::setHDOP);
    give(NavMsg_RSOL_ATR, ShownPdop, sentence.pdop, &SentenceHandler::setPDOP);
    give(NavMsg_RSOL_ATR, ShownVdop, sentence.vdop, &SentenceHandler::setVDOP);
    // Bit n of a mask is satellite n; the ranges are the numbers each system uses.
    if (sentence.usedGP.isValid())
        usedSetFromMask(1, quint64(sentence.usedGP.value), 1, 32);
    if (sentence.usedGL.isValid())
        usedSetFromMask(4, quint64(sentence.usedGL.value), 1, 24);
    if (sentence.usedGB.isValid())
        usedSetFromMask(9, quint64(sentence.usedGB.value), 5, 36);
    if (sentence.usedGA.isValid())
        usedSetFromMask(6, quint64(sentence.usedGA.value), 1, 36);
    if (sentence.usedGI.isValid())
        usedSetFromMask(12, quint64(sentence.usedGI.value), 1, 7);
    // These three go out on every record, valid or not, without passing through shows().
    emit setTotalSA(sentence.totalSA);
    emit setARF(sentence.arf);
    emit setAge(sentence.age);
}

void SentenceHandler::handleSentence(BPOS_ECEF sentence)
{
    m_watch->arrived(NavMsg_BPOS_ECEF);
    // Position and status go out together on every record, without shows().
    emit setCoordBS(sentence.position, sentence.status);
}

void SentenceHandler::handleSentence(RSOL_FULL sentence)
{
    m_watch->arrived(NavMsg_RSOL_FULL);
    give(NavMsg_RSOL_FULL, ShownVelSts, sentence.velStatus, &SentenceHandler::setVelSts);
    give(NavMsg_RSOL_FULL, ShownPosSts, sentence.posStatus, &SentenceHandler::setPosSts);
    emitLatLonPosition(NavMsg_RSOL_FULL, sentence.latitude, sentence.latHemisphere, sentence.longitude,
                       sentence.lonHemisphere, sentence.height);
    give(NavMsg_RSOL_FULL, ShownHdop, sentence.hdop, &SentenceHandler::setHDOP);
    give(NavMsg_RSOL_FULL, ShownSpeed, sentence.speed, &SentenceHandler::setSpeed);
    give(NavMsg_RSOL_FULL, ShownUtc, sentence.time, &SentenceHandler::setUTC);
    give(NavMsg_RSOL_FULL, ShownDate, sentence.date, qOverload<Date>(&SentenceHandler::setDate));
    // Sent on every record without shows(), so another message's blanking is never held back by
    // it.
    emit setClmb(sentence.climb);
    give(NavMsg_RSOL_FULL, ShownCourse, sentence.course, &SentenceHandler::setCourse);
}

void SentenceHandler::handleSentence(RSOL_iFULL sentence)
{
    m_watch->arrived(NavMsg_RSOL_iFULL);
    give(NavMsg_RSOL_iFULL, ShownVelSts, sentence.velStatus, &SentenceHandler::setVelSts);
    give(NavMsg_RSOL_iFULL, ShownPosSts, sentence.posStatus, &SentenceHandler::setPosSts);
    give(NavMsg_RSOL_iFULL, ShownUtc, sentence.time, &SentenceHandler::setUTC);
    give(NavMsg_RSOL_iFULL, ShownDate, sentence.date, qOverload<Date>(&SentenceHandler::setDate));
    give(NavMsg_RSOL_iFULL, ShownHdop, sentence.hdop, &SentenceHandler::setHDOP);
    // Gives the same receiver position and ECEF speed as RPOS_ECEF and RVEL_ECEF, so shows() keeps
    // a valid one from any of them.
    give(NavMsg_RSOL_iFULL, ShownCoordReceiver, sentence.position, &SentenceHandler::setCoordReceiver);
    give(NavMsg_RSOL_iFULL, ShownSpeedEcef, sentence.velocity, &SentenceHandler::setSpeedECEF);
}

void SentenceHandler::handleSentence(YPR_DEG sentence)
{
    m_watch->arrived(NavMsg_YPR_DEG);
    // The three angles are taken as roll, pitch and yaw, in that order.
    give(NavMsg_YPR_DEG, ShownAttitudeStatus, sentence.posStatus, &SentenceHandler::posStsChangedInAxes);
    give(NavMsg_YPR_DEG, ShownRoll, sentence.angle1, &SentenceHandler::setRoll);
    give(NavMsg_YPR_DEG, ShownPitch, sentence.angle2, &SentenceHandler::setPitch);
    give(NavMsg_YPR_DEG, ShownYaw, sentence.angle3, &SentenceHandler::setYaw);
}

void SentenceHandler::handleSentence(HVECT sentence)
{
    m_watch->arrived(NavMsg_HVECT);
    // The status passes through shows(); the two antenna positions go out on every record without
    // it.
    give(NavMsg_HVECT, ShownAttitudeStatus, sentence.posStatus, &SentenceHandler::posStsChangedInAxes);
    emit setCoordSA(sentence.slaveAntenna);
    emit setCoordMA(sentence.masterAntenna);
}

