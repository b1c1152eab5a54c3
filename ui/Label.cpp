// SPDX-License-Identifier: MIT
#include "ui/Label.h"

#include <QFontMetrics>

// Measures the text as one line in the label's font and sets its geometry.
void TLabel::SetCaption(const QString &text)
{
    setText(text);
    Fit();
}

void TLabel::Fit()
{
    const QFontMetrics metrics(font());
    const int width = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const int height = metrics.height();
    // At x 100 and width 50, a new width of 30 gives 120: the right edge stays at 150.
    const int left = (alignment() & Qt::AlignRight) ? x() + this->width() - width : x();
    setGeometry(left, y(), width, height);
}

void TLabel::SetWidth(int width)
{
    resize(width, height());
}
