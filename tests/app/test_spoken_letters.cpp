// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every sentence the program speaks that holds a tile says the tile as a
// tile: each letter as that letter's name in the player's language, wherever
// it stands, under Debian's default voice. The voice is espeak-ng, asked for
// the phonemes it would say (-q -x: nothing is played), so no sound device is
// needed. A letter comes out as a word when it is left bare where the voice
// reads a word: the English article "a" (a#), the Spanish conjunction "y" (i),
// the French pronoun "y" (i). The reference is the voice's own name for the
// letter in that language, as it says the letter spelt out.

#include "Announcer.h"
#include "GameState.h"
#include "Project.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <map>

namespace {

// What the voice would say for text, line by line: phonemes, nothing played.
// ssml: text is SSML.
QStringList Speak(const QString& voice, const QString& text, bool ssml, QString* error)
{
    QStringList arguments{QStringLiteral("-v"), voice, QStringLiteral("-q"), QStringLiteral("-x"),
                          QStringLiteral("--stdin")};
    if (ssml)
        arguments << QStringLiteral("-m");
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), arguments);
    if (!espeak.waitForStarted(10000)) {
        *error = QStringLiteral("espeak-ng did not start");
        return {};
    }
    espeak.write(text.toUtf8());
    espeak.closeWriteChannel();
    if (!espeak.waitForFinished(60000) || espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0) {
        espeak.kill();
        espeak.waitForFinished();
        *error = QStringLiteral("espeak-ng failed: ") + QString::fromUtf8(espeak.readAllStandardError());
        return {};
    }
    QStringList lines = QString::fromUtf8(espeak.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines;
}

// The voice's phonemes for each of items, spoken in one run: each item is
// followed by a marker sentence whose phonemes are known, with blank lines
// between so that no two items are read as one clause. ssml: each item is
// spelt as characters (the voice's own name for a letter).
QList<QStringList> Phonemes(const QString& voice, const QStringList& items, bool spelt, QString* error)
{
    const QString marker = QStringLiteral("7777.");
    // Read the same way as in the run (German reads "7777." as an ordinal in SSML).
    const QString markerText = spelt ? QStringLiteral("<speak><s>%1</s></speak>").arg(marker) : marker;
    const QStringList markerPhonemes = Speak(voice, markerText, spelt, error);
    if (markerPhonemes.size() != 1) {
        if (error->isEmpty())
            *error = QStringLiteral("the marker is not one line: ") + markerPhonemes.join(QLatin1Char('|'));
        return {};
    }
    QString text;
    for (const QString& item : items) {
        if (spelt) {
            text += QStringLiteral("<say-as interpret-as=\"characters\">%1</say-as>\n<s>%2</s>\n")
                        .arg(item.toHtmlEscaped(), marker);
        } else {
            text += item + QStringLiteral("\n\n") + marker + QStringLiteral("\n\n");
        }
    }
    if (spelt)
        text = QStringLiteral("<speak>") + text + QStringLiteral("</speak>");
    const QStringList out = Speak(voice, text, spelt, error);
    if (!error->isEmpty())
        return {};
    QList<QStringList> groups(1);
    for (const QString& line : out) {
        if (line == markerPhonemes.first())
            groups.append(QStringList());
        else
            groups.last().append(line);
    }
    groups.removeLast();  // what follows the last marker: nothing
    if (groups.size() != items.size()) {
        *error = QStringLiteral("%1 items came back as %2").arg(items.size()).arg(groups.size());
        return {};
    }
    return groups;
}

// The phonemes as words, without stress marks, pauses, the voice's switches
// between languages ("(en)", "(cmn)"), the tones of a tone language (Mandarin
// "55", "11": a syllable's contour follows its place in the sentence), the
// length a voice gives a vowel before the next word (Polish "o" before "i" is
// "O:") and the variants a sound takes from its neighbours (Spanish "be" after
// a vowel is "Be", a final "i" is "i;", English "r" before a vowel links with
// "r-"): a letter's name mid-sentence keeps its sounds, not always their
// stress, shade, length or pitch. The article "a" (a#) against the letter
// (eI), the conjunction "y" (i) against "ye" (J^e), the French "y" (i)
// against "i grec" (igrEk) and the Polish preposition "w" (vy) against "wu"
// still differ.
QStringList Words(const QStringList& phonemes)
{
    static const QRegularExpression marks(QStringLiteral("_\\^_|_[!|:]?|[',;:]|r-(?= |$)|\\([a-z-]+\\)|[1-5]{2,3}"));
    QString joined = phonemes.join(QLatin1Char(' ')).toLower();
    joined.remove(marks);
    return joined.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Whether some words in a row, run together, are the name: a name of two
// words ("i griega") is one word when spelt.
bool Says(const QStringList& words, const QStringList& name)
{
    const QString wanted = name.join(QString());
    if (wanted.isEmpty())
        return false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString run;
        for (qsizetype j = i; j < words.size() && run.size() < wanted.size(); ++j) {
            run += words[j];
            if (run == wanted)
                return true;
        }
    }
    return false;
}

// A game whose rack holds tiles in its working slots, row by row, the rest blank.
TGameState WithRack(const QStringList& tiles)
{
    TGameState game;
    game.Rack.fill(Blank);
    game.MovingTile = Blank;
    game.ScoreText = "12";
    game.TilesLeftText = "86";
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const int index = static_cast<int>(i);
        game.RackCell(index % TGameState::RackColumns, index / TGameState::RackColumns) = tiles[i].toStdString();
    }
    return game;
}

