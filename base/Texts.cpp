// SPDX-License-Identifier: MIT
#include "base/Texts.h"

#include "base/Language.h"
#include "model/Crystal.h"
#include "model/PointGroup.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace
{

// Negative numbers get the true minus sign U+2212 instead of the hyphen, so the result is meant
// for reading and not for parsing as a number.
QString signedText(int value)
{
    return value < 0 ? QString(QChar(0x2212)) + QString::number(-value) : QString::number(value);
}

// The numbers a space apart between `open` and `close`.
QString bracketed(const std::vector<int> &numbers, char open, char close)
{
    QStringList parts;
    for (int n : numbers)
        parts << signedText(n);
    return QLatin1Char(open) + parts.join(QLatin1Char(' ')) + QLatin1Char(close);
}

// A text of the context "Crystal" in English or Polish.
QString crystalText(bool english, const char *source)
{
    return translated(english ? Language::English : Language::Polish, "Crystal", source);
}

} // namespace

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The caller's brackets tell what the indices mean: 1, -1, 0 between '(' and ')' becomes (1 −1 0).
QString indicesText(Indices indices, char open, char close)
{
    return bracketed({indices.h, indices.k, indices.l}, open, close);
}

// Four indices win over three where they are given; `three` is then ignored, and the two are not
// checked against each other.
QString indicesText(Indices three, const std::optional<FourIndices> &four, char open, char close)
{
    return four ? bracketed({four->h, four->k, four->i, four->l}, open, close)
                : indicesText(three, open, close);
}

// A family without indices gives an empty text rather than a bare pair of braces.
QString familyText(int family)
{
    const QLatin1String indices(familyIndices(family));
    return indices.isEmpty() ? QString() : QLatin1Char('{') + indices + QLatin1Char('}');
}

QString familySpecText(const FamilySpec &family)
{
    const bool plane = family.kind == PoleKind::Plane;
    return indicesText(family.indices, family.four, plane ? '{' : '<', plane ? '}' : '>');
}

// With a cell, just the groups that fit it are listed; without one, all of PointGroups, in that
// table's order.
QString pointGroupSymbols(const std::optional<CellParameters> &cell)
{
    QStringList symbols;
    for (const PointGroup group : PointGroups)
        if (!cell || fits(group, *cell))
            symbols << utf8(pointGroupSymbol(group));
    return symbols.join(QStringLiteral(", "));
}

// QT_TRANSLATE_NOOP returns its text unchanged and marks it for the translation tools. Its context
// must match the one crystalText looks up, or the Polish text is not found. A real cell gives an
// empty text.
QString conditionText(CellCondition condition, bool english)
{
    switch (condition) {
    case CellCondition::AngleSum:
        return crystalText(english,
                           QT_TRANSLATE_NOOP("Crystal", "α + β + γ must be less than 360°"));
    case CellCondition::Alfa:
        return crystalText(english, QT_TRANSLATE_NOOP("Crystal", "α must be less than β + γ"));
    case CellCondition::Beta:
        return crystalText(english, QT_TRANSLATE_NOOP("Crystal", "β must be less than α + γ"));
    case CellCondition::Gamma:
        return crystalText(english, QT_TRANSLATE_NOOP("Crystal", "γ must be less than α + β"));
    case CellCondition::Real:
        break;
    }
    return {};
}

QString noCellMessage(CellCondition condition, bool english)
{
    if (condition == CellCondition::Real)
        return {};
    // The condition is inserted after the translation, so a translated sentence must keep its %1.
    return crystalText(
               english,
               QT_TRANSLATE_NOOP("Crystal", "No real cell has these angles: %1. Nothing is drawn."))
        .arg(conditionText(condition, english));
}

QString shownText(const QString &text)
{
    return QLatin1Char('\'') + escapedText(text) + QLatin1Char('\'');
}

// Makes control characters and broken UTF-16 visible on one line. A backslash is doubled, so that
// one in the text cannot be mistaken for the start of an escape.
QString escapedText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // The bound is tested before the next unit is read, so a high surrogate at the very end
        // counts as unpaired.
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1].unicode());
        const char32_t code = pair ? QChar::surrogateToUcs4(u, text[i + 1].unicode()) : u;
        if (u == '\\')
            shown += QStringLiteral("\\\\");
        else if (u == '\n')
            shown += QStringLiteral("\\n");
        else if (u == '\t')
            shown += QStringLiteral("\\t");
        else if (u == '\r')
            shown += QStringLiteral("\\r");
        else if (u >= 0xDC80 && u <= 0xDCFF)
            shown += QStringLiteral("\\x%1").arg(u - 0xDC00, 2, 16, QLatin1Char('0'));
        else if (!QChar::isPrint(code) || QChar::category(code) == QChar::Separator_Line ||
                 QChar::category(code) == QChar::Separator_Paragraph)
            shown += QStringLiteral("\\u{%1}").arg(uint(code), 4, 16, QLatin1Char('0'));
        else
            shown += QStringView(text).sliced(i, pair ? 2 : 1);
        // Skips the second half of a pair, which has already been handled together with the first.
        i += pair ? 1 : 0;
    }
    return shown;
}

// Removes the minus sign when no digit but zero is left after rounding: -0.004 with two decimals
// gives 0.00, while -0.006 gives -0.01.
QString fixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) &&
        std::all_of(text.cbegin() + 1, text.cend(),
                    [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); }))
        text.remove(0, 1);
    return text;
}

// The same number for display, with U+2212 as its minus; fixedText keeps the plain hyphen, which
// the CSV output relies on.
QString decimalText(double value, int decimals)
{
    const QString text = fixedText(value, decimals);
    return text.startsWith(QLatin1Char('-')) ? QString(QChar(0x2212)) + text.mid(1) : text;
}
