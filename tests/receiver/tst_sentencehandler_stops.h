#pragma once

class QObject;

// Runs every scenario of a message or a stream that stops, each on a road of its own, fed
// by one peer clock whose timer lives in context.
void checkStoppedMessages(QObject *context);

// When each kind of message is taken as stopped, on a clock the test sets: every kind's
// arrivals as a stream brings them, the silences of the whole stream that must be seen
// within 3 s, and how often a kind may be reported in all.
void addMessagePaceRows();
void checkMessagePace();

// The same oracle over a thousand histories drawn from a seed (POLVANE_PACE_SEED draws
// others; POLVANE_PACE_HISTORY runs the one a failure names).
void checkRandomPaceHistories();
