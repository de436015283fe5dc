#pragma once

#include <QSpinBox>

// The speed field of the replay window, a whole number of lines per second. Qt's own
// spin box drops a key that cannot lead to a number in its range, so the digits typed
// after it join the rest ("2000" as 200, "1e2" as 12, "-5" as 5), takes a comma as a
// thousands separator ("1,5" as 15), and puts the old speed back for "0" without a
// word. Here every key stays as typed and the text is judged whole when the edit ends:
// a whole number in range is the speed; anything else is refused, the field is marked,
// the log pane says why, and the speed stays the one from before the edit.
class SpeedBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpeedBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
