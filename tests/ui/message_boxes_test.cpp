// Message boxes with numbers, the polygon hints, status prompts by id, text limits and the
// placement of dialogs over the main window.
#include "ui/message_boxes.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/string_table.h"
#include "support/test_platform.h"
#include "ui/dialog_placement.h"
#include "ui/scripted_window_system.h"
#include "ui/text_limits.h"

namespace zor::ui {
namespace {

// n is taken by reference: 0 is raised to 1 and shown right-aligned in five columns as "    1".
// 12345 fills the field exactly, and a wider number shows as five asterisks.
TEST(MessageBoxes, NumberIsRightAlignedInFiveAndRaisedToOne) {
  test::TestPlatform platform;
  int n = 0;
  EXPECT_EQ(MessageBoxWithNumber(n, kTextLoadNumber, kCaptionSurfaceLoads), kButtonOk);
  EXPECT_EQ(n, 1);
  n = 12345;
  MessageBoxWithNumber(n, kTextPileNumber, kCaptionPiles);
  n = 123456;  // wider than the field
  MessageBoxWithNumber(n, kTextAnchorNumber, kCaptionAnchors);
  EXPECT_EQ(platform.messageTexts,
            (std::vector<std::string>{"Last-Nr. =    1", "Pfahl- Nr. =12345", "Anker- Nr. =*****"}));
  EXPECT_EQ(platform.messageCaptions, (std::vector<std::string>{"Oberflächenlast(en) erstellen",
                                                                "Pfahl erstellen", "Anker erstellen"}));
}

// The number in the caption is three wide, so 2 becomes "  2" and 14 becomes " 14". The box texts
// come from string table entries 15 and 4917.
TEST(MessageBoxes, HintCaptionsEndInTheNumberThreeWide) {
  test::TestPlatform platform;
  ShowLayerPolygonHint(2);
  ShowMemberInputHint(14);
  EXPECT_EQ(platform.messageCaptions,
            (std::vector<std::string>{"Schicht- Polygon erstellen  2", "Bauteil- Nr. = 14"}));
  EXPECT_EQ(platform.messageTexts, (std::vector<std::string>{LoadString(15), LoadString(4917)}));
  // Lines inside a string table text are separated by \r.
  EXPECT_EQ(LoadString(15).substr(0, 39), "Schicht- Polygon von links nach rechts\r");
}

TEST(MessageBoxes, EveryMessageOfTheInterfaceHasItsText) {
  const int ids[] = {2,   4,   7,   8,   15,  16,  17,  18,  19,  20,   21,   22,   23,   24,   51,   53,
                     149, 150, 153, 182, 183, 652, 653, 655, 657, 4906, 4907, 4917, 4918, 4920, 4801, 4809};
  for (int id : ids) EXPECT_TRUE(HasString(id)) << id;
  EXPECT_EQ(LoadString(kTextProjectExists), "Projekt existiert schon\rÜberschreiben ?");
  EXPECT_EQ(
      LoadString(kTextReplaceGroup),
      "Wenn Sie mit  'Ja' bestätigen,\rwerden die bisher erzeugten Daten \rdieser Gruppe vorher gelöscht");
}

TEST(StatusText, ShownByIdInThePromptPartOrLeftAlone) {
  ScriptedWindowSystem windows;
  // An id found in the table returns 1 and writes the prompt part. An unknown id returns 0 and
  // leaves the previous prompt unchanged.
  EXPECT_EQ(SetStatusTextFromId(windows, 250), 1);
  EXPECT_EQ(windows.statusTexts[kStatusPartText], "Bereit");
  EXPECT_EQ(SetStatusTextFromId(windows, 99999), 0);
  EXPECT_EQ(windows.statusTexts[kStatusPartText], "Bereit");
  // A long text is cut after 120 characters.
  EXPECT_EQ(SetStatusTextFromId(windows, kTextWaterPolygon), 1);
  EXPECT_EQ(windows.statusTexts[kStatusPartText], LoadString(kTextWaterPolygon).substr(0, 120));
}

// The limit counts UTF-8 characters, so cutting "Größe" at 3 keeps "Grö", which is four bytes.
TEST(TextLimits, CountCharactersNotBytes) {
  EXPECT_EQ(CutToCharacters("Größe", 3), "Grö");
  EXPECT_EQ(CutToCharacters("Größe", 5), "Größe");
  EXPECT_EQ(CutToCharacters("Größe", 99), "Größe");
  EXPECT_EQ(CutToCharacters("ÄÖÜ", 0), "");
  // The cut keeps 256 of the 300 single-byte x characters, so the two-byte ü after them is dropped
  // whole.
  EXPECT_EQ(CutToCharacters(std::string(300, 'x') + "ü", kMessageTextCharacters).size(), 256u);
}

// owner is x, y, width, height.
struct CentringCase {
  const char* name;
  int width, height;
  WindowRect owner;
  int screenWidth, screenHeight;
  WindowPosition expected;
};
void PrintTo(const CentringCase& c, std::ostream* os) {
  *os << c.name;
}

class Centring : public testing::TestWithParam<CentringCase> {};

// The window is centred over the owner, with halves truncated towards zero: 1000 + (1 - 4) / 2
// gives 999. A negative coordinate becomes 0. Otherwise, a window past the right or bottom edge is
// moved back to end at the screen edge. For example, centring 2000 over 200..2120 gives 160, and
// 160 + 2000 > 1920 moves it to -80, while -40 becomes 0.
TEST_P(Centring, CentresOverTheOwnerAndKeepsOnTheScreen) {
  const CentringCase& c = GetParam();
  const WindowPosition p = CenterWindowOverOwner(c.width, c.height, c.owner, c.screenWidth, c.screenHeight);
  EXPECT_EQ(p.x, c.expected.x);
  EXPECT_EQ(p.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Centring,
    testing::Values(
        CentringCase{"OverAMaximisedOwner", 400, 300, {0, 0, 1920, 1080}, 1920, 1080, {760, 390}},
        CentringCase{"OddDifferenceTruncates", 401, 301, {10, 20, 1000, 800}, 1920, 1080, {309, 269}},
        CentringCase{"SmallOwnerTruncatesTowardsZero", 4, 4, {1000, 1000, 1, 1}, 1920, 1080, {999, 999}},
        CentringCase{"OwnerAtTheRightEdge", 400, 300, {1700, 100, 400, 400}, 1920, 1080, {1520, 150}},
        CentringCase{"OwnerAtTheBottomEdge", 400, 300, {100, 900, 400, 400}, 1920, 1080, {100, 780}},
        CentringCase{"OwnerLeftOfTheScreen", 400, 300, {-500, -400, 400, 400}, 1920, 1080, {0, 0}},
        CentringCase{"LargerThanTheScreenCentredInside", 2000, 1200, {0, 0, 1920, 1080}, 1920, 1080, {0, 0}},
        CentringCase{
            "LargerThanTheScreenOffRightEnd", 2000, 1200, {200, 200, 1920, 1080}, 1920, 1080, {-80, -120}}),
    [](const testing::TestParamInfo<CentringCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zor::ui
