/*
 * Tests the replay service's MainWindow through its widgets, found by object name. Each test gets
 * a fresh window listening on a free port, plus a temporary directory for the files it loads.
 * Files are opened through an injected file chooser instead of a dialog. Playback is driven either
 * by the Play button's timer or by calling playerSlot directly, which plays exactly one tick.
 * ReplayTestClient sockets collect the bytes the service sends. The log pane is split into lines
 * and compared exactly, so the wording and the order of log messages are part of what each test
 * checks. Port tests start socat processes to hold ports that the window then tries to open.
 */
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>
#include <vector>

#include "appendlog.h"
#include "childof.h"
#include "connectguard.h"
#include "mainwindow.h"
#include "replaytestclient.h"
#include "screenshot.h"
#include "typednumbers.h"

namespace {

QByteArray numberedLines(int count, int width = 0)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QByteArray line = "$GPTXT,line " + QByteArray::number(i);
        if (line.size() < width)
            line.append(QByteArray(width - line.size(), '.'));
        bytes += line + '\n';
    }
    return bytes;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsListeningOnThePortOfItsForm();
    void timingRuleFollowsTheSpeed_data();
    void timingRuleFollowsTheSpeed();
    void oneTickPlaysItsLines_data();
    void oneTickPlaysItsLines();
    void aLateTimeoutPlaysTheTicksItMissed_data();
    void aLateTimeoutPlaysTheTicksItMissed();
    void portEditRestartsTheService();
    void onePortTypedRestartsTheServiceOnce_data();
    void onePortTypedRestartsTheServiceOnce();
    void aTextThatIsNoPortKeepsTheService_data();
    void aTextThatIsNoPortKeepsTheService();
    void aPortThatCannotBeOpenedKeepsTheService_data();
    void aPortThatCannotBeOpenedKeepsTheService();
    void aStartPortThatCannotBeOpenedIsMarked();
    void typedSpeedIsTheSpeedOrRefused_data();
    void typedSpeedIsTheSpeedOrRefused();
    void cancelledDialogOnlyLogs();
    void loadingLogsItsProgressInOrder();
    void emptyFileLeavesNothingToPlay();
    void linesAreSentAsTheyWereRead_data();
    void linesAreSentAsTheyWereRead();
    void withoutLoopPlaybackStopsAfterTheLastLine();
    void jumpsMoveThePosition_data();
    void jumpsMoveThePosition();
    void pauseAndPlayGoOnFromTheNextRow();
    void aTickDuringAReloadStaysInsideTheLines_data();
    void aTickDuringAReloadStaysInsideTheLines();
    void logPaneIsClearedPastItsLimit();
    void aLongLineIsEditedWhole();
    void destroyingTheWindowWithClientsIsSafe();

private:
    // Looks a child up by object name anywhere under the current window.
    template <class T> T *widget(const char *name) { return childOf<T>(window.get(), name); }
    // Splitting an empty pane gives a list holding one empty string, not an empty list, which is
    // why expectations of "nothing logged" are written as {QString()}.
    QStringList log() { return widget<QTextEdit>("textEdit")->toPlainText().split(QLatin1Char('\n')); }
    // Aborts the whole run with qFatal when the file cannot be written in full.
    QString writeFile(const QString &name, const QByteArray &bytes);
    void load(const QString &path);
    ReplayTestClient *connectClient(bool silent = false);
    int currentRow() { return widget<QListView>("listView")->currentIndex().row(); }
    void setSpeed(int speed);
    // Types text over the port field, as a person does, and presses Return.
    void typePort(const QString &text)
    {
        typeOver(widget<QLineEdit>("port"), text);
        QTest::keyClick(widget<QLineEdit>("port"), Qt::Key_Return);
    }
    // Only free at the moment of asking, so the port can be taken by another process before it is
    // used.
    static quint16 freePort() { return freeReplayPort(); }
    void holdPort(QProcess &other, const QString &address);
    // A widget counts as marked when its style sheet contains the mark colour.
    bool marked(const char *name) { return widget<QWidget>(name)->styleSheet().contains(QStringLiteral("#ffc0c0")); }

    // Replaced for every test, so the files written by one test never reach the next.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    // Owned here, so the sockets stay open until cleanup.
    std::vector<std::unique_ptr<ReplayTestClient>> clients;
};

void TestMainWindow::initTestCase()
{
    installConnectGuard();
}

// Each test starts with a new window. Typing a fresh free port moves the window off 5001 and
// checks that the service moved with it.
void TestMainWindow::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    window.reset(new MainWindow);
    // Tests listen on a port nothing holds, so they never fight over 5001.
    const quint16 port = freePort();
    typePort(QString::number(port));
    QVERIFY(window->replayServer().isListening());
    QCOMPARE(window->replayServer().serverPort(), port);
}

// Clients go first, then the window, then the directory, so the window is gone before the files it
// loaded are deleted.
void TestMainWindow::cleanup()
{
    clients.clear();
    window.reset();
    dir.reset();
}

QString TestMainWindow::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The chooser captures the path by value, so the lambda still has it after load returns. The click
// on "pushButton" then opens that file without showing a dialog.
void TestMainWindow::load(const QString &path)
{
    window->setFileChooser([path] { return path; });
    widget<QPushButton>("pushButton")->click();
}

