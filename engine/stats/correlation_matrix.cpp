// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/correlation_matrix.h"

#include <cmath>
#include <utility>

namespace morvane {

CorrelationMatrix CorrelationMatrix::Uniform(std::size_t k, double r) {
    std::vector<double> values(k * k, r);
    for (std::size_t i = 0; i < k; ++i) values[i * k + i] = 1;
    return {k, std::move(values)};
}

std::optional<CorrelationMatrix> CorrelationMatrix::FromRows(const std::vector<std::vector<double>> &rows,
                                                             MatrixProblem *problem) {
    auto refuse = [problem](MatrixProblem why) -> std::optional<CorrelationMatrix> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    const std::size_t k = rows.size();
    if (k == 0) return refuse(MatrixProblem::empty);
    std::vector<double> values;
    values.reserve(k * k);
    for (const auto &row : rows) {
        if (row.size() != k) return refuse(MatrixProblem::notSquare);
        for (double value : row) {
            if (!std::isfinite(value)) return refuse(MatrixProblem::notFinite);
            values.push_back(value);
        }
    }
    for (std::size_t i = 0; i < k; ++i) {
        if (values[i * k + i] != 1) return refuse(MatrixProblem::diagonalNotOne);
        for (std::size_t j = 0; j < i; ++j) {
            double &lower = values[i * k + j];
            double &upper = values[j * k + i];
            if (std::fabs(lower - upper) > 1e-9) return refuse(MatrixProblem::notSymmetric);
            if (!(lower >= -1 && lower <= 1)) return refuse(MatrixProblem::outOfRange);
            lower = upper = (lower + upper) / 2;
        }
    }
    if (problem) *problem = MatrixProblem::none;
    return CorrelationMatrix{k, std::move(values)};
}

CorrelationMatrix CorrelationMatrix::Among(const std::vector<std::size_t> &tests) const {
    const std::size_t k = tests.size();
    std::vector<double> values(k * k);
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) values[i * k + j] = (*this)(tests[i], tests[j]);
    return {k, std::move(values)};
}

double CorrelationMatrix::Sum() const {
    double sum = 0;
    for (double value : values_) sum += value;
    return sum;
}

std::optional<std::vector<double>> CorrelationMatrix::Cholesky() const {
    const std::size_t k = size_;
    std::vector<double> l(k * k, 0.0);
    for (std::size_t j = 0; j < k; ++j) {
        double diagonal = (*this)(j, j);
        for (std::size_t m = 0; m < j; ++m) diagonal -= l[j * k + m] * l[j * k + m];
        // A pivot this small is a singular matrix up to rounding: two tests
        // that are one test, or a set no sample could show.
        if (!(diagonal > 1e-12)) return std::nullopt;
        const double pivot = std::sqrt(diagonal);
        l[j * k + j] = pivot;
        for (std::size_t i = j + 1; i < k; ++i) {
            double sum = (*this)(i, j);
            for (std::size_t m = 0; m < j; ++m) sum -= l[i * k + m] * l[j * k + m];
            l[i * k + j] = sum / pivot;
        }
    }
    return l;
}

}  // namespace morvane
