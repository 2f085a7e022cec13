// The commands that build and change the model (menus "Erstellen", "Ändern", "Verschieben",
// "Extras" and "ZorNetz"), and the dialog steps they share with the mouse handlers that finish
// what they arm.
#pragma once

#include <cstddef>

#include "ui/commands/command_dispatcher.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// The families.
CommandFamily CreateCommands();       // plot window, water table, loads, anchors, piles
CommandFamily LayerEntryCommands();   // "Schicht(en)" and its layer polygons and values
CommandFamily MemberEntryCommands();  // "Bauteil(e)" and its member polygons and properties
CommandFamily ChangeCommands();       // "Ändern", "Verschieben" and the end of a mouse command
CommandFamily ExtrasCommands();       // layer, edge, element and capillary values
CommandFamily MeshCommands();         // generated and individual meshes, their edits, the old mesh

// A member entry broken off in its polygon mode (kMouseMemberPolygon): the members whose polygons
// were closed stay, renumbered without gaps, the one being entered and those still to come are
// dropped; new members keep the properties their dialog would have offered.
void EndMemberEntryEarly(MainWindowState& state);

// Prompts the commands show while a polygon is entered.
inline constexpr int kPromptLayerPolygon = 54;  // "Schicht: links klicken = Punkte, rechts = letzter Punkt"
inline constexpr int kPromptMemberPolygon = 5091;  // "Punkte im Gegenuhrzeigersinn mit LMT setzen, ..."

// The row of a command table that belongs to the running command, found by its id, which
// CurrentCommandId holds while it runs; null when the table has none.
template <class Row, std::size_t kRows>
const Row* RunningCommandRow(const MainWindowState& state, const Row (&rows)[kRows]) {
  for (const Row& row : rows) {
    if (row.commandId == state.CurrentCommandId) return &row;
  }
  return nullptr;
}

// The text blocks' default anchors in the current view's drawing area (DefaultTextAnchors): all
// three, or the layer legend's alone.
void PlaceTextAnchors(MainWindowState& state);
void PlaceLegendAnchor(MainWindowState& state);

}  // namespace zor::ui