struct Spoken {
    QString what;  // which sentence, for the failure message
    QString sentence;
};

// Every sentence that says the tile: picked up, put down on the board and on
// the rack, and in a list of tiles drawn or dealt, first, in the middle, last.
QList<Spoken> SentencesWith(const QString& tile)
{
    const QString m = QStringLiteral("m");
    const QString t = QStringLiteral("t");
    QList<Spoken> spoken;
    TGameState after = WithRack({});
    TAnnouncer::Before before = TAnnouncer::Remember(after);
    after.MovingTile = tile.toStdString();
    spoken.append({QStringLiteral("picked up"), TAnnouncer::Sentence({TPlay::RackPress, 0, 0}, before, after)});

    before.hand = tile.toStdString();
    after.MovingTile = Blank;
    spoken.append({QStringLiteral("put on the board"), TAnnouncer::Sentence({TPlay::BoardPress, 2, 2}, before, after)});
    spoken.append({QStringLiteral("put on the rack"), TAnnouncer::Sentence({TPlay::RackPress, 1, 3}, before, after)});

    const TAnnouncer::Before emptyRack = TAnnouncer::Remember(WithRack({}));
    for (const QStringList& drawn : {QStringList{tile}, QStringList{tile, m}, QStringList{m, tile},
                                     QStringList{m, tile, t}, QStringList{tile, m, t}}) {
        spoken.append({QStringLiteral("drew ") + drawn.join(QLatin1Char(' ')),
                       TAnnouncer::Sentence({TPlay::DrawTiles}, emptyRack, WithRack(drawn))});
    }
    spoken.append({QStringLiteral("dealt"),
                   TAnnouncer::Sentence({TPlay::NewGame}, emptyRack, WithRack({m, t, tile, m, t, m, t, m, tile, m}))});
    return spoken;
}

}  // namespace

class TestSpokenLetters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyLetterIsSaidAsItsName_data();
    void everyLetterIsSaidAsItsName();
};

void TestSpokenLetters::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty()) {
        QSKIP("espeak-ng is not installed: the default voice cannot be asked how it says a letter");
    }
}

void TestSpokenLetters::cleanup()
{
    QLocale::setDefault(QLocale::c());
    InstallTranslations(*QCoreApplication::instance());
}

void TestSpokenLetters::everyLetterIsSaidAsItsName_data()
{
    // espeak-ng's voice for each language the program speaks; a language with
    // a catalogue and no voice here fails.
    static const std::map<QString, QString> voices = {
        {QStringLiteral("en"), QStringLiteral("en")},       {QStringLiteral("de"), QStringLiteral("de")},
        {QStringLiteral("fr"), QStringLiteral("fr")},       {QStringLiteral("es"), QStringLiteral("es")},
        {QStringLiteral("pt_BR"), QStringLiteral("pt-br")}, {QStringLiteral("it"), QStringLiteral("it")},
        {QStringLiteral("nl"), QStringLiteral("nl")},       {QStringLiteral("pl"), QStringLiteral("pl")},
        {QStringLiteral("ru"), QStringLiteral("ru")},       {QStringLiteral("zh_CN"), QStringLiteral("cmn")},
    };
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("voice");
    QStringList languages{QStringLiteral("en")};
    for (const char* language : TesseloLanguages)
        languages << QString::fromLatin1(language);
    for (const QString& language : languages) {
        const auto voice = voices.find(language);
        QTest::newRow(qPrintable(language)) << QLocale(language) << (voice == voices.end() ? QString() : voice->second);
    }
}

void TestSpokenLetters::everyLetterIsSaidAsItsName()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, voice);
    QVERIFY2(!voice.isEmpty(), "no espeak-ng voice for this language in everyLetterIsSaidAsItsName_data");
    QLocale::setDefault(locale);
    InstallTranslations(*QCoreApplication::instance());

    QStringList tiles;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        tiles << QString(QLatin1Char(letter));
    tiles << QStringLiteral("*");

    QStringList lines;
    QList<QPair<qsizetype, Spoken>> spoken;  // the tile's index, the sentence
    for (qsizetype t = 0; t < tiles.size(); ++t) {
        for (const Spoken& s : SentencesWith(tiles[t])) {
            QVERIFY2(!s.sentence.isEmpty(), qPrintable(tiles[t] + QStringLiteral(": nothing said, ") + s.what));
            spoken.append({t, s});
            lines << s.sentence;
        }
    }
    // The reference: each letter as the voice spells it, its own name for the
    // letter in this language; the star by the program's name for it.
    QString error;
    QList<QStringList> references = Phonemes(voice, tiles.mid(0, 26), true, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    references += Phonemes(voice, {TAnnouncer::SpokenName(QStringLiteral("*"))}, false, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<QStringList> said = Phonemes(voice, lines, false, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList faults;
    for (qsizetype i = 0; i < spoken.size(); ++i) {
        const qsizetype t = spoken[i].first;
        if (!Says(Words(said[i]), Words(references[t]))) {
            faults << QStringLiteral("%1 (\"%2\", [%3]), %4: \"%5\" is said [%6]")
                          .arg(tiles[t], TAnnouncer::SpokenName(tiles[t]), references[t].join(QLatin1Char(' ')),
                               spoken[i].second.what, spoken[i].second.sentence, said[i].join(QLatin1Char(' ')));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestSpokenLetters)
#include "test_spoken_letters.moc"
