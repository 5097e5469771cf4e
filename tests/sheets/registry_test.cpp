// The registry: every kind's entry in menu order, found by its code.
#include "support/doubles.h"
#include "support/testmain.h"

#include "sheets/registry.h"

#include <stdexcept>

class RegistryTest : public QObject {
    Q_OBJECT
private slots:
    void allKindsInMenuOrder()
    {
        QStringList codes;
        for (const KindEntry& k : AllKinds())
            codes << k.window.code;
        QCOMPARE(codes.join(' '), QString("a1 a2 a3 b1 b2 b3 b4 b5 b6 c1 c2 d1 d2 e1 e2 e3 h1 h2 h3 h4 f1 g1 g2 g3 g4 g5"));
        QCOMPARE(WorksheetCodes(), codes);
    }

    // A code that names no kind is an error, never an empty window.
    void unknownCodeFails()
    {
        doubles::TestServices t;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FindKind("b7"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CreateWorksheet("zz"));
        QCOMPARE(&FindKind("d2"), &AllKinds()[12]);
    }
};

VORNIKEL_TEST_MAIN(RegistryTest)
#include "registry_test.moc"
