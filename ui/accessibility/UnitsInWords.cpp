// SPDX-License-Identifier: MIT
#include "ui/accessibility/UnitsInWords.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

namespace kelvaro {

QString UnitsInWords(const QString& text)
{
    // Inches first: their mark is two of the feet's.
    static const QRegularExpression measure(QStringLiteral("(\\d+)(''|')"));
    QString words;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : measure.globalMatch(text)) {
        const bool one = match.captured(1) == QLatin1String("1");
        const bool inches = match.captured(2).size() == 2;
        words += text.mid(done, match.capturedStart(2) - done) + QLatin1Char(' ');
        words += inches ? (one ? QStringLiteral("inch") : QStringLiteral("inches"))
                        : (one ? QStringLiteral("foot") : QStringLiteral("feet"));
        done = match.capturedEnd(2);
    }
    return words + text.mid(done);
}

void SayUnitsInWords(QComboBox* list)
{
    // Qt's item views give an item's accessible text before its display text.
    for (int i = 0; i < list->count(); ++i)
        list->setItemData(i, UnitsInWords(list->itemText(i)), Qt::AccessibleTextRole);
}

void SayUnitsInWords(QLabel* label)
{
    label->setAccessibleName(UnitsInWords(label->text()));
}

} // namespace kelvaro
