// The first bytes of a session as the Message Log's hex view shows them: a serial port
// that held data as it opened, the bytes after Clear windows, and a view the person
// scrolled up to read; and the view once it is full, its oldest lines going as new ones
// come.
#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTime>
#include <QtTest>

#include "framebuilders.h"
#include "ptypair.h"
#include "screenshot.h"
#include "scriptedreceiver.h"
#include "tst_shellstart_fixture.h"

namespace {

// The hex line shown at the top or at the bottom of the view; below the last line the
// view shows that line's end.
QTextBlock shownHexLine(QPlainTextEdit *hex, bool bottom)
{
    const int y = bottom ? hex->viewport()->height() - hex->fontMetrics().height() / 2 : 1;
    return hex->cursorForPosition(QPoint(2, y)).block();
}

} // namespace

QAction *tst_ShellStart::messageLogEntry(DisplayContainerWidget *workspace)
{
    for (QAction *entry : workspace->findChild<QMenu *>(QStringLiteral("menuWindow"))->actions()) {
        if (entry->text() == QLatin1String("Message Log"))
            return entry;
    }
    return nullptr;
}

QMdiSubWindow *tst_ShellStart::frameOf(QWidget *window)
{
    for (QWidget *up = window; up; up = up->parentWidget()) {
        if (QMdiSubWindow *frame = qobject_cast<QMdiSubWindow *>(up))
            return frame;
    }
    return nullptr;
}

QMdiSubWindow *tst_ShellStart::openMessageLog(ScriptedReceiver &receiver)
{
    chooseSocket(QStringLiteral("NMEA"), receiver.port());
    window->show();
    widget<QPushButton>("btnConnect")->click();
    if (!QTest::qWaitFor([] { return workspaces().size() == 1; }, 5000)
        || !QTest::qWaitFor([&receiver] { return receiver.hasClient(); }, 5000))
        return nullptr;
    DisplayContainerWidget *workspace = workspaces().first();
    QAction *entry = messageLogEntry(workspace);
    if (!entry)
        return nullptr;
    entry->trigger();
    QPlainTextEdit *hex = workspace->findChild<QPlainTextEdit *>(QStringLiteral("editHexFlow"));
    return hex && hex->isVisible() ? frameOf(hex) : nullptr;
}

void tst_ShellStart::sizeForTheBarToTakeALine(QMdiSubWindow *frame)
{
    // Whole hex lines are what the view scrolls by. Made as tall as some whole lines and
    // the bar (the least such height it can have), it shows those lines until the bar
    // comes, and then no longer all of them.
    QPlainTextEdit *hex = frame->findChild<QPlainTextEdit *>(QStringLiteral("editHexFlow"));
    QVERIFY(!hex->horizontalScrollBar()->isVisible());
    const int line = hex->fontMetrics().height();
    const int bar = hex->horizontalScrollBar()->sizeHint().height();
    const int lines = (hex->viewport()->height() - bar + line - 1) / line;
    const int wanted = lines * line + bar;
    // The person drags the frame's lower edge; the messages above take most of what it gains.
    for (int height = frame->height(); hex->viewport()->height() < wanted && height < 4000; ++height)
        frame->resize(frame->width(), height);
    QCOMPARE(hex->viewport()->height(), wanted);
}

void tst_ShellStart::hexFlowFollowsTheNewestBytesFromItsBottom_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("a serial port holding 4 KB as it opens") << "serial";
    QTest::newRow("4 KB after Clear windows") << "clear";
    QTest::newRow("scrolled up with the wheel") << "wheel";
    QTest::newRow("paged up with the key on its bar") << "page up";
    QTest::newRow("full, paged half way up") << "full";
}

