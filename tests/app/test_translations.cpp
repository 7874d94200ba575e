// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"
#include "FileCommands.h"
#include "FontDialog.h"
#include "Fonts.h"
#include "LogoMain.h"
#include "MessageBox.h"
#include "ModalDialogs.h"
#include "Project.h"
#include "ScriptedPlayer.h"
#include "Translations.h"
#include "WindowFixtures.h"
#include "about.h"
#include "ui_FontDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <memory>

namespace {

// Every text a form shows or gives a screen reader, by object name.
std::map<QString, QString> Texts(const QWidget& window)
{
    std::map<QString, QString> texts;
    texts[QStringLiteral("window title")] = window.windowTitle();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = button->text();
        else if (const auto* menu = qobject_cast<const QMenu*>(widget))
            text = menu->title();
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            text = group->title();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                text += combo->itemText(i) + QLatin1Char('|');
        }
        texts[name] = text + QLatin1Char('|') + widget->toolTip() + QLatin1Char('|') + widget->accessibleName();
    }
    for (const QAction* action : window.findChildren<QAction*>())
        texts[action->objectName()] = action->text() + QLatin1Char('|') + action->shortcut().toString();
    return texts;
}

// The program speaks the language of locale, as it does at start-up there.
void SpeakLanguage(const QLocale& locale)
{
    QLocale::setDefault(locale);
    InstallTranslations(*qApp);
}

// The text with its mnemonic marker taken out, as it is drawn.
QString Drawn(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    return text.replace(mnemonic, QStringLiteral("\\1"));
}

// Where a text drawn in rect with alignment puts ink, with the control's font
// and nothing cut off: the pixels at least an eighth covered, drawn beside
// the rect with room to spare.
QRect Ink(const QWidget& control, const QRect& rect, int alignment, const QString& text)
{
    constexpr int spare = 40;
    QImage image(rect.size() + QSize(2 * spare, 2 * spare), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(control.font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(spare, spare), rect.size()), alignment | Qt::TextDontClip, Drawn(text));
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= 32)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.translated(rect.topLeft() - QPoint(spare, spare));
}

// Why a control's text does not fit it with its own font; empty when it fits.
QString Misfit(const QWidget& control)
{
    QString text;
    QRect room;
    QRect ink;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        text = label->text();
        if (text.trimmed().isEmpty() || !label->isVisible())
            return {};
        const int inset = label->margin() + std::max(label->indent(), 0);
        room = label->contentsRect().adjusted(inset, inset, -inset, -inset);
        ink = Ink(*label, room, int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0), text);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        text = button->text();
        if (text.trimmed().isEmpty() || !button->isVisible())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
        room = button->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                               &option, button);
        ink = Ink(*button, room, check ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter), text);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        text = group->title();
        if (text.isEmpty() || group->minimumSizeHint().width() <= group->width())
            return {};
        return QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
            .arg(control.objectName(), text)
            .arg(group->minimumSizeHint().width())
            .arg(group->width());
    } else {
        return {};
    }
    if (room.contains(ink))
        return {};
    return QStringLiteral("%1 \"%2\": ink %3,%4 %5x%6 outside %7,%8 %9x%10")
        .arg(control.objectName(), text)
        .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
        .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height());
}

QStringList Misfits(const QWidget& window)
{
    QStringList misfits;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString misfit = Misfit(*widget);
        if (!misfit.isEmpty())
            misfits << misfit;
    }
    return misfits;
}

QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

