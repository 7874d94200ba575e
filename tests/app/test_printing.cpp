// SPDX-FileCopyrightText: 2026 The Tesselo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Colours.h"
#include "ModalDialogs.h"
#include "Printing.h"
#include "ScriptedPlayer.h"
#include "WindowFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

Q_DECLARE_METATYPE(PrintOutcome)

namespace {

const QColor Teal(clTeal);
const QColor Red(clRed);

// A stand-in for the main window's client area: teal, the size of the real
// one, with a red "board" where the board sits, both as the form declares them.
struct ClientArea {
    QWidget widget;
    QFrame* board = new QFrame(&widget);

    ClientArea()
    {
        const TLogoAppForm window;
        widget.resize(window.Form().Client->minimumSize());
        QPalette teal = widget.palette();
        teal.setColor(QPalette::Window, Teal);
        widget.setPalette(teal);
        widget.setAutoFillBackground(true);
        board->setGeometry(window.Form().GameBoard->geometry());
        QPalette red = board->palette();
        red.setColor(QPalette::Window, Red);
        board->setPalette(red);
        board->setAutoFillBackground(true);
    }
};

// A print of area to a PDF file, confirmed in the dialog or not.
PrintOutcome PrintToPdf(ClientArea& area, const QString& pdf, bool confirm)
{
    TScriptedPlayer player;
    player.choosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return confirm;
    };
    TPrintCommand print;
    return print.Execute(player, area.widget);
}

// The cases that look at the printed page read it through pdftoppm; where it
// is missing they skip, saying so.
#define SKIP_WITHOUT_PDFTOPPM()                                               \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) \
    QSKIP("pdftoppm (poppler-utils) is not installed: the printed page cannot be read")

// Rasterises every page of a PDF at 72 dpi, so one pixel is one point.
QList<QImage> PdfPages(const QString& pdf)
{
    QTemporaryDir out;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), pdf,
                    out.filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitStatus() != QProcess::NormalExit || pdftoppm.exitCode() != 0)
        return {};
    QList<QImage> pages;
    const QStringList files = QDir(out.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages.append(QImage(out.filePath(file)));
    return pages;
}

