#pragma once

class QObject;

// Runs every scenario of a message or a stream that stops, each on a road of its own, fed
// by one peer clock whose timer lives in context.
void checkStoppedMessages(QObject *context);
