// A stop soon after the stream sped up, as a person meets it: the sample played the way
// replay_server plays it, slowly for a few minutes, then fast for a few seconds, then paused.
// Kept apart from the other stopping scenarios, which it would lengthen by minutes.
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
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
    void initTestCase();
    void init();
    void cleanup();
    void aStopSoonAfterASpeedUpGreysAtTheNewPace();

private:
    ShellFixture shell;
    std::unique_ptr<ReplayPeer> peer;
    std::unique_ptr<MainWindow> window;
};

void TestSpeedUpStop::initTestCase()
{
    installConnectGuard();
}

void TestSpeedUpStop::init()
{
    QVERIFY(shell.enter());
    peer = std::make_unique<ReplayPeer>();
    QVERIFY(peer->loadFile(QStringLiteral(POLVANE_SAMPLE_LOG)));
    QVERIFY(peer->listen());
}

void TestSpeedUpStop::cleanup()
{
    qDeleteAll(workspaces());
    window.reset();
    processDeferredDeletes();
    peer.reset();
    shell.leave();
}

void TestSpeedUpStop::aStopSoonAfterASpeedUpGreysAtTheNewPace()
{
    window = std::make_unique<MainWindow>();
    window->show();
    DisplayContainerWidget *workspace = connectOverTcp(window.get(), QStringLiteral("127.0.0.1"), peer->port());
    QVERIFY(workspace);
    showEveryWindow(workspace);
    auto *info = monitor<BaseInfoWidget>(workspace);
    QVERIFY(info);
    QList<QLineEdit *> fields;
    for (const char *name : {"editUTC", "editDate", "editLatitude", "editLongitude", "editAltitude", "editHDOP",
                             "editPDOP", "editVDOP", "editSpeed", "editCourse", "editFixMode",
                             "editPositioningSystemMode", "editQuality"})
        fields << child<QLineEdit>(info, name);
    QVERIFY(!fields.contains(nullptr));
    auto grey = [](const QLineEdit *edit) { return edit->styleSheet() == QLatin1String("color: gray"); };
    // The satellite tables: every listed satellite in grey, or "current" while any is not.
    const QList<QTableView *> tables = info->findChildren<QTableView *>();
    QVERIFY(!tables.isEmpty());
    auto satellites = [&tables] {
        int listed = 0;
        for (const QTableView *table : tables) {
            const QAbstractItemModel *model = table->model();
            for (int row = 0; row < model->rowCount(); ++row, ++listed) {
                if (model->index(row, 1).data(Qt::ForegroundRole).value<QBrush>().color() != QColor(Qt::darkGray))
                    return QStringLiteral("current");
            }
        }
        return listed ? QStringLiteral("grey") : QStringLiteral("none");
    };

    // Two and a half minutes at speed 1, the values settled at one line a second (a GGA every
    // 10 s, once in ten epochs after 31), then 3 s at speed 62 (some 30 epochs), then Pause.
    LoopLag lag;
    // The stop as the program meets it: the last bytes it read.
    qint64 lastReadAt = 0;
    connect(window->findChild<Controller *>()->reader(), &iReader::dataRead, this, [&](const QByteArray &data) {
        if (!data.isEmpty())
            lastReadAt = lag.nowMs();
    });
    peer->setSpeed(1);
    peer->play();
    QTest::qWait(150000);
    peer->setSpeed(62);
    QTest::qWait(3000);
    // Every value came at the new pace and is current.
    for (const QLineEdit *edit : qAsConst(fields))
        QVERIFY2(!edit->text().isEmpty() && !grey(edit), qPrintable(edit->objectName()));
    QCOMPARE(satellites(), QStringLiteral("current"));
    peer->pause();

    // Each value's time from the last bytes read to grey. At speed 62 every message of the
    // fields comes several times a second: three of its periods are below the 2 s floor, and
    // the program looks every quarter second. The satellites' series comes about once a
    // second: three of those, and a second.
    QMap<QString, qint64> greyAfter;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        for (const QLineEdit *edit : qAsConst(fields)) {
            if (grey(edit) && !greyAfter.contains(edit->objectName()))
                greyAfter[edit->objectName()] = lag.nowMs() - lastReadAt;
        }
        if (satellites() == QLatin1String("grey") && !greyAfter.contains(QStringLiteral("satellites")))
            greyAfter[QStringLiteral("satellites")] = lag.nowMs() - lastReadAt;
    });
    look.start(20);
    const QMap<QString, qint64> bound{{QStringLiteral("fields"), 3000}, {QStringLiteral("satellites"), 4000}};
    QTRY_VERIFY_WITH_TIMEOUT(greyAfter.size() == fields.size() + 1, int(4000 + lag.lostSince(lastReadAt)) + 1000);
    look.stop();
    QStringList times;
    for (auto it = greyAfter.constBegin(); it != greyAfter.constEnd(); ++it)
        times << QStringLiteral("%1 %2 ms").arg(it.key()).arg(it.value());
    qInfo("grey after the last bytes read: %s", qPrintable(times.join(QStringLiteral(", "))));
    for (auto it = greyAfter.constBegin(); it != greyAfter.constEnd(); ++it) {
        const qint64 most = bound.value(it.key(), bound.value(QStringLiteral("fields")));
        QVERIFY2(it.value() <= most + lag.lostMs(lastReadAt, lastReadAt + it.value()),
                 qPrintable(times.join(QStringLiteral(", "))));
    }
    // Readable still: each keeps the last value played.
    for (const QLineEdit *edit : qAsConst(fields))
        QVERIFY2(!edit->text().isEmpty(), qPrintable(edit->objectName()));
    saveDrawnScreenshot(info, QStringLiteral("speedup_stop_general_information.png"));

    // Play goes on at speed 62: every value is current again.
    peer->play();
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(fields.begin(), fields.end(), grey), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(satellites(), QStringLiteral("current"), 3000);
}

QTEST_MAIN(TestSpeedUpStop)
#include "tst_speedupstop.moc"
