// The start of polvane as a user meets it: the main window with the connection screen,
// the language switch, Connect over a socket and a serial line, the error box, the
// return after Disconnect and the settings file, all in a temporary working directory.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTcpServer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "childof.h"
#include "connectguard.h"
#include "connectionwidget.h"
#include "controller.h"
#include "framebuilders.h"
#include "mainwindow.h"
#include "model.h"
#include "ptypair.h"
#include "readerproxy.h"
#include "receiverconnectionwidget.h"
#include "scriptedreceiver.h"
#include "shellfixture.h"
#include "tst_shellstart_fixture.h"
#include "typednumbers.h"

// Lets a QVariant carry InterfaceMode, so the spies below can read the signal's second argument
// back with value<InterfaceMode>().
Q_DECLARE_METATYPE(InterfaceMode)

void tst_ShellStart::initTestCase()
{
    installConnectGuard();
    // The spies are built from the SIGNAL() text, which names InterfaceMode. Registering that name
    // lets QSignalSpy store the argument; without it the spy cannot record the signal.
    qRegisterMetaType<InterfaceMode>("InterfaceMode");
    // Workspaces close themselves and the main window hides and shows between steps. With this
    // off, closing the last visible window does not make the application quit in the middle of a
    // test.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Each test function gets a fresh shell and a new MainWindow, built after shell.enter() has
// succeeded. The settings test relies on this: it expects no settings.ini when it starts.
void tst_ShellStart::init()
{
    QVERIFY(shell.enter());
    window = std::make_unique<MainWindow>();
}

void tst_ShellStart::cleanup()
{
    // Workspaces are windows of their own and are deleted here by hand, before the main window
    // they were opened from goes.
    for (DisplayContainerWidget *workspace : workspaces())
        delete workspace;
    window.reset();
    // Objects handed to deleteLater during the teardown are destroyed now, so none outlives the
    // test and leaks into the next one after the shell is left.
    processDeferredDeletes();
    shell.leave();
}

Controller *tst_ShellStart::currentController()
{
    // The old Controller of a disconnect lingers until its deferred deletion.
    processDeferredDeletes();
    // Only direct children count. The result is null when there is no Controller or more than one,
    // so a Controller still left over makes a check fail instead of returning the wrong one.
    const QList<Controller *> controllers = window->findChildren<Controller *>(QString(), Qt::FindDirectChildrenOnly);
    return controllers.size() == 1 ? controllers.first() : nullptr;
}

void tst_ShellStart::chooseSocket(const QString &protocol, quint16 port, const QString &host)
{
    // The radio button is clicked as a user would, which enables the socket group before its
    // fields are filled.
    widget<QRadioButton>("rBtnSocket")->click();
    widget<QLineEdit>("editHostAddress")->setText(host);
    widget<QLineEdit>("editPort")->setText(QString::number(port));
    QComboBox *protocols = widget<QComboBox>("comBoxProtocolTCPIP");
    // findText gives -1 for a name the box does not hold, and that leaves the box with no current
    // item.
    protocols->setCurrentIndex(protocols->findText(protocol));
}

void tst_ShellStart::chooseSerial(const QString &device, const QString &protocol)
{
    // The port list is set to the one device given, so the test does not depend on the serial
    // ports the system has.
    window->findChild<ConnectionWidget *>(QStringLiteral("connectionWidget"))->setSerialPortNames({device});
    QComboBox *protocols = widget<QComboBox>("comBoxProtocol");
    protocols->setCurrentIndex(protocols->findText(protocol));
}

QString tst_ShellStart::translatorFile(bool qts)
{
    // The program's catalogue comes from the resources, Qt's from the system.
    processDeferredDeletes();
    // When qts is false the comparison keeps the program's catalogues, whose paths start with
    // :/tr/. When it is true it keeps Qt's own catalogues.
    QStringList files;
    for (QTranslator *translator : window->findChildren<QTranslator *>()) {
        if (translator->filePath().startsWith(QLatin1String(":/tr/")) != qts)
            files << translator->filePath();
    }
    // A single match gives its path. Anything else gives a text such as "<2 translators>", which
    // no expected path equals, so a missing or duplicate translator fails the comparison and shows
    // the count.
    return files.size() == 1 ? files.first() : QStringLiteral("<%1 translators>").arg(files.size());
}

void tst_ShellStart::mainWindowTitleSizeAndScreen()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Polvane 5.4.2"));
    QCOMPARE(window->size(), QSize(350, 500));
    QVERIFY(!window->windowIcon().isNull());
    QStackedWidget *container = widget<QStackedWidget>("mainContainer");
    // There is one page, and it is the connection screen.
    QCOMPARE(container->count(), 1);
    QCOMPARE(container->currentWidget(), screen());
    QCOMPARE(screen()->windowTitle(), QStringLiteral("Connection"));
}

