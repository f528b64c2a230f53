// The plot panes' prompt texts for a given plot count, apart from the
// game's panes so that a program with a plot of its own can show them.
#include <cstdio>

#include "map/map.h"

namespace {

char gPointNumber[12];

}  // namespace

const char* MapPlotPointNumberTextFor(int32_t count) {
  if (count >= kMapPlotSlots) return "";
  std::snprintf(gPointNumber, sizeof gPointNumber, "%d", static_cast<int>(count));
  return gPointNumber;
}
const char* MapPlotEnterPointTextFor(int32_t count) { return count < kMapPlotSlots ? "ENTER POINT   " : ""; }
const char* MapPlotEndpointTextFor(int32_t count) {
  return count == 1 ? "ENTER FIRST ENDPOINT" : "ENTER SECOND ENDPOINT";
}
const char* MapPlotCornerTextFor(int32_t count) {
  static constexpr const char* kCorners[4] = {"ENTER FIRST CORNER", "ENTER SECOND CORNER", "ENTER THIRD CORNER",
                                              "ENTER FOURTH CORNER"};
  return count >= 1 && count <= 4 ? kCorners[count - 1] : "";
}