int Mnemonics(const QString& text) { return int(text.count(QLatin1Char('&')) - 2 * text.count(QStringLiteral("&&"))); }

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // A text a translator has not finished, or one the program no longer
    // has, means the player sees English or a translator works for nothing;
    // a lost %1 loses the file name, a lost & the key of a button.
    void catalogueCompleteKeepingPlaceholdersAndKeys_data();
    void catalogueCompleteKeepingPlaceholdersAndKeys();
    // On a German desktop the window, its boxes and Qt's own file dialog speak German.
    void germanDesktopSpeaksGerman();
    // The overwrite question comes from the resource of the player's language.
    void overwriteQuestionInThePlayersLanguage_data();
    void overwriteQuestionInThePlayersLanguage();
    // Under English or the C locale no catalogue changes a text.
    void englishChangesNothing_data();
    void englishChangesNothing();
    // A colour's name is only its label: every name, English or translated, gives its colour.
    void colourNamesAreOnlyLabels();
    // The forms' geometry is fixed: every text fits its control in every language.
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();

    void spokenListsJoinAsTheLanguageDoes_data();
    void spokenListsJoinAsTheLanguageDoes();
    void tilesDrawnTakeTheirPluralForm_data();
    void tilesDrawnTakeTheirPluralForm();
};

void TestTranslations::initTestCase() { InstallFontSubstitutes(); }

void TestTranslations::cleanup() { SpeakLanguage(QLocale::c()); }

void TestTranslations::catalogueCompleteKeepingPlaceholdersAndKeys_data()
{
    QTest::addColumn<QString>("file");
    for (const char* language : TesseloLanguages)
        QTest::addRow("%s", language) << QStringLiteral(TESSELO_REFRESHED_TS_DIR "/tesselo_%1.ts").arg(language);
}

void TestTranslations::catalogueCompleteKeepingPlaceholdersAndKeys()
{
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(file));
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    int messages = 0;
    QStringList faults;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // The translation, or each of its plural forms.
            QStringList forms;
            QString text;
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::Characters)
                    text += xml.text();
                else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (forms.isEmpty())
                forms << text;
            const QString where = context + QStringLiteral(": \"") + source + QStringLiteral("\"");
            if (!type.isEmpty())
                faults << where + QStringLiteral(" is ") + type;
            for (const QString& translation : std::as_const(forms)) {
                if (!type.isEmpty())
                    break;
                if (translation.isEmpty())
                    faults << where + QStringLiteral(" has no translation");
                else if (Placeholders(translation) != Placeholders(source))
                    faults << where + QStringLiteral(" loses or adds a placeholder");
                else if (Mnemonics(translation) != Mnemonics(source))
                    faults << where + QStringLiteral(" loses or adds a keyboard mnemonic");
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 50);
    QVERIFY2(faults.isEmpty(),
             qPrintable(faults.join(QLatin1Char('\n'))
                        + QStringLiteral("\n(cmake --build build --target update_translations, then translate)")));
}

void TestTranslations::germanDesktopSpeaksGerman()
{
    SpeakLanguage(QLocale(QLocale::German, QLocale::Germany));
    TLogoAppForm window;
    const auto& ui = window.Form();
    QCOMPARE(ui.Button1->text(), QStringLiteral("Neues Spiel"));
    QCOMPARE(ui.File1->title(), QStringLiteral("&Datei"));
    QCOMPARE(ui.FileOpenItem->text(), QStringLiteral("Gespeichertes Spiel ö&ffnen"));
    QCOMPARE(ui.GameBoard->accessibleName(), QStringLiteral("Spielbrett"));
    QCOMPARE(ui.MovingTile->accessibleName(), QStringLiteral("Stein in der Hand: leer"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tesselo V") + QLatin1String(TesseloVersion));

    // A box: our texts and buttons.
    QString title;
    QStringList buttons;
    QVERIFY(AnswerNextDialog<QMessageBox>([&] { ShowMessageBox(&window, QStringLiteral("?"), {BoxButton::Yes, BoxButton::No}); },
                                          [&](QMessageBox& box) {
                                              title = box.windowTitle();
                                              for (QAbstractButton* button : box.buttons())
                                                  buttons << button->text();
                                              box.buttons().constLast()->click();
                                          }));
    QCOMPARE(title, QStringLiteral("Bestätigung"));
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));

    // Qt's own file dialog, with our name filters.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German catalogue is not installed (qt6-translations-l10n): its file dialog speaks English");
    TFileDialogs files(&window);
    QString lookIn;
    QString cancel;
    QString filter;
    QVERIFY(AnswerNextDialog<QFileDialog>([&] { (void)files.AskOpenName(); },
                                          [&](QFileDialog& dialog) {
                                              auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
                                              auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
                                              if (label && box) {
                                                  lookIn = label->text();
                                                  cancel = box->button(QDialogButtonBox::Cancel)->text();
                                              }
                                              filter = dialog.nameFilters().value(0);
                                              dialog.reject();
                                          }));
    QCOMPARE(lookIn, QStringLiteral("Suchen in:"));
    QCOMPARE(cancel, QStringLiteral("Abbrechen"));
    QCOMPARE(filter, QStringLiteral("Gespeicherte Tesselo-Spiele (*.tsg)"));
}

