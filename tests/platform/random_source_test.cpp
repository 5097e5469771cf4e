/*
 * Tests the clock-seeded random source by statistics, since its values cannot be known beforehand.
 * One test draws a million fractions and checks grain, ends, mean and spread; another compares
 * short runs after reseeding and between two sources. The last puts a source into the shared
 * services and draws whole numbers through the worksheet functions, which take their fractions
 * from there.
 */
#include "support/testmain.h"
#include "platform/random_source.h"
#include "worksheet/numbers.h"

#include <array>
#include <cmath>
#include <vector>

class RandomSourceTest : public QObject {
    Q_OBJECT
private slots:
    void fractionsAreUniformTwentyFourBitValuesBelowOne()
    {
        platform::ClockRandomSource source;
        float least = 1, greatest = 0;
        double sum = 0;
        std::array<int, 10> buckets{};
        const int draws = 1000000;
        for (int i = 0; i < draws; ++i) {
            const float r = source.fraction();
            QVERIFY(r >= 0.0f && r < 1.0f);
            // The factor is 2 to the 24th, so a fraction made of 24 bits becomes a whole number:
            // 0.5 gives 8388608. A finer fraction would keep a remainder and differ from its
            // floor.
            const float scaled = r * 16777216.0f;
            QCOMPARE(std::floor(scaled), scaled);   // 24 bits: exact in single precision
            least = std::min(least, r);
            greatest = std::max(greatest, r);
            sum += r;
            ++buckets[int(r * 10)];
        }
        QVERIFY(least < 1e-4f);
        QVERIFY(greatest > 1 - 1e-4f);
        QVERIFY(std::abs(sum / draws - 0.5) < 0.005);
        // Each tenth expects 100000 draws and may miss by at most 999.
        for (int count : buckets)
            QVERIFY2(std::abs(count - draws / 10) < draws / 100, "a tenth is over- or under-drawn");
    }

    void reseedsInQuickSuccessionDiffer()
    {
        platform::ClockRandomSource source;
        std::vector<float> previous;
        for (int round = 0; round < 1000; ++round) {
            source.reseed();
            std::vector<float> drawn;
            for (int i = 0; i < 4; ++i)
                drawn.push_back(source.fraction());
            // Four values are compared as a run, because a single value could repeat by chance.
            QVERIFY(drawn != previous);
            previous = drawn;
        }
        // Two sources made at once do not mirror each other either.
        platform::ClockRandomSource a, b;
        std::vector<float> fromA, fromB;
        for (int i = 0; i < 4; ++i) {
            fromA.push_back(a.fraction());
            fromB.push_back(b.fraction());
        }
        QVERIFY(fromA != fromB);
    }

    void wholeDrawsCoverTheirRange()
    {
        platform::ClockRandomSource source;
        // The whole record is copied and put back later, so the global pointer does not outlive
        // the local source.
        platform::Services saved = platform::services();
        platform::services().random = &source;
        ReseedRandomFraction();
        std::array<int, 10> seen{};
        for (int i = 0; i < 10000; ++i) {
            // The upper bound comes first and both ends belong to the range, so v - 1 indexes the
            // ten counters from 0 to 9.
            const qint32 v = RandomWhole(10, 1);
            QVERIFY(v >= 1 && v <= 10);
            ++seen[v - 1];
        }
        platform::services() = saved;
        for (int count : seen)
            QVERIFY(count > 0);
    }
};

VORNIKEL_TEST_MAIN(RandomSourceTest)
#include "random_source_test.moc"
