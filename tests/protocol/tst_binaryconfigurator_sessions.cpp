/*
 * Runs the command engine through scripted sessions against a scripted receiver over a local
 * socket, then checks each session's outcome. runSession builds a Session and calls start, which
 * links the reader to the receiver and schedules the timed asks, the output bursts and the record
 * stream. Each engine line passes through noteLine, which retires the oldest open request. Each
 * command the receiver gets triggers answer, which schedules that reply's pieces; sendRecord
 * writes navigation frames unless a reply is stuck mid-frame. judge then checks the recorded times
 * and outcomes against the script, and the SessionReply and SessionScript builders below compose
 * the rows that addSessionRows adds.
 */
#include "tst_binaryconfigurator_sessions.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "binarypayloads.h"
#include "binaryconfigurator.h"
#include "looplag.h"
#include "parserproxy.h"
#include "payload.h"
#include "readerproxy.h"
#include "scriptedreceiver.h"
#include "tst_binaryconfigurator_fakes.h"

namespace {

// How soon a frame must reach the engine or the windows after its last byte came.
const int PromptMs = 500;

// For example, replyKey(3, 0x06, 1) gives "3,0x06,#1". Occurrence 0 also serves as the counter key
// for the pair, so the n-th request and the n-th command of a group and sub-id share a key with
// the n-th scripted reply.
QString replyKey(int group, int subId, int occurrence)
{
    return QStringLiteral("%1,0x%2,#%3").arg(group).arg(subId, 2, 16, QLatin1Char('0')).arg(occurrence);
}

// The tag is stored in the payload and also offsets the x coordinate, so a record the parser emits
// can be matched by tag to the time it was sent.
QByteArray recordFrame(quint32 tag)
{
    return ScriptedReceiver::frame(1, 17, ecefPayload(tag, 2850000.0 + tag, 2200000.5, 5250000.0, 4));
}

// One request as the program made it, and how it ended.
struct Issued {
    int group = 0;
    int subId = 0;
    QString key;
    // askedAt and endedAt stay -1 until set; judge treats an endedAt below 0 as a request that
    // never ended.
    qint64 askedAt = -1;
    QString outcome;
    qint64 endedAt = -1;
};

// One reply as the receiver wrote it.
struct Written {
    qint64 commandAt = -1;  // the command's arrival
    qint64 lastByteAt = -1; // the last piece written
    // A reply with piecesSent above 0 and piecesLeft above 0 is partly written; sendRecord treats
    // that as a stalled link.
    int piecesLeft = 0;
    int piecesSent = 0;
};

// One run of one script. It owns the receiver, the reader, parser and engine chain, and all the
// bookkeeping, and lives only inside runSession.
class Session : public QObject
{
public:
    explicit Session(const SessionScript &script);
    bool start();
    bool finished() const;
    SessionResult judge() const;

private:
    void ask(const SessionAsk &ask);
    void answer(int index);
    void sendRecord();
    void noteLine(const QString &line);

    SessionScript script;
    LoopLag clock;
    ScriptedReceiver receiver;
    ReaderProxy reader{nullptr};
    ParserProxy parser{nullptr};
    // The declaration order matters: the engine takes pointers to the reader and parser, and the
    // recorder takes a pointer to the engine, so each must be constructed before it.
    BinaryConfigurator engine{&reader, &parser, nullptr};
    EngineRecorder recorder{&engine};