// The server's client count from before the connect is compared with the count after it, so the
// helper waits for this particular connection.
ReplayTestClient *TestMainWindow::connectClient(bool silent)
{
    Server &server = window->replayServer();
    const int before = server.clientCount();
    clients.emplace_back(new ReplayTestClient(server.serverPort()));
    ReplayTestClient *client = clients.back().get();
    // A read buffer of 1 byte makes the socket stop taking data from the system once it holds that
    // byte.
    if (silent)
        client->socket.setReadBufferSize(1);
    // The QTRY macros return from the function they appear in when they fail. The immediately
    // called lambda gives them a void function to return from, since connectClient itself returns
    // a pointer.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(server.clientCount(), before + 1, 5000); }();
    if (!silent) {
        // A client that reads waits for the first 64 bytes that arrive on connecting and removes
        // them, so received starts with what playback sends.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(client->collect() >= 64, 5000); }();
        client->received.remove(0, 64);
    }
    return client;
}

void TestMainWindow::holdPort(QProcess &other, const QString &address)
{
    // Another program listening on the address, started again until it listens: the port
    // was free a moment ago, and another test may take it a moment as it looks for one.
    QByteArray said;
    // Each QTRY round either starts socat, if it is not running (it may have exited because the
    // port was taken), or adds its stderr to said. readAllStandardError drains the stream, so said
    // must collect across rounds to find "listening on".
    const auto listening = [&] {
        if (other.state() == QProcess::NotRunning) {
            other.start(QStringLiteral("socat"), {QStringLiteral("-d"), QStringLiteral("-d"), address,
                                                  QStringLiteral("STDIO")});
            return false;
        }
        said += other.readAllStandardError();
        return said.contains("listening on");
    };
    // On failure the macro prints what socat wrote, and it returns only from holdPort, so callers
    // check currentTestFailed themselves.
    QTRY_VERIFY2_WITH_TIMEOUT(listening(), said.constData(), 20000);
}

// setValue alone does not emit editingFinished. Emitting it is what makes the window take the new
// speed, as a finished edit in the field would.
void TestMainWindow::setSpeed(int speed)
{
    widget<QSpinBox>("speed")->setValue(speed);
    emit widget<QSpinBox>("speed")->editingFinished();
}

void TestMainWindow::startsListeningOnThePortOfItsForm()
{
    // With no window left, the shared log pane pointer is null, which shows the pane's life
    // follows the window's.
    window.reset();
    QTextEdit *noPane = logPane.data();
    QVERIFY(!noPane);
    window.reset(new MainWindow);
    QCOMPARE(widget<QLineEdit>("port")->text(), QStringLiteral("5001"));
    // Whether 5001 was free or not, the start is the first thing in the log.
    QCOMPARE(log().value(0), QStringLiteral("InitFromPort: 5001"));
}

// The rows fit interval = 1000 / speed in integer division and lines = speed / 50 + 1. For
// example, 501 gives 1 ms and 10 + 1 = 11 lines, and 49 gives 20 ms and 0 + 1 = 1 line.
void TestMainWindow::timingRuleFollowsTheSpeed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("lines");
    QTest::newRow("1") << 1 << 1000 << 1;
    QTest::newRow("49") << 49 << 20 << 1;
    QTest::newRow("50") << 50 << 20 << 2;
    QTest::newRow("100") << 100 << 10 << 3;
    QTest::newRow("501") << 501 << 1 << 11;
    QTest::newRow("1000") << 1000 << 1 << 21;
}

void TestMainWindow::timingRuleFollowsTheSpeed()
{
    QFETCH(int, speed);
    QFETCH(int, interval);
    QFETCH(int, lines);
    setSpeed(speed);
    QCOMPARE(window->playbackInterval(), interval);
    QCOMPARE(window->playbackLinesPerTick(), lines);

    // Starting playback applies the same rule.
    setSpeed(1);
    widget<QSpinBox>("speed")->setValue(speed);
    load(writeFile(QStringLiteral("one.log"), "x\n"));
    widget<QPushButton>("btnPlay")->click();
    QCOMPARE(window->playbackInterval(), interval);
    QCOMPARE(window->playbackLinesPerTick(), lines);
    widget<QPushButton>("btnStop")->click();
}

void TestMainWindow::oneTickPlaysItsLines_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QList<int>>("sentRows");
    QTest::addColumn<int>("rowAfter");  // -1: no current row
    QTest::addColumn<bool>("stopped");

    // Closed range: rows(20, 29) gives the ten rows 20 to 29.
    const auto rows = [](int from, int to) {
        QList<int> list;
        for (int i = from; i <= to; ++i)
            list << i;
        return list;
    };
    QTest::newRow("speed 1: one line") << 1 << 10 << 4 << false << QList<int>{4} << 5 << false;
    QTest::newRow("speed 50: two lines") << 50 << 10 << 4 << false << QList<int>{4, 5} << 6 << false;
    QTest::newRow("speed 1000: 21 lines") << 1000 << 100 << 10 << false << rows(10, 30) << 31 << false;
    QTest::newRow("speed 1: the last line leaves no current row")
        << 1 << 10 << 9 << false << QList<int>{9} << -1 << false;
    QTest::newRow("speed 50: past the last line without loop stops")
        << 50 << 10 << 9 << false << QList<int>{9} << 0 << true;
    QTest::newRow("speed 50: with loop the first line follows the last")
        << 50 << 10 << 9 << true << QList<int>{9, 0} << 1 << false;
    QTest::newRow("speed 1000: the end without loop")
        << 1000 << 30 << 20 << false << rows(20, 29) << 0 << true;
    // At speed 1000 a tick sends 21 lines. From row 20 of 30, these are rows 20 to 29 and then 0
    // to 10, which leaves row 11 as the next one.
    QTest::newRow("speed 1000: wraps within the tick with loop")
        << 1000 << 30 << 20 << true << rows(20, 29) + rows(0, 10) << 11 << false;
    QTest::newRow("speed 100: from the second-to-last row with loop")
        << 100 << 5 << 3 << true << QList<int>{3, 4, 0} << 1 << false;
}

