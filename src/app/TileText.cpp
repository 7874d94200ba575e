// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TileText.h"

#include <QCoreApplication>
#include <QFont>
#include <QRawFont>

QString ToText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString ShownTileText(const QString& text)
{
    QString shown;
    for (const QChar ch : text) {
        if (ch.category() == QChar::Other_Control || ch.isNonCharacter() || ch.isSurrogate())
            continue;
        shown += ch;
    }
    return shown;
}

QString ShownTileText(const QString& text, const QRawFont& glyphs)
{
    QString shown = ShownTileText(text);
    if (!glyphs.isValid())
        return shown;
    shown.removeIf([&glyphs](QChar ch) { return ch != u' ' && !glyphs.supportsCharacter(ch); });
    return shown;
}

QString TileCaption(const QString& text, const QFont& font)
{
    QString shown = ShownTileText(text);
    if (!shown.trimmed().isEmpty())
        shown = ShownTileText(shown, QRawFont::fromFont(font));
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString SpokenTileName(const QString& text)
{
    const QString shown = ShownTileText(text).trimmed();
    if (shown.isEmpty())
        return QCoreApplication::translate("TileText", "empty");
    if (shown == QLatin1String("*"))
        return QCoreApplication::translate("TileText", "star");
    return shown;
}
