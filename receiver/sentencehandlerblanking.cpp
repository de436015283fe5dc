// The blanking half of SentenceHandler: a message the program switched off, or one that
// stopped arriving, has its values shown as not valid.
#include "sentencehandler.h"

#include <initializer_list>

#include "binaryframe.h"
#include "messagewatch.h"

// Holding the watch keeps it from reporting stopped messages, so nothing is blanked while paused.
void SentenceHandler::pauseWatch(bool paused)
{
    m_watch->hold(paused);
}

// Example: GSA arrives with a valid HDOP, and a GGA comes with an invalid one. The GGA's HDOP bit
// is cleared, and validElsewhere(GGA) holds GSA's HDOP bit, so false is returned and the display
// keeps GSA's value. Once GSA is no longer arriving, the same call returns true and the empty HDOP
// goes out.
bool SentenceHandler::shows(int message, ShownValue value, bool valid)
{
    // message indexes m_validGiven directly, so it must lie below MessageWatch::kindCount.
    static_assert(sizeof(m_validGiven) / sizeof(m_validGiven[0]) == MessageWatch::kindCount,
                  "one entry per message the watch knows");
    quint32 &given = m_validGiven[message];
    // The message's own bit is updated before the answer, so a later call from another message
    // sees this one's latest state.
    given = valid ? given | value : given & ~quint32(value);
    return valid || !(validElsewhere(message) & value);
}

// The message itself is left out, and so is any message the watch no longer takes as arriving,
// however valid its last values were.
quint32 SentenceHandler::validElsewhere(int message) const
{
    quint32 valid = 0;
    for (int other = 0; other < MessageWatch::kindCount; ++other) {
        if (other != message && m_watch->isArriving(other))
            valid |= m_validGiven[other];
    }
    return valid;
}

void SentenceHandler::messageStopped(int message)
{
    // A value that another message still gives valid stays as that message shows it: the
    // HDOP of a GSA that goes on does not blink grey because GGA stopped.
    blank(message, validElsewhere(message));
}

// Each case lists the values its message gives, in the order their empty signals go out. GSV and
// GSV_FULL share the satellites, ZDA and RTIME_RDATE the time and date, HDG and YPR_DEG the
// attitude.
void SentenceHandler::blank(int message, quint32 kept)
{
    switch (message) {
    case NavMsg_GGA:
        return emitEmpty(message, kept, {ShownQuality, ShownCoordinate, ShownHdop});
    case NavMsg_GSA:
        return emitEmpty(message, kept, {ShownFixMode, ShownHdop, ShownPdop, ShownVdop});
    case NavMsg_GSV:
    case NavMsg_GSV_FULL: return emitEmpty(message, kept, {ShownSatellites});
    case NavMsg_ZDA:
    case NavMsg_RTIME_RDATE: return emitEmpty(message, kept, {ShownUtc, ShownDate});
    case NavMsg_VTG:
        return emitEmpty(message, kept, {ShownSystemMode, ShownCourse, ShownSpeed});
    // RMC gives no time, yet its blanking has always emptied it with the date.
    case NavMsg_RMC:
        return emitEmpty(message, kept, {ShownSystemMode, ShownSpeed, ShownDate, ShownUtc});
    case NavMsg_HDG:
    case NavMsg_YPR_DEG:
        return emitEmpty(message, kept, {ShownAttitudeStatus, ShownRoll, ShownPitch, ShownYaw});
    case NavMsg_RPOS_ECEF: return emitEmpty(message, kept, {ShownPosSts, ShownCoordReceiver});
    case NavMsg_RVEL_ECEF: return emitEmpty(message, kept, {ShownVelSts, ShownSpeedEcef});
    case NavMsg_RPOS_LLA: return emitEmpty(message, kept, {ShownCoordinate, ShownPosSts});
    case NavMsg_RVEL_ENU:
        return emitEmpty(message, kept, {ShownCourse, ShownVelSts, ShownSpeedEnu});
    case NavMsg_RSOL_ATR:
        return emitEmpty(message, kept, {ShownHdop, ShownPdop, ShownVdop, ShownVelSts,
                                         ShownPosSts, ShownTotalSA, ShownArf, ShownAge});
    case NavMsg_BPOS_ECEF: return emitEmpty(message, kept, {ShownCoordBS});
    case NavMsg_RSOL_FULL:
        return emitEmpty(message, kept, {ShownVelSts, ShownPosSts, ShownCoordinate, ShownSpeed,
                                         ShownCourse, ShownUtc, ShownHdop, ShownDate, ShownClimb});
    case NavMsg_RSOL_iFULL:
        return emitEmpty(message, kept, {ShownVelSts, ShownPosSts, ShownCoordReceiver,
                                         ShownSpeedEcef, ShownUtc, ShownHdop, ShownDate});
    case NavMsg_HVECT: return emitEmpty(message, kept, {ShownAttitudeStatus, ShownAntennas});
    default:
        // GST has no display; other numbers name no message.
        break;
    }
}

