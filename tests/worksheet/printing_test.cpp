// The Print button, the page model and PrintHeader, on real PDF output.
#include "support/doubles.h"
#include "support/pdf.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "page/print_page.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

std::vector<PrintOp> lines(const PrintPage& page)
{
    std::vector<PrintOp> r;
    for (const PrintOp& op : page.ops())
        if (op.kind == PrintOp::Kind::Line)
            r.push_back(op);
    return r;
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test and every data row, so a font name or size set by one of
    // them cannot reach the next.
    void init()
    {
        testsupport::resetSettings();
    }

    void headerOnPaper_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("headingX");
        QTest::addColumn<QString>("heading");
        QTest::newRow("b2") << "b2" << 10.0 << "わり算（２）";
        QTest::newRow("f1") << "f1" << 17.0 << "面積の単位";
        QTest::newRow("g3") << "g3" << 17.0 << "分数（３）";
    }

    void headerOnPaper()
    {
        QFETCH(QString, code);
        QFETCH(double, headingX);
        QFETCH(QString, heading);
        // Must outlive the reading of the PDF: the directory and its files are removed when this
        // object goes out of scope.
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        auto f = testsupport::openWorksheet(code);
        f->printSheetClick();
        QCOMPARE(t.printerDialog.files.size(), 1);
        const QString file = t.printerDialog.files[0];
        QCOMPARE(pdf::pageCount(file), 1);
        const auto ws = pdf::words(file);
        const pdf::Word* printed = pdf::find(ws, heading);
        QVERIFY2(printed, qPrintable(pdf::text(file)));
        // Words read from the PDF have glyph edges and line boxes, not the drawing position
        // itself, so places are compared within a tolerance in millimetres.
        QVERIFY(qAbs(printed->xMin - headingX) < 1.0);
        QVERIFY(qAbs(printed->yMin - 12) < 1.5);
        // 30 points high, give or take the font's line gap.
        QVERIFY(printed->yMax - printed->yMin > 9 && printed->yMax - printed->yMin < 13);
        const pdf::Word* na = pdf::find(ws, "名");
        const pdf::Word* mae = pdf::find(ws, "前");
        QVERIFY(na && mae);
        QVERIFY(qAbs(na->xMin - 82) < 0.8 && qAbs(na->yMin - 12) < 1.0);
        QVERIFY(qAbs(mae->xMin - 82) < 0.8 && qAbs(mae->yMin - 18) < 1.0);
        // A point is 25.4/72 mm, so 14 points come to about 4.9 mm and stay under the limit, while
        // 30 points would be about 10.6 mm.
        QVERIFY(na->yMax - na->yMin < 6);   // 14 points, not 30
    }

    void headerSteps()
    {
        doubles::TestServices t;
        SharedSettings().UserFontName = "ＭＳ ゴシック";
        auto f = testsupport::openWorksheet("a3");
        PrintPage page;
        f->printSheet(page);
        const auto& ops = page.ops();
        // Three header texts, six lines and one instruction make ten. The check also comes before
        // the indexing below, since a failed QVERIFY leaves the test.
        QVERIFY(ops.size() >= 10);
        QCOMPARE(ops[0].text, QString("大きな数（３）"));
        QCOMPARE(ops[0].fontName, QString("ＭＳ ゴシック"));
        QCOMPARE(ops[0].fontSize, 30.0);
        QCOMPARE(QPointF(ops[0].x, ops[0].y), QPointF(10, 12));
        QCOMPARE(ops[1].text, QString("名"));
        // The name field keeps its own font even though the user chose another one; only the
        // heading and the instructions follow the choice.
        QCOMPARE(ops[1].fontName, QString("ＭＳ 明朝"));
        QCOMPARE(ops[1].fontSize, 14.0);
        QCOMPARE(ops[2].text, QString("前"));
        QCOMPARE(QPointF(ops[2].x, ops[2].y), QPointF(82, 18));
        const auto ls = lines(page);
        QCOMPARE(ls.size(), size_t(6));
        // Each row is x, y, x2, y2 and pen width. The first four lines frame the box from 8,10 to
        // 155,25; the last two divide it at x 80 and x 138, the second with the thinner pen.
        const double expected[6][5] = {{8, 10, 155, 10, 5},  {8, 25, 155, 25, 5}, {8, 10, 8, 25, 5},
                                       {155, 10, 155, 25, 5}, {80, 10, 80, 25, 5}, {138, 10, 138, 25, 2}};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(ls[i].x, expected[i][0]);
            QCOMPARE(ls[i].y, expected[i][1]);
            QCOMPARE(ls[i].x2, expected[i][2]);
            QCOMPARE(ls[i].y2, expected[i][3]);
            QCOMPARE(ls[i].penWidth, int(expected[i][4]));
        }
        // mondai1 follows in the chosen font.
        const PrintOp& m = testsupport::printedAt(page, 10, 30);
        QCOMPARE(QPointF(m.x, m.y), QPointF(10, 30));
        QCOMPARE(m.fontName, QString("ＭＳ ゴシック"));
        // The default size 18 plus a3's paper offset of 2.
        QCOMPARE(m.fontSize, 20.0);
    }

    void instructionSizes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("userSize");
        QTest::addColumn<double>("size");
        // The further lines' places on paper, "x,y" mm, in their order.
        QTest::addColumn<QStringList>("further");
        const QStringList none;
        QTest::newRow("a1") << "a1" << 18 << 20.0 << QStringList{"10,135"};
        QTest::newRow("b1") << "b1" << 18 << 20.0 << QStringList{"10,135"};
        QTest::newRow("b2") << "b2" << 18 << 20.0 << none;
        QTest::newRow("c1") << "c1" << 18 << 17.0 << QStringList{"10,112", "10,176"};
        QTest::newRow("h3") << "h3" << 18 << 16.0 << QStringList{"10,135"};
        QTest::newRow("f1") << "f1" << 18 << 18.0 << none;
        QTest::newRow("g2") << "g2" << 18 << 18.0 << none;
        // The size has a floor of 1: h3 has offset -2, so a user size of 1 would give -1, and c1
        // with offset -1 would give 0. Both must still print at 1.
        QTest::newRow("h3 tiny") << "h3" << 1 << 1.0 << QStringList{"10,135"};
        QTest::newRow("c1 tiny") << "c1" << 1 << 1.0 << QStringList{"10,112", "10,176"};
    }

    void instructionSizes()
    {
        QFETCH(QString, code);
        QFETCH(int, userSize);
        QFETCH(double, size);
        QFETCH(QStringList, further);
        doubles::TestServices t;
        // Set before the window opens, so that the window is loaded with this size as well as
        // printed with it.
        SharedSettings().UserFontSize = qint16(userSize);
        auto f = testsupport::openWorksheet(code);
        PrintPage page;
        f->printSheet(page);
        QCOMPARE(testsupport::printedAt(page, 10, 30).fontSize, size);
        QStringList places;
        // The first instruction sits at y 30 and is checked above, so the filter keeps only the
        // later ones.
        for (const PrintOp& op : testsupport::textsBelowHeader(page))
            if (op.text.startsWith(QStringLiteral("☆")) && op.y > 30) {
                places << QString("%1,%2").arg(op.x).arg(op.y);
                QCOMPARE(op.fontSize, size);
                // The place has already been added, so the first further line finds a size of 1
                // and is compared with mondai2, the next with mondai3.
                QCOMPARE(op.text, f->at(QString("mondai%1").arg(places.size() + 1))->caption());
            }
        // Compares order and number too: a missing, extra or swapped line fails, and a kind with a
        // single instruction must leave the list empty.
        QCOMPARE(places, further);
    }

    void twoClicksTwoDocuments()
    {
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        auto f = testsupport::openWorksheet("a2");
        QTest::mouseClick(f->button("Printout"), Qt::LeftButton);
        QTest::mouseClick(f->button("Printout"), Qt::LeftButton);
        // Each click must ask for a printer again and start a file of its own, rather than add a
        // second page to the first document.
        QCOMPARE(t.printerDialog.files.size(), 2);
        for (const QString& file : t.printerDialog.files)
            QCOMPARE(pdf::pageCount(file), 1);
        QCOMPARE(t.sound.played, (QStringList{"click.wav", "click.wav"}));
        QVERIFY(t.messages.shown.empty());
        QCOMPARE(t.spooler.calls, 2);   // each job's outcome asked of the server
    }

    void cancelPrintsNothingAndSaysNothing()
    {
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        t.printerDialog.mode = doubles::PdfPrinterDialog::Mode::Cancel;
        auto f = testsupport::openWorksheet("b1");
        f->printSheetClick();
        // Shows that the dialog was really reached, so the empty directory is the result of
        // cancelling and not of a click that did nothing.
        QCOMPARE(t.printerDialog.calls, 1);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(t.messages.shown.empty());
        QCOMPARE(t.sound.played, QStringList{"click.wav"});
        // With no job started, there is no outcome to ask the server about.
        QCOMPARE(t.spooler.calls, 0);
    }

    void failureIsReported_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("serverAccepts");
        // The mode travels as an int because the column is declared as one; the test casts it back
        // to the enum.
        QTest::newRow("job cannot be written") << int(doubles::PdfPrinterDialog::Mode::FailingPrinter) << true;
        QTest::newRow("no printer") << int(doubles::PdfPrinterDialog::Mode::Throw) << true;
        // The page was drawn and ended well, but the server refused the job.
        QTest::newRow("job refused by the server") << int(doubles::PdfPrinterDialog::Mode::Pdf) << false;
    }

    void failureIsReported()
    {
        QFETCH(int, mode);
        QFETCH(bool, serverAccepts);
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        t.printerDialog.mode = doubles::PdfPrinterDialog::Mode(mode);
        t.spooler.accept = serverAccepts;
        auto f = testsupport::openWorksheet("e1");
        QTest::mouseClick(f->button("Command2"), Qt::LeftButton);
        const QString heading = f->at("midasi")->caption();
        f->printSheetClick();
        // Exactly one message for each cause, with the same text whether the dialog, the writing
        // or the server failed.
        QCOMPARE(t.messages.shown.size(), size_t(1));
        QCOMPARE(t.messages.shown[0].kind, QString("caution"));
        QCOMPARE(t.messages.shown[0].text, QString("印刷できませんでした。"));
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        // The heading was read before the print click, so this compares the window across the
        // failure.
        QCOMPARE(f->at("midasi")->caption(), heading);
    }

    // Millimetres count from the printable area's corner, not the paper's.
    void originIsThePrintableArea()
    {
        QTemporaryDir dir;
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("d1");
        PrintPage page;
        f->printSheet(page);
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(600);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The margins are left, top, right, bottom. Left and top differ so that swapped axes would
        // show.
        printer.setPageMargins(QMarginsF(10, 20, 10, 10), QPageLayout::Millimeter);
        printer.setOutputFileName(dir.filePath("m.pdf"));
        QVERIFY(page.printTo(printer));
        const auto ws = pdf::words(dir.filePath("m.pdf"));
        const pdf::Word* heading = pdf::find(ws, "式と計算（１）");
        QVERIFY(heading);
        // The heading is drawn at 10,12. With the left margin of 10 and the top margin of 20
        // added, it lands at 20,32 on the sheet; counted from the paper's corner it would stay at
        // 10,12.
        QVERIFY(qAbs(heading->xMin - 20) < 1.0);
        QVERIFY(qAbs(heading->yMin - 32) < 1.5);
    }
};

VORNIKEL_TEST_MAIN(PrintingTest)
#include "printing_test.moc"
