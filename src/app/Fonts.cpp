// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace {

struct FontSubstitute {
    QString name;
    QStringList faces;
};

const QList<FontSubstitute>& FontSubstitutes()
{
    const QString han = QStringLiteral("Noto Sans CJK SC");
    const QString hanMono = QStringLiteral("Noto Sans Mono CJK SC");
    static const QList<FontSubstitute> table = {
        {QStringLiteral("Arial Black"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), han}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), han}},
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), han}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), hanMono}},
    };
    return table;
}

}  // namespace

void InstallFontSubstitutes()
{
    for (const FontSubstitute& substitute : FontSubstitutes())
        QFont::insertSubstitutions(substitute.name, substitute.faces);
}

void ApplyFontPixelSizes(QWidget& window)
{
    const auto apply = [](QWidget& control) {
        const QVariant size = control.property("fontPixelSize");
        if (!size.isValid())
            return;
        QFont font = control.font();
        font.setPixelSize(size.toInt());
        control.setFont(font);
    };
    apply(window);
    // Parents come before their children here.
    for (QWidget* control : window.findChildren<QWidget*>())
        apply(*control);
}