void TestMainWindow::oneTickPlaysItsLines()
{
    QFETCH(int, speed);
    QFETCH(int, count);
    QFETCH(int, startRow);
    QFETCH(bool, loop);
    QFETCH(QList<int>, sentRows);
    QFETCH(int, rowAfter);
    QFETCH(bool, stopped);

    const QByteArray file = numberedLines(count);
    const QList<QByteArray> lines = file.split('\n');
    load(writeFile(QStringLiteral("tick.log"), file));
    ReplayTestClient *client = connectClient();
    setSpeed(speed);
    widget<QCheckBox>("loop")->setChecked(loop);
    QListView *list = widget<QListView>("listView");
    list->setCurrentIndex(list->model()->index(startRow, 0));
    QPushButton *play = widget<QPushButton>("btnPlay");
    play->click();

    // One tick, before the timer has had a chance to fire.
    window->playerSlot();
    QCOMPARE(play->text(), stopped ? QStringLiteral("Play") : QStringLiteral("Pause"));
    window->stopPlaybackTimer();

    QByteArray expected;
    for (int row : sentRows)
        expected += lines.at(row) + '\n';
    // Waits for the byte count first, because the bytes may arrive over several reads. Only then
    // does it compare the content.
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), expected.size(), 5000);
    QCOMPARE(client->received, expected);
    // The current row is the next line to play (after a stop, the first).
    QCOMPARE(currentRow(), rowAfter);
    QVERIFY(list->isVisibleTo(window.get()));
}

void TestMainWindow::aLateTimeoutPlaysTheTicksItMissed_data()
{
    QTest::addColumn<int>("busyMs");
    QTest::newRow("50 ms late") << 50;
    // More than the 100 ms of ticks that one timeout plays at most: the event loop gets
    // its turn again.
    QTest::newRow("300 ms late") << 300;
}

// qSleep blocks the GUI thread, so ticks fall due without the timer firing. processEvents then
// gives the timer a single turn.
void TestMainWindow::aLateTimeoutPlaysTheTicksItMissed()
{
    QFETCH(int, busyMs);

    load(writeFile(QStringLiteral("long.log"), numberedLines(5000)));
    ReplayTestClient *client = connectClient();
    setSpeed(1000);
    QElapsedTimer clock;
    clock.start();
    widget<QPushButton>("btnPlay")->click();
    // The GUI thread is busy elsewhere (a load, a repaint on a slow machine) while
    // ticks fall due; then the timer gets one turn.
    QTest::qSleep(busyMs);
    QCoreApplication::processEvents();
    const qint64 late = clock.elapsed();
    window->stopPlaybackTimer();

    // At speed 1000 a tick of 21 lines is due every millisecond.
    const int row = currentRow();
    // Bounds the rows a timeout may play. With 300 ms late, both bounds are 21 * 100 = 2100 rows,
    // because one turn plays at most 100 ms of ticks. With 50 ms late and late measured at 52, the
    // row must lie between 1050 and 1113.
    const int fewest = 21 * qMin(busyMs, 100);
    const int most = 21 * int(qMin<qint64>(late + 1, 100));
    QVERIFY2(row >= fewest && row <= most, qPrintable(QStringLiteral("%1 rows after %2 ms").arg(row).arg(late)));
    // Playback began at row 0, so everything sent so far is exactly the first row lines of the
    // file.
    const QByteArray expected = numberedLines(row);
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), expected.size(), 5000);
    QCOMPARE(client->received, expected);
}

void TestMainWindow::portEditRestartsTheService()
{
    ReplayTestClient *old = connectClient();
    widget<QTextEdit>("textEdit")->clear();
    const quint16 port = freePort();
    typePort(QString::number(port));
    // The new port is opened before the old one and its client are let go.
    QCOMPARE(log(), (QStringList{QStringLiteral("InitFromPort: %1").arg(port), QStringLiteral("CloseServer"),
                                 QStringLiteral("slotDisconnect")}));
    QVERIFY(window->replayServer().isListening());
    QCOMPARE(window->replayServer().serverPort(), port);
    // The comma expression reads the socket before testing its state, so the closed connection is
    // noticed within the wait.
    QTRY_VERIFY_WITH_TIMEOUT((old->collect(), !old->connected()), 5000);
    QCOMPARE(window->replayServer().clientCount(), 0);
}

void TestMainWindow::onePortTypedRestartsTheServiceOnce_data()
{
    QTest::addColumn<QString>("after");
    // The field reports the end of editing on Return and again when it loses focus.
    QTest::newRow("Return, then a click elsewhere") << QStringLiteral("click elsewhere");
    QTest::newRow("the same port typed again") << QStringLiteral("same port");
    QTest::newRow("a click in and out of the field") << QStringLiteral("click in and out");
}

