// SPDX-License-Identifier: MIT
#include "ui/window/StatusLine.h"

#include "ui/look/PanelGround.h"

#include <QLabel>

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), line(new QLabel(this))
{
    line->setObjectName(QStringLiteral("lblStatus"));
    line->setTextFormat(Qt::PlainText);
    // Where QStatusBar would draw its own message: 6 pixels in, centred in
    // the whole bar, of which the bar's layout gives the label the middle.
    line->setContentsMargins(4, 0, 0, 1);
    addPermanentWidget(line, 1);
    kelvaro::FollowPanelGround(this);
}

QString StatusLine::text() const
{
    return line->text();
}

void StatusLine::setText(const QString& text)
{
    line->setText(text);
}