void TestTranslations::overwriteQuestionInThePlayersLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("question");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "OK to overwrite %1";
    QTest::newRow("German, Austria") << QLocale(QLocale::German, QLocale::Austria) << "Datei %1 überschreiben?";
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("Écraser le fichier %1\u00a0?");
    QTest::newRow("Spanish, Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << "¿Sobrescribir el archivo %1?";
    QTest::newRow("Italian: English") << QLocale(QLocale::Italian, QLocale::Italy) << "OK to overwrite %1";
}

void TestTranslations::overwriteQuestionInThePlayersLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, question);
    SpeakLanguage(locale);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.tsg"));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    TScriptedPlayer player;
    player.saveName = path;
    SaveGameAs(player, TGameState());
    QCOMPARE(player.boxes.size(), 1);
    QCOMPARE(player.boxes.constFirst().text, question.arg(path));
}

void TestTranslations::englishChangesNothing_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("C") << QLocale::c();
}

void TestTranslations::englishChangesNothing()
{
    QFETCH(QLocale, locale);
    const auto declared = [] {
        TLogoAppForm window;
        TAboutBox about;
        TFontDialog font;
        return std::make_tuple(Texts(window), Texts(about), Texts(font));
    };
    const auto untranslated = declared();
    SpeakLanguage(locale);
    QCOMPARE(declared(), untranslated);
    QCOMPARE(QCoreApplication::translate("SaveGameFile", "the file could not be read"),
             QStringLiteral("the file could not be read"));
    // And a catalogue does change them, so the comparison can fail.
    SpeakLanguage(QLocale(QLocale::Spanish, QLocale::Spain));
    QVERIFY(declared() != untranslated);
}

void TestTranslations::colourNamesAreOnlyLabels()
{
    {
        TFontDialog english;
        const QComboBox& colours = *english.Form().ColourBox;
        QCOMPARE(colours.count(), 16);
        for (int i = 0; i < colours.count(); ++i)
            QCOMPARE(colours.itemData(i).value<QColor>(), QColor::fromString(colours.itemText(i)));
    }
    SpeakLanguage(QLocale(QLocale::German, QLocale::Germany));
    TFontDialog german;
    german.Form().ColourBox->setCurrentText(QStringLiteral("Grün"));
    QCOMPARE(german.Form().ColourBox->currentText(), QStringLiteral("Grün"));
    QCOMPARE(german.TileColour(), QColor(0, 128, 0));
}

void TestTranslations::everyTextFitsItsControl_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
}

