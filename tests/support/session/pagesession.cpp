#include "pagesession.h"

#include <QEventLoop>
#include <QPair>
#include <QTimer>

#include "binaryconfigurator.h"
#include "controller.h"

PageSession::PageSession(QObject *parent)
    : ReceiverSession(parent)
    , table(receiver)
{
}

bool PageSession::open(int timeoutMs)
{
    return ReceiverSession::open(InterfaceBinary, timeoutMs);
}

bool PageSession::settle(int timeoutMs)
{
    BinaryConfigurator *engine = controller->binaryConfigurator();
    int markersDone = 0;
    // Waits on the marker's acknowledgement itself rather than polling, so a round
    // costs the requests' round trips and nothing more.
    QEventLoop loop;
    connect(engine, &BinaryConfigurator::requestCompleted, &loop,
            [&markersDone, &loop](QPair<MsgType, unsigned char> request) {
                if (request.first == SettingsTableReceiver::markerGroup
                    && request.second == SettingsTableReceiver::markerSubId) {
                    ++markersDone;
                    loop.quit();
                }
            });
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    for (int round = 1;; ++round) {
        const int before = table.total();
        const int expected = markersDone + 1;
        // The engine writes the marker only after every request queued before it is
        // done; its acknowledgement ends the round.
        engine->setDebugByte3(0);
        while (markersDone < expected && deadline.isActive())
            loop.exec();
        if (markersDone < expected)
            return false;
        // A request already on the wire when settle() began may have been taken by the
        // receiver before the count above, and answered only after the marker was
        // queued: what its answer asks for next (the page's build record after the
        // versions, say) waits behind the marker and leaves only once the marker is
        // acknowledged. So the first round proves nothing. A later round began with
        // nothing in flight but what the previous marker held back, which the receiver
        // takes within that round; when it takes nothing, nothing is left.
        if (round > 1 && table.total() == before)
            return true;
    }
}
