// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TileText.h"

#include <QFont>
#include <QRawFont>
#include <QTest>

class TestTileText : public QObject {
    Q_OBJECT

private slots:
    // Any byte of a saved file may reach a cell: the grids, the hand and a
    // screen reader must all treat it by the same rule.
    void cellTextShownCaptionedAndSpoken_data();
    void cellTextShownCaptionedAndSpoken();
    // Without a usable font, nothing beyond the character rule is dropped.
    void invalidFontDropsNothingMore();
};

void TestTileText::cellTextShownCaptionedAndSpoken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken");
    const QString e(QChar(0xe9));
    QTest::newRow("letter") << QByteArray("q") << "q"
                            << "q"
                            << "q";
    QTest::newRow("star") << QByteArray("*") << "*"
                          << "*"
                          << "star";
    QTest::newRow("blank") << QByteArray(" ") << " "
                           << " "
                           << "empty";
    QTest::newRow("empty text") << QByteArray() << ""
                                << ""
                                << "empty";
    QTest::newRow("line feed") << QByteArray("\n") << ""
                               << ""
                               << "empty";
    QTest::newRow("delete") << QByteArray("\x7f") << ""
                            << ""
                            << "empty";
    QTest::newRow("latin-1 control") << QByteArray("\x85") << ""
                                     << ""
                                     << "empty";
    QTest::newRow("ampersand") << QByteArray("&") << "&"
                               << "&&"
                               << "&";
    QTest::newRow("latin-1 letter") << QByteArray("\xe9") << e << e << e;
    QTest::newRow("letter after a control byte") << QByteArray("\tq") << "q"
                                                 << "q"
                                                 << "q";
}

void TestTileText::cellTextShownCaptionedAndSpoken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    QFETCH(QString, spoken);
    const QString text = QString::fromLatin1(bytes);
    QCOMPARE(ShownTileText(text), shown);
    QCOMPARE(TileCaption(text, QFont()), caption);
    QCOMPARE(SpokenTileName(text), spoken);
}

void TestTileText::invalidFontDropsNothingMore()
{
    QCOMPARE(ShownTileText(QStringLiteral("a\n\x00e9*"), QRawFont()), QStringLiteral("a\x00e9*"));
}

QTEST_MAIN(TestTileText)
#include "test_tiletext.moc"
