// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "HowToPlay.h"
#include "Project.h"
#include "Translations.h"
#include "WindowFixtures.h"
#include "WindowTestMain.h"
#include "ui_HowToPlay.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTranslator>

#include <algorithm>
#include <set>

namespace {

// The program speaks the language of locale, as it does at start-up there.
void SpeakLanguage(const QLocale& locale)
{
    QLocale::setDefault(locale);
    InstallTranslations(*qApp);
}

QList<THowToPlay*> HelpWindows(const TLogoAppForm& window) { return window.findChildren<THowToPlay*>(); }

// The one How to Play window of the main window, shown and active.
THowToPlay* OpenedHelp(TLogoAppForm& window)
{
    if (OnWayland()) {
        // On Wayland a program raises its window with a token that the
        // compositor grants for the player's own key press, which QTest's
        // keys are not: F1 goes through the session's wayvnc keyboard.
        QProcess::execute(QStringLiteral("python3"),
                          {QStringLiteral(TESSELO_SESSION_SCRIPT), QStringLiteral("press"), QStringLiteral("F1")});
        if (!QTest::qWaitFor([&] { return !HelpWindows(window).isEmpty(); }))
            return nullptr;
    } else {
        QTest::keyClick(&window, Qt::Key_F1);
    }
    const auto found = HelpWindows(window);
    if (found.size() != 1)
        return nullptr;
    // Not qWaitForWindowActive: a window with a parent counts as active while its parent is.
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == found.constFirst(); }) ? found.constFirst()
                                                                                               : nullptr;
}

// A key as the player's documents name it.
QString KeyName(const QKeySequence& key)
{
    static const std::map<QString, QString> names{{QStringLiteral("PgUp"), QStringLiteral("Page Up")},
                                                  {QStringLiteral("PgDown"), QStringLiteral("Page Down")},
                                                  {QStringLiteral("Esc"), QStringLiteral("Escape")},
                                                  {QStringLiteral("Backtab"), QStringLiteral("Shift+Tab")}};
    const QString portable = key.toString(QKeySequence::PortableText);
    const auto renamed = names.find(portable);
    return renamed == names.end() ? portable : renamed->second;
}

// The keys of the menus and the windows: the shortcuts of the actions that sit
// on a window (the main window's and the How to Play window's), and Alt with
// the mnemonic of each menu.
QList<QKeySequence> ShortcutKeys(const TLogoAppForm& window, const THowToPlay& help)
{
    QList<QKeySequence> keys;
    for (const QWidget* owner : std::initializer_list<const QWidget*>{&window, &help}) {
        for (const QAction* action : owner->findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty() && !action->associatedObjects().isEmpty())
                keys << action->shortcut();
        }
    }
    for (const QAction* menu : window.menuBar()->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(menu->text());
        if (!mnemonic.isEmpty())
            keys << mnemonic;
    }
    return keys;
}

// The keys a grid takes, found by pressing every key on the board and keeping
// those it accepts. A key an action of the windows declares is left out: Qt
// gives a key sent by a test to the shortcuts of the active window first (on
// Wayland How to Play's, whose Escape would close it), and those keys are
// checked as the menus show them.
std::set<QString> GridKeys(TLogoAppForm& window)
{
    std::set<QString> keys;
    QWidget& board = *window.Form().GameBoard;
    QSet<int> declared;
    for (const QAction* action : window.findChildren<QAction*>()) {
        for (const QKeySequence& shortcut : action->shortcuts())
            declared << shortcut[0].toCombined();
    }
    QList<int> candidates;
    for (int key = Qt::Key_Space; key <= Qt::Key_AsciiTilde; ++key)
        candidates << key;
    for (int key = Qt::Key_Escape; key <= Qt::Key_F12; ++key)
        candidates << key;
    for (int key : candidates) {
        if (declared.contains(key))
            continue;
        board.setFocus();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&board, &press);
        if (press.isAccepted())
            keys.insert(KeyName(QKeySequence(key)));
        // A key that picked a tile up puts it back.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&board, &back);
    }
    return keys;
}

// Every key the program answers, as the player's documents name it.
std::set<QString> ProgramKeys(TLogoAppForm& window, THowToPlay& help)
{
    std::set<QString> keys = GridKeys(window);
    for (const QKeySequence& key : ShortcutKeys(window, help))
        keys.insert(KeyName(key));
    return keys;
}

