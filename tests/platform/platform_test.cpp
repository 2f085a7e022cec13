// String table, text encoding, message boxes and the timer.
#include <gtest/gtest.h>

#include "platform/services.h"
#include "platform/string_table.h"
#include "support/test_platform.h"
#include "util/text_encoding.h"

namespace zor {
namespace {

TEST(StringTable, HoldsMessagesAndFileComments) {
  // Message 23 keeps a carriage return as its line break; MessageTextForTerminal turns it into a
  // newline.
  EXPECT_EQ(LoadString(23), "Lese oder Schreibfehler\r-> Projektende");
  EXPECT_EQ(LoadString(24), "IO- Fehler");
  EXPECT_EQ(LoadString(5021), "Schichten überlappen unzulässig, Ergebnisse evtl. falsch");
  EXPECT_EQ(LoadString(590), "* Eingabe-Datei für ");
  EXPECT_EQ(LoadString(11), "keine zulässige  Lösung");
  // IDs 540 and 541 share one text, and an unknown ID such as 99999 yields an empty string instead
  // of failing.
  EXPECT_EQ(LoadString(540), LoadString(541));
  for (int id = 500; id <= 519; ++id) EXPECT_TRUE(HasString(id)) << id;
  for (int id = 540; id <= 583; ++id) EXPECT_TRUE(HasString(id)) << id;
  EXPECT_FALSE(HasString(99999));
  EXPECT_TRUE(LoadString(99999).empty());
}

TEST(TextEncoding, Windows1252RoundTrip) {
  const std::string utf8 = "Äußere Arbeit € ÖÜöüß";
  const std::string bytes = Utf8ToWindows1252(utf8);
  // All 21 characters map to single Windows-1252 bytes: Ä becomes 0xC4 at index 0 and the euro
  // sign becomes 0x80 at index 14.
  EXPECT_EQ(bytes.size(), 21u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xC4);
  EXPECT_EQ(static_cast<unsigned char>(bytes[14]), 0x80);
  EXPECT_EQ(Windows1252ToUtf8(bytes), utf8);
  EXPECT_EQ(LoadStringWindows1252(505).size(), LoadString(505).size() - 2);  // Ü and ß
  EXPECT_EQ(Utf8ToWindows1252("\xE2\x82"), "\xE2\x82");                      // a cut sequence stays as bytes
  EXPECT_EQ(Utf8ToWindows1252("\xE4\xB8\xAD"), "?");                         // no Windows-1252 byte
}

TEST(TextEncoding, Utf16OfEveryLengthAndOfStrayBytes) {
  // The four-byte emoji becomes the surrogate pair 0xD83D 0xDE00, and the bytes of a cut sequence
  // become code units of the same value.
  EXPECT_EQ(Utf8ToUtf16("Aß€\xF0\x9F\x98\x80"), (std::u16string{u'A', 0x00DF, 0x20AC, 0xD83D, 0xDE00}));
  EXPECT_EQ(Utf8ToUtf16("\xE2\x82x"), (std::u16string{0x00E2, 0x0082, u'x'}));  // a cut sequence, as Latin-1
}

TEST(Platform, MessageBoxRecordsAndAnswers) {
  test::TestPlatform platform;
  // With no scripted answer the information box returns OK; the queued No answers the next call,
  // and once the queue is empty the yes/no question gets Yes.
  EXPECT_EQ(MessageBoxFromIds(kTextIoError, kCaptionIoError, kStyleInformation), kButtonOk);
  platform.scriptedAnswers.push_back(kButtonNo);
  EXPECT_EQ(MessageBoxFromIds(5021, 5018, kStyleYesNo), kButtonNo);
  EXPECT_EQ(MessageBoxFromIds(5021, 5018, kStyleYesNo | kStyleQuestion), kButtonYes);
  EXPECT_EQ(platform.MessageIds(), (std::vector<int>{23, 5021, 5021}));
  Beep(440, 200);
  EXPECT_EQ(platform.beeps, std::vector<int>{440});
  EXPECT_EQ(MessageTextForTerminal(23), "Lese oder Schreibfehler\n-> Projektende");
}

TEST(Platform, TimerStartsAtZero) {
  test::TestPlatform platform;
  double now = 100.0;
  // The clock is injected, so TimerSeconds reports 103.5 - 100 = 3.5 seconds since the last
  // ResetTimer.
  platform.clock = [&] { return now; };
  ResetTimer();
  EXPECT_EQ(TimerSeconds(), 0.0);
  now = 103.5;
  EXPECT_EQ(TimerSeconds(), 3.5);
  ResetTimer();
  EXPECT_EQ(TimerSeconds(), 0.0);
}

TEST(Platform, ProgramTitleAndDate) {
  EXPECT_FALSE(ProgramTitle().empty());
  EXPECT_NE(ProgramTitle().find(' '), std::string::npos);
  test::TestPlatform platform;
  // The TestPlatform is created before the call, and the test expects day 13 from it.
  EXPECT_EQ(DateStampToday().day, 13);
}

}  // namespace
}  // namespace zor
