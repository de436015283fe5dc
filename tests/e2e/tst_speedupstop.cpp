// A stop soon after the stream sped up, as a person meets it: the sample played the way
// replay_server plays it, slowly for a few minutes, then fast for a few seconds, then paused.
// Kept apart from the other stopping scenarios, which it would lengthen by minutes.
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include <memory>

#include "../app/shellfixture.h"
#include "baseinfowidget.h"
#include "connectguard.h"
#include "controller.h"
#include "looplag.h"
#include "mainwindow.h"
#include "readerproxy.h"
#include "replaypeer.h"
#include "screenshot.h"
#include "workspacedriver.h"

using namespace workspacedriver;

class TestSpeedUpStop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installConnectGuard(); }
    void cleanup()
    {
        // A workspace has no parent: the program ends when it closes, a test deletes it.
        qDeleteAll(workspaces());
        window.reset();
        processDeferredDeletes();
        peer.reset();
        shell.leave();
    }
    void aStopSoonAfterASpeedUpGreysAtTheNewPace();

private:
    ShellFixture shell;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ReplayPeer> peer;
};

void TestSpeedUpStop::aStopSoonAfterASpeedUpGreysAtTheNewPace()
{
    QVERIFY(shell.enter());
    peer = std::make_unique<ReplayPeer>();
    QVERIFY(peer->loadFile(QStringLiteral(POLVANE_SAMPLE_LOG)));
    QVERIFY(peer->listen());
    window = std::make_unique<MainWindow>();
    window->show();
    DisplayContainerWidget *workspace = connectOverTcp(window.get(), QStringLiteral("127.0.0.1"), peer->port());
    QVERIFY(workspace);
    showEveryWindow(workspace);
    auto *info = monitor<BaseInfoWidget>(workspace);

    // The look of each value of General Information ('b' current, 'g' grey), the satellite
    // tables as one: grey once every listed satellite is.
    auto looks = [info] {
        QMap<QString, QChar> seen;
        for (const QLineEdit *edit : info->findChildren<QLineEdit *>()) {
            if (edit->objectName() != QLatin1String("editProtocol"))
                seen[edit->objectName()] = edit->styleSheet() == QLatin1String("color: gray") ? 'g' : 'b';
        }
        QChar satellites = 'g';
        for (const QTableView *table : info->findChildren<QTableView *>()) {
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                if (table->model()->index(row, 1).data(Qt::ForegroundRole).value<QBrush>().color() != Qt::darkGray)
                    satellites = 'b';
            }
        }
        seen[QStringLiteral("satellites")] = satellites;
        return seen;
    };

    // Two and a half minutes at speed 1, the values settled at one line a second (a GGA every
    // 10 s, once in ten epochs after 31), then 3 s at speed 62 (some 30 epochs), then Pause.
    LoopLag lag;
    // The stop as the program meets it: the last bytes it read.
    qint64 lastReadAt = 0;
    connect(window->findChild<Controller *>()->reader(), &iReader::dataRead, this, [&](const QByteArray &data) {
        lastReadAt = data.isEmpty() ? lastReadAt : lag.nowMs();
    });
    peer->setSpeed(1);
    peer->play();
    QTest::qWait(150000);
    peer->setSpeed(62);
    QTest::qWait(3000);
    const QMap<QString, QChar> before = looks();
    QCOMPARE(before.size(), 14);
    QCOMPARE(before.keys(QChar('g')), QStringList());
    peer->pause();

    // Each value's time from the last bytes read to grey. At speed 62 every message of the
    // fields comes several times a second: three of its periods are below the 2 s floor, and
    // the program looks every quarter second. The satellites' series comes about once a
    // second: three of those, and a second.
    QMap<QString, qint64> greyAfter;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        const QMap<QString, QChar> now = looks();
        for (const QString &name : now.keys(QChar('g')))
            greyAfter.insert(name, greyAfter.value(name, lag.nowMs() - lastReadAt));
    });
    look.start(20);
    QTRY_COMPARE_WITH_TIMEOUT(greyAfter.size(), before.size(), int(5000 + lag.lostSince(lastReadAt)));
    look.stop();
    qInfo() << "grey after the last bytes read (ms):" << greyAfter;
    for (auto it = greyAfter.constBegin(); it != greyAfter.constEnd(); ++it) {
        const qint64 bound = it.key() == QLatin1String("satellites") ? 4000 : 3000;
        QVERIFY2(it.value() <= bound + lag.lostMs(lastReadAt, lastReadAt + it.value()), qPrintable(it.key()));
    }
    // Readable still, and current again as soon as the stream plays on.
    for (const QLineEdit *edit : info->findChildren<QLineEdit *>())
        QVERIFY2(!edit->text().isEmpty(), qPrintable(edit->objectName()));
    saveDrawnScreenshot(info, QStringLiteral("speedup_stop_general_information.png"));
    peer->play();
    QTRY_COMPARE_WITH_TIMEOUT(looks().keys(QChar('g')), QStringList(), 3000);
}

QTEST_MAIN(TestSpeedUpStop)
#include "tst_speedupstop.moc"