// The port field ends its edit on Return and again on losing focus. Each way of ending the edit
// twice must still start the service only once and keep the client that connected in between.
void TestMainWindow::onePortTypedRestartsTheServiceOnce()
{
    QFETCH(QString, after);
    const QByteArray file = numberedLines(1);
    load(writeFile(QStringLiteral("one.log"), file));
    // The window must be shown and active for mouse clicks to move keyboard focus between fields.
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QLineEdit *field = widget<QLineEdit>("port");
    QSpinBox *elsewhere = widget<QSpinBox>("speed");
    const quint16 port = freePort();
    widget<QTextEdit>("textEdit")->clear();
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    typeOver(field, QString::number(port));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(log(), (QStringList{QStringLiteral("InitFromPort: %1").arg(port), QStringLiteral("CloseServer")}));

    // A client connects between the two ends of the edit.
    ReplayTestClient *client = connectClient();
    if (after == QLatin1String("same port")) {
        typeOver(field, QString::number(port));
        QTest::keyClick(field, Qt::Key_Return);
    } else if (after == QLatin1String("click in and out")) {
        QTest::mouseClick(elsewhere, Qt::LeftButton);
        QTRY_VERIFY(!field->hasFocus());
        QTest::mouseClick(field, Qt::LeftButton);
        QTRY_VERIFY(field->hasFocus());
    }
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QTRY_VERIFY(elsewhere->hasFocus());

    // The service was started once and keeps its client, which still gets what plays.
    QCOMPARE(log().filter(QStringLiteral("InitFromPort")).size(), 1);
    QCOMPARE(log().filter(QStringLiteral("CloseServer")).size(), 1);
    QCOMPARE(window->replayServer().serverPort(), port);
    QCOMPARE(window->replayServer().clientCount(), 1);
    // One tick of playback proves that the client that connected between the two edit ends is
    // still served.
    widget<QPushButton>("btnPlay")->click();
    window->playerSlot();
    window->stopPlaybackTimer();
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), file.size(), 5000);
    QCOMPARE(client->received, file);
    QVERIFY(client->connected());
    QCOMPARE(field->text(), QString::number(port));
}

void TestMainWindow::aTextThatIsNoPortKeepsTheService_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("not a number") << QStringLiteral("five");
    QTest::newRow("past 16 bits, would be 5001") << QStringLiteral("70537");
    QTest::newRow("past 16 bits, would be 34463") << QStringLiteral("99999");
    QTest::newRow("negative, would be 65535") << QStringLiteral("-1");
    QTest::newRow("empty") << QString();
    // A port a client can reach is named: 0 would be one the system picks, unknown to all.
    QTest::newRow("0, a port the system would pick") << QStringLiteral("0");
}

// Any refused text leaves the port, the listening state and the connected client as they were. The
// only effects are one log line and the mark on the field.
void TestMainWindow::aTextThatIsNoPortKeepsTheService()
{
    QFETCH(QString, typed);
    const quint16 port = window->replayServer().serverPort();
    ReplayTestClient *client = connectClient();
    widget<QTextEdit>("textEdit")->clear();
    typePort(typed);
    QCOMPARE(log(), QStringList{QStringLiteral("Port \"%1\" refused: not a number from 1 to 65535; "
                                               "still listening on %2").arg(typed).arg(port)});
    QVERIFY(window->replayServer().isListening());
    QCOMPARE(window->replayServer().serverPort(), port);
    QCOMPARE(window->replayServer().clientCount(), 1);
    QVERIFY(client->connected());
    QVERIFY(marked("port"));

    // A port typed again is taken, and the mark goes; the one in service keeps it.
    typePort(QString::number(port));
    QCOMPARE(log().last(), QStringLiteral("Port %1 kept: already listening on %1").arg(port));
    QCOMPARE(window->replayServer().clientCount(), 1);
    QVERIFY(window->replayServer().isListening());
    QVERIFY(widget<QLineEdit>("port")->styleSheet().isEmpty());
}

void TestMainWindow::aPortThatCannotBeOpenedKeepsTheService_data()
{
    // How another program holds the port (a socat address, %1 the port).
    QTest::addColumn<QString>("holder");
    QTest::newRow("held by another program on 127.0.0.1") << QStringLiteral("TCP4-LISTEN:%1,bind=127.0.0.1");
    QTest::newRow("held by another program on every address") << QStringLiteral("TCP6-LISTEN:%1,ipv6only=0");
}

// A port held by socat cannot be opened. The service must stay on its old port, log both the error
// and the port it still listens on, and mark the field.
void TestMainWindow::aPortThatCannotBeOpenedKeepsTheService()
{
    QFETCH(QString, holder);
    const QByteArray file = numberedLines(2);
    load(writeFile(QStringLiteral("two.log"), file));
    Server &server = window->replayServer();
    const quint16 port = server.serverPort();
    ReplayTestClient *client = connectClient();

    const quint16 held = freePort();
    QProcess other;
    holdPort(other, holder.arg(held));
    // A failed QTRY inside holdPort ends only that helper, so the test stops here itself.
    if (QTest::currentTestFailed())
        return;

    widget<QTextEdit>("textEdit")->clear();
    typePort(QString::number(held));
    // The text QTcpServer gives for an address in use, which the window passes into both of its
    // log lines.
    const QString why = QStringLiteral("The bound address is already in use");
    QCOMPARE(log(), (QStringList{QStringLiteral("InitFromPort: %1").arg(held),
                                 QStringLiteral("Server Error, Unable to start the server: ") + why,
                                 QStringLiteral("Port %1 not opened: %2; still listening on %3")
                                     .arg(held).arg(why).arg(port)}));
    QVERIFY(marked("port"));
    window->show();
    saveScreenshot(window.get(), QStringLiteral("replay_port_held_%1.png")
                                     .arg(holder.contains(QLatin1String("127.0.0.1")) ? "local" : "every"));

    // The service is where it was: its client still reads what plays, and a new one connects.
    QCOMPARE(server.serverPort(), port);
    // A client can still connect to the old port, and one tick sends the same first line to both
    // clients.
    ReplayTestClient *late = connectClient();
    widget<QPushButton>("btnPlay")->click();
    window->playerSlot();
    window->stopPlaybackTimer();
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), file.indexOf('\n') + 1, 5000);
    QCOMPARE(client->received, file.left(file.indexOf('\n') + 1));
    QVERIFY(client->connected());
    QTRY_COMPARE_WITH_TIMEOUT(late->collect(), client->received.size(), 5000);

    // Once the other program lets the port go, typing it again moves the service there.
    other.kill();
    QTRY_COMPARE_WITH_TIMEOUT(other.state(), QProcess::NotRunning, 5000);
    widget<QTextEdit>("textEdit")->clear();
    typePort(QString::number(held));
    QCOMPARE(log(), (QStringList{QStringLiteral("InitFromPort: %1").arg(held), QStringLiteral("CloseServer"),
                                 QStringLiteral("slotDisconnect"), QStringLiteral("slotDisconnect")}));
    QVERIFY(!marked("port"));
    QCOMPARE(server.serverPort(), held);
    QTRY_VERIFY_WITH_TIMEOUT((client->collect(), !client->connected()), 5000);
    connectClient();
}

