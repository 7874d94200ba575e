#include "MessageBox.h"

// Placeholder: the box itself is being written.
namespace {
MessageBoxHook& Hook()
{
    static MessageBoxHook hook;
    return hook;
}
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

BoxButton ShowMessageBox(QWidget*, const QString& text, const QList<BoxButton>& buttons, QPoint topLeft)
{
    if (Hook())
        return Hook()(text, buttons, topLeft);
    return BoxButton::Cancel;
}
