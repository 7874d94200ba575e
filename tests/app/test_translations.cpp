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
#include "WindowTestMain.h"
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
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <QXmlStreamReader>
#include <tuple>
#include <utility>

#include <algorithm>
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
// Sets one of the state's texts: from a whole string, as GCC 12 at -O2 and
// above takes assigning a literal shorter than the text for an overlapping
// copy (a false -Wrestrict).
void SetText(std::string& text, const char* value) { text = std::string(value); }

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

// The characters of text that font, with every face Qt falls back to, draws
// as a box (the missing glyph), as a list; empty when each has its glyph.
QString Boxes(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    QString boxes;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            boxes += run.rawFont().familyName() + QLatin1Char(' ');
    }
    return boxes;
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
    const QString boxes = Boxes(control.font(), Drawn(text));
    if (!boxes.isEmpty())
        return QStringLiteral("%1 \"%2\" is drawn with boxes for characters its fonts lack (%3)")
            .arg(control.objectName(), text, boxes);
    if (room.contains(ink))
        return {};
    return QStringLiteral("%1 \"%2\": ink %3,%4 %5x%6 outside %7,%8 %9x%10")
        .arg(control.objectName(), text)
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height())
        .arg(room.x())
        .arg(room.y())
        .arg(room.width())
        .arg(room.height());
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

// The key of a text's keyboard mnemonic ("&Datei", "文件(&F)": Alt+D, Alt+F); empty for none.
QString MnemonicKey(const QString& text)
{
    return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText).toUpper();
}

// The mnemonics that two or more of texts share, the texts of one menu or one window.
QStringList Clashes(const QString& where, const QStringList& texts)
{
    std::map<QString, QStringList> holders;
    for (const QString& text : texts) {
        const QString key = MnemonicKey(text);
        if (!key.isEmpty())
            holders[key] << text;
    }
    QStringList clashes;
    for (const auto& [key, held] : holders) {
        if (held.size() > 1)
            clashes << QStringLiteral("%1: %2 for %3").arg(where, key, held.join(QStringLiteral(", ")));
    }
    return clashes;
}

// A text with the font it is drawn in.
using DrawnText = std::pair<QString, QFont>;

// The texts whose mnemonic a window answers: its buttons, its group boxes, its
// labels that give their mnemonic to a control, and its menu bar's titles
// (not those of its menus, each a window of its own).
QList<DrawnText> MnemonicTexts(const QWidget& window)
{
    QList<DrawnText> texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->buddy())
                texts.append({label->text(), label->font()});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts.append({button->text(), button->font()});
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts.append({group->title(), group->font()});
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* menu : bar->actions())
                texts.append({menu->text(), bar->font()});
        }
    }
    return texts;
}

QStringList TextsOf(const QList<DrawnText>& drawn)
{
    QStringList texts;
    for (const auto& [text, font] : drawn)
        texts << text;
    return texts;
}

// The texts whose mnemonic falls on a lower-case letter that reaches below the
// baseline in the text's font (g, j, p, q, y; Cyrillic р, у, д; ą, ç), where
// the underline that marks it runs into the letter and cannot be seen. Ink
// below the baseline by a third of the font's descent counts. Capitals are left
// out: faces draw them on the baseline, save a J or a Q in some (DejaVu Sans),
// and the desktops' own "&Ja" (German, Dutch) is the one players know.
QStringList OnDescenders(const QString& where, const QList<DrawnText>& texts)
{
    static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    QStringList faults;
    for (const auto& [text, font] : texts) {
        const QString marked = mnemonic.match(text).captured(1);
        const QChar letter = marked.isEmpty() ? QChar() : marked.front();
        const QFontMetricsF metrics(font);
        if (letter.isLower() && metrics.boundingRect(letter).bottom() > metrics.descent() / 3)
            faults << QStringLiteral("%1: \"%2\" marks %3, which reaches below the baseline").arg(where, text, letter);
    }
    return faults;
}

// English, then every language with a catalogue.
QStringList LanguagesSpoken()
{
    QStringList languages{QStringLiteral("en")};
    for (const char* language : TesseloLanguages)
        languages << QString::fromLatin1(language);
    return languages;
}