    QList<Issued> issued;
    QHash<QString, int> askedCount;
    QHash<QString, int> commandCount;
    QHash<QString, Written> written;
    // Counts timed asks whose timers have not yet fired, so finished() cannot report the session
    // as done before they run.
    int asksLeft = 0;
    // Counts the outcome lines seen so far, which is also the index of the oldest request still
    // open.
    int ended = 0;
    QTimer stream;
    quint32 nextTag = 1;
    QHash<quint32, qint64> recordSentAt;
    QHash<quint32, qint64> recordShownAt;
    qint64 quietFrom = -1; // everything ended and written: the stream may stop
};

Session::Session(const SessionScript &script)
    : script(script)
{
    parser.setInterfaceMode(InterfaceBinary);
    connect(&reader, SIGNAL(dataRead(QByteArray)), &parser, SLOT(parse(QByteArray)));
    recorder.onLine = [this](const QString &line) { noteLine(line); };
    connect(&parser, qOverload<const RPOS_ECEF &>(&ParserProxy::sentenceIsReceived), this,
            [this](const RPOS_ECEF &record) {
                // Only the first emission of a tag is timed, so a repeated record does not move
                // its shown time.
                if (!recordShownAt.contains(record.tag))
                    recordShownAt.insert(record.tag, clock.nowMs());
            });
    connect(&receiver, &ScriptedReceiver::commandReceived, this, [this](int index) { answer(index); });
    stream.setTimerType(Qt::PreciseTimer);
    connect(&stream, &QTimer::timeout, this, [this] { sendRecord(); });
}

bool Session::start()
{
    // If listening fails, runSession reports that there is no link.
    if (!receiver.listen())
        return false;
    // The spy is created before openSocket so an immediate connected signal is caught; the count
    // check handles a signal that was already delivered before wait.
    QSignalSpy connected(&reader, SIGNAL(connected()));
    reader.openSocket(QStringLiteral("127.0.0.1"), receiver.port());
    reader.start();
    if (connected.count() == 0 && !connected.wait(5000))
        return false;
    QElapsedTimer waited;
    waited.start();
    // The reader's connected signal does not mean the receiver has accepted yet, so this waits
    // separately for its client.
    while (!receiver.hasClient() && waited.elapsed() < 5000)
        QTest::qWait(10);
    if (!receiver.hasClient())
        return false;

    // Delays are measured from here, after the link is up. Time already spent is subtracted, so an
    // ask at 3300 ms when 20 ms have passed gets a 3280 ms timer.
    const qint64 zero = clock.nowMs();
    for (const SessionAsk &each : qAsConst(script.asks)) {
        // Asks with atMs -1 are made only from noteLine, when the setter they follow fails.
        if (each.atMs < 0)
            continue;
        ++asksLeft;
        QTimer::singleShot(int(qMax<qint64>(0, each.atMs - (clock.nowMs() - zero))), Qt::PreciseTimer, this,
                           [this, each] {
                               --asksLeft;
                               ask(each);
                           });
    }
    for (int at : qAsConst(script.outputAtMs)) {
        QTimer::singleShot(at, Qt::PreciseTimer, this, [this] {
            // One epoch of output: about 400 bytes of records.
            for (int i = 0; i < 11; ++i)
                sendRecord();
        });
    }
    if (script.streamEveryMs > 0)
        stream.start(script.streamEveryMs);
    return true;
}

void Session::ask(const SessionAsk &each)
{
    Issued request;
    request.group = each.group;
    request.subId = each.subId;
    const QString bare = replyKey(each.group, each.subId, 0);
    // For example, the second ask of 3,0x06 gets "#1", the same key SessionScript::ask gave its
    // reply. The request is appended before the call, so a line emitted during the call finds it.
    request.key = replyKey(each.group, each.subId, askedCount[bare]++);
    request.askedAt = clock.nowMs();
    issued.append(request);
    each.call(engine);
}

void Session::noteLine(const QString &line)
{
    // The engine retires requests in the order they were made, one line each.
    if (ended < issued.size()) {
        // Extra lines beyond the requests advance ended but attach to nothing; judge catches this
        // by comparing the line count with the request count.
        issued[ended].outcome = line;
        issued[ended].endedAt = clock.nowMs();
    }
    // This takes a copy rather than a reference, because ask below appends to issued and may
    // reallocate it.
    const Issued failed = ended < issued.size() ? issued.at(ended) : Issued();
    ++ended;
    if (!line.startsWith(QLatin1String("requestError")))
        return;
    // A page re-reads a setting whose setter failed, from inside the error slot.
    for (const SessionAsk &each : qAsConst(script.asks)) {
        // Re-reads are issued from inside the error line's handling and are counted like any other
        // request.
        if (each.atMs < 0 && each.afterErrorGroup == failed.group && each.afterErrorSubId == failed.subId)
            ask(each);
    }
}

void Session::answer(int index)
{
    const ScriptedReceiver::Command command = receiver.commands().at(index);
    const QString bare = replyKey(command.group, command.subId, 0);
    // commandAt is recorded even when no reply is scripted, so an unanswered command still shows
    // when it arrived.
    const QString key = replyKey(command.group, command.subId, commandCount[bare]++);
    Written &note = written[key];
    note.commandAt = clock.nowMs();
    const auto found = script.replies.constFind(key);
    // With no scripted reply the command is left unanswered, and its request has to end some other
    // way.
    if (found == script.replies.constEnd())
        return;
    // piecesLeft is set before any piece's timer can fire; even a 0 ms single shot runs only after
    // this returns.
    note.piecesLeft = found->pieces.size();
    for (const SessionReply::Piece &piece : found->pieces) {
        QTimer::singleShot(piece.afterMs, Qt::PreciseTimer, this, [this, key, piece] {
            receiver.send(piece.bytes);
            // The entry is looked up again inside the lambda instead of captured by reference,
            // because later inserts into written may invalidate references.
            Written &sent = written[key];
            ++sent.piecesSent;
            // lastByteAt is stamped only when the last piece goes out; judge measures promptness
            // from it.
            if (--sent.piecesLeft == 0)
                sent.lastByteAt = clock.nowMs();
        });
    }
}

void Session::sendRecord()
{
    // A receiver writes its frames whole: while a reply stalls mid-frame the link is
    // stalled, and the output waits with it.
    for (const Written &sent : qAsConst(written)) {
        // A blocked tick is skipped without using a tag, so the tags that go out stay consecutive.
        if (sent.piecesLeft > 0 && sent.piecesSent > 0)
            return;
    }
    recordSentAt.insert(nextTag, clock.nowMs());
    receiver.send(recordFrame(nextTag++));
}

bool Session::finished() const
{
    if (asksLeft > 0 || ended < issued.size())
        return false;
    // A reply that is still being written keeps the session running even after its request has
    // ended.
    for (const Written &sent : written) {
        if (sent.piecesLeft > 0)
            return false;
    }
    return true;
}

SessionResult Session::judge() const
{
    SessionResult result;
    auto fail = [&result](const QString &text) { result.violations << text; };
    // now serves as the end time for records that were never shown.
    const qint64 now = clock.nowMs();

    for (int k = 0; k < issued.size(); ++k) {
        const Issued &request = issued.at(k);
        // value() yields defaults for unscripted keys: an empty expected line and a lastByteAt of
        // -1, which fail every check below except the error and stray checks.
        const SessionReply reply = script.replies.value(request.key);
        const Written sent = written.value(request.key);
        result.summary << QStringLiteral("%1 asked %2 ms: %3 at %4 ms (reply's last byte %5 ms)")
                              .arg(request.key)
                              .arg(request.askedAt)
                              .arg(request.outcome)
                              .arg(request.endedAt)
                              .arg(sent.lastByteAt);
        if (request.endedAt < 0) {
            fail(request.key + " never ended");
            continue;
        }
        const bool own = !reply.expected.isEmpty() && request.outcome == reply.expected;
        if (own) {
            // Loop lag lost between the last byte and the end is forgiven. For example, last byte
            // at 1000 ms, end at 1520 ms and 40 ms lost gives a slack of 540, which passes.
            const qint64 slack = PromptMs + clock.lostMs(sent.lastByteAt, request.endedAt);
            if (sent.lastByteAt >= 0 && request.endedAt - sent.lastByteAt > slack)
                fail(QStringLiteral("%1 got its reply %2 ms after its last byte")
                         .arg(request.key)
                         .arg(request.endedAt - sent.lastByteAt));
            continue;
        }
        // A reply that came whole while its request still had half a second to wait.
        const int timeout = BinaryConfigurator::timeoutFor(MsgType(request.group), quint8(request.subId));
        // If the time-out were 2000 ms and the command came at 0, a reply that is whole by 1500 ms
        // and before the end should have answered. A hit reply is exempt because it need not
        // answer anything.
        const bool inTime = !reply.hit && !reply.expected.isEmpty() && sent.lastByteAt >= 0
            && sent.lastByteAt <= sent.commandAt + timeout - PromptMs && sent.lastByteAt <= request.endedAt;
        if (inTime) {
            fail(QStringLiteral("%1 ended with %2 at %3 ms, though its reply %4 came whole at %5 ms")
                     .arg(request.key, request.outcome)
                     .arg(request.endedAt)
                     .arg(reply.expected)
                     .arg(sent.lastByteAt));
            continue;
        }
        // An error outcome that passed the checks above is accepted.
        if (request.outcome.startsWith(QLatin1String("requestError")))
            continue;
        // Someone else's answer: only a reply that came after its own request had ended
        // may answer the head.
        bool stray = false;
        // A stray is another request's reply, finished by this end, that arrived after its own
        // request had ended or never ended. Only such a late reply may answer this head.
        for (const Issued &other : issued) {
            const Written otherSent = written.value(other.key);
            if (other.key != request.key && otherSent.lastByteAt >= 0 && otherSent.lastByteAt <= request.endedAt
                && (other.endedAt < 0 || otherSent.lastByteAt > other.endedAt))
                stray = true;
        }
        if (!stray)
            fail(QStringLiteral("%1 ended with %2 at %3 ms, sent for another request")
                     .arg(request.key, request.outcome)
                     .arg(request.endedAt));
    }
    // Each request must yield exactly one line.
    if (recorder.lines.size() != issued.size())
        fail(QStringLiteral("%1 outcomes for %2 requests").arg(recorder.lines.size()).arg(issued.size()));

    // Every request written once, and nothing else.
    if (receiver.badFrames() != 0)
        fail(QStringLiteral("%1 bad command frames").arg(receiver.badFrames()));
    // Matching the command count with the request count means each request was written once.
    if (receiver.commands().size() != issued.size())
        fail(QStringLiteral("%1 commands written for %2 requests").arg(receiver.commands().size()).arg(issued.size()));

    // The output reaches the windows while it is current.
    for (auto it = recordSentAt.constBegin(); it != recordSentAt.constEnd(); ++it) {
        const qint64 shownAt = recordShownAt.value(it.key(), -1);
        // A record counts as late once it has waited longer than PromptMs plus the loop lag lost
        // while it waited.
        const qint64 slack = PromptMs + clock.lostMs(it.value(), shownAt < 0 ? now : shownAt);
        if (shownAt < 0 && now - it.value() > slack)
            fail(QStringLiteral("record %1 sent at %2 ms never shown").arg(it.key()).arg(it.value()));
        else if (shownAt >= 0 && shownAt - it.value() > slack)
            fail(QStringLiteral("record %1 sent at %2 ms shown at %3 ms").arg(it.key()).arg(it.value()).arg(shownAt));
    }
    return result;
}

} // namespace