void tst_ShellStart::connectionScreenStartsOnTheSerialPort()
{
    QComboBox *rates = widget<QComboBox>("comBoxBaudRate");
    QStringList texts;
    for (int i = 0; i < rates->count(); ++i) {
        texts << rates->itemText(i);
        // Each rate's item data holds the same number as its text, so a rate read from the data is
        // the rate shown.
        QCOMPARE(rates->itemData(i).toInt(), rates->itemText(i).toInt());
    }
    QCOMPARE(texts, QStringList({"9600", "19200", "38400", "115200", "460800"}));
    QCOMPARE(rates->currentText(), QStringLiteral("115200"));
    QCOMPARE(widget<QComboBox>("comBoxProtocol")->currentText(), QStringLiteral("ZRB_Binary"));
    QCOMPARE(widget<QComboBox>("comBoxProtocol")->count(), 2);
    QCOMPARE(widget<QComboBox>("comBoxProtocolTCPIP")->currentText(), QStringLiteral("NMEA"));
    QCOMPARE(widget<QComboBox>("comBoxProtocolTCPIP")->itemText(1), QStringLiteral("ZRB_Binary"));
    // At start the serial group is enabled and the socket group disabled, matching the checked
    // radio button.
    QVERIFY(widget<QRadioButton>("rBtnSerialPort")->isChecked());
    QVERIFY(!widget<QCheckBox>("chBoxAutoDetect")->isChecked());
    QVERIFY(widget<QWidget>("widgetSerialPort")->isEnabled());
    QVERIFY(!widget<QWidget>("widgetSocket")->isEnabled());
    QVERIFY(widget<QPushButton>("btnConnect")->isEnabled());
    QVERIFY(!widget<QToolButton>("btnRefresh")->icon().isNull());

    // TCP/IP and back switch the enabled group and keep Connect enabled.
    widget<QRadioButton>("rBtnSocket")->click();
    QVERIFY(!widget<QWidget>("widgetSerialPort")->isEnabled());
    QVERIFY(widget<QWidget>("widgetSocket")->isEnabled());
    QVERIFY(widget<QPushButton>("btnConnect")->isEnabled());
    widget<QRadioButton>("rBtnSerialPort")->click();
    QVERIFY(widget<QWidget>("widgetSerialPort")->isEnabled());
    QVERIFY(!widget<QWidget>("widgetSocket")->isEnabled());
}

void tst_ShellStart::baudRateTakesDigitsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a rate not in the list") << "57600" << "57600";
    // Letters alone leave the field empty.
    QTest::newRow("letters") << "abc" << "";
    // Keys that are not digits are dropped and the digits around them join, so 9a6b00 shows as
    // 9600.
    QTest::newRow("letters among digits") << "9a6b00" << "9600";
}

void tst_ShellStart::baudRateTakesDigitsOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QComboBox *rates = widget<QComboBox>("comBoxBaudRate");
    // The field is cleared first, so the keys typed are the whole text and are not added to the
    // rate shown at start.
    rates->lineEdit()->clear();
    QTest::keyClicks(rates->lineEdit(), typed);
    // An editable combo box's currentText is its line edit's text, so this shows what the field
    // kept of the keys.
    QCOMPARE(rates->currentText(), shown);
}

