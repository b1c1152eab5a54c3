// SPDX-License-Identifier: MIT
// TLabel: static text that sizes itself to its text. A change of text re-fits
// its width and height and keeps its left edge, or its right edge when it is
// right-aligned; centred text is drawn centred in whatever width it has.
#pragma once

#include <QLabel>

class TLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Sets the text and re-fits the label to it.
    void SetCaption(const QString &text);
    // Re-fits the label to its present text.
    void Fit();
    // Sets the width, keeping the left edge.
    void SetWidth(int width);
};
