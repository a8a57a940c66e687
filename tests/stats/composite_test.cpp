// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/stats/composite.h"

namespace morvane {
namespace {

struct CompositeCase {
    const char *name;
    std::vector<double> z;
    double r;
    double expectedStandardScore;
};

void PrintTo(const CompositeCase &c, std::ostream *out) { *out << c.name; }

// Cases whose sum has a whole SD, worked by hand: four subtests one SD up
// with r = 5/12 have a sum of 4 with variance 4 + 12 * 5/12 = 9, a composite
// of 4 / 3 SD, 120.
class UniformCompositeTest : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(UniformCompositeTest, StandardScoreAsWorkedByHand) {
    const CompositeCase &c = GetParam();
    const auto composite = MakeComposite(c.z, CorrelationMatrix::Uniform(c.z.size(), c.r));
    ASSERT_TRUE(composite);
    EXPECT_NEAR(composite->standardScore, c.expectedStandardScore, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UniformCompositeTest,
    ::testing::Values(CompositeCase{"four_at_plus1_r5_12", {1, 1, 1, 1}, 5.0 / 12, 120},
                      CompositeCase{"two_at_plus1_r1_8", {1, 1}, 0.125, 120},
                      CompositeCase{"four_at_plus1_uncorrelated", {1, 1, 1, 1}, 0, 130},
                      // Identical tests add nothing: the composite is the score.
                      CompositeCase{"three_identical", {-1, -1, -1}, 1, 85},
                      CompositeCase{"mixed_signs_cancel", {2, -2, 1, -1}, 0.6, 100},
                      CompositeCase{"three_low_r1_2", {-2, -2, -2}, 0.5, 100 - 15 * 6 / std::sqrt(6.0)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompositeTest, MatrixOfUnequalCorrelations) {
    // Scaled scores 7, 8 and 6 (z -1, -2/3, -4/3) with r12 = .6, r13 = .5,
    // r23 = .4: a sum of -3 over sqrt(3 + 2 * 1.5) = sqrt(6), 81.63.
    const auto r = CorrelationMatrix::FromRows({{1, .6, .5}, {.6, 1, .4}, {.5, .4, 1}});
    ASSERT_TRUE(r);
    const auto composite = MakeComposite({-1, -2.0 / 3, -4.0 / 3}, *r);
    ASSERT_TRUE(composite);
    EXPECT_NEAR(composite->z, -3 / std::sqrt(6.0), 1e-12);
    EXPECT_NEAR(composite->standardScore, 81.6288, 1e-4);
}

struct ReliabilityCase {
    const char *name;
    std::size_t k;
    double r;
    std::vector<double> reliabilities;
};

void PrintTo(const ReliabilityCase &c, std::ostream *out) { *out << c.name; }

class CompositeReliabilityTest : public ::testing::TestWithParam<ReliabilityCase> {};

// Mosier's formula against the true-score route of classical test theory:
// with uncorrelated errors the true scores covary as the observed ones do off
// the diagonal and have variance r_ii on it, and the reliability of the sum
// is its true variance over its observed variance.
TEST_P(CompositeReliabilityTest, AgreesWithTrueScoreVarianceOfTheSum) {
    const ReliabilityCase &c = GetParam();
    std::vector<std::optional<double>> reliabilities(c.reliabilities.begin(), c.reliabilities.end());
    const auto composite =
        MakeComposite(std::vector<double>(c.k, 0.0), CorrelationMatrix::Uniform(c.k, c.r), reliabilities);
    ASSERT_TRUE(composite && composite->reliability);
    double trueVariance = 0, observedVariance = 0;
    for (std::size_t i = 0; i < c.k; ++i)
        for (std::size_t j = 0; j < c.k; ++j) {
            trueVariance += i == j ? c.reliabilities[i] : c.r;
            observedVariance += i == j ? 1 : c.r;
        }
    EXPECT_NEAR(*composite->reliability, trueVariance / observedVariance, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompositeReliabilityTest,
                         ::testing::Values(ReliabilityCase{"three_subtests", 3, .6, {.9, .8, .85}},
                                           ReliabilityCase{"two_weak", 2, .3, {.7, .75}},
                                           ReliabilityCase{
                                               "five_indexes", 5, .55, {.92, .91, .93, .88, .86}}),
                         [](const auto &info) { return std::string(info.param.name); });

// Parallel tests (each correlating with the others as with itself): Mosier's
// formula must reduce to Spearman-Brown, k r / (1 + (k - 1) r).
TEST(CompositeTest, ParallelTestsFollowSpearmanBrown) {
    const struct {
        std::size_t k;
        double r;
    } cases[] = {{2, .8}, {3, .5}, {4, .7}, {10, .3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << " parallel tests of reliability " << c.r);
        const auto composite =
            MakeComposite(std::vector<double>(c.k, 1.0), CorrelationMatrix::Uniform(c.k, c.r),
                          std::vector<std::optional<double>>(c.k, c.r));
        ASSERT_TRUE(composite && composite->reliability);
        const double k = static_cast<double>(c.k);
        EXPECT_NEAR(*composite->reliability, k * c.r / (1 + (k - 1) * c.r), 1e-12);
    }
}

TEST(CompositeTest, NoReliabilityWhenAPartHasNone) {
    const auto composite =
        MakeComposite({1, 1, 1}, CorrelationMatrix::Uniform(3, .5), {0.9, std::nullopt, 0.8});
    ASSERT_TRUE(composite);
    EXPECT_FALSE(composite->reliability);
}

TEST(CompositeTest, RefusesWhatIsNoComposite) {
    EXPECT_FALSE(MakeComposite({1}, CorrelationMatrix::Uniform(1, 0))) << "one part";
    EXPECT_FALSE(MakeComposite({1, 1}, CorrelationMatrix::Uniform(3, .5))) << "matrix of another size";
    EXPECT_FALSE(MakeComposite({1, 1}, CorrelationMatrix::Uniform(2, -1))) << "a sum with no variance";
    EXPECT_FALSE(MakeComposite({1, 1}, CorrelationMatrix::Uniform(2, .5), {0.9}))
        << "reliabilities of another size";
}

// What the case's row for a composite reads: 120 with a reliability of .90 at
// 95 %: 120 -+ 1.96 * 15 * sqrt(.10) = 110.70 to 129.30.
TEST(CompositeTest, ProfileReadsAsTheTableShowsIt) {
    CompositeScore composite;
    composite.z = 4.0 / 3;
    composite.standardScore = 120;
    composite.reliability = 0.9;
    ProfileSettings settings;
    settings.interval = IntervalSettings{0.5, ConfidenceLevel::p95, false};
    const ScoreProfile profile = CompositeProfile(composite, settings);
    EXPECT_EQ(profile[ScaleId::wechsler].score.text, "120");
    EXPECT_EQ(profile.percentileText, "90.9");
    EXPECT_EQ(std::string(profile.band->label), "above average");
    EXPECT_EQ(profile[ScaleId::wechsler].interval, "111–129");

    composite.reliability.reset();
    EXPECT_EQ(CompositeProfile(composite, settings)[ScaleId::wechsler].interval, "");
}

struct MatrixCase {
    const char *name;
    std::vector<std::vector<double>> rows;
    MatrixProblem problem;
};

void PrintTo(const MatrixCase &c, std::ostream *out) { *out << c.name; }

class MatrixRefusalTest : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(MatrixRefusalTest, NamesTheProblem) {
    MatrixProblem problem = MatrixProblem::none;
    EXPECT_FALSE(CorrelationMatrix::FromRows(GetParam().rows, &problem));
    EXPECT_EQ(problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixRefusalTest,
    ::testing::Values(MatrixCase{"empty", {}, MatrixProblem::empty},
                      MatrixCase{"ragged", {{1, .5}, {.5}}, MatrixProblem::notSquare},
                      MatrixCase{"nan", {{1, NAN}, {NAN, 1}}, MatrixProblem::notFinite},
                      MatrixCase{"diagonal", {{1, .5}, {.5, .9}}, MatrixProblem::diagonalNotOne},
                      MatrixCase{"asymmetric", {{1, .5}, {.4, 1}}, MatrixProblem::notSymmetric},
                      MatrixCase{"beyond_one", {{1, 1.2}, {1.2, 1}}, MatrixProblem::outOfRange}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CorrelationMatrixTest, CholeskyFactorRebuildsTheMatrixOrRefusesAnImpossibleOne) {
    const auto r = CorrelationMatrix::FromRows({{1, .6, .5}, {.6, 1, .4}, {.5, .4, 1}});
    ASSERT_TRUE(r);
    const auto l = r->Cholesky();
    ASSERT_TRUE(l);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
            double product = 0;
            for (std::size_t m = 0; m < 3; ++m) product += (*l)[i * 3 + m] * (*l)[j * 3 + m];
            EXPECT_NEAR(product, (*r)(i, j), 1e-14) << i << ", " << j;
        }
    // Each pair correlates .9 but the first and third are opposite: no people
    // could have these scores.
    const auto impossible = CorrelationMatrix::FromRows({{1, .9, -.9}, {.9, 1, .9}, {-.9, .9, 1}});
    ASSERT_TRUE(impossible);
    EXPECT_FALSE(impossible->Cholesky());
}

}  // namespace
}  // namespace morvane