// The window starts while 5001 and another port are held, so there is no service at all. Typing
// the other held port must then report "not listening" rather than "still listening", and only a
// free port starts the service.
void TestMainWindow::aStartPortThatCannotBeOpenedIsMarked()
{
    // Other programs hold the form's port as the window starts, and another port.
    window.reset();
    QProcess startHolder;
    QProcess otherHolder;
    const QString held = QString::number(freePort());
    holdPort(otherHolder, QStringLiteral("TCP6-LISTEN:%1,ipv6only=0").arg(held));
    if (QTest::currentTestFailed())
        return;
    // Whoever holds 5001 is the other program: a replay program left running on this
    // machine, or else one of ours. It may let go or be taken between our look and the
    // window's start, so the window is started again until it starts while 5001 is held.
    const auto startedOnAHeldPort = [&] {
        if (window && !window->replayServer().isListening())
            return true;
        window.reset();
        if (QTcpServer().listen(QHostAddress::Any, 5001)) {
            if (startHolder.state() == QProcess::NotRunning)
                startHolder.start(QStringLiteral("socat"), {QStringLiteral("TCP6-LISTEN:5001,ipv6only=0"),
                                                            QStringLiteral("STDIO")});
            return false;
        }
        window.reset(new MainWindow);
        return !window->replayServer().isListening();
    };
    QTRY_VERIFY_WITH_TIMEOUT(startedOnAHeldPort(), 20000);
    const QString why = QStringLiteral("The bound address is already in use");
    // The same three lines as for a port change, except that the last line says nothing is
    // listening.
    auto notOpened = [&why](const QString &port) {
        return QStringList{QStringLiteral("InitFromPort: ") + port,
                           QStringLiteral("Server Error, Unable to start the server: ") + why,
                           QStringLiteral("Port %1 not opened: %2; not listening").arg(port, why)};
    };
    QCOMPARE(log(), notOpened(QStringLiteral("5001")));
    QVERIFY(marked("port"));
    window->show();
    saveScreenshot(window.get(), QStringLiteral("replay_start_port_held.png"));

    // Nothing listens, so a held port typed then has no service to keep either.
    widget<QTextEdit>("textEdit")->clear();
    typePort(held);
    QCOMPARE(log(), notOpened(held));
    QVERIFY(marked("port"));

    // A free port typed then starts the service, and the mark goes.
    widget<QTextEdit>("textEdit")->clear();
    const quint16 port = freePort();
    typePort(QString::number(port));
    QCOMPARE(log(), (QStringList{QStringLiteral("InitFromPort: %1").arg(port), QStringLiteral("CloseServer")}));
    QVERIFY(!marked("port"));
    connectClient();
    saveScreenshot(window.get(), QStringLiteral("replay_start_port_held_then_free.png"));
    startHolder.kill();
    otherHolder.kill();
    QTRY_VERIFY_WITH_TIMEOUT(startHolder.state() == QProcess::NotRunning
                                 && otherHolder.state() == QProcess::NotRunning, 5000);
}

// Each row types a text over the speed box, which starts at 10. It then checks the speed in force,
// the text shown, the log and the mark.
void TestMainWindow::typedSpeedIsTheSpeedOrRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // what the field shows once it is typed
    QTest::addColumn<bool>("returnKey"); // the edit ends with Return, or with a click elsewhere
    QTest::addColumn<int>("speed");
    QTest::addColumn<QStringList>("logged");
    // The log of an untouched, cleared pane: one empty line, as split gives it.
    const QStringList nothing{QString()};
    QTest::newRow("25") << "25" << "25" << true << 25 << nothing;
    QTest::newRow("1000, the most") << "1000" << "1000" << true << 1000 << nothing;
    QTest::newRow("+7") << "+7" << "+7" << true << 7 << nothing;
    // The spaces are gone as they are typed: what shows is what is taken.
    QTest::newRow("\" 9 \"") << " 9 " << "9" << true << 9 << nothing;
    // Qt's own box took "1,5" as 15 and "1.5" as 15.
    const QString refused = QStringLiteral("Speed \"%1\" refused: not a whole number from 1 to 1000; still 10");
    QTest::newRow("1,5") << "1,5" << "1,5" << true << 10 << QStringList{refused.arg("1,5")};
    QTest::newRow("1.5") << "1.5" << "1.5" << true << 10 << QStringList{refused.arg("1.5")};
    QTest::newRow("1,000") << "1,000" << "1,000" << true << 10 << QStringList{refused.arg("1,000")};
    // Qt's own box dropped the key it refused and joined the next digits on: 200, 100,
    // 12, 31 and 5; and it put back the speed for "0" and for an empty field without a word.
    QTest::newRow("2000") << "2000" << "2000" << true << 10 << QStringList{refused.arg("2000")};
    QTest::newRow("1001") << "1001" << "1001" << true << 10 << QStringList{refused.arg("1001")};
    QTest::newRow("1e2") << "1e2" << "1e2" << true << 10 << QStringList{refused.arg("1e2")};
    QTest::newRow("3e1") << "3e1" << "3e1" << true << 10 << QStringList{refused.arg("3e1")};
    QTest::newRow("0") << "0" << "0" << true << 10 << QStringList{refused.arg("0")};
    QTest::newRow("-5") << "-5" << "-5" << true << 10 << QStringList{refused.arg("-5")};
    QTest::newRow("empty") << "" << "" << true << 10 << QStringList{refused.arg("")};
    QTest::newRow("2000, then a click elsewhere") << "2000" << "2000" << false << 10
                                                  << QStringList{refused.arg("2000")};
}