void tst_ShellStart::socketProtocolGivesTheMode_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<bool>("autoDetectTicked");
    QTest::addColumn<int>("mode");
    // The mode column is the InterfaceMode that receiverConnected carries, compared as an int: 2
    // for NMEA and 1 for the binary protocol.
    QTest::newRow("NMEA") << "NMEA" << false << 2;
    QTest::newRow("ZRB_Binary") << "ZRB_Binary" << false << 1;
    // Auto-detection is for serial ports; over TCP it is never passed on.
    QTest::newRow("NMEA, auto detect ticked") << "NMEA" << true << 2;
}

void tst_ShellStart::socketProtocolGivesTheMode()
{
    QFETCH(QString, protocol);
    QFETCH(bool, autoDetectTicked);
    QFETCH(int, mode);
    ScriptedReceiver receiver;
    QVERIFY(receiver.listen());
    if (autoDetectTicked)
        widget<QCheckBox>("chBoxAutoDetect")->click();
    chooseSocket(protocol, receiver.port());

    // The signature must match the signal's text exactly, argument types included, or the spy is
    // invalid and records nothing.
    QSignalSpy connected(screen(), SIGNAL(receiverConnected(bool,InterfaceMode,QString)));
    widget<QPushButton>("btnConnect")->click();
    QVERIFY(connected.wait(5000));
    QCOMPARE(connected.count(), 1);
    // The first argument is false in every row, whether or not auto-detect is ticked.
    QCOMPARE(connected.first().at(0).toBool(), false);
    QCOMPARE(int(connected.first().at(1).value<InterfaceMode>()), mode);
    QCOMPARE(connected.first().at(2).toString(), QStringLiteral("127.0.0.1"));
}

void tst_ShellStart::serialLineOnAPty_data()
{
    QTest::addColumn<bool>("autoDetect");
    QTest::addColumn<QString>("typedRate");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("openedAt");
    // With auto-detect the rate field is left alone and the search may open the line at other
    // rates, so openedAt is only one of the rates accepted.
    QTest::newRow("auto detect, listed rate") << true << QString() << "ZRB_Binary" << 1 << 115200;
    QTest::newRow("typed rate, NMEA") << false << "57600" << "NMEA" << 2 << 57600;
}

void tst_ShellStart::serialLineOnAPty()
{
    QFETCH(bool, autoDetect);
    QFETCH(QString, typedRate);
    QFETCH(QString, protocol);
    QFETCH(int, mode);
    QFETCH(int, openedAt);
    // The pseudo-terminal's device path is what the form opens as its serial line.
    PtyPair pty;
    QVERIFY(pty.isValid());
    ConnectionWidget *form = window->findChild<ConnectionWidget *>(QStringLiteral("connectionWidget"));
    QVERIFY(form);
    form->setSerialPortNames({pty.devicePath()});

    QComboBox *rates = widget<QComboBox>("comBoxBaudRate");
    QComboBox *protocols = widget<QComboBox>("comBoxProtocol");
    // A rate is typed only when the row gives one; otherwise the list's default stays.
    if (!typedRate.isEmpty()) {
        rates->lineEdit()->clear();
        QTest::keyClicks(rates->lineEdit(), typedRate);
    }
    protocols->setCurrentIndex(protocols->findText(protocol));
    if (autoDetect)
        widget<QCheckBox>("chBoxAutoDetect")->click();
    // Ticking auto-detect disables the rate and protocol boxes; left unticked, both stay enabled.
    QCOMPARE(rates->isEnabled(), !autoDetect);
    QCOMPARE(protocols->isEnabled(), !autoDetect);

    QSignalSpy connected(screen(), SIGNAL(receiverConnected(bool,InterfaceMode,QString)));
    widget<QPushButton>("btnConnect")->click();
    // If the serial open emits the signal during the click itself, wait() would miss it, because
    // it waits only for a later emission. Polling the count covers both cases.
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 5000);
    // The first argument follows the auto-detect box.
    QCOMPARE(connected.first().at(0).toBool(), autoDetect);
    QCOMPARE(int(connected.first().at(1).value<InterfaceMode>()), mode);
    QCOMPARE(connected.first().at(2).toString(), pty.devicePath());

    QString port;
    int rate = 0;
    // The reader is asked for the line it opened, and the call must succeed.
    QVERIFY(currentController()->reader()->serialSettings(port, rate));
    QCOMPARE(port, pty.devicePath());
    // A fixed rate must be the one opened. With auto-detect the search may have reopened the line
    // by the time of the check, so any of the rates it tries is accepted.
    if (!autoDetect)
        QCOMPARE(rate, openedAt);
    else
        QVERIFY2(rate == openedAt || rate == 460800 || rate == 38400 || rate == 19200 || rate == 9600,
                 "the search reopens the line at one of its rates");
}