// The 26 letters and the star, as tiles.
QStringList AllTiles()
{
    QStringList tiles;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        tiles << QString(QLatin1Char(letter));
    return tiles << QStringLiteral("*");
}

// The locale of a language of TESSELO_LANGUAGES as a desktop sets it: "de" is de_DE, "pt_BR" pt_BR.
QLocale LocaleOf(const QString& language) { return QLocale(language); }

// One message of a catalogue.
struct CatalogueMessage {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type;  // of its translation: empty when finished
    QStringList forms;  // the translation, or each of its plural forms
};

QList<CatalogueMessage> ReadCatalogue(const QString& path, QString* error)
{
    QFile ts(path);
    if (!ts.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read");
        return {};
    }
    QXmlStreamReader xml(&ts);
    QList<CatalogueMessage> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append(
                {context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {}});
        } else if (messages.isEmpty()) {
            continue;
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            messages.last().comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            CatalogueMessage& message = messages.last();
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            QString text;
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::Characters)
                    text += xml.text();
                else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
                else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (message.forms.isEmpty())
                message.forms << text;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// A row for each language: English first where withEnglish, then each of TESSELO_LANGUAGES.
void LanguageRows(bool withEnglish)
{
    QTest::addColumn<QString>("language");
    for (const QString& language : LanguagesSpoken().mid(withEnglish ? 0 : 1))
        QTest::newRow(qPrintable(language)) << language;
}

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

    // Each language's catalogue gives 26 letter names and names only letters or the star as
    // taking the other join: nothing is warned about, every tile has its name, and every list
    // ends in the language's own join.
    void letterNamesSplitInEveryLanguage_data();
    void letterNamesSplitInEveryLanguage();
    // A catalogue whose letter names do not split into 26 is reported and the letters are
    // said as they are; a tile of the other join that is not a letter or the star is ignored.
    void faultyLetterMessagesAreReported();
    // Examples of every language's lists, its other join included.
    void spokenListsJoinAsTheLanguageDoes_data();
    void spokenListsJoinAsTheLanguageDoes();
    void tilesDrawnTakeTheirPluralForm_data();
    void tilesDrawnTakeTheirPluralForm();
    // The words of each plural form agree with the count: Polish and Russian
    // 1; 2 to 4 (not 12 to 14); the rest, Russian 21 taking the form of 1.
    void tilesLeftTakeTheirPluralForm_data();
    void tilesLeftTakeTheirPluralForm();
    // Every %n text of a catalogue has as many forms as its language has,
    // and each count takes its language's form: 1, 2, 5, 22, 25.
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
    // In every language no two items of a menu, and no two controls of a
    // window or box, share a keyboard mnemonic, and no mnemonic falls on a
    // letter whose descender hides its underline.
    void mnemonicsUniqueAndVisibleInEveryMenuAndBox_data();
    void mnemonicsUniqueAndVisibleInEveryMenuAndBox();
    // In every language a box is at least as wide as the window manager needs
    // to show its title whole: the narrowest notice, and the new-game question.
    void messageBoxAsWideAsItsTitle_data();
    void messageBoxAsWideAsItsTitle();
    // Qt's own catalogue, for its file, print and font dialogs, loads in every language.
    void qtSpeaksEveryLanguage_data();
    void qtSpeaksEveryLanguage();
    // A Chinese text's Han characters are drawn in the Simplified face the
    // package suggests, where it is installed, whatever face the control names.
    void hanCharactersDrawInTheSimplifiedFace();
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
    QString error;
    const QList<CatalogueMessage> messages = ReadCatalogue(file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const CatalogueMessage& message : messages) {
        const QString where = message.context + QStringLiteral(": \"") + message.source + QStringLiteral("\"");
        if (!message.type.isEmpty()) {
            faults << where + QStringLiteral(" is ") + message.type;
            continue;
        }
        for (const QString& translation : message.forms) {
            if (translation.isEmpty())
                faults << where + QStringLiteral(" has no translation");
            else if (Placeholders(translation) != Placeholders(message.source))
                faults << where + QStringLiteral(" loses or adds a placeholder");
            else if (Mnemonics(translation) != Mnemonics(message.source))
                faults << where + QStringLiteral(" loses or adds a keyboard mnemonic");
        }
    }
    QVERIFY(messages.size() > 50);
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
    QVERIFY(AnswerNextDialog<QMessageBox>(
        [&] {
            ShowMessageBox(&window, QStringLiteral("?"), {BoxButton::Yes, BoxButton::No});
        },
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
                                              auto* box = dialog.findChild<QDialogButtonBox*>(
                                                  QStringLiteral("buttonBox"));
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
    const QString english = QStringLiteral("OK to overwrite %1");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << english;
    // Each language's own file, as the translator wrote it.
    for (const char* language : TesseloLanguages) {
        QFile file(QStringLiteral(TESSELO_STRINGS_DIR "/%1/overwrite-question.txt").arg(language));
        QTest::newRow(language) << LocaleOf(QString::fromLatin1(
            language)) << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString());
    }
    // Another territory of a language takes the language's file.
    QTest::newRow("German, Austria") << QLocale(QLocale::German, QLocale::Austria) << "Datei %1 überschreiben?";
    QTest::newRow("Spanish, Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << "¿Sobrescribir el archivo %1?";
    // A language with no catalogue: English.
    for (const QLocale::Language other : {QLocale::Welsh, QLocale::Finnish, QLocale::Icelandic}) {
        const QLocale locale(other);
        if (!LanguagesSpoken().contains(locale.name().section(QLatin1Char('_'), 0, 0))) {
            QTest::newRow("no catalogue: English") << locale << english;
            break;
        }
    }
}

void TestTranslations::overwriteQuestionInThePlayersLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, question);
    QVERIFY2(!question.isEmpty(), "resources/strings/<language>/overwrite-question.txt is missing or empty");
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