// Only values not set in kept are emptied; with kept 0 every listed value goes out not valid.
void SentenceHandler::emitEmpty(int message, quint32 kept, std::initializer_list<ShownValue> values)
{
    for (ShownValue value : values) {
        if (kept & value)
            continue;
        switch (value) {
        case ShownQuality: emit setQuality(NavDataValue<short>()); break;
        case ShownCoordinate: emit setCoordinate(GeoCoordinate(false)); break;
        case ShownHdop: emit setHDOP(NavDataValue<double>()); break;
        case ShownPdop: emit setPDOP(NavDataValue<double>()); break;
        case ShownVdop: emit setVDOP(NavDataValue<double>()); break;
        // -1 for both stands for an unknown mode and fix type.
        case ShownFixMode: emit setFixMode(-1, -1); break;
        case ShownSatellites:
            // The satellites leave the windows; the lists gathered here stay and come back
            // with the next series.
            for (auto it = m_talkerMap.constBegin(); it != m_talkerMap.constEnd(); ++it)
                emit setSatellites(static_cast<SatNavSysEnum>(it.value()), QVector<SatelliteInfo>());
            break;
        case ShownUtc: emit setUTC(Time()); break;
        case ShownDate:
            // RMC carries its date as one ddmmyy number, the others as a Date.
            if (message == NavMsg_RMC)
                emit setDate(NavDataValue<int>());
            else
                emit setDate(Date());
            break;
        case ShownSystemMode: emit setPositioningSystemMode(NavDataValue<signed char>()); break;
        case ShownSpeed: emit setSpeed(NavDataValue<double>()); break;
        case ShownCourse: emit setCourse(NavDataValue<double>()); break;
        case ShownAttitudeStatus: emit posStsChangedInAxes(NavDataValue<int>()); break;
        case ShownRoll: emit setRoll(NavDataValue<double>()); break;
        case ShownPitch: emit setPitch(NavDataValue<double>()); break;
        case ShownYaw: emit setYaw(NavDataValue<double>()); break;
        case ShownPosSts: emit setPosSts(NavDataValue<int>()); break;
        case ShownVelSts: emit setVelSts(NavDataValue<int>()); break;
        case ShownCoordReceiver: emit setCoordReceiver(Coordinates()); break;
        case ShownSpeedEcef: emit setSpeedECEF(Coordinates()); break;
        case ShownSpeedEnu:
            emit setSpeedENU(Coordinates(), NavDataValue<double>(), NavDataValue<double>());
            break;
        case ShownTotalSA: emit setTotalSA(NavDataValue<int>()); break;
        case ShownArf: emit setARF(NavDataValue<float>()); break;
        case ShownAge: emit setAge(NavDataValue<int>()); break;
        case ShownCoordBS: emit setCoordBS(Coordinates(), NavDataValue<int>()); break;
        case ShownClimb: emit setClmb(NavDataValue<double>()); break;
        // One value bit covers both antenna positions, so both are emptied together.
        case ShownAntennas:
            emit setCoordSA(Coordinates());
            emit setCoordMA(Coordinates());
            break;
        }
    }
}

// ---- Blanking of switched-off messages ----
// The program itself stopped the message (the data set page, the protocol switch, the end
// of the link): every value it shows goes grey, and it is no longer taken as arriving.

void SentenceHandler::switchedOff(int message)
{
    // Forgetting the message means it no longer counts as arriving in validElsewhere for other
    // messages.
    m_watch->forget(message);
    // Cleared so this message's last valid values can no longer hold back another message's
    // blanking.
    m_validGiven[message] = 0;
    // kept is 0, so even values another arriving message gives valid are emptied; that message's
    // next record brings them back.
    blank(message, 0);
}

void SentenceHandler::showLastDataGGA() { switchedOff(NavMsg_GGA); }
void SentenceHandler::showLastDataGSA() { switchedOff(NavMsg_GSA); }
void SentenceHandler::showLastDataGSV() { switchedOff(NavMsg_GSV); }
void SentenceHandler::showLastDataZDA() { switchedOff(NavMsg_ZDA); }
void SentenceHandler::showLastDataVTG() { switchedOff(NavMsg_VTG); }
void SentenceHandler::showLastDataRMC() { switchedOff(NavMsg_RMC); }
void SentenceHandler::showLastDataGST() { switchedOff(NavMsg_GST); }
void SentenceHandler::showLastDataHDG() { switchedOff(NavMsg_HDG); }
void SentenceHandler::showLastDataRTIME_RDATE() { switchedOff(NavMsg_RTIME_RDATE); }
void SentenceHandler::showLastDataRPOS_ECEF() { switchedOff(NavMsg_RPOS_ECEF); }
void SentenceHandler::showLastDataRVEL_ECEF() { switchedOff(NavMsg_RVEL_ECEF); }
void SentenceHandler::showLastDataRPOS_LLA() { switchedOff(NavMsg_RPOS_LLA); }
void SentenceHandler::showLastDataRVEL_ENU() { switchedOff(NavMsg_RVEL_ENU); }
void SentenceHandler::showLastDataRSOL_ATR() { switchedOff(NavMsg_RSOL_ATR); }
void SentenceHandler::showLastDataBPOS_ECEF() { switchedOff(NavMsg_BPOS_ECEF); }
void SentenceHandler::showLastDataGSV_FULL() { switchedOff(NavMsg_GSV_FULL); }
void SentenceHandler::showLastDataRSOL_FULL() { switchedOff(NavMsg_RSOL_FULL); }
void SentenceHandler::showLastDataRSOL_iFULL() { switchedOff(NavMsg_RSOL_iFULL); }
void SentenceHandler::showLastDataYPR_DEG() { switchedOff(NavMsg_YPR_DEG); }
void SentenceHandler::showLastDataHVECT() { switchedOff(NavMsg_HVECT); }
