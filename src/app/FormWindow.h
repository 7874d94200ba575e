// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A window declared in a .ui form: Base is the Qt window class and UiForm the
// form's generated class. The constructor sets the form's controls up on the
// window, so a derived window's constructor only attaches behaviour; tests
// read the controls through Form().
template <typename Base, typename UiForm>
class TFormWindow : public Base {
public:
    const UiForm& Form() const { return ui_; }

protected:
    explicit TFormWindow(QWidget* parent, Qt::WindowFlags flags = {}) : Base(parent, flags)
    {
        ui_.setupUi(this);
    }

    UiForm ui_;
};
