// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads base_<locale name> from folder, dropping the territory if there is
// no catalogue for it (tesselo_de_AT, then tesselo_de), in place of the one
// an earlier call installed. Only the locale's own language is tried: an
// English locale whose list of preferred languages goes on to German still
// gets English.
void Install(QCoreApplication& app, const QString& base, const QString& folder)
{
    if (auto* earlier = app.findChild<QTranslator*>(base, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(earlier);
        delete earlier;
    }
    auto* translator = new QTranslator(&app);
    translator->setObjectName(base);
    if (translator->load(base + QLatin1Char('_') + QLocale().name(), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void InstallProgramTranslations(QCoreApplication& app)
{
    Install(app, QStringLiteral("tesselo"), QStringLiteral(":/i18n"));
}

void InstallQtTranslations(QCoreApplication& app)
{
    Install(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InstallTranslations(QCoreApplication& app)
{
    InstallQtTranslations(app);
    InstallProgramTranslations(app);
}
