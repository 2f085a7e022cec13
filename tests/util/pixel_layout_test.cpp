// The free place of a box: inside the area and apart from the taken rectangles by the gap, the
// least away from where the box would stand.
#include "util/pixel_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/table_rows.h"

namespace zor {
namespace {

constexpr PixelRect kArea{0, 0, 300, 200};

struct FreePlaceRow {
  const char* name;
  PixelRect box;
  std::vector<PixelRect> taken;
  std::optional<PixelShift> shift;  // none: no free place
};
ZOR_PRINT_ROW_NAME(FreePlaceRow)

class FreePlace : public ::testing::TestWithParam<FreePlaceRow> {};

TEST_P(FreePlace, TheLeastShiftInsideAndApartOrNone) {
  const FreePlaceRow& row = GetParam();
  const std::optional<PixelShift> shift = ShiftToFreePlace(row.box, kArea, row.taken, 10);
  ASSERT_EQ(shift.has_value(), row.shift.has_value());
  if (!shift) return;
  EXPECT_EQ(*shift, *row.shift);
  const PixelRect placed = Shifted(row.box, *shift);
  EXPECT_TRUE(Encloses(kArea, placed));
  for (const PixelRect& t : row.taken) EXPECT_FALSE(Near(placed, t, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreePlace,
    ::testing::Values(
        FreePlaceRow{"FreeWhereItStands", {20, 20, 120, 60}, {{150, 20, 250, 60}}, PixelShift{0, 0}},
        FreePlaceRow{"NothingTakenMovesInsideAsShiftInside", {250, -10, 350, 30}, {}, PixelShift{-50, 10}},
        // Exactly the gap between them is free; one pixel less is not.
        FreePlaceRow{"TheGapIsEnough", {20, 20, 120, 60}, {{130, 20, 200, 60}}, PixelShift{0, 0}},
        FreePlaceRow{"OnePixelShortOfTheGap", {20, 20, 120, 60}, {{129, 20, 200, 60}}, PixelShift{-1, 0}},
        // On a block at the top: below it, the nearest free place.
        FreePlaceRow{"BelowTheBlockOnTop", {10, 10, 110, 50}, {{0, 0, 300, 60}}, PixelShift{0, 60}},
        // Beside a tall block at the left is nearer than above it.
        FreePlaceRow{"BesideTheBlock", {40, 150, 120, 190}, {{0, 100, 100, 200}}, PixelShift{70, 0}},
        FreePlaceRow{
            "AboveTheBlockWhereThatIsNearer", {40, 150, 120, 190}, {{0, 140, 100, 200}}, PixelShift{0, -60}},
        FreePlaceRow{"NoRoomLeft", {10, 10, 110, 50}, {{0, 0, 300, 170}}, std::nullopt},
        FreePlaceRow{"LargerThanTheArea", {0, 0, 301, 50}, {}, std::nullopt}),
    zor::test::RowName());

}  // namespace
}  // namespace zor
