#include "Fonts.h"

#include <QFont>

const QList<FontSubstitute>& FontSubstitutes()
{
    static const QList<FontSubstitute> table = {
        {QStringLiteral("Arial Black"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
    };
    return table;
}

void InstallFontSubstitutes()
{
    for (const FontSubstitute& substitute : FontSubstitutes())
        QFont::insertSubstitutions(substitute.name, substitute.faces);
}
