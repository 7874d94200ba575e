// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QLocale>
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
        {QStringLiteral("Courier New"),
         {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), hanMono}},
    };
    return table;
}

// The faces a control that names declared draws in here: none to change where
// the name is not one of the table's or the machine has the font itself;
// otherwise the first face of its list that is installed, and the Han face
// too where the player's texts are Chinese. Qt would find the same face
// through the table, but only after looking the missing name up among every
// installed font; and a font naming more than one face makes Qt rank every
// installed font for the characters none of them has, at once, for each size.
// Both cost the first paint a fontconfig search over all fonts per font, the
// larger part of the window's first frame on a desktop with many fonts.
QStringList FacesHere(const QString& declared, const QStringList& installed, bool hanText)
{
    for (const FontSubstitute& substitute : FontSubstitutes()) {
        if (substitute.name != declared)
            continue;
        if (installed.contains(declared, Qt::CaseInsensitive))
            return {};
        const QString& han = substitute.faces.constLast();
        QStringList faces;
        for (const QString& face : substitute.faces) {
            if (installed.contains(face, Qt::CaseInsensitive)) {
                faces << face;
                break;
            }
        }
        if (hanText && !faces.contains(han) && installed.contains(han, Qt::CaseInsensitive))
            faces << han;
        return faces;
    }
    return {};
}

}  // namespace

void InstallFontSubstitutes()
{
    for (const FontSubstitute& substitute : FontSubstitutes())
        QFont::insertSubstitutions(substitute.name, substitute.faces);
}

void ApplyDeclaredFonts(QWidget& window)
{
    const QStringList installed = QFontDatabase::families();
    const QLocale::Script script = QLocale().script();
    const bool hanText = script == QLocale::SimplifiedHanScript || script == QLocale::TraditionalHanScript;
    const auto apply = [&](QWidget& control) {
        const QVariant size = control.property("fontPixelSize");
        const QStringList faces = control.testAttribute(Qt::WA_SetFont)
            ? FacesHere(control.font().family(), installed, hanText)
            : QStringList();
        if (!size.isValid() && faces.isEmpty())
            return;
        QFont font = control.font();
        if (size.isValid())
            font.setPixelSize(size.toInt());
        if (!faces.isEmpty())
            font.setFamilies(faces);
        control.setFont(font);
    };
    apply(window);
    // Parents come before their children here.
    for (QWidget* control : window.findChildren<QWidget*>())
        apply(*control);
}