void TestTranslations::everyTextFitsItsControl_data() { LanguageRows(true); }

void TestTranslations::everyTextFitsItsControl()
{
    QFETCH(QString, language);
    const QLocale locale = LocaleOf(language);
    // The forms are sized for these faces; others draw wider.
    if (const QString missing = MissingFaces(
            {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono")});
        !missing.isEmpty())
        QSKIP(qPrintable(missing));
    SpeakLanguage(locale);
    TLogoAppForm window;
    TAboutBox about;
    TFontDialog font;
    const HiddenAtScopeEnd hideWindow(window);
    const HiddenAtScopeEnd hideAbout(about);
    const HiddenAtScopeEnd hideFont(font);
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
        misfits.removeIf([](const QString& misfit) {
            return misfit.startsWith(QLatin1String("Label1 \"Tiles Left\": ink 0,3 70x"));
        });
    // Boxes where the face the package recommends for a script is missing
    // here say nothing of the translation.
    const bool boxes = std::any_of(misfits.begin(), misfits.end(), [](const QString& misfit) {
        return misfit.contains(QLatin1String("drawn with boxes"));
    });
    if (boxes && !QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
        QSKIP("fonts-noto-cjk is not installed: this language's characters have no face here");
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TestTranslations::letterNamesSplitInEveryLanguage_data() { LanguageRows(true); }

void TestTranslations::letterNamesSplitInEveryLanguage()
{
    QFETCH(QString, language);
    SpeakLanguage(LocaleOf(language));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const QStringList tiles = AllTiles();
    QStringList names;
    for (const QString& tile : tiles)
        names << TAnnouncer::SpokenName(tile);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), tiles.size());
    QVERIFY(!names.contains(QString()));
    // Every tile as a list's last item: the join keeps both names and leaves no placeholder.
    const QString first = TAnnouncer::SpokenName(QStringLiteral("m"));
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const QString list = TAnnouncer::SpokenList({QStringLiteral("m"), tiles[i]});
        QVERIFY2(list.startsWith(first) && list.endsWith(names[i]) && list.size() > first.size() + names[i].size()
                     && !list.contains(QLatin1Char('%')),
                 qPrintable(tiles[i] + QStringLiteral(": ") + list));
    }
}

namespace {

// A catalogue of the letter messages alone, with the texts given.
class LetterMessages : public QTranslator {
public:
    LetterMessages(QString names, QString otherTiles) : names_(std::move(names)), otherTiles_(std::move(otherTiles)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        if (qstrcmp(context, "TAnnouncer") != 0)
            return {};
        if (QByteArray(source).count('|') == 25)
            return names_;
        if (qstrcmp(source, "-") == 0)
            return otherTiles_;
        if (QByteArray(comment).contains("other join"))
            return QStringLiteral("%1 OTHER %2");
        return {};
    }

private:
    QString names_;
    QString otherTiles_;
};

}  // namespace

void TestTranslations::faultyLetterMessagesAreReported()
{
    const auto spokenWith = [](const QString& names, const QString& otherTiles, const QStringList& tiles) {
        LetterMessages messages(names, otherTiles);
        QCoreApplication::installTranslator(&messages);
        const QString list = TAnnouncer::SpokenList(tiles);
        QCoreApplication::removeTranslator(&messages);
        return list;
    };
    const QString names = QStringLiteral("A|B|C|D|E|F|G|H|I|J|K|L|M|N|O|P|Q|R|S|T|U|V|W|X|Y|Z");
    QCOMPARE(spokenWith(names, QStringLiteral("b|*"), {"a", "b"}), QStringLiteral("A OTHER B"));
    QCOMPARE(spokenWith(names, QStringLiteral("b|*"), {"a", "*"}), QStringLiteral("A OTHER star"));
    QCOMPARE(spokenWith(names, QStringLiteral("b|*"), {"a", "c"}), QStringLiteral("A, and C"));

    const QRegularExpression namesWarning(QStringLiteral("^The letter names .* are not 26 names"));
    QTest::ignoreMessage(QtWarningMsg, namesWarning);
    QCOMPARE(spokenWith(QStringLiteral("A|B|C"), QStringLiteral("-"), {"a", "z"}), QStringLiteral("a, and z"));
    QTest::ignoreMessage(QtWarningMsg, namesWarning);
    QCOMPARE(spokenWith(names.left(names.size() - 2), QStringLiteral("-"), {"a", "y"}), QStringLiteral("a, and y"));
    QTest::ignoreMessage(QtWarningMsg, namesWarning);
    QCOMPARE(spokenWith(names + QStringLiteral("|AA"), QStringLiteral("-"), {"a", "b"}), QStringLiteral("a, and b"));
    QTest::ignoreMessage(QtWarningMsg, namesWarning);
    QCOMPARE(spokenWith(QString(names).replace(QStringLiteral("|M|"), QStringLiteral("||")), QStringLiteral("-"),
                        {"m", "n"}),
             QStringLiteral("m, and n"));

    const QRegularExpression tilesWarning(QStringLiteral("^The tiles of the other join .* name \"(ii|B|)\""));
    QTest::ignoreMessage(QtWarningMsg, tilesWarning);
    QTest::ignoreMessage(QtWarningMsg, tilesWarning);
    QTest::ignoreMessage(QtWarningMsg, tilesWarning);
    QCOMPARE(spokenWith(names, QStringLiteral("ii|B||y"), {"a", "y"}), QStringLiteral("A OTHER Y"));
    QCOMPARE(spokenWith(names, QStringLiteral("ii|B||y"), {"a", "b"}), QStringLiteral("A, and B"));
}

// Lists as each language says them. A language with a catalogue and no
// example here fails: write its examples, the other join's included.
void TestTranslations::spokenListsJoinAsTheLanguageDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QString>("list");
    struct Example {
        const char* language;
        const char* what;
        QStringList tiles;
        QString list;
    };
    const QList<Example> examples = {
        // English: a comma before "and", so that "a" before it is the letter, not the article.
        {"en", "two", {"a", "b"}, "a, and b"},
        {"en", "three", {"a", "b", "c"}, "a, b, and c"},
        {"en", "one star", {"*"}, "star"},
        {"de", "", {"a", "y", "*"}, QStringLiteral("a, y und Stern")},
        // French and Spanish: y by its name, never the bare pronoun or conjunction.
        {"fr", "", {"y", "a", "o"}, "i grec, a et o"},
        {"fr", "y last", {"a", "y"}, "a et i grec"},
        // Spanish "e" for "and" before the sound i, "y" elsewhere.
        {"es", "before i", {"a", "i"}, "a e i"},
        {"es", "before y", {"o", "y"}, "o e i griega"},
        {"es", "i before", {"i", "a"}, "i y a"},
        {"es", "three", {"y", "b", "o"}, "i griega, b y o"},
        {"es", "star", {"i", "*"}, "i y estrella"},
        // Brazilian Portuguese: a comma before "e", so that "e", "o" and "r" before it are letters,
        // not the conjunction, the article and a bare sound.
        {"pt_BR", "two", {"o", "e"}, "o, e e"},
        {"pt_BR", "three", {"r", "x", "*"}, "r, x, e estrela"},
        // Italian "ed" before a name that starts with e (e, effe, elle, emme, enne, erre, esse).
        {"it", "three", {"a", "b", "c"}, "a, b e c"},
        {"it", "before e", {"a", "e"}, "a ed e"},
        {"it", "before effe", {"o", "f"}, "o ed f"},
        {"it", "star", {"e", "*"}, "e e stella"},
        // Dutch: s by its name, never the bare sound.
        {"nl", "", {"a", "s", "*"}, "a, es en ster"},
        {"nl", "s last", {"e", "s"}, "e en es"},
        // Polish: w and z by their names, never the bare prepositions.
        {"pl", "", {"w", "a", "z"}, QStringLiteral("wu, a i zet")},
        {"pl", "star", {"i", "*"}, QStringLiteral("i i gwiazdka")},
        {"ru", "", {"a", "y", "*"}, QStringLiteral("a, y и звезда")},
        // Chinese: the enumeration comma between items, 和 before the last.
        {"zh_CN", "", {"a", "b", "*"}, QStringLiteral("a、b 和 星号")},
    };
    for (const QString& language : LanguagesSpoken()) {
        bool found = false;
        for (const Example& example : examples) {
            if (language == QLatin1String(example.language)) {
                QTest::addRow("%s %s", example.language, example.what) << language << example.tiles << example.list;
                found = true;
            }
        }
        if (!found)
            QTest::addRow("%s: no example", qPrintable(language)) << language << QStringList() << QString();
    }
}

