#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

// The program's one message box: modal, question symbol, caption "Confirm",
// buttons "&Yes", "&No", "OK", "Cancel". Enter presses OK where the box has
// OK, else Yes; Escape presses Cancel, else No, else OK; the close box answers
// Cancel. The box's top-left corner goes to topLeft on the screen; a
// coordinate below 0 leaves the box centred along that axis.
enum class BoxButton { Yes, No, Ok, Cancel };

BoxButton ShowMessageBox(QWidget* parent, const QString& text, const QList<BoxButton>& buttons,
                         QPoint topLeft = QPoint(-1, -1));

// Tests answer boxes through this hook instead of a modal loop; an empty hook
// restores the real box.
using MessageBoxHook = std::function<BoxButton(const QString& text, const QList<BoxButton>& buttons, QPoint topLeft)>;
void SetMessageBoxHook(MessageBoxHook hook);
