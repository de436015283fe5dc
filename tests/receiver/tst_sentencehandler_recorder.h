/*
 * Turns the display signals of a SentenceHandler into text lines that tests compare with expected
 * lists. A Road joins the three parts. Bytes go into its ParserProxy, the proxy's parser passes
 * them to the handler, and the handler's signals reach the SignalRecorder. The recorder appends
 * one line per signal to events, in arrival order. The valueText overloads and the text()
 * functions decide how each value is written, with "-" standing for a value that is not valid.
 */
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include "framebuilders.h"
#include "geocoordinate.h"
#include "iparser.h"
#include "navtypes.h"
#include "parserproxy.h"
#include "satellitetypes.h"
#include "sentencehandler.h"

// Text forms used in the expected event lines.
QString text(const GeoCoordinate &coordinate);
QString text(const Time &time);
QString text(const Date &date);
QString text(const Coordinates &coordinates);
QString text(const QVector<SatelliteInfo> &satellites);
QString text(const QSet<int> &numbers);

// A value as text, "-" when it is not valid.
inline QString valueText(const NavDataValue<double> &v) { return v.isValid() ? QString::number(v.value, 'g', 10) : "-"; }
// A float holds about 7 significant decimal digits, so printing more would show rounding noise.
// For example, 0.1f printed with 10 digits reads 0.1000000015, but with 7 it reads 0.1.
inline QString valueText(const NavDataValue<float> &v) { return v.isValid() ? QString::number(double(v.value), 'g', 7) : "-"; }
// A signed char value is shown as its character rather than as a number. A stored 65 prints as
// "A".
inline QString valueText(const NavDataValue<signed char> &v) { return v.isValid() ? QString(QChar::fromLatin1(char(v.value))) : "-"; }
// The template covers the remaining integer kinds, such as int and short. Overload resolution
// prefers the exact non-template overloads above for double, float and signed char.
template<typename T>
inline QString valueText(const NavDataValue<T> &v) { return v.isValid() ? QString::number(v.value) : "-"; }

// Writes down every display signal of a SentenceHandler as one line of text each, in the
// order they arrive. Connected by text signature, exactly as the windows connect, so a
// signature that does not match fails the test.
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    explicit SignalRecorder(QObject *parent = nullptr);

    void listenTo(QObject *handler);

    // Grows without limit for the recorder's whole life. Tests take its size at a moment and later
    // read only the lines after that index.
    QStringList events;

    // Only the lines whose signal name is in the filter (all when empty).
    QStringList filtered(const QStringList &names) const;

