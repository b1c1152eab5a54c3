// SPDX-License-Identifier: MIT
#include "FigureTexts.h"

#include <algorithm>

namespace
{

constexpr FigureTexts Polish = {
    "Figura biegunowa",
    "siatka Wulffa (równokątna)",
    "siatka Schmidta (równopolowa)",
    "górna półkula",
    "dolna półkula",
    "wybrana płaszczyzna i jej ślad",
    "droga bieguna",
    "pomiar: pas i jego oś",
    "Siatka Wulffa (równokątna)",
    "Siatka Schmidta (równopolowa)",
    "Przeciwne końce normalnych",
    "Wyczyść drogę i pomiar",
    "Kopiuj",
    "Zapisz jako…",
    "Zamknij",
    "Płaszczyzna %1 nr %2: biegun %3, %4",
    "górna półkula",
    "dolna półkula",
    "θ = %1°, azymut = %2°; rzut X = %3, Y = %4",
    "Biegun nieokreślony: komórka zdegenerowana.",
    "Komórka: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°",
    "Kąt %1 – %2: %3°; oś pasa %4",
    "Kąt %1 – %2: %3°; bieguny równoległe",
    "Shift+klik na drugim biegunie mierzy kąt i wyznacza pas.",
    "Kursor: θ = %1°, azymut = %2°",
    "Klik na biegunie wybiera płaszczyznę; Esc czyści drogę i pomiar.",
    "Zapisz figurę biegunową",
    "PNG (*.png);;SVG (*.svg);;PDF (*.pdf)",
    "Nie zapisano figury",
    "figura-biegunowa.png",
};

constexpr FigureTexts English = {
    "Pole figure",
    "Wulff net (equal-angle)",
    "Schmidt net (equal-area)",
    "upper hemisphere",
    "lower hemisphere",
    "selected plane and its trace",
    "path of the pole",
    "measurement: zone and its axis",
    "Wulff net (equal-angle)",
    "Schmidt net (equal-area)",
    "Opposite ends of the normals",
    "Clear path and measurement",
    "Copy",
    "Save as…",
    "Close",
    "Plane %1 no. %2: pole %3, %4",
    "upper hemisphere",
    "lower hemisphere",
    "θ = %1°, azimuth = %2°; projection X = %3, Y = %4",
    "No pole: the cell is degenerate.",
    "Cell as drawn: a = %1, b = %2, c = %3; α = %4°, β = %5°, γ = %6°",
    "Angle %1 – %2: %3°; zone axis %4",
    "Angle %1 – %2: %3°; the poles are parallel",
    "Shift+click a second pole to measure the angle and draw the zone.",
    "Cursor: θ = %1°, azimuth = %2°",
    "Click a pole to select its plane; Esc clears the path and the measurement.",
    "Save the pole figure",
    "PNG (*.png);;SVG (*.svg);;PDF (*.pdf)",
    "The figure was not saved",
    "pole-figure.png",
};

QString signedText(int value)
{
    return value < 0 ? QString(QChar(0x2212)) + QString::number(-value) : QString::number(value);
}

} // namespace

const FigureTexts &figureTexts(bool english)
{
    return english ? English : Polish;
}

QString indicesText(Indices indices, char open, char close)
{
    return QLatin1Char(open) + signedText(indices.h) + QLatin1Char(' ') + signedText(indices.k) +
           QLatin1Char(' ') + signedText(indices.l) + QLatin1Char(close);
}

QString familyText(int family)
{
    const QLatin1String indices(familyIndices(family));
    return indices.isEmpty() ? QString() : QLatin1Char('{') + indices + QLatin1Char('}');
}

QString fixedText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) &&
        std::all_of(text.cbegin() + 1, text.cend(),
                    [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); }))
        text.remove(0, 1);
    return text;
}

QString decimalText(double value, int decimals)
{
    const QString text = fixedText(value, decimals);
    return text.startsWith(QLatin1Char('-')) ? QString(QChar(0x2212)) + text.mid(1) : text;
}