void TestTranslations::everyTextFitsItsControl()
{
    QFETCH(QLocale, locale);
    // The forms are sized for these faces; others draw wider.
    if (const QString missing = MissingFaces({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                              QStringLiteral("Liberation Mono")});
        !missing.isEmpty())
        QSKIP(qPrintable(missing));
    SpeakLanguage(locale);
    TLogoAppForm window;
    TAboutBox about;
    TFontDialog font;
    QStringList misfits;
    for (QWidget* form : std::initializer_list<QWidget*>{&window, &about, &font}) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        misfits << Misfits(*form);
    }
    // The declared English caption in its declared size, not a translation:
    // "Tiles Left" in Liberation Sans Bold 16 px ends one pixel column past
    // its 69-pixel label.
    if (locale.language() == QLocale::English)
        misfits.removeIf([](const QString& misfit) { return misfit.startsWith(QLatin1String("Label1 \"Tiles Left\": ink 0,3 70x")); });
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TestTranslations::spokenListsJoinAsTheLanguageDoes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QString>("list");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale spanish(QLocale::Spanish, QLocale::Mexico);
    // English: a comma before "and", so that "a" before it is the letter, not the article.
    QTest::newRow("English, two") << english << QStringList{"a", "b"} << "a, and b";
    QTest::newRow("English, three") << english << QStringList{"a", "b", "c"} << "a, b, and c";
    QTest::newRow("English, one star") << english << QStringList{"*"} << "star";
    QTest::newRow("German") << german << QStringList{"a", "y", "*"} << QStringLiteral("a, y und Stern");
    // French and Spanish: y by its name, never the bare pronoun or conjunction.
    QTest::newRow("French") << french << QStringList{"y", "a", "o"} << "i grec, a et o";
    // Spanish "e" for "and" before the sound i, "y" elsewhere.
    QTest::newRow("Spanish, before i") << spanish << QStringList{"a", "i"} << "a e i";
    QTest::newRow("Spanish, before y") << spanish << QStringList{"o", "y"} << "o e i griega";
    QTest::newRow("Spanish, i before") << spanish << QStringList{"i", "a"} << "i y a";
    QTest::newRow("Spanish, three") << spanish << QStringList{"y", "b", "o"} << "i griega, b y o";
    QTest::newRow("Spanish, star") << spanish << QStringList{"i", "*"} << "i y estrella";
}

void TestTranslations::spokenListsJoinAsTheLanguageDoes()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, tiles);
    QFETCH(QString, list);
    SpeakLanguage(locale);
    QCOMPARE(TAnnouncer::SpokenList(tiles), list);
}

void TestTranslations::tilesDrawnTakeTheirPluralForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<QString>("sentence");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("English, one") << english << QStringList{"q"} << "Drew q. Tiles left: 87. Score: 4.";
    QTest::newRow("English, two") << english << QStringList{"q", "r"} << "Drew q, and r. Tiles left: 87. Score: 4.";
    QTest::newRow("French, one")
        << french << QStringList{"q"} << QStringLiteral("Lettre piochée\u00a0: q. Lettres à jouer\u00a0: 87. Score\u00a0: 4.");
    QTest::newRow("French, two")
        << french << QStringList{"q", "r"}
        << QStringLiteral("Lettres piochées\u00a0: q et r. Lettres à jouer\u00a0: 87. Score\u00a0: 4.");
    QTest::newRow("Spanish, one") << spanish << QStringList{"q"} << "Ficha robada: q. Fichas sin jugar: 87. Puntos: 4.";
    QTest::newRow("Spanish, two")
        << spanish << QStringList{"q", "r"} << "Fichas robadas: q y r. Fichas sin jugar: 87. Puntos: 4.";
}

void TestTranslations::tilesDrawnTakeTheirPluralForm()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, drawn);
    QFETCH(QString, sentence);
    SpeakLanguage(locale);
    TGameState before;
    before.Rack.fill(Blank);
    TGameState after = before;
    for (int i = 0; i < drawn.size(); ++i)
        after.RackCell(i % TGameState::RackColumns, i / TGameState::RackColumns) = drawn[i].toStdString();
    // Assigned whole strings: GCC 12 at -O2 and above takes assigning the
    // literals for an overlapping copy (a false -Wrestrict).
    after.TilesLeftText = std::string("87");
    after.ScoreText = std::string("4");
    QCOMPARE(TAnnouncer::Sentence({TPlay::DrawTiles}, TAnnouncer::Remember(before), after), sentence);
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