// Where the help names a menu's or a window's key otherwise than the menus
// show it ("Control+N" in Spanish): each key it lacks in the menus' form, and
// each modifier it writes by its English name where the menus translate it
// (a Spanish "Ctrl").
QStringList KeysNamedOtherwise(const QString& shown, const QList<QKeySequence>& keys)
{
    QStringList faults;
    for (const QKeySequence& key : keys) {
        const QString native = key.toString(QKeySequence::NativeText);
        if (!shown.contains(native))
            faults << QStringLiteral("does not name %1").arg(native);
        const QStringList nativeParts = native.split(QLatin1Char('+'));
        const QStringList portableParts = key.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
        for (int i = 0; i + 1 < std::min(nativeParts.size(), portableParts.size()); ++i) {
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(portableParts[i])));
            if (nativeParts[i] != portableParts[i] && shown.contains(word))
                faults << QStringLiteral("writes %1 where the menus write %2").arg(portableParts[i], nativeParts[i]);
        }
    }
    faults.removeDuplicates();
    return faults;
}

// The keys the manual page lists: every name its KEYS section gives with the
// mdoc macro Ic.
std::set<QString> ManualPageKeys()
{
    QFile page(QStringLiteral(TESSELO_MANUAL_PAGE));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::set<QString> keys;
    bool inKeys = false;
    static const QRegularExpression name(QStringLiteral("\\bIc\\s+(\"[^\"]+\"|\\S+)"));
    for (const QString& line : QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".Sh ")))
            inKeys = line == QLatin1String(".Sh KEYS");
        else if (inKeys && line.startsWith(QLatin1Char('.')))
            for (const auto& match : name.globalMatch(line))
                keys.insert(match.captured(1).remove(QLatin1Char('"')));
    }
    return keys;
}

QString Joined(const std::set<QString>& keys)
{
    return QStringList(keys.begin(), keys.end()).join(QStringLiteral(", "));
}

}  // namespace

class TestHowToPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // F1 and Help > How to Play open the window in the player's language,
    // beside the game, with the text focused and named for a screen reader,
    // naming every key of the menus and windows as the language's menus show it.
    void opensInThePlayersLanguage_data();
    void opensInThePlayersLanguage();
    // Only one is ever open: F1 again shows and raises the same window, also
    // after Escape closed it.
    void secondF1RaisesTheSameWindow();
    // Not modal: the game takes keys and clicks while it is open.
    void gameTakesInputBesideIt();
    // A player without a mouse reads it all: the keys scroll the text.
    void textScrollsByKeys();
    // The window and the manual page name every key the program answers, and
    // the manual page no key it does not; the window names the keys of the
    // menus and windows as the menus show them.
    void everyKeyIsExplained();
};

void TestHowToPlay::initTestCase() { SetUpApplication(*qApp); }

void TestHowToPlay::cleanup() { SpeakLanguage(QLocale::c()); }

void TestHowToPlay::opensInThePlayersLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("item");
    const struct {
        const char* name;
        QLocale locale;
        const char* title;
        const char* item;
    } languages[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedStates), "How to Play", "&How to Play"},
        {"German", QLocale(QLocale::German, QLocale::Germany), "Spielanleitung", "&Spielanleitung"},
        {"French", QLocale(QLocale::French, QLocale::France), "Comment jouer", "&Comment jouer"},
        {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain), "Cómo jugar", "&Cómo jugar"},
        {"Brazilian Portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil), "Como jogar", "&Como jogar"},
        {"Italian", QLocale(QLocale::Italian, QLocale::Italy), "Come giocare", "&Come giocare"},
        {"Dutch", QLocale(QLocale::Dutch, QLocale::Netherlands), "Speluitleg", "&Speluitleg"},
        {"Polish", QLocale(QLocale::Polish, QLocale::Poland), "Jak grać", "&Jak grać"},
        {"Russian", QLocale(QLocale::Russian, QLocale::Russia), "Как играть", "&Как играть"},
        {"Chinese", QLocale(QLocale::Chinese, QLocale::China), "玩法说明", "玩法说明(&H)"},
    };
    for (const auto& language : languages) {
        for (const bool byKey : {true, false}) {
            QTest::addRow("%s, %s", language.name, byKey ? "F1" : "menu")
                << language.locale << byKey << QString::fromUtf8(language.title) << QString::fromUtf8(language.item);
        }
    }
    // Every other language of the program: its title and menu item as its catalogue has them.
    for (const char* code : TesseloLanguages) {
        const QLocale locale(QString::fromLatin1(code));
        bool listed = false;
        for (const auto& language : languages)
            listed = listed || language.locale.language() == locale.language();
        if (listed)
            continue;
        QTranslator catalogue;
        const bool loaded = catalogue.load(QStringLiteral(":/i18n/tesselo_%1").arg(QLatin1String(code)));
        const QString title = catalogue.translate("THowToPlay", "How to Play");
        const QString item = catalogue.translate("TLogoAppForm", "&How to Play");
        for (const bool byKey : {true, false}) {
            QTest::addRow("%s, %s", code, byKey ? "F1" : "menu")
                << locale << byKey
                << (loaded && title != QLatin1String("How to Play") ? title : QStringLiteral("(untranslated)")) << item;
        }
    }
}

