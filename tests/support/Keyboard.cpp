// SPDX-License-Identifier: MIT
#include "Keyboard.h"

#include <QApplication>
#include <QTest>

// Sends key events to widgets through QTest, straight to a given widget or to whichever has the
// focus, and marks translated texts so that untranslated ones stand out.
void Type(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void Press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    // On failure QVERIFY2 returns from this function only, so the calling test carries on.
    QVERIFY2(focus, "no widget has the focus");
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

QString FocusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

QString MarkingTranslator::translate(const char *textContext, const char *source, const char *,
                                     int) const
{
    // A null string makes Qt try the next translator and finally the source text, leaving other
    // contexts unmarked.
    if (qstrcmp(textContext, context) != 0)
        return {};
    return open + QString::fromUtf8(source) + close;
}

QString MarkingTranslator::unmarked(const QStringList &texts) const
{
    for (const QString &text : texts)
        if (!text.startsWith(open) || !text.endsWith(close))
            return QStringLiteral("not translated: %1").arg(text);
    return {};
}
