#pragma once

// The start of polvane as a user meets it; its test functions live in tst_shellstart.cpp
// and, for the Message Log's first bytes, tst_shellstart_hexflow.cpp.

#include <QObject>
#include <QString>

#include <memory>

#include "childof.h"
#include "mainwindow.h"
#include "receiverconnectionwidget.h"
#include "shellfixture.h"

class Controller;
class DisplayContainerWidget;
class QAction;
class QMdiSubWindow;
class ScriptedReceiver;

class tst_ShellStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainWindowTitleSizeAndScreen();
    void connectionScreenStartsOnTheSerialPort();
    void baudRateTakesDigitsOnly_data();
    void baudRateTakesDigitsOnly();
    void socketProtocolGivesTheMode_data();
    void socketProtocolGivesTheMode();
    void serialLineOnAPty_data();
    void serialLineOnAPty();
    void connectOverTcpOpensTheWorkspace();
    void refusedConnectionShowsTheErrorOnceAndConnectStillWorks();
    void endOfLinkIsToldAndGreysTheValues_data();
    void endOfLinkIsToldAndGreysTheValues();
    void typedPortConnectsAsTypedOrNotAtAll_data();
    void typedPortConnectsAsTypedOrNotAtAll();
    void disconnectReturnsWithAFreshModelAndController();
    void languageSwitchKeepsOneTranslatorEach();
    void translatorFileFollowsTheLocale_data();
    void translatorFileFollowsTheLocale();
    void geometryIsKeptInTheSettingsFile();
    void hexFlowFollowsTheNewestBytesFromItsBottom_data();
    void hexFlowFollowsTheNewestBytesFromItsBottom();

private:
    template <class T> T *widget(const char *name) { return childOf<T>(window.get(), name); }
    ReceiverConnectionWidget *screen() { return window->findChild<ReceiverConnectionWidget *>(); }
    Controller *currentController();
    void chooseSocket(const QString &protocol, quint16 port, const QString &host = QStringLiteral("127.0.0.1"));
    // The serial line offered as the one port, with the protocol chosen.
    void chooseSerial(const QString &device, const QString &protocol);
    // The Message Log's entry in the Windows menu, and the frame a window lies in.
    static QAction *messageLogEntry(DisplayContainerWidget *workspace);
    static QMdiSubWindow *frameOf(QWidget *window);
    // Connects over TCP to receiver and opens the Message Log from the Windows menu.
    QMdiSubWindow *openMessageLog(ScriptedReceiver &receiver);
    // The person makes the Message Log so tall that the Hex Flow's horizontal scroll
    // bar, when its first long line brings it, leaves room for a whole line less.
    void sizeForTheBarToTakeALine(QMdiSubWindow *frame);
    // The Hex Flow, open in frame, once more lines have come than it keeps, paged half
    // way up while the bytes go on.
    void hexFlowOnceFull(ScriptedReceiver &receiver, QMdiSubWindow *frame);
    // The file of the program's installed catalogue, or of Qt's.
    QString translatorFile(bool qts = false);

    ShellFixture shell;
    std::unique_ptr<MainWindow> window;
};