void tst_ShellStart::connectOverTcpOpensTheWorkspace()
{
    ScriptedReceiver receiver;
    QVERIFY(receiver.listen());
    // The window is shown first, so the test can see it hidden once the workspace opens.
    window->show();
    chooseSocket(QStringLiteral("NMEA"), receiver.port());

    QSignalSpy connected(screen(), SIGNAL(receiverConnected(bool,InterfaceMode,QString)));
    widget<QPushButton>("btnConnect")->click();
    QVERIFY(connected.wait(5000));
    // The signal can come before the receiver has taken the connection, so the client is waited
    // for separately.
    QTRY_VERIFY_WITH_TIMEOUT(receiver.hasClient(), 5000);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.first().at(0).toBool(), false);
    QCOMPARE(int(connected.first().at(1).value<InterfaceMode>()), 2);
    QCOMPARE(connected.first().at(2).toString(), QStringLiteral("127.0.0.1"));

    QCOMPARE(workspaces().size(), 1);
    DisplayContainerWidget *workspace = workspaces().first();
    QVERIFY(workspace->isVisible());
    QVERIFY(workspace->isWindow());
    // The workspace deletes itself when it is closed.
    QVERIFY(workspace->testAttribute(Qt::WA_DeleteOnClose));
    // The main window hides while the workspace is open.
    QVERIFY(!window->isVisible());
    // A connect that succeeds leaves no box recorded.
    QVERIFY(shell.boxes.isEmpty());
}