public slots:
    void setCoordinate(GeoCoordinate coordinate) { add("setCoordinate", text(coordinate)); }
    // Recorded under a name of its own so that filters and expectations can tell this overload
    // from the one-argument setCoordinate. The time keeps 10 significant digits.
    void setCoordinate(double time, GeoCoordinate coordinate, short quality) { add("setCoordinate3", QStringLiteral("%1 %2 %3").arg(time, 0, 'g', 10).arg(text(coordinate)).arg(quality)); }
    void setUTC(Time time) { add("setUTC", text(time)); }
    // Named "setDateNumber" to keep the integer date apart from the Date overload, which is
    // recorded as "setDate".
    void setDate(NavDataValue<int> date) { add("setDateNumber", valueText(date)); }
    void setDate(Date date) { add("setDate", text(date)); }
    void setHDOP(NavDataValue<double> hdop) { add("setHDOP", valueText(hdop)); }
    void setPDOP(NavDataValue<double> pdop) { add("setPDOP", valueText(pdop)); }
    void setVDOP(NavDataValue<double> vdop) { add("setVDOP", valueText(vdop)); }
    void setSpeed(NavDataValue<double> speed) { add("setSpeed", valueText(speed)); }
    void setCourse(NavDataValue<double> course) { add("setCourse", valueText(course)); }
    // cMode is printed as a number, not a character, so the pair is two integers such as "-1 -1".
    void setFixMode(signed char cMode, short dMode) { add("setFixMode", QStringLiteral("%1 %2").arg(int(cMode)).arg(dMode)); }
    void setPositioningSystemMode(NavDataValue<signed char> mode) { add("setPositioningSystemMode", valueText(mode)); }
    void setQuality(NavDataValue<short> qualityIndicator) { add("setQuality", valueText(qualityIndicator)); }
    // The navigation system is written as its integer value, as in the other per-system signals.
    void setUsedSatellites(SatNavSysEnum navSys, QSet<int> usedSatelliteIds) { add("setUsedSatellites", QStringLiteral("%1 %2").arg(int(navSys)).arg(text(usedSatelliteIds))); }
    void setSatellites(SatNavSysEnum navSys, QVector<SatelliteInfo> info) { add("setSatellites", QStringLiteral("%1 %2").arg(int(navSys)).arg(text(info))); }
    // The two-string arg fills %2 and %3 in one pass. A band name that itself contains a % marker
    // is therefore not substituted a second time.
    void setBandName(SatNavSysEnum navSys, QString upperBandName, QString lowerBandName) { add("setBandName", QStringLiteral("%1 %2 %3").arg(int(navSys)).arg(upperBandName, lowerBandName)); }
    void clearSatellites(SatNavSysEnum navSys) { add("clearSatellites", QString::number(int(navSys))); }
    void setVelSts(NavDataValue<int> sts) { add("setVelSts", valueText(sts)); }
    void setPosSts(NavDataValue<int> sts) { add("setPosSts", valueText(sts)); }
    void setCoordReceiver(Coordinates coordReceiver) { add("setCoordReceiver", text(coordReceiver)); }
    // The status follows the coordinates after a single space, so the coordinates' text decides
    // where the status begins.
    void setCoordBS(Coordinates coordBS, NavDataValue<int> sts) { add("setCoordBS", text(coordBS) + QLatin1Char(' ') + valueText(sts)); }
    void setSpeedECEF(Coordinates speedECEF) { add("setSpeedECEF", text(speedECEF)); }
    void setSpeedENU(Coordinates speedENU, NavDataValue<double> ven, NavDataValue<double> cog) { add("setSpeedENU", QStringLiteral("%1 %2 %3").arg(text(speedENU), valueText(ven), valueText(cog))); }
    void setTotalSA(NavDataValue<int> num) { add("setTotalSA", valueText(num)); }
    void setARF(NavDataValue<float> arf) { add("setARF", valueText(arf)); }
    void setAge(NavDataValue<int> age) { add("setAge", valueText(age)); }
    void setClmb(NavDataValue<double> clmb) { add("setClmb", valueText(clmb)); }
    void setRoll(NavDataValue<double> roll) { add("setRoll", valueText(roll)); }
    void setPitch(NavDataValue<double> pitch) { add("setPitch", valueText(pitch)); }
    void setYaw(NavDataValue<double> yaw) { add("setYaw", valueText(yaw)); }
    void posStsChangedInAxes(NavDataValue<int> sts) { add("posStsChangedInAxes", valueText(sts)); }
    void setCoordSA(Coordinates coordSA) { add("setCoordSA", text(coordSA)); }
    void setCoordMA(Coordinates coordMA) { add("setCoordMA", text(coordMA)); }

private:
    // Called by every slot with the signal's recording name and, where the signal carries a value,
    // its text.
    void add(const char *name, const QString &text = QString());
};

// One receive road: parser proxy, handler and the recorder listening to the handler.
struct Road
{
    // The handler gets the proxy as its parser and the recorder attaches to the handler before the
    // mode is set, so signals caused by setting the mode are recorded too.
    explicit Road(InterfaceMode mode)
    {
        handler.setParser(&proxy);
        recorder.listenTo(&handler);
        proxy.setInterfaceMode(mode);
    }

    // Each body is framed as a full NMEA line and parsed in the order given, one parse call per
    // body.
    void feedLines(const QList<QByteArray> &bodies)
    {
        for (const QByteArray &body : bodies)
            proxy.parse(nmeaLine(body));
    }

    // Members are built in declaration order and destroyed in reverse. The proxy therefore exists
    // before the handler points at it and outlives it, and the recorder is destroyed first.
    ParserProxy proxy{nullptr};
    SentenceHandler handler{nullptr};
    SignalRecorder recorder;
};
