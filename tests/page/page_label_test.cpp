// Page labels size themselves to their text and keep their alignment's anchor.
#include "support/testmain.h"
#include "page/page_label.h"
#include "page/twips.h"

#include <QFontMetricsF>
#include <cmath>

// Changes captions and fonts of labels on a page widget that is not shown, then reads their
// geometry back in twips. Expected sizes are worked out from QFontMetricsF on the label's own
// font, not from fixed numbers, so the checks hold whatever font the machine substitutes. The
// slots share no fixture: each builds its own page and labels.
class PageLabelTest : public QObject {
    Q_OBJECT
private slots:
    void anchorsKeepTheirEdge_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::newRow("left") << int(PageLabel::Anchor::Left);
        QTest::newRow("centre") << int(PageLabel::Anchor::Centre);
        QTest::newRow("right") << int(PageLabel::Anchor::Right);
    }

    // The label is placed while its width is zero, when left edge, centre and right edge all lie
    // at 3000, so one expected value serves the three rows. Were the text then 600 twips wide,
    // left() would be 3000, 2700 or 2400.
    void anchorsKeepTheirEdge()
    {
        QFETCH(int, anchor);
        QWidget page;
        PageLabel l(&page, "batu(0)");
        l.setAnchor(PageLabel::Anchor(anchor));
        l.setFontName("ＭＳ 明朝");
        l.setFontSize(18);
        l.moveTwips(3000, 1500);   // placed while empty
        QCOMPARE(l.widthTwips(), 0.0);

        auto edge = [&] {
            switch (PageLabel::Anchor(anchor)) {
            case PageLabel::Anchor::Left: return l.left();
            case PageLabel::Anchor::Centre: return l.left() + l.widthTwips() / 2;
            case PageLabel::Anchor::Right: return l.left() + l.widthTwips();
            }
            // The lambda's return type is deduced, so this must be a double like the others.
            return 0.0;
        };
        l.setCaption("×");
        QVERIFY(l.widthTwips() > 0);
        QCOMPARE(edge(), 3000.0);
        l.setCaption(" 12345678");
        QCOMPARE(edge(), 3000.0);
        l.setFontSize(30);
        QCOMPARE(edge(), 3000.0);
        // The anchor has to survive shrinking to nothing as well as growing.
        l.setCaption("");
        QCOMPARE(edge(), 3000.0);
        QCOMPARE(l.top(), 1500.0);
    }

    // Widths round up to whole pixels before the conversion to twips: an advance of 48.2 pixels
    // gives 49, and 49 * kPerPixel twips.
    void sizesToItsTextInTwips()
    {
        QWidget page;
        PageLabel l(&page, "Q(0)");
        l.setFontName("ＭＳ 明朝");
        l.setFontSize(12);
        l.setCaption("一二三");
        const QFontMetrics fm(l.font());
        QCOMPARE(l.width(), int(std::ceil(QFontMetricsF(l.font()).horizontalAdvance("一二三"))));
        QCOMPARE(l.height(), int(std::ceil(QFontMetricsF(l.font()).height())));
        QCOMPARE(l.widthTwips(), l.width() * twips::kPerPixel);
        QCOMPARE(l.textFormat(), Qt::PlainText);
        // Markup is shown as typed; QLabel's automatic format would take this for rich text.
        l.setCaption("<b>x</b>");
        QCOMPARE(l.caption(), QString("<b>x</b>"));
        QVERIFY(!l.autoFillBackground());
    }

    // Labels of one font share what was measured in it: a text met again,
    // on this label or another, in this font or after another, and after
    // more texts than are kept, takes its own width, never a neighbour's.
    void measuredWidthsAreEachTextsOwn()
    {
        QWidget page;
        auto widthOf = [](const QFont& f, const QString& t) {
            return std::ceil(QFontMetricsF(f).horizontalAdvance(t)) * twips::kPerPixel;
        };
        PageLabel a(&page, "LQ(0)"), b(&page, "LQ(1)");
        for (PageLabel* l : {&a, &b}) {
            l->setFontName("ＭＳ 明朝");
            l->setFontSize(18);
        }
        const QStringList texts{"1", "11", "×", "1", " 12345", "11", "1"};
        for (const QString& t : texts) {
            a.setCaption(t);
            // While one label shows "1" the other asks for "11" in the same font, so mixed-up
            // entries would show as a wrong width.
            b.setCaption(t == "1" ? QString("11") : t);
            QCOMPARE(a.widthTwips(), widthOf(a.font(), t));
            QCOMPARE(b.widthTwips(), widthOf(b.font(), b.caption()));
        }
        // "1" was already measured at size 18, and the first label still shows it at that size.
        b.setFontSize(30);
        b.setCaption("1");
        QCOMPARE(b.widthTwips(), widthOf(b.font(), "1"));
        QVERIFY(b.widthTwips() > a.widthTwips());
        QCOMPARE(b.heightTwips(), std::ceil(QFontMetricsF(b.font()).height()) * twips::kPerPixel);
        // Captions run from 0 to 2999 * 7 = 20993. The checks below then take one text measured
        // before this flood and the last one of it.
        for (int i = 0; i < 3000; ++i)
            a.setCaption(QString::number(i * 7));
        a.setCaption("1");
        QCOMPARE(a.widthTwips(), widthOf(a.font(), "1"));
        a.setCaption("20993");
        QCOMPARE(a.widthTwips(), widthOf(a.font(), "20993"));
    }

    // font() keeps the family asked for, while fontName() gives the one Qt resolved it to; they
    // differ where the font is not installed.
    void reportsTheFamilyItShows()
    {
        QWidget page;
        PageLabel l(&page, "mondai1");
        l.setFontName("ＭＳ 明朝");
        QCOMPARE(l.font().family(), QString("ＭＳ 明朝"));
        QCOMPARE(l.fontName(), QFontInfo(l.font()).family());
    }
};

VORNIKEL_TEST_MAIN(PageLabelTest)
#include "page_label_test.moc"
