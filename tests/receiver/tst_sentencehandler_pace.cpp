// How each kind of message is taken as stopped, on a clock the test sets: the streams a
// receiver or the replay program brings, through hand-picked histories of pauses and changes
// of pace and through histories drawn from a seed, judged by one oracle.

#include "tst_sentencehandler_pace.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "messagewatch.h"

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
// six epochs since it last changed, or two epochs after a change either way, every kind that came
// in the play before it is reported within three of its periods at that pace, or of the longest
// gap it showed there, at least the floor, and a second: twice the period where the watch learns
// it from a return (after a slowing, past the first allowance, or where a long gap comes among
// short ones). After a change a kind is held to its new periods once it came in three of its
// epochs since (the gap across the change is no gap of the new pace); before that it is judged
// only after the minute, and may keep its former bound while it has had fewer messages than the
// watch keeps gaps. While the stream plays, a kind may be reported only while a new pace
// settles: at most twice from each change, within eight of its periods (eight of the log's
// cycles) of play, since a long gap that falls in quiets is not seen. A play of less than two
// epochs next to a quiet, or a quiet too short to tell from the stream's own gaps, may be taken
// for a slowing: from it on no quiet is judged, and reports while playing are only counted.
// Returns what failed, or nothing; `apart` tells whether the history was only counted from some
// step on.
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
    // Of the latest change of pace: the bursts of each kind since it, and the longest gap it
    // showed between two of them.
    bool changed = false;
    qint64 changedAt = 0;
    int bursts[8] = {};
    qint64 shownSince[8] = {};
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
    auto bound = [&](int pace, int kind, const qint64 *gaps = nullptr) {
        gaps = gaps ? gaps : shown;
        const qint64 period = qMin(qMax(periodsAt(pace).value(kind), gaps[kind]), MessageWatch::longestPeriodMs);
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
            changed = i > 0;
            changedAt = at;
            std::fill(std::begin(bursts), std::end(bursts), 0);
            std::fill(std::begin(shownSince), std::end(shownSince), 0);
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
            if (kind != lastKind && burst[kind] >= 0) {
                const qint64 gap = time - burst[kind] - (quietTime - quietAtBurst[kind]);
                shown[kind] = qMax(shown[kind], gap);
                if (burst[kind] >= changedAt)
                    shownSince[kind] = qMax(shownSince[kind], gap);
            }
            if (kind != lastKind) {
                ++bursts[kind];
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
        const bool settled = played >= 60000 && epochsPlayed >= 6;
        for (int kind = 0; kind < 8 && !unclear && (settled || (changed && epochsPlayed >= 2)); ++kind) {
            const bool atNewPace = changed && bursts[kind] >= 3;
            if (last[kind] < playFrom || (!settled && !atNewPace))
                continue;
            quiet.last[kind] = last[kind];
            quiet.bound[kind] = (atNewPace ? bound(step.pace, kind, shownSince)
                                        : qMax(bound(step.pace, kind), since[kind] <= 64 ? former[kind] : 0))
                + 1000;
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
    // Found by random histories: a quiet soon after a slowing (a play of that long, below 0 that
    // many epochs), then a play at the new pace.
    const struct { int fast, slow; qint64 play, quiet, back; } soon[] = {
        {hz5, every4s, -2, 60, 60}, {hz1, every10s, 30, 100, 80}, {hz10, every4s, 10, 100, 80}, {hz5, every10s, 30, 900, 380}};
    for (const auto &c : soon)
        cells.append({QStringLiteral("%1 to %2, quiet %3 s after %4, back %5 s")
                          .arg(QLatin1String(paces[c.fast].name), QLatin1String(paces[c.slow].name))
                          .arg(c.quiet)
                          .arg(c.play < 0 ? QStringLiteral("%1 epochs").arg(-c.play) : QStringLiteral("%1 s").arg(c.play))
                          .arg(c.back),
                      {{c.fast, 0, 0}, {c.slow, c.play < 0 ? c.play : c.play * s, c.quiet * s}, {c.slow, c.back * s, -1}}});
    cells.append({QStringLiteral("log at speed 1 140 s, paused 300 s, 3 s at speed 10, paused 300 s, 300 s at speed 1"),
                  {{speed1, 140 * s, 300 * s}, {speed10, 3 * s, 300 * s}, {speed1, 300 * s, -1}}});
    // A stop soon after a change of pace, either way, and a stream that slows again after a
    // short spell at a faster pace.
    const QPair<const char *, QVector<Step>> changes[] = {
        {"log at speed 1 120 s, paused 60 s, 30 s at speed 1, 3 s at speed 62, stopped",
         {{speed1, 120 * s, 60 * s}, {speed1, 30 * s, 0}, {speed62, 3 * s, -1}}},
        {"log at speed 1 600 s, paused 420 s, 3 s at speed 62, stopped", {{speed1, 600 * s, 420 * s}, {speed62, 3 * s, -1}}},
        {"log at speed 1 300 s, 3 s at speed 62, stopped", {{speed1, 300 * s, 0}, {speed62, 3 * s, -1}}},
        {"log at speed 1 300 s, 3 s at speed 62, back at speed 1", {{speed1, 300 * s, 0}, {speed62, 3 * s, 0}, {speed1, 0, -1}}},
        {"one epoch every 4 s, 5 Hz for 3 s, stopped", {{every4s, 0, 0}, {hz5, 3 * s, -1}}},
        {"one epoch every 30 s, 1 Hz for 3 epochs, stopped", {{every30s, 0, 0}, {hz1, -3, -1}}},
        {"one epoch every 4 s, 5 Hz for 3 s, quiet 30 s, back at 4 s", {{every4s, 0, 0}, {hz5, 3 * s, 30 * s}, {every4s, 0, -1}}},
        {"5 Hz, one epoch every 4 s for 3 epochs, stopped", {{hz5, 0, 0}, {every4s, -3, -1}}},
        {"log at speed 62, 40 s at speed 1, stopped", {{speed62, 0, 0}, {speed1, 40 * s, -1}}}};
    for (const auto &row : changes)
        cells.append({QLatin1String(row.first), row.second});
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
