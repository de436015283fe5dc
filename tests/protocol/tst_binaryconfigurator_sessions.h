#pragma once

// Sessions of the command engine against the scripted receiver on a real socket, wired
// as the Controller wires it (socket reader, reader proxy, parser switch in binary mode,
// engine). The receiver answers each command as the script says: at once, late, in
// pieces, damaged on the way; on a quiet link or with its navigation output going on.
// One oracle judges every session:
//  - a request ends with what the receiver sent for it, or with requestError;
//  - it may end with what was sent for another request only when that reply was itself
//    late (its own request had ended before it came), as a status frame always answers
//    the head of the queue;
//  - a reply that came whole while its request still had half a second to wait answers
//    that request, within half a second of its last byte;
//  - every message frame of the output reaches the program within half a second;
//  - every request is written once and ends once.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "tst_binaryconfigurator_rows.h"

struct SessionReply {
    // Bytes the receiver writes and when, counted from the command's arrival.
    struct Piece {
        int afterMs = 0;
        QByteArray bytes;
    };
    QList<Piece> pieces;
    // The line the engine's recorder shows when this reply answers its own request.
    QString expected;
    // Damaged on the way: it need not answer anything.
    bool hit = false;

    // A data reply (status 2), or a done status (1).
    static SessionReply data(const QByteArray &payload, const QString &expected);
    static SessionReply done(int group, int subId);
    // The length field as noise left it.
    SessionReply hitLength(int length) const;
    SessionReply after(int ms) const;
    // The bytes from `at` on come pauseMs after the first ones.
    SessionReply stalled(int at, int pauseMs) const;
    // Pieces of `size` bytes, one every everyMs, as a slow serial link brings them.
    SessionReply trickled(int size, int everyMs) const;
};

struct SessionAsk {
    int atMs = 0;     // when the request is made; -1: when afterError fails
    int group = 0;
    int subId = 0;
    Call call;
    int afterErrorGroup = -1; // a page re-reads a setting whose setter failed
    int afterErrorSubId = -1;
};

struct SessionScript {
    QList<SessionAsk> asks;
    // By "group,subId,occurrence" (occurrence counted from 0 for each group and sub-id).
    QHash<QString, SessionReply> replies;
    int streamEveryMs = 0;   // 0: a quiet link; else one navigation record this often
    QList<int> outputAtMs;   // bursts of navigation output (about 400 bytes each)

    // Asked at atMs, or, given a failed group and sub-id, when that request fails (a page
    // re-reads a setting whose setter failed).
    SessionScript &ask(int atMs, int group, int subId, const Call &call, const SessionReply &reply,
                       int failedGroup = -1, int failedSubId = -1);
};
Q_DECLARE_METATYPE(SessionScript)

struct SessionResult {
    QStringList violations;
    QStringList summary; // one line per request: what it ended with and when
};

// Runs the script until every request has ended and every reply has been written.
SessionResult runSession(const SessionScript &script);

// The sessions of the table: noise on answers, on a quiet link and on a stream.
void addSessionRows();
