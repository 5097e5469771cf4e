#include "support/testmain.h"
#include "worksheet/kind.h"

class KindTableTest : public QObject {
    Q_OBJECT
private slots:
    void allKindsInMenuOrder()
    {
        QStringList codes;
        for (const KindDefinition& k : AllKindDefinitions())
            codes << k.code;
        QCOMPARE(codes.join(' '), QString("a1 a2 a3 b1 b2 b3 b4 b5 b6 c1 c2 d1 d2 e1 e2 e3 h1 h2 h3 h4 f1 g1 g2 g3 g4 g5"));
    }
};

VORNIKEL_TEST_MAIN(KindTableTest)
#include "kind_table_test.moc"