// The bounding box of everything that is not (nearly) white paper.
QRect InkBox(const QImage& page)
{
    QRect box;
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qRed(line[x]) < 240 || qGreen(line[x]) < 240 || qBlue(line[x]) < 240)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Checks one printed page against the printer's printable area (in points):
// the image starts at its top-left corner, fills its width or its height, and
// keeps the client area's proportions.
void CheckPrintedPage(const QString& pdf, const QRectF& printable, bool fullWidth, QSize client)
{
    const QList<QImage> pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QRect ink = InkBox(pages.first());
    const double tolerance = 1.5;
    QVERIFY2(qAbs(ink.left() - printable.left()) <= tolerance, qPrintable(QStringLiteral("left %1").arg(ink.left())));
    QVERIFY2(qAbs(ink.top() - printable.top()) <= tolerance, qPrintable(QStringLiteral("top %1").arg(ink.top())));
    if (fullWidth)
        QVERIFY2(qAbs(ink.width() - printable.width()) <= tolerance,
                 qPrintable(QStringLiteral("width %1").arg(ink.width())));
    else
        QVERIFY2(qAbs(ink.height() - printable.height()) <= tolerance,
                 qPrintable(QStringLiteral("height %1").arg(ink.height())));
    QVERIFY(ink.width() <= printable.width() + tolerance && ink.height() <= printable.height() + tolerance);
    QVERIFY2(qAbs(ink.width() * double(client.height()) / client.width() - ink.height()) <= 2 * tolerance,
             qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
}

}  // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    // The window's print command loads the print module from Qt's library
    // folders; the build puts it beside the program.
    void initTestCase() { QCoreApplication::addLibraryPath(QStringLiteral(TESSELO_PRINT_MODULE_FOLDER)); }

    // The image must be as large as the page allows without distortion, and
    // the rounding must not leave it a pixel short of, or beyond, the page.
    void printedRectIsLargestFitAtTopLeft_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("printable");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("upright page: full width at the top")
            << QSize(822, 648) << QSize(4760, 6779) << QRect(0, 0, 4760, 3752);
        QTest::newRow("landscape page: full height") << QSize(822, 648) << QSize(6779, 4760) << QRect(0, 0, 6038, 4760);
        QTest::newRow("same proportions: the whole area") << QSize(100, 50) << QSize(200, 100) << QRect(0, 0, 200, 100);
        QTest::newRow("width of 7.5 rounds up to 8") << QSize(3, 2) << QSize(100, 5) << QRect(0, 0, 8, 5);
        QTest::newRow("height of 6.67 rounds to 7") << QSize(3, 2) << QSize(10, 100) << QRect(0, 0, 10, 7);
        QTest::newRow("width rounded up to the page never makes it too tall")
            << QSize(1, 3) << QSize(1, 2) << QRect(0, 0, 1, 2);
        QTest::newRow("largest sizes do not overflow: wide")
            << QSize(INT_MAX, 1) << QSize(INT_MAX, INT_MAX) << QRect(0, 0, INT_MAX, 1);
        QTest::newRow("largest sizes do not overflow: tall")
            << QSize(1, INT_MAX) << QSize(INT_MAX, INT_MAX) << QRect(0, 0, 1, INT_MAX);
        QTest::newRow("empty image prints nothing") << QSize(0, 648) << QSize(4760, 6779) << QRect();
        QTest::newRow("empty page prints nothing") << QSize(822, 648) << QSize(0, 0) << QRect();
    }
    void printedRectIsLargestFitAtTopLeft()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, printable);
        QFETCH(QRect, expected);
        QCOMPARE(PrintedRect(image, printable), expected);
    }

    // The print shows the whole client area as drawn, even the part scrolled
    // out of view when the window is smaller than its contents.
    void clientAreaImageShowsEveryControlOnTeal()
    {
        ClientArea area;
        QScrollArea scroller;
        scroller.setWidget(&area.widget);
        scroller.resize(200, 150);
        scroller.show();
        scroller.ensureVisible(800, 640);

        const QImage image = ClientAreaImage(area.widget);
        const QRect board = area.board->geometry();
        QCOMPARE(image.size(), area.widget.size());
        QCOMPARE(image.pixelColor(2, 2), Teal);
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), Teal);
        QCOMPARE(image.pixelColor(board.topLeft()), Red);
        QCOMPARE(image.pixelColor(board.bottomRight()), Red);
        QCOMPARE(image.pixelColor(board.topLeft() - QPoint(1, 0)), Teal);
        scroller.takeWidget();
    }

    // One page, the window at the printable area's top-left corner, as large
    // as the page allows with its proportions kept.
    void printsOnePageScaledIntoPrintableArea_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<bool>("fullWidth");
        QTest::newRow("upright A4: full printable width") << QPageLayout::Portrait << true;
        QTest::newRow("landscape A4: full printable height") << QPageLayout::Landscape << false;
    }
    void printsOnePageScaledIntoPrintableArea()
    {
        SKIP_WITHOUT_PDFTOPPM();
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(bool, fullWidth);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
        QRectF printable;
        TScriptedPlayer player;
        player.choosePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(orientation);
            printer.setPageMargins(QMarginsF(10, 15, 12, 8), QPageLayout::Millimeter);
            printable = printer.pageRect(QPrinter::Point);
            return true;
        };
        ClientArea area;
        TPrintCommand print;
        QCOMPARE(print.Execute(player, area.widget), PrintOutcome::Printed);
        CheckPrintedPage(pdf, printable, fullWidth, area.widget.size());
    }

    // File > Print prints the window's client area: teal from the very top
    // (no menu bar or frame), the board where it sits, in the area's proportions.
    void windowPrintsItsClientArea()
    {
        SKIP_WITHOUT_PDFTOPPM();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
        TScriptedPlayer player;
        player.choosePrinter = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            return true;
        };
        TLogoAppForm window(&player);
        window.Form().Print1->trigger();

        const QList<QImage> pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        const QImage page = pages.first().convertToFormat(QImage::Format_RGB32);
        const QRect ink = InkBox(page);
        const QSize client = window.Form().Client->size();
        QVERIFY2(qAbs(ink.width() * double(client.height()) / client.width() - ink.height()) <= 3,
                 qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= 24;
        };
        const auto at = [&](double x, double y) {
            return page.pixelColor(ink.left() + qRound(x * ink.width() / client.width()),
                                   ink.top() + qRound(y * ink.height() / client.height()));
        };
        QVERIFY2(near(at(8, 2), Teal), qPrintable(at(8, 2).name()));
        QVERIFY2(near(at(client.width() - 8, 2), Teal), qPrintable(at(client.width() - 8, 2).name()));
        QVERIFY2(near(at(506, 330), Qt::white), qPrintable(at(506, 330).name()));
    }

    // Cancelling the dialog prints nothing; a printer that cannot start is
    // reported, not taken for a printed page.
    void printThatDoesNotHappenLeavesNoFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<PrintOutcome>("outcome");
        QTest::newRow("dialog cancelled") << "window.pdf" << false << PrintOutcome::Cancelled;
        QTest::newRow("printer cannot start") << "missing-folder/window.pdf" << true << PrintOutcome::Failed;
    }
    void printThatDoesNotHappenLeavesNoFile()
    {
        QFETCH(QString, file);
        QFETCH(bool, confirm);
        QFETCH(PrintOutcome, outcome);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(file);
        ClientArea area;
        QCOMPARE(PrintToPdf(area, pdf, confirm), outcome);
        QVERIFY(!QFile::exists(pdf));
    }

    // The printer and copies chosen last time are where the next print starts.
    void nextPrintStartsFromLastChoice()
    {
        QTemporaryDir dir;
        int asked = 0;
        int copiesOffered = 0;
        TScriptedPlayer player;
        player.choosePrinter = [&](QPrinter& printer) {
            if (++asked == 1) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(dir.filePath(QStringLiteral("window.pdf")));
                printer.setCopyCount(3);
                return true;
            }
            copiesOffered = printer.copyCount();
            return false;
        };
        ClientArea area;
        TPrintCommand print;
        QCOMPARE(print.Execute(player, area.widget), PrintOutcome::Printed);
        QCOMPARE(print.Execute(player, area.widget), PrintOutcome::Cancelled);
        QCOMPARE(copiesOffered, 3);
    }

    // The real dialog, as the window asks through the print module, must not
    // offer a file as printer, a selection or a page range that could drop the
    // one page; Cancel answers false.
    void printDialogOffersOnlyPrinterAndCopies()
    {
        QPrinter printer;
        QStringList printers;
        QList<QRadioButton*> rangeChoices;
        bool confirmed = true;
        const bool answered = AnswerNextDialog<QPrintDialog>(
            [&] { confirmed = ShowModulePrintDialog(printer, nullptr); },
            [&](QPrintDialog& dialog) {
                if (auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
                    for (int i = 0; i < combo->count(); ++i)
                        printers << combo->itemText(i);
                }
                for (auto* radio : dialog.findChildren<QRadioButton*>()) {
                    if (radio->isVisibleTo(&dialog) && radio->isEnabled()
                        && radio->objectName() != QLatin1String("printAll") && radio->parentWidget()
                        && radio->parentWidget()->objectName() == QLatin1String("gbPrintRange"))
                        rangeChoices << radio;
                }
                dialog.reject();
            });
        QVERIFY(answered);
        QVERIFY(!confirmed);
        for (const QString& name : printers)
            QVERIFY2(!name.contains(QLatin1String("File"), Qt::CaseInsensitive), qPrintable(name));
        QVERIFY2(rangeChoices.isEmpty(), qPrintable(rangeChoices.value(0) ? rangeChoices.first()->text() : QString()));
        QCOMPARE(printer.printRange(), QPrinter::AllPages);
    }

    // Printing to a real printer goes through the print system (here a CUPS
    // scheduler of the test's own with a generic PDF printer) and comes out as
    // the same single scaled page.
    void printsOnCupsPrinter()
    {
        SKIP_WITHOUT_PDFTOPPM();
        const QString queue = QStringLiteral(TESSELO_CUPS_QUEUE);
        const QDir cups(QStringLiteral(TESSELO_CUPS_DIR));
        QFile skipped(QStringLiteral(TESSELO_CUPS_SKIPPED));
        if (skipped.open(QIODevice::ReadOnly))
            QSKIP(qPrintable(QStringLiteral("no CUPS printer: ") + QString::fromUtf8(skipped.readAll()).trimmed()));
        if (!QFile::exists(cups.filePath(QStringLiteral("cups.sock"))))
            QSKIP("no CUPS printer: the cups_start step did not run (run this case through ctest)");
        // Only the private scheduler may receive the job, never the system's.
        if (qEnvironmentVariable("CUPS_SERVER") != cups.filePath(QStringLiteral("cups.sock")))
            QSKIP("CUPS_SERVER does not name the private scheduler (run this case through ctest)");
        QVERIFY2(QPrinterInfo::availablePrinterNames().contains(queue),
                 qPrintable(QPrinterInfo::availablePrinterNames().join(QLatin1Char(' '))));

        const QString pdf = cups.filePath(QStringLiteral("out/page.pdf"));
        QFile::remove(pdf);
        QRectF printable;
        TScriptedPlayer player;
        player.choosePrinter = [&](QPrinter& printer) {
            printer.setPrinterName(queue);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Portrait);
            printable = printer.pageRect(QPrinter::Point);
            return true;
        };
        ClientArea area;
        TPrintCommand print;
        QCOMPARE(print.Execute(player, area.widget), PrintOutcome::Printed);

        // The page is complete once the file exists and the queue has no job left.
        bool done = false;
        const QDeadlineTimer deadline(30000);
        while (!done && !deadline.hasExpired()) {
            if (QFile::exists(pdf)) {
                QProcess lpstat;
                lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
                done = lpstat.waitForFinished(10000) && lpstat.exitCode() == 0
                    && lpstat.readAllStandardOutput().trimmed().isEmpty();
            }
            if (!done)
                QTest::qWait(100);
        }
        QFile log(cups.filePath(QStringLiteral("log/error_log")));
        QVERIFY2(done,
                 qPrintable(QStringLiteral("no page from %1 in %2; scheduler log: %3")
                                .arg(queue, pdf, log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray())));
        CheckPrintedPage(pdf, printable, true, area.widget.size());
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
