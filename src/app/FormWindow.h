// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fonts.h"

#include <QWidget>

#include <memory>

// A window declared in a .ui form: Base is the Qt window class and UiForm the
// form's generated class, which the window's header only forward-declares; its
// generated header is included by the window's .cpp (and by the tests that
// read the controls through Form()). The constructor sets the form's controls
// up on the window, with their fonts at the sizes in pixels the form declares
// (Fonts.h), so a derived window's constructor only attaches behaviour.
template <typename Base, typename UiForm>
class TFormWindow : public Base {
public:
    const UiForm& Form() const { return ui_; }

protected:
    // Instantiated in the window's .cpp, where the form's class is complete;
    // the deleter is made there too, so the window's users never need it.
    explicit TFormWindow(QWidget* parent, Qt::WindowFlags flags = {})
        : Base(parent, flags), form_(new UiForm, [](UiForm* form) { delete form; })
    {
        ui_.setupUi(this);
        ApplyDeclaredFonts(*this);
    }

private:
    // The form's controls are children of the window; this holds only their pointers.
    std::unique_ptr<UiForm, void (*)(UiForm*)> form_;

protected:
    UiForm& ui_ = *form_;
};
