#include "speedbox.h"

#include <QLineEdit>

#include "appendlog.h"

namespace {

// Digits alone, with a plus sign in front at most: no separator, point, exponent or
// minus sign, which Qt's parsing would read as some other number or none.
bool isPlainWholeNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    int i = trimmed.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (i == trimmed.size())
        return false;
    for (; i < trimmed.size(); ++i) {
        if (!trimmed.at(i).isDigit())
            return false;
    }
    return true;
}

} // namespace

SpeedBox::SpeedBox(QWidget *parent)
    : QSpinBox(parent)
{
    // The speed changes when the edit ends: a refused text keeps the one from before it.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { setStyleSheet(QString()); });
}

QValidator::State SpeedBox::validate(QString &input, int &pos) const
{
    // Never Invalid: that would make the field drop the key. What is not a speed yet is
    // Intermediate, kept as typed, and refused whole by fixup() if the edit ends so.
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state == QValidator::Acceptable && isPlainWholeNumber(input))
        return QValidator::Acceptable;
    return QValidator::Intermediate;
}

void SpeedBox::fixup(QString &input) const
{
    // Called when an edit ends on a text that is not a speed. Qt's own fixup would drop
    // the commas and make it another number; the text is left alone, and the box puts
    // back the speed in force.
    const_cast<SpeedBox *>(this)->setStyleSheet(QStringLiteral("background-color: #ffc0c0;"));
    appendLog(QStringLiteral("Speed \"%1\" refused: not a whole number from %2 to %3; still %4")
                  .arg(input.trimmed())
                  .arg(minimum())
                  .arg(maximum())
                  .arg(value()));
}