void tst_ShellStart::refusedConnectionShowsTheErrorOnceAndConnectStillWorks()
{
    quint16 closedPort = 0;
    {
        // The server listens and is destroyed at the end of the block. That leaves a port that was
        // free a moment ago and is now closed, so the connect is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    window->show();
    chooseSocket(QStringLiteral("NMEA"), closedPort);
    QSignalSpy connected(screen(), SIGNAL(receiverConnected(bool,InterfaceMode,QString)));
    widget<QPushButton>("btnConnect")->click();
    // The refusal comes back through the event loop, so the box is polled for with a timeout.
    QTRY_COMPARE_WITH_TIMEOUT(shell.boxes.size(), 1, 5000);
    QCOMPARE(shell.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(shell.boxes.first().title, QStringLiteral("Connection error."));
    QCOMPARE(shell.boxes.first().text, QStringLiteral("Connection to receiver error has occurred."));
    QCOMPARE(shell.boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The box is parented on the connection screen.
    QCOMPARE(shell.boxes.first().parent, static_cast<QWidget *>(screen()));
    QVERIFY(workspaces().isEmpty());
    QVERIFY(window->isVisible());

    // The page is unchanged and a second Connect, now to a receiver, opens one workspace.
    ScriptedReceiver receiver;
    QVERIFY(receiver.listen());
    // Only the port is changed. The host and protocol set before are still in place, which shows
    // the form kept them after the error.
    widget<QLineEdit>("editPort")->setText(QString::number(receiver.port()));
    widget<QPushButton>("btnConnect")->click();
    // The spy was made before the failed attempt. A count of one after this wait proves the
    // refusal emitted nothing.
    QVERIFY(connected.wait(5000));
    QTRY_VERIFY_WITH_TIMEOUT(receiver.hasClient(), 5000);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(workspaces().size(), 1);
    // There is still one box: the successful connect added none.
    QCOMPARE(shell.boxes.size(), 1);
}

void tst_ShellStart::endOfLinkIsToldAndGreysTheValues_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("peer resets the socket") << "reset";
    QTest::newRow("peer closes the socket in order") << "close";
    QTest::newRow("serial line hung up") << "hang up";
}

void tst_ShellStart::endOfLinkIsToldAndGreysTheValues()
{
    // However the link ends, no more data will come: the box tells it, and the values
    // stay readable in grey until a new link brings data.
    QFETCH(QString, end);
    // Only the hang-up row uses the serial line; reset and close go through the receiver.
    const bool serial = end == QLatin1String("hang up");
    ScriptedReceiver receiver;
    // Both the receiver and the pty are built in every row; only the one the row needs is used.
    PtyPair pty;
    if (serial) {
        QVERIFY(pty.isValid());
        chooseSerial(pty.devicePath(), QStringLiteral("NMEA"));
    } else {
        QVERIFY(receiver.listen());
        chooseSocket(QStringLiteral("NMEA"), receiver.port());
    }
    window->show();
    widget<QPushButton>("btnConnect")->click();
    QTRY_COMPARE_WITH_TIMEOUT(workspaces().size(), 1, 5000);
    DisplayContainerWidget *workspace = workspaces().first();
    if (!serial)
        QTRY_VERIFY_WITH_TIMEOUT(receiver.hasClient(), 5000);
    // The user opens General Information from the Windows menu.
    const QList<QAction *> entries = workspace->findChild<QMenu *>(QStringLiteral("menuWindow"))->actions();
    QCOMPARE(entries.at(0)->text(), QStringLiteral("General Information"));
    entries.at(0)->trigger();
    // And the Track window, whose receiver row shows the same position.
    QCOMPARE(entries.at(2)->text(), QStringLiteral("Track"));
    entries.at(2)->trigger();

    // One epoch of four sentences, each framed by nmeaLine, is sent in a single write.
    const QByteArray epoch = nmeaLine("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        + nmeaLine("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1")
        + nmeaLine("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W,A")
        + nmeaLine("GPZDA,123519.00,23,03,1994,00,00");
    if (serial)
        QVERIFY(pty.write(epoch));
    else
        receiver.send(epoch);
    const QStringList fields{"editUTC", "editLatitude", "editLongitude", "editAltitude", "editFixMode",
                             "editQuality", "editHDOP", "editSpeed", "editRcvLat", "editRcvLon",
                             "editRcvAlt", "editDeviationX"};
    auto field = [workspace](const QString &name) { return workspace->findChild<QLineEdit *>(name); };
    // Each field must exist and must turn black once data arrive; the loop waits on the fields one
    // at a time.
    for (const QString &name : fields) {
        QVERIFY2(field(name), qPrintable(name));
        QTRY_COMPARE_WITH_TIMEOUT(field(name)->styleSheet(), QStringLiteral("color: black"), 5000);
    }
    // These texts are kept to show that the end of the link leaves the values in place.
    const QString fixMode = field(QStringLiteral("editFixMode"))->text();
    const QString latitude = field(QStringLiteral("editLatitude"))->text();
    QVERIFY(shell.boxes.isEmpty());

    // The hang-up row ends the pty. For the socket rows, endLink's argument chooses a reset (true)
    // over an orderly close.
    if (serial)
        pty.hangUp();
    else
        receiver.endLink(end == QLatin1String("reset"));
    // Exactly one box comes, however the link ended.
    QTRY_COMPARE_WITH_TIMEOUT(shell.boxes.size(), 1, 2000);
    QCOMPARE(shell.boxes.first().title, QStringLiteral("Connection error."));
    QCOMPARE(shell.boxes.first().text, QStringLiteral("Connection to receiver error has occurred."));
    for (const QString &name : fields)
        QTRY_COMPARE_WITH_TIMEOUT(field(name)->styleSheet(), QStringLiteral("color: gray"), 2000);
    QCOMPARE(field(QStringLiteral("editFixMode"))->text(), fixMode);
    QCOMPARE(field(QStringLiteral("editLatitude"))->text(), latitude);
    // After waiting for every field to turn grey, there is still one box, so the end of the link
    // is told only once.
    QCOMPARE(shell.boxes.size(), 1);
}

void tst_ShellStart::typedPortConnectsAsTypedOrNotAtAll_data()
{
    QTest::addColumn<QString>("typed");
    // The port a peer listens on: the one typed, or the one its low 16 bits name
    // ("any" lets the system choose, and the typed text is made from it).
    QTest::addColumn<QString>("listen");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QString>("box");

    const QString refused = QStringLiteral("Not connected: correct the marked field.\nConnection, Port: ");
    // Placeholders such as {port} are replaced, in the test below, by numbers made from the peer's
    // real port.
    QTest::newRow("the peer's port") << "{port}" << "any" << true << QString();
    // A whole number written with a fraction or an exponent is the number the rule
    // took, not a second reading of the text (which made it port 0).
    QTest::newRow("the peer's port with a fraction") << "{port}.0" << "any" << true << QString();
    // {port/1000} is the port divided by 1000 with three decimals, so adding e3 gives the port
    // again. For example, 12345 becomes 12.345e3.
    QTest::newRow("the peer's port in thousands with an exponent") << "{port/1000}e3" << "any" << true << QString();
    QTest::newRow("the peer's port with a decimal comma") << "{port},0" << "any" << true << QString();
    QTest::newRow("the peer's port and a half") << "{port}.5" << "any" << false
                                                 << refused + "{typed} is not a whole number";
    // In its low 16 bits this number names the peer's own port, yet it is refused rather than
    // taken modulo 65536.
    QTest::newRow("the peer's port plus 65536") << "{port+65536}" << "any" << false
                                                << refused + "{typed} is outside 1 to 65535";
    // The low 16 bits of 99999 are 34463 (99999 - 65536), so a peer listens there to show any
    // connect made with the truncated number.
    QTest::newRow("99999") << "99999" << "34463" << false << refused + "99999 is outside 1 to 65535";
    // -1 in 16 bits is 65535, which is where the peer listens.
    QTest::newRow("-1") << "-1" << "65535" << false << refused + "-1 is outside 1 to 65535";
    QTest::newRow("0") << "0" << "none" << false << refused + "0 is outside 1 to 65535";
    QTest::newRow("empty") << "" << "none" << false << refused + "a number is needed";
    QTest::newRow("letters") << "port" << "none" << false << refused + "\"port\" is not a number";
}

void tst_ShellStart::typedPortConnectsAsTypedOrNotAtAll()
{
    QFETCH(QString, typed);
    QFETCH(QString, listen);
    QFETCH(bool, connects);
    QFETCH(QString, box);
    QTcpServer peer;
    if (listen == QLatin1String("any")) {
        QVERIFY(peer.listen(QHostAddress::LocalHost));
    } else if (listen != QLatin1String("none")) {
        // When another program holds the port, it is the peer: a wrong connection reaches
        // it, or is refused by it, and either shows.
        peer.listen(QHostAddress::LocalHost, quint16(listen.toUInt()));
    }
    // When no peer listens, serverPort() is 0; the rows with no peer use none of the placeholders.
    typed.replace(QLatin1String("{port/1000}"), QString::number(peer.serverPort() / 1000.0, 'f', 3));
    typed.replace(QLatin1String("{port}"), QString::number(peer.serverPort()));
    typed.replace(QLatin1String("{port+65536}"), QString::number(peer.serverPort() + 65536));
    // The refusal text quotes the typed text after the placeholders are filled in.
    box.replace(QLatin1String("{typed}"), typed);
    window->show();
    // Port 0 is only a starting value; the field is then cleared and typed into key by key.
    chooseSocket(QStringLiteral("NMEA"), 0);
    QLineEdit *port = widget<QLineEdit>("editPort");
    port->clear();
    QTest::keyClicks(port, typed);
    QSignalSpy connected(screen(), SIGNAL(receiverConnected(bool,InterfaceMode,QString)));
    widget<QPushButton>("btnConnect")->click();
    // What came of it: a connection, the link's error box or the refusal.
    QTRY_VERIFY_WITH_TIMEOUT(!connected.isEmpty() || !shell.boxes.isEmpty(), 5000);
    // A connection counts whether the form's signal came or the peer only holds it pending. A
    // connect that wrongly truncated 99999 or -1 would reach the peer.
    QCOMPARE(peer.hasPendingConnections() || !connected.isEmpty(), connects);
    QCOMPARE(lastText(shell.boxes), box);
    QCOMPARE(workspaces().size(), connects ? 1 : 0);
    // The field keeps the text as it was typed, not a corrected number.
    QCOMPARE(port->text(), typed);
    // The field's refused mark must agree with whether a refusal box is expected.
    QCOMPARE(markedRefused(port), !box.isEmpty());
}

void tst_ShellStart::disconnectReturnsWithAFreshModelAndController()
{
    ScriptedReceiver receiver;
    QVERIFY(receiver.listen());
    window->show();
    // These are taken before connecting: the screen starts with one Controller and one Model.
    QPointer<Controller> oldController = currentController();
    QPointer<Model> oldModel = window->findChild<Model *>();
    QVERIFY(oldController && oldModel);

    chooseSocket(QStringLiteral("ZRB_Binary"), receiver.port());
    widget<QPushButton>("btnConnect")->click();
    QTRY_COMPARE_WITH_TIMEOUT(workspaces().size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(receiver.hasClient(), 5000);
    // The binary protocol chosen set the old Model's mode to 1.
    QCOMPARE(int(oldModel->interfaceMode()), 1);

    QPointer<DisplayContainerWidget> workspace = workspaces().first();
    QAction *disconnect = workspace->findChild<QAction *>(QStringLiteral("actionDisconnect"));
    QVERIFY(disconnect);
    // Disconnect shows the main window at once. The old Controller, Model and workspace go only
    // when deferred deletions run, and each QPointer turning null proves its object was deleted.
    disconnect->trigger();
    QVERIFY(window->isVisible());
    processDeferredDeletes();
    QVERIFY(!oldController);
    QVERIFY(!oldModel);
    QVERIFY(!workspace);
    // The old link went with the old Controller.
    QTRY_VERIFY_WITH_TIMEOUT(!receiver.hasClient(), 5000);

    Controller *controller = currentController();
    QVERIFY(controller);
    const QList<Model *> models = window->findChildren<Model *>();
    QCOMPARE(models.size(), 1);
    // The fresh Model starts in mode 2, not the mode chosen for the old link.
    QCOMPARE(int(models.first()->interfaceMode()), 2);
    // The new reader reports type 0 until Connect. The form is left as it was, and Connect changes
    // the type to 2.
    QCOMPARE(int(controller->reader()->readerType()), 0);

    // The screen holds the new Controller: Connect opens the new link.
    widget<QPushButton>("btnConnect")->click();
    QTRY_COMPARE_WITH_TIMEOUT(workspaces().size(), 1, 5000);
    QCOMPARE(int(controller->reader()->readerType()), 2);
    QTRY_VERIFY_WITH_TIMEOUT(receiver.hasClient(), 5000);
}

void tst_ShellStart::languageSwitchKeepsOneTranslatorEach()
{
    QPushButton *connect = widget<QPushButton>("btnConnect");
    QGroupBox *group = widget<QGroupBox>("groupBox");
    QLabel *rate = widget<QLabel>("labelBaudRate");
    QRadioButton *serial = widget<QRadioButton>("rBtnSerialPort");

    struct Step { const char *button; const char *connect; const char *group; const char *rate; const char *serial; };
    // The language goes Russian, English, then Russian again, so a switch in each direction is
    // checked, including a switch back to a language used before.
    const Step steps[] = {
        {"btnLocaleRu", "Подключить", "Подключение", "Скорость:", "COM-порт"},
        {"btnLocaleEn", "Connect", "Connection", "Baud rate:", "COM port"},
        {"btnLocaleRu", "Подключить", "Подключение", "Скорость:", "COM-порт"},
    };
    for (const Step &step : steps) {
        // The translator in place before the click must be gone after it.
        QPointer<QTranslator> before = window->findChild<QTranslator *>();
        widget<QToolButton>(step.button)->click();
        // The language change reaches the widgets as a posted event.
        QTRY_COMPARE_WITH_TIMEOUT(connect->text(), QString::fromUtf8(step.connect), 5000);
        QCOMPARE(group->title(), QString::fromUtf8(step.group));
        QCOMPARE(rate->text(), QString::fromUtf8(step.rate));
        QCOMPARE(serial->text(), QString::fromUtf8(step.serial));
        // The replaced translator is deleted later; running deferred deletions lets the QPointer
        // show that it is gone.
        processDeferredDeletes();
        QVERIFY(!before);
        // The program's catalogue and Qt's.
        QCOMPARE(window->findChildren<QTranslator *>().size(), 2);
    }
    // Texts in the program's own contexts now come from the Russian catalogue.
    QCOMPARE(QCoreApplication::translate("ReceiverConnectionWidget", "Connection error."),
             QString::fromUtf8("Ошибка подключения."));
    QCOMPARE(translatorFile(), QStringLiteral(":/tr/polvane_ru.qm"));
    // Qt's standard buttons follow.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
}

void tst_ShellStart::translatorFileFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("qtFile");
    QTest::addColumn<QString>("cancel");
    // Qt's catalogues are expected from Qt's installed translations path.
    const QString qtFiles = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << ":/tr/polvane_ru.qm"
                           << qtFiles + "/qtbase_ru.qm" << QString::fromUtf8("Отмена");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << ":/tr/polvane.qm"
                           << qtFiles + "/qtbase_en.qm" << "Cancel";
    // Qt's texts follow the program's language, not the system's.
    QTest::newRow("de_DE has no file of its own") << QLocale(QLocale::German, QLocale::Germany) << ":/tr/polvane.qm"
                                                  << qtFiles + "/qtbase_en.qm" << "Cancel";
}

void tst_ShellStart::translatorFileFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, file);
    QFETCH(QString, qtFile);
    QFETCH(QString, cancel);
    // The locale is passed straight to switchTranslator rather than through a button, so any
    // locale can be tried, including one with no file.
    window->switchTranslator(locale);
    QCOMPARE(translatorFile(), file);
    QCOMPARE(translatorFile(true), qtFile);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void tst_ShellStart::geometryIsKeptInTheSettingsFile()
{
    // The working directory starts without settings.ini, so the window began at its default size.
    QVERIFY(!QFile::exists(QStringLiteral("settings.ini")));
    window->resize(420, 530);
    // Destroying the window writes its geometry. The file is read inside a block, so that
    // QSettings object is gone before a new window reads the file.
    window.reset();
    {
        const QSettings settings(QStringLiteral("settings.ini"), QSettings::IniFormat);
        QVERIFY(settings.contains(QStringLiteral("MainWindow/geometry")));
        QVERIFY(!settings.value(QStringLiteral("MainWindow/geometry")).toByteArray().isEmpty());
    }
    window = std::make_unique<MainWindow>();
    // The new window takes its size back from the file.
    QCOMPARE(window->size(), QSize(420, 530));
}

// QTEST_MAIN supplies main(), creating the application object and running every test function of
// tst_ShellStart.
QTEST_MAIN(tst_ShellStart)