void TestMainWindow::typedSpeedIsTheSpeedOrRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, returnKey);
    QFETCH(int, speed);
    QFETCH(QStringList, logged);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    setSpeed(10);
    QSpinBox *box = widget<QSpinBox>("speed");
    // Clicks go to the box's inner line edit so that the box takes focus. Select-all followed by
    // Delete empties it before the typing.
    QLineEdit *edit = box->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTRY_VERIFY(box->hasFocus());
    widget<QTextEdit>("textEdit")->clear();
    edit->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, typed);
    QCOMPARE(edit->text(), shown);
    if (returnKey) {
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        QTest::mouseClick(widget<QLineEdit>("port"), Qt::LeftButton);
        QTRY_VERIFY(!box->hasFocus());
    }
    // The speed in force is the one the field shows, and the one playback takes.
    QCOMPARE(box->value(), speed);
    QCOMPARE(edit->text(), QString::number(speed));
    QCOMPARE(window->playbackInterval(), 1000 / speed);
    QCOMPARE(log(), logged);
    // The box is marked exactly when something was logged, that is, when the text was refused.
    QCOMPARE(marked("speed"), logged != QStringList{QString()});
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("2000"))
        saveScreenshot(window.get(), QStringLiteral("replay_speed_2000_refused.png"));
    // Typing again takes the mark away.
    if (!returnKey)
        QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(!marked("speed"));
}

// Both a cancelled choice (empty path) and a file that cannot be opened log only "OpenFile:" with
// the path. The two rows already loaded stay.
void TestMainWindow::cancelledDialogOnlyLogs()
{
    load(writeFile(QStringLiteral("a.log"), "a\nb\n"));
    widget<QTextEdit>("textEdit")->clear();
    window->setFileChooser([] { return QString(); });
    widget<QPushButton>("pushButton")->click();
    QCOMPARE(log(), (QStringList{QStringLiteral("OpenFile:")}));
    QCOMPARE(widget<QListView>("listView")->model()->rowCount(), 2);

    // A file that cannot be opened: the same.
    widget<QTextEdit>("textEdit")->clear();
    load(dir->filePath(QStringLiteral("missing.log")));
    QCOMPARE(log(), (QStringList{QStringLiteral("OpenFile:") + dir->filePath(QStringLiteral("missing.log"))}));
    QCOMPARE(widget<QListView>("listView")->model()->rowCount(), 2);
}

void TestMainWindow::loadingLogsItsProgressInOrder()
{
    const QString path = writeFile(QStringLiteral("2500.log"), numberedLines(2500));
    widget<QTextEdit>("textEdit")->clear();
    load(path);
    const QStringList lines = log();
    // 2500 lines give a progress line at 1000 and at 2000, then the total, then the view load,
    // then one elapsed-time line: six lines in all.
    QCOMPARE(lines.mid(0, 5), (QStringList{"OpenFile:" + path, "load 1000 lines", "load 2000 lines",
                                           "all 2500 lines", "load data to QList view"}));
    QVERIFY(QRegularExpression(QStringLiteral("^elapsed time:\\d+$")).match(lines.value(5)).hasMatch());
    QCOMPARE(lines.size(), 6);
    QCOMPARE(currentRow(), 0);
    // Rows keep their line end, so the last row's data still ends in '\n'.
    QCOMPARE(widget<QListView>("listView")->model()->index(2499, 0).data().toString(),
             QStringLiteral("$GPTXT,line 2499\n"));
}

void TestMainWindow::emptyFileLeavesNothingToPlay()
{
    widget<QTextEdit>("textEdit")->clear();
    load(writeFile(QStringLiteral("empty.log"), QByteArray()));
    QVERIFY(log().contains(QStringLiteral("all 0 lines")));
    QCOMPARE(widget<QListView>("listView")->model()->rowCount(), 0);
    QCOMPARE(currentRow(), -1);
    // With no rows, Play stays "Play" and the three jumps leave no current row.
    widget<QPushButton>("btnPlay")->click();
    QCOMPARE(widget<QPushButton>("btnPlay")->text(), QStringLiteral("Play"));
    for (const char *jump : {"btnLeft", "pushButton_2", "btnRight"})
        widget<QPushButton>(jump)->click();
    QCOMPARE(currentRow(), -1);
}