SessionReply SessionReply::data(const QByteArray &payload, const QString &expected)
{
    SessionReply reply;
    // A single piece at offset 0, which after, stalled and trickled then shift or split.
    reply.pieces.append(Piece{0, ScriptedReceiver::frame(0, 2, payload)});
    reply.expected = expected;
    return reply;
}

SessionReply SessionReply::done(int group, int subId)
{
    SessionReply reply;
    reply.pieces.append(Piece{0, ScriptedReceiver::frame(0, 1, {})});
    reply.expected = QStringLiteral("requestCompleted(%1,0x%2)").arg(group).arg(subId, 2, 16, QLatin1Char('0'));
    return reply;
}

// This edits only the first piece, putting the length low byte at 4 and high byte at 5.
// hitLength(769) writes 0x01 then 0x03.
SessionReply SessionReply::hitLength(int length) const
{
    SessionReply reply = *this;
    QByteArray &bytes = reply.pieces.first().bytes;
    bytes[4] = char(length & 0xFF);
    bytes[5] = char(length >> 8);
    reply.hit = true;
    return reply;
}

SessionReply SessionReply::after(int ms) const
{
    SessionReply reply = *this;
    // This shifts every piece, keeping the gaps between them.
    for (Piece &piece : reply.pieces)
        piece.afterMs += ms;
    return reply;
}

