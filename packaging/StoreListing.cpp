// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the desktop entry and the AppStream metainfo in every language of the
// program, from a template and the program's translation catalogues.
//
//   tesselo_store_listing [--strict] TEMPLATE OUTPUT CATALOGUE...
//
// The English texts are the table below; translators translate them in the
// catalogues (translations/tesselo_<language>.ts, context "StoreListing") with
// every other text of the program. A template line holding {{Key}} is written
// in English, then once per catalogue in its language: a desktop entry's
// "Key=" becomes "Key[de]=", an XML element gets xml:lang="de" (see Marks).
// A text a catalogue lacks is left out with a warning; --strict makes that an
// error (exit status 1), which the packaging tests use.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <map>
#include <optional>

namespace {

constexpr char Context[] = "StoreListing";

struct Text {
    const char* key;
    const char* english;
};

// clang-format off
const Text Texts[] = {
    //: The game's name in menus and software centres; keep it unless your language writes it otherwise.
    {"Name", QT_TRANSLATE_NOOP("StoreListing", "Tesselo")},
    //: What kind of program it is, shown under its name in menus.
    {"GenericName", QT_TRANSLATE_NOOP("StoreListing", "Letter Tile Game")},
    //: One line that sums the game up, in menus and software centres.
    {"Summary", QT_TRANSLATE_NOOP("StoreListing", "Build a block of interlocking words from random letter tiles")},
    //: Words a player may search for, each followed by a semicolon, with no spaces around them.
    {"Keywords", QT_TRANSLATE_NOOP("StoreListing", "words;letters;tiles;crossword;board game;")},
    {"Description1", QT_TRANSLATE_NOOP("StoreListing",
        "Tesselo is a letter-tile board game for one player. Draw tiles at random from a bag of 98 letters "
        "into your rack, carry them one at a time through your hand onto a 16 by 16 board and build a block "
        "of interlocking words.")},
    {"Description2", QT_TRANSLATE_NOOP("StoreListing",
        "There is no dictionary: you judge your own words. Every pair of tiles that touch across an edge "
        "scores two points. Move the whole block of words around the board, save a game and open it again, "
        "print the board and choose the font of the tiles.")},
    {"Description3", QT_TRANSLATE_NOOP("StoreListing",
        "Play with the mouse or entirely with the keyboard. Screen readers such as Orca read the board, the "
        "rack and every play. How to Play (F1) explains the rules and every key.")},
    {"Description4", QT_TRANSLATE_NOOP("StoreListing",
        "On a touch screen, tap a tile to pick it up and tap an empty square to put it down, or drag it there "
        "with your finger.")},
    //: The caption of the screenshot of a game in progress.
    {"CaptionGame", QT_TRANSLATE_NOOP("StoreListing",
        "A game in progress: interlocking words on the board, a full rack and the score")},
    //: What this version brings the player, in the software centre's list of versions.
    {"Release", QT_TRANSLATE_NOOP("StoreListing",
        "How to Play (F1) explains the rules and every key in the game's own window. The game can be played "
        "entirely with the keyboard and with a screen reader, speaks ten languages, saves, opens and prints "
        "games, and comes as a Debian package with a manual page.")},
};
// clang-format on

void Warn(const QString& text) { std::fprintf(stderr, "tesselo_store_listing: %s\n", qPrintable(text)); }

// The finished translations of the context, by English text.
std::optional<std::map<QString, QString>> ReadCatalogue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Warn(QStringLiteral("cannot read %1").arg(path));
        return std::nullopt;
    }
    std::map<QString, QString> translations;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Other contexts may hold plural forms (numerusform children),
            // which the listing never uses: skip them whole.
            if (context != QLatin1String(Context)) {
                xml.skipCurrentElement();
                continue;
            }
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString translation = xml.readElementText();
            if (finished && !translation.isEmpty())
                translations[source] = translation;
        }
    }
    if (xml.hasError()) {
        Warn(QStringLiteral("%1: %2").arg(path, xml.errorString()));
        return std::nullopt;
    }
    return translations;
}

// The language of a catalogue: tesselo_de.ts is "de", tesselo_pt_BR.ts "pt_BR".
QString Language(const QString& path) { return QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1); }

// The names a language is marked with. A desktop entry's is the catalogue's
// language. AppStream 1.0 (Debian 13) matches an xml:lang as a BCP 47 tag
// ("pt-BR") and AppStream before it (Debian 12) as a POSIX locale ("pt_BR"),
// so the metainfo gives a language with a region under both.
QStringList Marks(const QString& language, bool xml)
{
    QStringList marks{language};
    if (xml && language.contains(QLatin1Char('_')))
        marks << QString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
    return marks;
}

// The template line in another language: the text put in, and the line marked.
QString Localised(QString line, const QString& placeholder, QString text, const QString& language, bool xml)
{
    if (xml) {
        static const QRegularExpression tag(QStringLiteral("<[A-Za-z_][\\w.-]*"));
        const QRegularExpressionMatch match = tag.match(line);
        if (!language.isEmpty() && match.hasMatch())
            line.insert(match.capturedEnd(), QStringLiteral(" xml:lang=\"%1\"").arg(language));
        text = text.toHtmlEscaped();
    } else if (!language.isEmpty()) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            line.insert(equals, QStringLiteral("[%1]").arg(language));
    }
    return line.replace(placeholder, text);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool strict = arguments.removeAll(QStringLiteral("--strict")) > 0;
    if (arguments.size() < 2) {
        Warn(QStringLiteral("usage: tesselo_store_listing [--strict] TEMPLATE OUTPUT CATALOGUE..."));
        return 2;
    }
    const QString templatePath = arguments.takeFirst();
    const QString outputPath = arguments.takeFirst();
    const bool xml = outputPath.endsWith(QLatin1String(".xml"));

    std::vector<std::pair<QString, std::map<QString, QString>>> catalogues;
    for (const QString& path : arguments) {
        auto catalogue = ReadCatalogue(path);
        if (!catalogue)
            return 2;
        catalogues.emplace_back(Language(path), std::move(*catalogue));
    }

    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Warn(QStringLiteral("cannot read %1").arg(templatePath));
        return 2;
    }
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{(\\w+)\\}\\}"));
    QStringList missing;
    QString out;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = placeholder.match(line);
        if (!match.hasMatch()) {
            out += line + QLatin1Char('\n');
            continue;
        }
        const Text* text = nullptr;
        for (const Text& candidate : Texts) {
            if (match.captured(1) == QLatin1String(candidate.key))
                text = &candidate;
        }
        if (!text) {
            Warn(QStringLiteral("%1: no text is called %2").arg(templatePath, match.captured(1)));
            return 2;
        }
        const QString english = QString::fromUtf8(text->english);
        out += Localised(line, match.captured(), english, QString(), xml) + QLatin1Char('\n');
        for (const auto& [language, translations] : catalogues) {
            const auto found = translations.find(english);
            if (found == translations.end()) {
                missing << QStringLiteral("%1 lacks %2 (\"%3\")").arg(language, QLatin1String(text->key), english);
                continue;
            }
            for (const QString& mark : Marks(language, xml))
                out += Localised(line, match.captured(), found->second, mark, xml) + QLatin1Char('\n');
        }
    }
    out.chop(1);  // the split gave one line more than the file ends with

    for (const QString& lack : missing)
        Warn(lack);
    QSaveFile file(outputPath);
    const QByteArray bytes = out.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        Warn(QStringLiteral("cannot write %1").arg(outputPath));
        return 2;
    }
    return strict && !missing.isEmpty() ? 1 : 0;
}