void TestMainWindow::linesAreSentAsTheyWereRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("LF") << QByteArray("$GPGGA,1\n$GPGGA,2\n") << QByteArray("$GPGGA,1\n$GPGGA,2\n");
    QTest::newRow("CR LF arrives as LF") << QByteArray("$GPGGA,1\r\n$GPGGA,2\r\n")
                                         << QByteArray("$GPGGA,1\n$GPGGA,2\n");
    QTest::newRow("last line without a line end") << QByteArray("first\r\nlast")
                                                  << QByteArray("first\nlast");
    // The invalid byte 0xff arrives as U+FFFD, whose UTF-8 form is the three bytes EF BF BD.
    QTest::newRow("invalid UTF-8") << QByteArray("a\xff" "b\n") << QByteArray("a\xef\xbf\xbd" "b\n");
    QTest::newRow("NUL ends the text") << QByteArray("ab\0cd\nnext\n", 11) << QByteArray("abnext\n");
    const QByteArray longText(10000, 'L');
    QTest::newRow("long line with CR LF") << longText + "\r\nx\r\n" << longText + "\nx\n";
    // These lengths put the CR LF around the 4096th byte. For example, with 4095 characters the CR
    // is byte 4096 and its LF byte 4097.
    for (int length = 4094; length <= 4096; ++length) {
        const QByteArray text(length, 'c');
        QTest::addRow("CR LF after %d characters", length) << text + "\r\n" + text + "\r\n"
                                                          << text + "\n" + text + "\n";
    }
    QTest::newRow("long last line without a line end") << "a\n" + longText << "a\n" + longText;
}

void TestMainWindow::linesAreSentAsTheyWereRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, sent);
    load(writeFile(QStringLiteral("lines.log"), file));
    ReplayTestClient *client = connectClient();
    // The value is set without editingFinished; the Play click applies it. The test then waits for
    // playback to end by itself at the last line, back on row 0.
    widget<QSpinBox>("speed")->setValue(1000);
    widget<QPushButton>("btnPlay")->click();
    QCOMPARE(widget<QPushButton>("btnPlay")->text(), QStringLiteral("Pause"));
    QTRY_COMPARE_WITH_TIMEOUT(widget<QPushButton>("btnPlay")->text(), QStringLiteral("Play"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), sent.size(), 5000);
    QCOMPARE(client->received, sent);
    QCOMPARE(currentRow(), 0);
}

void TestMainWindow::withoutLoopPlaybackStopsAfterTheLastLine()
{
    load(writeFile(QStringLiteral("three.log"), "one\ntwo\nthree\n"));
    ReplayTestClient *client = connectClient();
    setSpeed(1);
    // btnRight jumps to the last row, so the first tick sends only "three\n", which is 6 bytes.
    widget<QPushButton>("btnRight")->click();
    QCOMPARE(currentRow(), 2);
    widget<QPushButton>("btnPlay")->click();
    QCOMPARE(widget<QPushButton>("btnPlay")->text(), QStringLiteral("Pause"));

    // The tick that sends the last line leaves no current row ...
    window->playerSlot();
    QCOMPARE(currentRow(), -1);
    QCOMPARE(widget<QPushButton>("btnPlay")->text(), QStringLiteral("Pause"));
    // ... and the next one stops, back on the first row.
    window->playerSlot();
    QCOMPARE(currentRow(), 0);
    QCOMPARE(widget<QPushButton>("btnPlay")->text(), QStringLiteral("Play"));
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), 6, 5000);
    QCOMPARE(client->received, QByteArray("three\n"));
}

void TestMainWindow::jumpsMoveThePosition_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("row");
    // The middle jump lands on count / 2 in whole numbers: 5 and 4 give row 2, and 1 gives row 0.
    QTest::newRow("| of 5") << 5 << QByteArray("pushButton_2") << 2;
    QTest::newRow("| of 4") << 4 << QByteArray("pushButton_2") << 2;
    QTest::newRow("| of 1") << 1 << QByteArray("pushButton_2") << 0;
    QTest::newRow("< of 5") << 5 << QByteArray("btnLeft") << 0;
    QTest::newRow("> of 5") << 5 << QByteArray("btnRight") << 4;
}

void TestMainWindow::jumpsMoveThePosition()
{
    QFETCH(int, count);
    QFETCH(QByteArray, button);
    QFETCH(int, row);
    load(writeFile(QStringLiteral("jump.log"), numberedLines(count)));
    // The current row is cleared first, so every jump starts from no row at all.
    widget<QListView>("listView")->setCurrentIndex(QModelIndex());
    widget<QPushButton>(button.constData())->click();
    QCOMPARE(currentRow(), row);

    // Playback goes on from the new row.
    ReplayTestClient *client = connectClient();
    setSpeed(1);
    window->playerSlot();
    // One tick at speed 1 sends just the row jumped to. Cutting numberedLines(row) off the front
    // of numberedLines(row + 1) leaves exactly that line.
    const QByteArray expected = numberedLines(row + 1).mid(numberedLines(row).size());
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), expected.size(), 5000);
    QCOMPARE(client->received, expected);
}

void TestMainWindow::pauseAndPlayGoOnFromTheNextRow()
{
    const int count = 40;
    load(writeFile(QStringLiteral("pause.log"), numberedLines(count)));
    ReplayTestClient *client = connectClient();
    widget<QSpinBox>("speed")->setValue(100);
    QPushButton *play = widget<QPushButton>("btnPlay");
    play->click();
    // At speed 100 the test waits for a few rows to pass before pausing. While paused, exactly the
    // rows before pausedAt have been sent, and the current row does not move.
    QTRY_VERIFY_WITH_TIMEOUT(currentRow() >= 6, 5000);
    play->click();
    QCOMPARE(play->text(), QStringLiteral("Play"));
    const int pausedAt = currentRow();
    QVERIFY(pausedAt > 0 && pausedAt < count);
    const QByteArray sentSoFar = numberedLines(pausedAt);
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), sentSoFar.size(), 5000);
    QCOMPARE(currentRow(), pausedAt);

    play->click();
    QCOMPARE(play->text(), QStringLiteral("Pause"));
    QTRY_COMPARE_WITH_TIMEOUT(play->text(), QStringLiteral("Play"), 10000);
    const QByteArray all = numberedLines(count);
    // After Play resumes and runs to the end, the client holds the whole file once, in order, so
    // the pause neither repeated nor skipped a row.
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), all.size(), 5000);
    QCOMPARE(client->received, all);
}