SessionReply SessionReply::stalled(int at, int pauseMs) const
{
    SessionReply reply = *this;
    const Piece whole = reply.pieces.takeFirst();
    // The two prepends go in reverse order so the head ends up first. stalled(13, 900) sends bytes
    // 0 to 12 at afterMs and the rest 900 ms later; later pieces keep their places.
    reply.pieces.prepend(Piece{whole.afterMs + pauseMs, whole.bytes.mid(at)});
    reply.pieces.prepend(Piece{whole.afterMs, whole.bytes.left(at)});
    return reply;
}

SessionReply SessionReply::trickled(int size, int everyMs) const
{
    SessionReply reply = *this;
    const Piece whole = reply.pieces.takeFirst();
    // For 1032 bytes with size 48 and everyMs 45, this gives 22 pieces: 21 of 48 bytes and one of
    // 24, the last at 945 ms.
    for (int at = 0, n = 0; at < whole.bytes.size(); at += size, ++n)
        reply.pieces.append(Piece{whole.afterMs + n * everyMs, whole.bytes.mid(at, size)});
    return reply;
}

SessionScript &SessionScript::ask(int atMs, int group, int subId, const Call &call, const SessionReply &reply,
                                  int failedGroup, int failedSubId)
{
    SessionAsk each;
    // Giving a failed group forces atMs to -1, so start never schedules the ask.
    each.atMs = failedGroup < 0 ? atMs : -1;
    each.group = group;
    each.subId = subId;
    each.call = call;
    each.afterErrorGroup = failedGroup;
    each.afterErrorSubId = failedSubId;
    int occurrence = 0;
    // Error-triggered asks count too. The keys line up with Session::ask only when asks of the
    // same pair are made in script order.
    for (const SessionAsk &earlier : qAsConst(asks))
        occurrence += earlier.group == group && earlier.subId == subId;
    asks.append(each);
    replies.insert(replyKey(group, subId, occurrence), reply);
    return *this;
}

