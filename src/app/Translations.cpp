// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads base_<locale name> from folder, dropping the territory if there is
// no catalogue for it (tesselo_de_AT, then tesselo_de). Only the locale's own
// language is tried: an English locale whose list of preferred languages
// goes on to German still gets English.
void Install(QCoreApplication& app, const QString& base, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    translator->setObjectName(base);
    if (translator->load(base + QLatin1Char('_') + QLocale().name(), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallTranslations(QCoreApplication& app)
{
    for (QTranslator* earlier : app.findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    Install(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(app, QStringLiteral("tesselo"), QStringLiteral(":/i18n"));
}
