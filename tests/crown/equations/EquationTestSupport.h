/*
 * Helpers build an equation tree from DBH and height alone and compare all five crown weight
 * positions within a tolerance, naming the position from 1 when one fails.
 */
#pragma once
// Small helpers shared by the equation-set tests.
#include <gtest/gtest.h>

#include "crown/equations/CrownEquations.h"
#include "crown/equations/EquationTree.h"

namespace kv::testing_support {

// Height defaults to 0, and every other field is left default-constructed.
inline EquationTree TreeOf(double dbh, int height = 0) {
    EquationTree t;
    t.DBH = dbh;
    t.Height = static_cast<int16_t>(height);
    return t;
}

inline void ExpectWeights(const CrownWeights& w, const CrownWeights& expected,
                          double tolerance = 0.00005) {
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(w[k], expected[k], tolerance) << "position " << k + 1;
}

}  // namespace kv::testing_support