SessionResult runSession(const SessionScript &script)
{
    Session session(script);
    // The second list, the summary, is left empty.
    if (!session.start())
        return SessionResult{{QStringLiteral("no link to the scripted receiver")}, {}};
    QElapsedTimer waited;
    waited.start();
    // Each request ends within its time-out; the bound only stops a session that hangs.
    while (!session.finished() && waited.elapsed() < 60000)
        QTest::qWait(20);
    // A little longer, so that what is still held would show as late.
    QTest::qWait(PromptMs + 100);
    return session.judge();
}

void addSessionRows()
{
    using R = SessionReply;
    auto nchn = [](BinaryConfigurator &e) { e.requestNchn(); };
    auto gsvPeriod = [](BinaryConfigurator &e) { e.requestGsvPeriod(); };
    auto oneByte = [](const char *signal, int value) {
        return R::data(QByteArray(1, char(value)), QStringLiteral("%1(%2)").arg(QLatin1String(signal)).arg(value));
    };
    auto nchnReply = [&](int value) { return oneByte("nchnChanged", value); };
    auto gsvReply = [&](int value) { return oneByte("gsvPeriodChanged", value); };
    const R llaReply = R::data(Payload().f64(37.5).f64(55.75).f64(180.0), QStringLiteral("llaChange(55.75,37.5,180)"));
    auto row = [](const char *name, const SessionScript &script) { QTest::newRow(name) << script; };

    // A reply of one byte whose length's high byte became 3 claims 769 bytes.
    {
        SessionScript s;
        // The keys become "3,0x06,#0" (hit), "3,0x0A,#0" and "3,0x06,#1" at 3300 ms.
        s.ask(0, 3, 0x06, nchn, nchnReply(17).hitLength(769))
            .ask(0, 3, 0x0A, gsvPeriod, gsvReply(34))
            .ask(3300, 3, 0x06, nchn, nchnReply(51));
        row("quiet: a hit length alone", s);
        // The same script is added twice, first quiet and then with output bursts, because row
        // copies it.
        s.outputAtMs = {3500, 3600};
        row("quiet: a hit length, then the receiver's output", s);
    }
    {
        // The second hit length lies inside the first claim; the good reply inside both.
        SessionScript s;
        s.ask(0, 3, 0x0A, gsvPeriod, gsvReply(12).hitLength(769))
            .ask(0, 3, 0x06, nchn, nchnReply(23).hitLength(513))
            .ask(0, 3, 0x06, nchn, nchnReply(87))
            .ask(4700, 3, 0x0A, gsvPeriod, gsvReply(54));
        s.outputAtMs = {5000, 5600};
        row("quiet: two hit lengths, one inside the other", s);
    }
    row("quiet: a good reply stalls 900 ms mid-frame",
        SessionScript().ask(0, 5, 0x00, [](BinaryConfigurator &e) { e.requestLla(); }, llaReply.stalled(13, 900)));
    {
        // 1032 bytes in pieces of 48 every 45 ms: a page at 9600 baud, a second long.
        const QByteArray page = pattern(1024, 3);
        row("quiet: a 1 KB reply over a second",
            SessionScript().ask(0, 6, 0x02, [](BinaryConfigurator &e) { e.readPage(0x0105); },
                                R::data(page, "firmwarePageReceived(" + QString::fromLatin1(page.toHex()) + ")")
                                    .trickled(48, 45)));
    }
    row("quiet: short replies",
        SessionScript()
            .ask(0, 3, 0x02, [](BinaryConfigurator &e) { e.requestUart1BaudRate(); },
                 R::data(hex("88"), QStringLiteral("uart1BaudRateChanged(0)")))
            .ask(0, 5, 0x00, [](BinaryConfigurator &e) { e.requestLla(); },
                 R::data(hex("0000a040"), QStringLiteral("llaChange(0,0,0)"))));
    // A reply that comes after its request timed out answers the request then in flight.
    row("quiet: a late reply answers the head",
        SessionScript().ask(0, 3, 0x06, nchn, nchnReply(11).after(1700)).ask(0, 3, 0x0A, gsvPeriod, gsvReply(12).after(700)));

    // A record every 200 ms: the 769 claimed bytes take four seconds to come.
    {
        SessionScript s;
        s.ask(0, 3, 0x06, nchn, nchnReply(17).hitLength(769))
            .ask(0, 3, 0x0A, gsvPeriod, gsvReply(34))
            .ask(0, 3, 0x06, nchn, nchnReply(51));
        // A record every 200 ms keeps the stream going while the claimed length waits to be
        // filled.
        s.streamEveryMs = 200;
        row("stream: a hit length, the stream going on", s);
    }
    {
        SessionScript s;
        s.ask(0, 5, 0x00, [](BinaryConfigurator &e) { e.requestLla(); }, llaReply.stalled(13, 900));
        s.streamEveryMs = 200;
        row("stream: a good reply stalls 900 ms mid-frame", s);
    }
    {
        // 14 codes whose length's high byte became 3 claim 782 bytes of a slow stream; a
        // page re-reads the position when its setter fails.
        QByteArray codes;
        QStringList shown;
        for (int i = 0; i < 14; ++i) {
            codes.append(char(i + 1));
            shown << QString::number(i + 1);
        }
        SessionScript s;
        s.ask(0, 12, 0x03, [](BinaryConfigurator &e) { e.requestLCodes(); },
              R::data(codes, "lCodesChanged(" + shown.join(',') + ")").hitLength(782))
            .ask(0, 3, 0x2F, [](BinaryConfigurator &e) { e.requestIonoCorr(); },
                 R::data(hex("03fe0705"), QStringLiteral("ionoCorrChanged(3,5,1111111111)")))
            .ask(0, 5, 0x80, [](BinaryConfigurator &e) { e.setLla(55.75, 37.5, 180.0); }, R::done(5, 0x80))
            .ask(-1, 5, 0x00, [](BinaryConfigurator &e) { e.requestLla(); }, llaReply, 5, 0x80)
            .ask(7500, 3, 0x06, nchn, nchnReply(66))
            .ask(7500, 3, 0x0A, gsvPeriod, gsvReply(77));
        s.streamEveryMs = 500;
        row("stream: a hit length on a slow stream, a page re-reads after a failed setter", s);
    }
}
