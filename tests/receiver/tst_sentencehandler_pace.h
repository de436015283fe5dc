#pragma once

// When each kind of message is taken as stopped, on a clock the test sets: every kind's
// arrivals as a stream brings them through hand-picked histories of pauses and changes of
// pace, each quiet's stops seen in time, and how often a kind may be reported in all.
void addMessagePaceRows();
void checkMessagePace();

// The same oracle over a thousand histories drawn from a seed (POLVANE_PACE_SEED draws
// others; POLVANE_PACE_HISTORY runs the one a failure names).
void checkRandomPaceHistories();