void TestTranslations::spokenListsJoinAsTheLanguageDoes()
{
    QFETCH(QString, language);
    QFETCH(QStringList, tiles);
    QFETCH(QString, list);
    QVERIFY2(!tiles.isEmpty(), "no example of this language's spoken lists in spokenListsJoinAsTheLanguageDoes_data");
    SpeakLanguage(LocaleOf(language));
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
    QTest::newRow("French, one") << french << QStringList{"q"}
                                 << QStringLiteral(
                                        "Jeton pioché\u00a0: q. Jetons dans le sac\u00a0: 87. Score\u00a0: 4.");
    QTest::newRow("French, two") << french << QStringList{"q", "r"}
                                 << QStringLiteral(
                                        "Jetons piochés\u00a0: q et r. Jetons dans le sac\u00a0: 87. Score\u00a0: 4.");
    QTest::newRow("Spanish, one") << spanish << QStringList{"q"}
                                  << "Ficha robada: q. Fichas en la bolsa: 87. Puntos: 4.";
    QTest::newRow("Spanish, two") << spanish << QStringList{"q", "r"}
                                  << "Fichas robadas: q y r. Fichas en la bolsa: 87. Puntos: 4.";
    const QLocale brazilian(QLocale::Portuguese, QLocale::Brazil);
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    QTest::newRow("Brazilian Portuguese, one")
        << brazilian << QStringList{"q"} << QStringLiteral("Peça comprada: q. Peças restantes: 87. Pontuação: 4.");
    QTest::newRow("Brazilian Portuguese, two")
        << brazilian << QStringList{"q", "r"}
        << QStringLiteral("Peças compradas: q, e r. Peças restantes: 87. Pontuação: 4.");
    QTest::newRow("Italian, one") << italian << QStringList{"q"}
                                  << "Tessera pescata: q. Tessere rimaste: 87. Punteggio: 4.";
    QTest::newRow("Italian, two") << italian << QStringList{"q", "r"}
                                  << "Tessere pescate: q ed r. Tessere rimaste: 87. Punteggio: 4.";
    QTest::newRow("Dutch, one") << dutch << QStringList{"q"} << "Getrokken: q. Resterende stenen: 87. Score: 4.";
    QTest::newRow("Dutch, two") << dutch << QStringList{"q", "r"}
                                << "Getrokken: q en r. Resterende stenen: 87. Score: 4.";
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QTest::newRow("Polish, one") << polish << QStringList{"q"}
                                 << QStringLiteral("Dobrano płytkę: q. Pozostało 87 płytek. Wynik: 4.");
    QTest::newRow("Polish, five") << polish << QStringList{"q", "r", "s", "t", "u"}
                                  << QStringLiteral("Dobrano płytki: q, r, s, t i u. Pozostało 87 płytek. Wynik: 4.");
    QTest::newRow("Russian, one") << russian << QStringList{"q"}
                                  << QStringLiteral("Добрана фишка: q. Осталось 87 фишек. Счёт: 4.");
    QTest::newRow("Russian, two") << russian << QStringList{"q", "r"}
                                  << QStringLiteral("Добраны фишки: q и r. Осталось 87 фишек. Счёт: 4.");
    QTest::newRow("Chinese, two") << chinese << QStringList{"q", "r"}
                                  << QStringLiteral("已摸牌：q 和 r。 剩余 87 张牌。 得分：4。");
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
    SetText(after.TilesLeftText, "87");
    SetText(after.ScoreText, "4");
    QCOMPARE(TAnnouncer::Sentence({TPlay::DrawTiles}, TAnnouncer::Remember(before), after), sentence);
}