void TestHowToPlay::opensInThePlayersLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, byKey);
    QFETCH(QString, title);
    QFETCH(QString, item);
    SpeakLanguage(locale);
    const auto window = ShownWindow();
    const auto& ui = window->Form();
    // Added above About; the Help menu holds nothing else.
    QCOMPARE(ui.Help1->actions(), (QList<QAction*>{ui.HelpHowToPlayItem, ui.HelpAboutItem}));
    QCOMPARE(ui.HelpHowToPlayItem->text(), item);
    QCOMPARE(ui.HelpHowToPlayItem->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(HelpWindows(*window).isEmpty());

    if (byKey)
        QTest::keyClick(window.get(), Qt::Key_F1);
    else
        ui.Help1->actions().constFirst()->trigger();

    QCOMPARE(HelpWindows(*window).size(), 1);
    THowToPlay& help = *HelpWindows(*window).constFirst();
    QTRY_COMPARE(QApplication::activeWindow(), &help);
    QVERIFY(help.isWindow());
    QCOMPARE(help.windowModality(), Qt::NonModal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(help.windowTitle(), title);
    QCOMPARE(help.accessibleName(), title);
    QTextBrowser& text = *help.Form().Text;
    QCOMPARE(QApplication::focusWidget(), &text);
    QCOMPARE(text.accessibleName(), title);
    QVERIFY(!text.accessibleDescription().isEmpty());
    // The heading is the title; the rest is translated too (no English sentence left).
    QCOMPARE(text.toPlainText().section(QLatin1Char('\n'), 0, 0), title);
    // A screen reader says the window's name and description as it opens: the
    // heading and the paragraph under it.
    // (The plain text has plain spaces for no-break ones.)
    QCOMPARE(help.accessibleDescription().replace(QChar::Nbsp, QLatin1Char(' ')),
             text.toPlainText().section(QLatin1Char('\n'), 1, 1));
    if (locale.language() != QLocale::English)
        QVERIFY(!text.toPlainText().contains(QLatin1String("dictionary")));
    // Every key of the menus and the windows as this language's menus show it.
    const QStringList otherwise = KeysNamedOtherwise(text.toPlainText(), ShortcutKeys(*window, help));
    QVERIFY2(otherwise.isEmpty(), qPrintable(otherwise.join(QLatin1Char('\n'))));
    // Follows the desktop's theme: no colour of its own.
    QVERIFY(!text.toHtml().contains(QLatin1String("color:")));

    // A screen reader finds it by its name among the application's windows.
    auto* application = QAccessible::queryAccessibleInterface(qApp);
    QStringList names;
    for (int i = 0; i < application->childCount(); ++i)
        names << application->child(i)->text(QAccessible::Name);
    QVERIFY2(names.contains(title), qPrintable(names.join(QLatin1Char('|'))));
}

void TestHowToPlay::secondF1RaisesTheSameWindow()
{
    const auto window = ShownWindow();
    THowToPlay* help = OpenedHelp(*window);
    QVERIFY(help);

    ActivateAsPlayer(*window);
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QCOMPARE(OpenedHelp(*window), help);

    // Escape closes it from the text, which has the focus; F1 brings the same one back.
    QTest::keyClick(help->Form().Text, Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());  // a frame later on Wayland with Qt 6.4 (FrameGate.h)
    ActivateAsPlayer(*window);
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QCOMPARE(OpenedHelp(*window), help);
    QVERIFY(help->isVisible());
}

void TestHowToPlay::gameTakesInputBesideIt()
{
    const auto window = ShownWindow();
    const auto& ui = window->Form();
    THowToPlay* help = OpenedHelp(*window);
    QVERIFY(help);

    // Ctrl+R in the game recounts (every untouched cell counts as a tile)...
    ActivateAsPlayer(*window);
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(ui.ScoreBox->text(), QStringLiteral("960"));
    // ... and a click on the board picks up, while the help stays open.
    QTest::mouseClick(ui.GameBoard, Qt::LeftButton, {}, CellCentre(2, 3));
    QCOMPARE(ui.GameBoard->cellText(2, 3), QStringLiteral(" "));
    QVERIFY(help->isVisible());
}

void TestHowToPlay::textScrollsByKeys()
{
    const auto window = ShownWindow();
    THowToPlay* help = OpenedHelp(*window);
    QVERIFY(help);
    help->resize(400, 200);
    QTextBrowser& text = *help->Form().Text;
    QScrollBar& bar = *text.verticalScrollBar();
    QTRY_VERIFY(bar.maximum() > 0);
    QCOMPARE(bar.value(), 0);
    QTest::keyClick(&text, Qt::Key_PageDown);
    QVERIFY(bar.value() > 0);
    for (int page = 0; page < 20 && bar.value() < bar.maximum(); ++page)
        QTest::keyClick(&text, Qt::Key_PageDown);
    // Paged to the end: the last line is in view (its bottom margin may not be).
    QTextCursor end(text.document());
    end.movePosition(QTextCursor::End);
    QVERIFY(text.viewport()->rect().contains(text.cursorRect(end)));
    const int paged = bar.value();
    QTest::keyClick(&text, Qt::Key_PageUp);
    QVERIFY(bar.value() < paged);
    QTest::keyClick(&text, Qt::Key_Home, Qt::ControlModifier);
    // Back at the start: the heading's line is in view (its top margin may not be).
    QVERIFY(text.viewport()->rect().contains(text.cursorRect(QTextCursor(text.document()))));
    QVERIFY(bar.value() < bar.maximum());
    // A caret goes line by line, where a screen reader reads each line.
    const int line = text.textCursor().blockNumber();
    for (int down = 0; down < 8; ++down)
        QTest::keyClick(&text, Qt::Key_Down);
    QVERIFY(text.textCursor().blockNumber() > line);
    QTest::keyClick(&text, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(text.viewport()->rect().contains(text.cursorRect(end)));
}

void TestHowToPlay::everyKeyIsExplained()
{
    const auto window = ShownWindow();
    THowToPlay* help = OpenedHelp(*window);
    QVERIFY(help);
    const std::set<QString> program = ProgramKeys(*window, *help);
    // The keys of every kind are found, so the comparison can fail.
    for (const char* key : {"F1", "Ctrl+R", "Alt+H", "Page Down", "Space", "Escape", "Tab"})
        QVERIFY2(program.count(QString::fromLatin1(key)), qPrintable(Joined(program)));

    // The grid's keys by their names, the menus' and windows' keys as the menus show them.
    const QString shown = help->Form().Text->toPlainText();
    QStringList unexplained = KeysNamedOtherwise(shown, ShortcutKeys(*window, *help));
    for (const QString& key : GridKeys(*window)) {
        if (!shown.contains(key))
            unexplained << key;
    }
    QVERIFY2(unexplained.isEmpty(),
             qPrintable(QStringLiteral("How to Play: ") + unexplained.join(QStringLiteral(", "))));

    const std::set<QString> manual = ManualPageKeys();
    QVERIFY2(
        manual == program,
        qPrintable(
            QStringLiteral("the manual page lists %1\nthe program answers %2").arg(Joined(manual), Joined(program))));
}

TESSELO_WINDOW_TEST_MAIN(TestHowToPlay)
#include "test_howtoplay.moc"