void TestMainWindow::aTickDuringAReloadStaysInsideTheLines_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("loop on wraps to the new first line") << true << QByteArray("$GPTXT,line 0\n");
    QTest::newRow("loop off stops") << false << QByteArray();
}

void TestMainWindow::aTickDuringAReloadStaysInsideTheLines()
{
    QFETCH(bool, loop);
    QFETCH(QByteArray, sent);
    load(writeFile(QStringLiteral("old.log"), QByteArray("old line\n").repeated(5000)));
    widget<QPushButton>("btnRight")->click();
    QCOMPARE(currentRow(), 4999);
    widget<QCheckBox>("loop")->setChecked(loop);
    ReplayTestClient *client = connectClient();
    setSpeed(1);

    // A tick that comes while the loader lets events run: only 1000 new lines are stored,
    // while the list still shows the 5000 old ones.
    bool ticked = false;
    QTextEdit *pane = widget<QTextEdit>("textEdit");
    // The tick fires from within the loader, at the moment the pane's text ends with the 1000-line
    // progress message, and only once.
    QMetaObject::Connection hook = connect(pane, &QTextEdit::textChanged, this, [&] {
        if (!ticked && pane->toPlainText().endsWith(QLatin1String("load 1000 lines"))) {
            ticked = true;
            window->playerSlot();
        }
    });
    load(writeFile(QStringLiteral("new.log"), numberedLines(3000)));
    disconnect(hook);
    QVERIFY(ticked);
    QCOMPARE(widget<QListView>("listView")->model()->rowCount(), 3000);

    // Whatever it sent came from the new lines, and nothing more.
    // The reply to a frame follows everything played before it on the same connection.
    client->socket.write(makeReplayFrame(QStringLiteral("sync")));
    // A reply frame is 2 bytes of length, 4 of time and 4 of text size, then 2 bytes per UTF-16
    // unit. The 32-character reply therefore takes 10 + 64 = 74 bytes.
    const int replySize = 2 + 8 + 2 * QStringLiteral("Server Response: Received \"sync\"").size();
    QTRY_COMPARE_WITH_TIMEOUT(client->collect(), sent.size() + replySize, 5000);
    // The played bytes come before the reply. They are checked and then removed so that pollFrames
    // finds the frame at the front.
    QCOMPARE(client->received.left(sent.size()), sent);
    client->received.remove(0, sent.size());
    QTRY_COMPARE_WITH_TIMEOUT(client->pollFrames(), 1, 5000);
    QCOMPARE(client->frames.at(0).text, QStringLiteral("Server Response: Received \"sync\""));
}

// 24000 characters plus a new line are kept, while 24001 characters are cleared before the new
// line is written.
void TestMainWindow::logPaneIsClearedPastItsLimit()
{
    QTextEdit *pane = widget<QTextEdit>("textEdit");
    pane->setPlainText(QString(24000, QLatin1Char('x')));
    appendLog(QStringLiteral("kept"));
    QCOMPARE(pane->toPlainText(), QString(24000, QLatin1Char('x')) + QStringLiteral("\nkept"));

    pane->setPlainText(QString(24001, QLatin1Char('x')));
    appendLog(QStringLiteral("fresh"));
    QCOMPARE(pane->toPlainText(), QStringLiteral("fresh"));
}

void TestMainWindow::aLongLineIsEditedWhole()
{
    // A row draws only the start of a long line; its editor still holds all of it.
    const QByteArray line = "$RAW," + QByteArray(20000, 'x');
    load(writeFile(QStringLiteral("raw.log"), line + "\nshort\n"));
    QListView *list = widget<QListView>("listView");
    window->show();
    list->setFocus();
    // Opening the row's editor shows that the 20000-character line, with its '\n', is held whole
    // in the model.
    list->edit(list->model()->index(0, 0));
    QLineEdit *editor = list->findChild<QLineEdit *>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString::fromLatin1(line + '\n'));
    window->hide();
}

void TestMainWindow::destroyingTheWindowWithClientsIsSafe()
{
    load(writeFile(QStringLiteral("d.log"), numberedLines(1000)));
    ReplayTestClient *a = connectClient();
    ReplayTestClient *b = connectClient();
    setSpeed(1000);
    widget<QPushButton>("btnPlay")->click();
    QTRY_VERIFY_WITH_TIMEOUT(a->collect() > 0, 5000);
    // Destroying the window during playback must null the shared log pane. The appendLog call then
    // runs with no pane at all.
    window.reset();
    QVERIFY(logPane.isNull());
    appendLog(QStringLiteral("nowhere"));
    QTRY_VERIFY_WITH_TIMEOUT((a->collect(), b->collect(), !a->connected() && !b->connected()), 5000);
    // What did arrive is whole lines from the start, in order.
    const QByteArray all = numberedLines(1000);
    // Whatever reached a client before the close is a prefix of the file, so nothing was sent out
    // of order.
    QVERIFY(all.startsWith(a->received));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
