// The template registry and the consistency check of template tables.
#include "ui/dialogs/dialog_template.h"

#include <gtest/gtest.h>

namespace zor::ui {
namespace {

// Each calculation dialog id must be found in the registry under its exact title, and id 12345
// must give nullptr rather than some fallback template. Two contrasting tables are then checked:
// 700 has no Cancel and ignores Escape, while 110 has Cancel, lets Escape through and makes OK the
// default button.
TEST(DialogTemplates, TheCalculationDialogsAreRegistered) {
  const struct {
    int id;
    const char* title;
  } expected[] = {{109, "Kinematik"},
                  {110, "Zielfunktion + Berechnungseinstellungen"},
                  {700, "Dilatanz Optionen"},
                  {4320, "Parameter der Partikel Schwarm Optimierung"}};
  // ASSERT_NE ends the test at the first id that is not found, so the title is never read through
  // a null pointer; the streamed id names the entry that failed.
  for (const auto& e : expected) {
    const DialogTemplate* t = FindDialogTemplate(e.id);
    ASSERT_NE(t, nullptr) << e.id;
    EXPECT_EQ(t->title, e.title);
  }
  EXPECT_EQ(FindDialogTemplate(12345), nullptr);
  // The lookups of 700 and 110 are dereferenced without a null check because the loop above has
  // already asserted that both ids are found.
  const DialogTemplate& dilatancy = *FindDialogTemplate(700);
  EXPECT_FALSE(dilatancy.HasCancel());
  EXPECT_TRUE(dilatancy.EscapeIgnored());
  const DialogTemplate& settings = *FindDialogTemplate(110);
  EXPECT_TRUE(settings.HasCancel());
  EXPECT_FALSE(settings.EscapeIgnored());
  EXPECT_EQ(settings.DefaultButtonId(), kIdOk);
}

// These dialogs differ only in whether they carry a Cancel button. Every one of them must let
// Escape through and make OK the default button, and each failure is tagged with its id.
TEST(DialogTemplates, TheObjectDialogsAreRegistered) {
  const struct {
    int id;
    const char* title;
    bool hasCancel;
  } expected[] = {{118, "Verpreßanker bzw. Nägel", true},
                  {120, "Ankerwerte gleichsetzen", true},
                  {121, "Schicht- Werte", true},
                  {127, "Schichten", false},
                  {128, "Oberflächenlasten erstellen", false},
                  {130, "Anker schnell erstellen", false},
                  {156, "Oberflächenlastkomponenten in kN/m*m", true},
                  {177, "Pfahl mit Normal- und Querkraftverlauf", true},
                  {179, "Pfähle schnell erstellen", true},
                  {180, "Schichtwahl", true},
                  {4300, "Im Untergrund wirkende Flächenlasten erstellen", false},
                  {4301, "Fächenlastkomponenten in kN/m*m", true},
                  {4303, "Im Baugrund wirkende Linienlasten erstellen", false},
                  {4304, "Linienlasten", true},
                  {4311, "Bauteile erstellen", false},
                  {4312, "Bauteil- Eigenschaften", true},
                  {4314, "Bauteile löschen und/oder erstellen", true},
                  {4334, "Schicht- Punkt und Eigenschaften", true},
                  {4335, "Bauteilpunkt und Eigenschaften", true}};
  for (const auto& e : expected) {
    const DialogTemplate* t = FindDialogTemplate(e.id);
    ASSERT_NE(t, nullptr) << e.id;
    EXPECT_EQ(t->title, e.title);
    EXPECT_EQ(t->HasCancel(), e.hasCancel) << e.id;
    EXPECT_FALSE(t->EscapeIgnored()) << e.id;
    EXPECT_EQ(t->DefaultButtonId(), kIdOk) << e.id;
  }
}

// JoinControls concatenates constexpr control arrays in argument order: one control plus two gives
// 3, checked at compile time. The last control keeps its own cell, so the cell is not renumbered
// by the join.
TEST(DialogTemplates, JoinedPiecesKeepTheirOrder) {
  constexpr auto joined =
      JoinControls(std::array{Label("a", {kDialogBox, 0, 0})},
                   std::array{Label("b", {kDialogBox, 1, 0}), Label("c", {kDialogBox, 2, 0})});
  static_assert(joined.size() == 3);
  EXPECT_EQ(joined[0].text, "a");
  EXPECT_EQ(joined[2].text, "c");
  EXPECT_EQ(joined[2].cell.row, 2);
}

// The registry must hold at least the four calculation dialogs. Each table must give an empty list
// from CheckDialogTemplate, have a non-empty title and contain an OK control.
TEST(DialogTemplates, EveryRegisteredTableIsSound) {
  const auto all = RegisteredDialogTemplates();
  ASSERT_GE(all.size(), 4u);
  // Strict less-than between neighbours requires ascending order and also rules out a registered
  // id appearing twice.
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1]->id, all[i]->id);
  for (const DialogTemplate* t : all) {
    EXPECT_EQ(CheckDialogTemplate(*t), std::vector<std::string>{}) << t->id;
    EXPECT_FALSE(t->title.empty()) << t->id;
    EXPECT_NE(t->Find(kIdOk), nullptr) << t->id;
  }
}

// This table breaks each rule of CheckDialogTemplate once, and the whole message vector is
// compared, so both the wording and the order of the reports matter. A cell reads box, row,
// column, column span, row span. Control 13 spans columns 0 to 2 of row 1, so 14 at column 2
// collides. The picture covers rows 2 to 4 of column 4, so 17 collides while 16 at column 3 gives
// no message. Labels are reported by their text, other controls by their id.
TEST(DialogTemplates, CheckFindsFaultyTables) {
  static constexpr ControlTemplate controls[] = {
      GroupBox(1, "Eins", {kDialogBox, 0, 0}),
      EditField(10, {1, 0, 0}),
      EditField(10, {1, 1, 0}),             // the same id again
      Label("Zwei", {1, 0, 0}),             // the cell of the first edit
      CheckBox(11, "x", {2, 0, 0}),         // no group box opens box 2
      RadioButton(12, "r", 0, {1, 2, 0}),   // no group
      Label("Knopf?", {kButtonBar, 0, 5}),  // only push buttons in the bar
      DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
      DefaultButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
      StaticText(13, "breit", {kDialogBox, 1, 0, 3}),
      StaticText(14, "darunter", {kDialogBox, 1, 2}),  // inside the span of 13
      Picture(15, ":/bild.svg", {kDialogBox, 2, 4, 1, 3}),
      StaticText(16, "daneben", {kDialogBox, 4, 3}),  // beside the picture's last row
      StaticText(17, "im Bild", {kDialogBox, 4, 4}),  // in the picture's last row
  };
  // The table is built locally and handed straight to CheckDialogTemplate, so the check runs on it
  // without a registry lookup.
  constexpr DialogTemplate t{9999, "Test", kDialogPlain, controls};
  EXPECT_EQ(
      CheckDialogTemplate(t),
      (std::vector<std::string>{"more than one default button", "id 10 twice", "\"Zwei\" shares a cell",
                                "11 in a box no group box opens", "12 without a group",
                                "\"Knopf?\" in the button bar", "14 shares a cell", "17 shares a cell"}));
}

}  // namespace
}  // namespace zor::ui