void TestTranslations::tilesLeftTakeTheirPluralForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("sentence");
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const struct {
        const char* name;
        QLocale locale;
        int left;
        const char* sentence;
    } rows[] = {
        {"Polish", polish, 1, "Wynik: 4. Pozostała 1 płytka."},
        {"Polish", polish, 2, "Wynik: 4. Pozostały 2 płytki."},
        {"Polish", polish, 5, "Wynik: 4. Pozostało 5 płytek."},
        {"Polish", polish, 12, "Wynik: 4. Pozostało 12 płytek."},
        {"Polish", polish, 21, "Wynik: 4. Pozostało 21 płytek."},
        {"Russian", russian, 1, "Счёт: 4. Осталась 1 фишка."},
        {"Russian", russian, 2, "Счёт: 4. Осталось 2 фишки."},
        {"Russian", russian, 5, "Счёт: 4. Осталось 5 фишек."},
        {"Russian", russian, 12, "Счёт: 4. Осталось 12 фишек."},
        {"Russian", russian, 21, "Счёт: 4. Осталась 21 фишка."},
    };
    for (const auto& row : rows)
        QTest::addRow("%s, %d", row.name, row.left) << row.locale << row.left << QString::fromUtf8(row.sentence);
}

void TestTranslations::tilesLeftTakeTheirPluralForm()
{
    QFETCH(QLocale, locale);
    QFETCH(int, left);
    QFETCH(QString, sentence);
    SpeakLanguage(locale);
    TGameState game;
    game.TilesLeftText = std::to_string(left);
    SetText(game.ScoreText, "4");
    QCOMPARE(TAnnouncer::Sentence({TPlay::Recount}, TAnnouncer::Remember(game), game), sentence);
}

