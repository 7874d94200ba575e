// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's language: Qt's own catalogue and the program's, for the
// default locale.
#pragma once

class QCoreApplication;

// Installs on app, for the default locale (QLocale()), Qt's own qtbase
// catalogue from Qt's translations folder and the program's catalogue built
// into its resources (:/i18n/tesselo_<language>.qm), replacing the ones an
// earlier call installed. A language without a catalogue (English, the
// language of the program's texts, or the C locale) installs none of the
// program's, so every text stays as declared. Localised resources (the
// overwrite question) follow the same default locale by themselves.
void InstallTranslations(QCoreApplication& app);

// Its two halves, each replacing its own catalogue. At start-up the program's
// goes in before the main window is built, whose texts it translates, and
// Qt's once the window is built: nothing of Qt's own shows in the window, and
// the form's shortcuts ("Ctrl+N") are read against every key name in the
// installed catalogues, which with Qt's in place cost a few per cent of the
// start-up's work.
void InstallProgramTranslations(QCoreApplication& app);
void InstallQtTranslations(QCoreApplication& app);
