// SPDX-License-Identifier: MIT
// What the flat figures share in their look: the paper, the inks, the axes'
// colours and the texts' sizes in nominal pixels.
#pragma once

#include "base/Font.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>

inline const QColor Paper(Qt::white);
inline const QColor Ink(25, 25, 25);
inline const QColor Grey(95, 95, 95);
inline const QColor AxisX(200, 0, 0), AxisY(0, 140, 0); // the 3-D view's axis colours, darkened

inline constexpr double LabelPixels = 12, SmallPixels = 11, TitlePixels = 14;
inline constexpr double MinTextPixels = 9; // the least any text of a figure is drawn at

// A figure's font for a text of `nominal` pixels at `unit`: growing with the
// figure, but never below MinTextPixels, so that a small picture stays readable.
inline QFont figureFont(double nominal, double unit, bool bold = false)
{
    return programFont(std::max(MinTextPixels, nominal * unit), bold);
}

// A figure's title block at its top left, `unit` the nominal pixel: the title
// in bold ink, and under it `lines` in small grey type.
inline void paintTitleBlock(QPainter &painter, double unit, const QString &title,
                            const QStringList &lines)
{
    const QFont titleFont = figureFont(TitlePixels, unit, true);
    const QFont small = figureFont(SmallPixels, unit);
    const QFontMetricsF titleMetrics(titleFont), smallMetrics(small);
    QPointF at(8 * unit, 6 * unit + titleMetrics.ascent());
    painter.setPen(Ink);
    painter.setFont(titleFont);
    painter.drawText(at, title);
    at.ry() += titleMetrics.descent() + unit;
    painter.setPen(Grey);
    painter.setFont(small);
    for (const QString &line : lines) {
        at.ry() += smallMetrics.ascent();
        painter.drawText(at, line);
        at.ry() += smallMetrics.descent();
    }
}
