/*
 * Checks that a Reflex study of length 20 builds through the cycle rows.
 */
#include <gtest/gtest.h>
#include "cycle_series.h"
namespace tolvex::testing { namespace {
TEST(Smoke, Builds) { EXPECT_EQ(build_error("Reflex", {20}), "built"); }
}}