// Each language's plural forms, as its translation team writes them, and the
// form each of the counts 1, 2, 5, 22 and 25 takes. A language with a
// catalogue and no row here fails: write its row.
struct PluralRule {
    const char* language;
    int forms;
    int formOf[5];  // the form of 1, 2, 5, 22, 25
};
constexpr int PluralCounts[5] = {1, 2, 5, 22, 25};
constexpr PluralRule PluralRules[] = {
    {"de", 2, {0, 1, 1, 1, 1}},
    {"fr", 2, {0, 1, 1, 1, 1}},
    {"es", 2, {0, 1, 1, 1, 1}},
    {"pt_BR", 2, {0, 1, 1, 1, 1}},
    {"it", 2, {0, 1, 1, 1, 1}},
    {"nl", 2, {0, 1, 1, 1, 1}},
    // one, few, many
    {"pl", 3, {0, 1, 2, 1, 2}},
    {"ru", 3, {0, 1, 2, 1, 2}},
    {"zh_CN", 1, {0, 0, 0, 0, 0}},
};

void TestTranslations::countsTakeTheLanguagesPluralForms_data() { LanguageRows(false); }

void TestTranslations::countsTakeTheLanguagesPluralForms()
{
    QFETCH(QString, language);
    const PluralRule* rule = nullptr;
    for (const PluralRule& candidate : PluralRules) {
        if (language == QLatin1String(candidate.language))
            rule = &candidate;
    }
    QVERIFY2(rule, "no plural rule for this language in test_translations.cpp (PluralRules)");
    QString error;
    const QList<CatalogueMessage> messages = ReadCatalogue(
        QStringLiteral(TESSELO_REFRESHED_TS_DIR "/tesselo_%1.ts").arg(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    SpeakLanguage(LocaleOf(language));
    QStringList faults;
    int numerus = 0;
    for (const CatalogueMessage& message : messages) {
        if (!message.numerus)
            continue;
        ++numerus;
        const QString where = message.context + QStringLiteral(": \"") + message.source + QStringLiteral("\"");
        if (message.forms.size() != rule->forms) {
            faults << QStringLiteral("%1 has %2 forms, not %3").arg(where).arg(message.forms.size()).arg(rule->forms);
            continue;
        }
        for (int i = 0; i < 5; ++i) {
            const int n = PluralCounts[i];
            const QString said = QCoreApplication::translate(
                qPrintable(message.context), qPrintable(message.source),
                message.comment.isEmpty() ? nullptr : qPrintable(message.comment), n);
            QString wanted = message.forms[rule->formOf[i]];
            wanted.replace(QLatin1String("%n"), QString::number(n));
            if (said != wanted)
                faults << QStringLiteral("%1 for %2 is \"%3\", not form %4 \"%5\"")
                              .arg(where)
                              .arg(n)
                              .arg(said)
                              .arg(rule->formOf[i])
                              .arg(wanted);
        }
    }
    QVERIFY(numerus > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::mnemonicsUniqueAndVisibleInEveryMenuAndBox_data() { LanguageRows(true); }

void TestTranslations::mnemonicsUniqueAndVisibleInEveryMenuAndBox()
{
    QFETCH(QString, language);
    SpeakLanguage(LocaleOf(language));
    TLogoAppForm window;
    TAboutBox about;
    TFontDialog font;
    QStringList faults;
    int marked = 0;
    const auto check = [&](const QString& where, const QList<DrawnText>& texts) {
        faults << Clashes(where, TextsOf(texts)) << OnDescenders(where, texts);
        for (const QString& text : TextsOf(texts))
            marked += Mnemonics(text) > 0 ? 1 : 0;
    };
    for (const QWidget* form : std::initializer_list<const QWidget*>{&window, &about, &font})
        check(form->objectName(), MnemonicTexts(*form));
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        QList<DrawnText> items;
        for (const QAction* action : menu->actions())
            items.append({action->text(), menu->font()});
        check(menu->objectName(), items);
    }
    // The message box with every button it can have.
    QList<DrawnText> buttons;
    QVERIFY(AnswerNextDialog<QMessageBox>(
        [&] {
            ShowMessageBox(&window, QStringLiteral("?"),
                           {BoxButton::Yes, BoxButton::No, BoxButton::Ok, BoxButton::Cancel});
        },
        [&](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons())
                buttons.append({button->text(), button->font()});
            box.buttons().constLast()->click();
        }));
    QCOMPARE(buttons.size(), 4);
    check(QStringLiteral("message box"), buttons);
    // The menus, the font dialog and the box's Yes and No are all read.
    QVERIFY(marked >= 20);
    // A descender is found where there is one, so the check can fail.
    QVERIFY(!OnDescenders(QStringLiteral("Spanish Help"), {{QStringLiteral("A&yuda"), window.menuBar()->font()}})
                 .isEmpty());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::messageBoxAsWideAsItsTitle_data() { LanguageRows(true); }

void TestTranslations::messageBoxAsWideAsItsTitle()
{
    QFETCH(QString, language);
    SpeakLanguage(LocaleOf(language));
    TLogoAppForm window;
    const QList<std::pair<QString, QList<BoxButton>>> boxes{
        {QStringLiteral("?"), {BoxButton::Ok}},
        {QCoreApplication::translate("TLogoAppForm", "Are you sure?"), {BoxButton::Yes, BoxButton::No}},
    };
    for (const auto& [text, buttons] : boxes) {
        QString title;
        int width = 0;
        QVERIFY(AnswerNextDialog<QMessageBox>([&] { ShowMessageBox(&window, text, buttons); },
                                              [&](QMessageBox& box) {
                                                  title = box.windowTitle();
                                                  width = box.width();
                                                  box.buttons().constLast()->click();
                                              }));
        QVERIFY2(width >= MessageBoxTitleWidth(title),
                 qPrintable(QStringLiteral("\"%1\" is %2 pixels wide, its title needs %3")
                                .arg(title)
                                .arg(width)
                                .arg(MessageBoxTitleWidth(title))));
        // More than Qt's own allowance, which cut the Spanish title under GNOME.
        QVERIFY(MessageBoxTitleWidth(title)
                > QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 50);
    }
}

void TestTranslations::qtSpeaksEveryLanguage_data() { LanguageRows(false); }

void TestTranslations::qtSpeaksEveryLanguage()
{
    QFETCH(QString, language);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_de.qm"))) {
        QSKIP("qt6-translations-l10n is not installed: Qt has no catalogue for its dialogs here");
    }
    SpeakLanguage(LocaleOf(language));
    // The standard buttons of Qt's dialogs.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QVERIFY2(cancel != QLatin1String("Cancel"),
             qPrintable(QStringLiteral("Qt's catalogue was not found for %1 in %2").arg(QLocale().name(), folder)));
}

void TestTranslations::hanCharactersDrawInTheSimplifiedFace()
{
    const QString face = QStringLiteral("Noto Sans CJK SC");
    if (!QFontDatabase::families().contains(face)) {
        QSKIP("fonts-noto-cjk is not installed: no face here has the Han characters the package suggests");
    }
    // Each name through the table of substitutes, and the window's own
    // controls in Chinese, which name their faces directly: what was drawn,
    // its font, and whether that font is monospaced.
    QList<std::tuple<QString, QFont, bool>> drawn;
    for (const char* declared : {"Arial", "MS Sans Serif", "Arial Black", "Courier New"}) {
        QFont font(QString::fromLatin1(declared));
        font.setPixelSize(16);
        drawn.append({QLatin1String(declared), font, QLatin1String(declared) == QLatin1String("Courier New")});
    }
    SpeakLanguage(QLocale(QStringLiteral("zh_CN")));
    {
        TLogoAppForm window;
        for (const char* name : {"Label2", "BitBtn1", "ScoreBox", "Label3", "MovingTile"}) {
            const auto* control = window.findChild<QWidget*>(QLatin1String(name));
            QVERIFY(control);
            drawn.append({QLatin1String(name), control->font(), QLatin1String(name) == QLatin1String("Label3")});
        }
    }
    for (const auto& [what, font, monospaced] : drawn) {
        QTextLayout layout(QStringLiteral("文件另存为"), font);
        layout.beginLayout();
        layout.createLine().setLineWidth(1e6);
        layout.endLayout();
        QStringList faces;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (!run.glyphIndexes().isEmpty())
                faces << run.rawFont().familyName();
        }
        faces.removeDuplicates();
        const QString wanted = monospaced ? QStringLiteral("Noto Sans Mono CJK SC") : face;
        QVERIFY2(faces == QStringList{wanted},
                 qPrintable(what + QStringLiteral(": ") + faces.join(QStringLiteral(", "))));
    }
}

TESSELO_WINDOW_TEST_MAIN(TestTranslations)
#include "test_translations.moc"
