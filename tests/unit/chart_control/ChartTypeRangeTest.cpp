// Every chart type a list index or a stored state could name, -1 to 20: the control draws exactly
// the kinds it knows, each of them with its series in colour, and refuses the rest (the window's
// refusal message is ChartDispatchTest's).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "ChartTestSupport.h"

TEST(ChartTypeRange, FromMinusOneToTwentyOnlyTheKnownKindsAreDrawn) {
  const int known[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14};
  for (int type = -1; type <= 20; ++type) {
    const bool isKnown = std::find(std::begin(known), std::end(known), type) != std::end(known);
    EXPECT_EQ(isKnown, ChartTypeSupported(type)) << type;
    if (isKnown) {
      EXPECT_GT(CountPixels(RenderChart(SampleData(type), 320, 300), Coloured), 500) << type;
    }
  }
}
