#pragma once

class QObject;

// Runs every scenario of a message or a stream that stops, each on a road of its own, fed
// by one peer clock whose timer lives in context.
void checkStoppedMessages(QObject *context);

// When one kind of message is taken as stopped, on a clock the test sets: its arrivals, the
// silences that must be seen within 3 s, and how often it may be reported in all.
void addMessagePaceRows();
void checkMessagePace();
