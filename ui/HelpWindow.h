// SPDX-License-Identifier: MIT
// HelpWindow: the keys, the mouse, the menus and the command line's main
// options, as tables in the program's language (F1 in the main window, the
// pole figure and the presentation). Its texts follow every change of the
// language; Esc closes it. One window serves every F1: pressed again, F1
// brings it to the front.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the window centred over `over`, on its screen and wholly inside
    // the screen's available area, or, where it is shown, brings it to the
    // front as it is.
    void showOver(const QWidget *over);

    // The tables, as HTML, in the language now shown.
    static QString helpHtml();

    QTextBrowser *browser() const { return text; }

private:
    void retranslate();

    QTextBrowser *text;
};
