// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace morvane {

// What keeps a table of numbers from being a correlation matrix.
enum class MatrixProblem { none, empty, notSquare, notFinite, diagonalNotOne, notSymmetric, outOfRange };

// The intercorrelations of k tests: square, symmetric, ones on the diagonal,
// every entry from -1 to 1. Whether it is positive definite is asked of the
// Cholesky factor, which only the simulation needs.
class CorrelationMatrix {
public:
    // Every pair correlating r, the usual stand-in when a manual gives only
    // the average intercorrelation.
    static CorrelationMatrix Uniform(std::size_t k, double r);

    // The matrix from its rows, or the first problem found; asymmetry up to
    // 1e-9 is taken as rounding and the two halves are averaged.
    static std::optional<CorrelationMatrix> FromRows(const std::vector<std::vector<double>> &rows,
                                                     MatrixProblem *problem = nullptr);

    std::size_t size() const { return size_; }
    double operator()(std::size_t i, std::size_t j) const { return values_[i * size_ + j]; }

    // The correlations among some of the tests, in the order given.
    CorrelationMatrix Among(const std::vector<std::size_t> &tests) const;

    // The sum of all entries, 1'R1: the variance of the sum of k z scores.
    double Sum() const;

    // The lower triangular L with L L' = R, row-major; nothing when R is not
    // positive definite (no population of scores could have it).
    std::optional<std::vector<double>> Cholesky() const;

private:
    CorrelationMatrix(std::size_t size, std::vector<double> values)
        : size_(size), values_(std::move(values)) {}

    std::size_t size_ = 0;
    std::vector<double> values_;
};

}  // namespace morvane
