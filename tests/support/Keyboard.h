// SPDX-License-Identifier: MIT
// A user's keyboard on the windows and dialogs, and their parts found by name.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

// The child of `dialog` named `name`; the test ends at once where there is none.
template <typename T> T *Part(const QWidget *dialog, const QString &name)
{
    T *part = dialog->findChild<T *>(name);
    if (!part)
        qFatal("the dialog has no %s", qPrintable(name));
    return part;
}

// Types `text` as keys; a character no key gives (the typographic minus) as the
// text of a key event, as a keyboard layout or an input method gives it.
void Type(QWidget *widget, const QString &text);

// Presses `key` where the focus is, as a user does (fails the test where no
// widget has the focus).
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The name of the widget with the keyboard focus, or "(none)".
QString FocusName();

// Gives every text of `context` between two marks, so that a test sees which
// texts pass through the translations.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context) : context(context) {}

    QString open = QStringLiteral("⟦"), close = QStringLiteral("⟧");

    bool isEmpty() const override { return false; }
    // The first of `texts` not between the marks, as "not translated: …"; empty when all are.
    QString unmarked(const QStringList &texts) const;
    QString translate(const char *textContext, const char *source, const char *disambiguation,
                      int n) const override;

private:
    const char *context;
};