void tst_ShellStart::hexFlowFollowsTheNewestBytesFromItsBottom()
{
    // The first bytes the Message Log gets are more hex lines than it shows, and the
    // horizontal scroll bar comes with them and takes a line's room: the view still
    // follows the newest bytes, unless the person has scrolled it up to read.
    QFETCH(QString, start);
    const bool serial = start == QLatin1String("serial");
    QByteArray first;
    for (int i = 0; first.size() < 4096; ++i)
        first += nmeaLine(QStringLiteral("GPGGA,1235%1.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
                              .arg(i % 60, 2, 10, QLatin1Char('0')).toLatin1());
    ScriptedReceiver receiver;
    QVERIFY(receiver.listen());
    QMdiSubWindow *frame = openMessageLog(receiver);
    QVERIFY(frame);
    sizeForTheBarToTakeALine(frame);
    if (QTest::currentTestFailed())
        return;
    if (start == QLatin1String("full")) {
        hexFlowOnceFull(receiver, frame);
        return;
    }
    PtyPair pty;
    if (serial) {
        // The next session is on a serial line that already holds the bytes as the port
        // opens; the person opens the Message Log, at the height it had, once connected.
        const int height = frame->height();
        QAction *entry = messageLogEntry(workspaces().first());
        entry->trigger();
        QVERIFY(!frame->isVisible());
        workspaces().first()->findChild<QAction *>(QStringLiteral("actionDisconnect"))->trigger();
        processDeferredDeletes();
        QVERIFY(pty.isValid());
        QVERIFY(pty.write(first));
        // Choosing the serial line lists the ports anew; the pty is the one offered.
        widget<QRadioButton>("rBtnSerialPort")->click();
        chooseSerial(pty.devicePath(), QStringLiteral("NMEA"));
        widget<QPushButton>("btnConnect")->click();
        QTRY_COMPARE_WITH_TIMEOUT(workspaces().size(), 1, 5000);
        entry = messageLogEntry(workspaces().first());
        QVERIFY(entry && !entry->isChecked());
        frame = frameOf(workspaces().first()->findChild<QPlainTextEdit *>(QStringLiteral("editHexFlow")));
        frame->resize(frame->width(), height);
        entry->trigger();
        QVERIFY(frame->isVisible());
    }
    DisplayContainerWidget *workspace = workspaces().first();
    QPlainTextEdit *hex = workspace->findChild<QPlainTextEdit *>(QStringLiteral("editHexFlow"));
    QLineEdit *counter = workspace->findChild<QLineEdit *>(QStringLiteral("editByteCounter"));
    auto send = [&](const QByteArray &bytes) {
        if (serial)
            QVERIFY(pty.write(bytes));
        else
            receiver.send(bytes);
    };
    qint64 sent = 0;
    if (start == QLatin1String("clear")) {
        // A session that ran for a while, then Settings > Clear windows.
        send(first + first + first);
        sent = 3 * first.size();
        QTRY_COMPARE_WITH_TIMEOUT(counter->text(), QString::number(sent), 5000);
        QAction *clear = workspace->findChild<QAction *>(QStringLiteral("actionClearWindows"));
        QVERIFY(workspace->findChild<QMenu *>(QStringLiteral("menuSettings"))->actions().contains(clear));
        clear->trigger();
        QCOMPARE(hex->toPlainText(), QString());
        sent = 0;
    }
    if (!serial)
        send(first);
    sent += first.size();
    QTRY_COMPARE_WITH_TIMEOUT(counter->text(), QString::number(sent), 5000);
    // The bar has come, and with it the view's last change of size.
    QTRY_VERIFY_WITH_TIMEOUT(hex->horizontalScrollBar()->isVisible(), 5000);

    auto shownLine = [hex](bool bottom) { return shownHexLine(hex, bottom); };
    QString keptTop;
    const bool scrolledUp = start == QLatin1String("page up") || start == QLatin1String("wheel");
    if (start == QLatin1String("page up")) {
        // The person pages the view up with the key on its scroll bar, to read.
        QTest::keyClick(hex->verticalScrollBar(), Qt::Key_PageUp);
    } else if (start == QLatin1String("wheel")) {
        // The person turns the mouse wheel up a notch over the view, to read.
        QWidget *viewport = hex->viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    if (scrolledUp) {
        keptTop = shownLine(false).text();
        QVERIFY(shownLine(true) != hex->document()->lastBlock());
    }
    for (int i = 0; i < 3; ++i) {
        const QByteArray line =
            nmeaLine(QStringLiteral("GPZDA,1236%1.00,23,03,1994,00,00").arg(i, 2, 10, QLatin1Char('0')).toLatin1());
        const QString newest = QString::fromLatin1(line.toHex());
        send(line);
        sent += line.size();
        QTRY_COMPARE_WITH_TIMEOUT(counter->text(), QString::number(sent), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(hex->document()->lastBlock().text(), newest, 5000);
        auto where = [&] {
            return QStringLiteral("line %1 of %2 shown at the bottom")
                .arg(shownLine(true).blockNumber() + 1)
                .arg(hex->document()->blockCount());
        };
        if (keptTop.isEmpty()) {
            QTRY_VERIFY2_WITH_TIMEOUT(shownLine(true).text() == newest, qPrintable(where()), 2000);
        } else {
            QVERIFY2(shownLine(true).text() != newest, qPrintable(where()));
            QVERIFY(shownLine(false).text() == keptTop);
        }
    }
}

void tst_ShellStart::hexFlowOnceFull(ScriptedReceiver &receiver, QMdiSubWindow *frame)
{
    QPlainTextEdit *hex = workspaces().first()->findChild<QPlainTextEdit *>(QStringLiteral("editHexFlow"));
    QScrollBar *bar = hex->verticalScrollBar();
    frame->resize(frame->width(), 1000);
    // A GGA sentence for every 10 ms from 10:00, each with its own time, so that no two
    // hex lines are alike; each call waits until the view ends with the newest of them.
    int next = 0;
    auto sendAtLeast = [&](int bytes) {
        QByteArray data;
        while (data.size() < bytes) {
            const QString time = QTime(10, 0).addMSecs(10 * next++).toString(QStringLiteral("hhmmss.zzz")).left(9);
            data += nmeaLine("GPGGA," + time.toLatin1() + ",4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
        }
        receiver.send(data);
        const QString newest = QString::fromLatin1(data.right(64).toHex());
        return QTest::qWaitFor([&] {
            const QTextBlock last = hex->document()->lastBlock();
            return (last.previous().text() + last.text()).endsWith(newest);
        }, 30000);
    };
    // A line holds at most 1 KB: more kilobytes than the view keeps lines fill it.
    const int kept = hex->maximumBlockCount();
    QVERIFY(sendAtLeast((kept + 100) * 1024));
    QCOMPARE(hex->document()->blockCount(), kept);
    // The person pages the view up with the key on its scroll bar, half way.
    while (bar->value() > bar->maximum() / 2)
        QTest::keyClick(bar, Qt::Key_PageUp);
    const QString read = shownHexLine(hex, false).text();

    // What a receiver sending every 10 ms brings in a second pushes as many of the oldest
    // lines out; the lines the person reads stay in view.
    for (int second = 1; second <= 6; ++second) {
        const QString oldest = hex->document()->firstBlock().text();
        QVERIFY(sendAtLeast(100 * 1024));
        QVERIFY(hex->document()->firstBlock().text() != oldest);
        QVERIFY2(shownHexLine(hex, false).text() == read,
                 qPrintable(QStringLiteral("+%1 s: line %2 at the top")
                                .arg(second).arg(shownHexLine(hex, false).blockNumber() + 1)));
        if (second == 1)
            saveDrawnScreenshot(frame, QStringLiteral("messagelog_hexflow_full_half_way_up.png"));
    }
}
