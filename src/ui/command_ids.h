// Every command id of the main window by name: the commands of the menus, the toolbar and the
// accelerators, and the internal commands the program sends itself to continue a command. The
// numbers are those of the menu resource; the names say what each command does.
#pragma once

#include <ostream>

namespace zor::ui {

enum class CommandId : int {
  kNone = 0,  // no command: nothing armed, nothing pending

  // ---- Menu "Datei" ----
  kOpenProject = 4001,    // "Ö&ffnen"
  kCloseProject = 5085,   // "Projekt &schließen"
  kSaveProjectAs = 4003,  // "P&rojekt speichern als"
  kSavePictureAs = 4004,  // "&Grafik speichern als" (enhanced metafile)
  kCopyPicture = 4103,    // "&Grafik in die Zwischenablage"
  kPrintPicture = 4005,   // "Grafik &drucken"
  kExit = 4006,           // "&Beenden"

  // ---- Menu "Ansicht" ----
  kViewResultsFile = 4201,            // "&Ergebnisse zeigen"
  kViewInputFile = 4202,              // "&ZorDatei zeigen"
  kZoomIn = 4203,                     // "Ver&größern"
  kZoomOut = 4204,                    // "Ver&kleinern"
  kZoomRectangle = 4205,              // "&Zoom": a rectangle drawn with the mouse
  kFullGeometry = 4206,               // "Vollbild &Geometrie "
  kKinematics = 4207,                 // "&Kinematik": the animation
  kMechanismForcePolygon = 4208,      // "Vollbild &Krafteck "
  kChooseElementForcePolygon = 4209,  // "Krafteck für &Element"
  kViewSettings = 4302,               // "&Einstellungen"

  // ---- Toolbar check buttons (no menu item), each mirroring a view switch ----
  kToggleSnapToGrid = 4321,    // snapToGrid
  kToggleNumbering = 4913,     // showNumbering
  kToggleLayerColours = 5087,  // layersColoured

  // ---- Menu "Erstellen" ----
  kPlotWindow = 4301,          // "Plotfenster"
  kCreateLayers = 4303,        // "Schicht(en)"
  kCreateWaterTable = 4305,    // "Wasserspiegel"
  kCreateSurfaceLoads = 4304,  // "&Oberflächenlast(en)"
  kCreateAreaLoads = 4906,     // "&Flächenlast(en) unter GOK"
  kCreateLineLoads = 4907,     // "&Linienlast(en)"
  kCreateAnchors = 4306,       // "&Anker"
  kCreatePiles = 4307,         // "&Pfahl(e)"
  kCreateMembers = 4905,       // "Bauteil(e)"

  // ---- Menu "Ändern" ----
  kChangeMeshPoint = 4401,    // "&Zorpunkt"
  kChangeLayerPoint = 4403,   // "&Schichtpunkt"
  kChangeWaterPoint = 4402,   // "&GW- Punkt"
  kChangeSurfaceLoad = 4404,  // "G&OK Last"
  kChangeAreaLoad = 4909,     // "Flächenlast"
  kChangeLineLoad = 4910,     // "&Linienlast"
  kChangeAnchor = 4405,       // "&Anker"
  kChangePile = 5080,         // "&Pfahl"
  kChangeMemberPoint = 5081,  // "&Bauteil- Punkt"
  kEqualiseAnchors = 4406,    // "Ankerwerte gleichsetzen"

  // ---- Menu "Verschieben" ----
  kMoveMeshPoint = 4501,         // "&Zor- Punkt"
  kMoveLayerPoint = 4503,        // "&Schicht_ Punkt"
  kMoveWaterPoint = 4502,        // "&GW- Punkt"
  kMoveSurfaceLoadPoint = 4504,  // "&Oberflächenlast- Punkt"
  kMoveAreaLoadPoint = 5053,     // "&Flächenlast- Punkt"
  kMoveLineLoad = 5082,          // "&Linienlast- Punkt"
  kMoveAnchorPoint = 4505,       // "&Anker- Punkt"
  kMovePilePoint = 5083,         // "&Pfahl- Punkt"
  kMoveMember = 5088,            // "Bau&teil"
  kMoveMemberPoint = 5084,       // "&Bauteilpunkt"
  kMoveTextBlock = 5005,         // "&Ergebnistext, Schichtlegende oder  Schema verschieben"
  kEndMouseCommand = 5090,       // "offene Mausbefehle beenden"

  // ---- Menu "Extras" ----
  kEditLayerValues = 4601,      // "Schicht&werte"
  kEditEdgeValues = 4602,       // "&Randwerte"
  kEditElementWeight = 4603,    // "&Element- Wichte"
  kEditCapillaryValues = 4604,  // "&Teilsättigungswerte"

  // ---- Menu "ZorNetz" ----
  kBearingLoadMesh = 4701,        // "&Traglast"
  kSlopeMesh = 4702,              // "&Böschung"
  kIndividualMesh = 4704,         // "&Individuelles Netz"
  kSplitAllColumns = 4705,        // "&Vertikal teilen"
  kSplitAllRows = 4706,           // "&Horizontal teilen"
  kSplitSelectedElements = 4707,  // "&Selektiv vertikal teilen"
  kSplitSelectedRows = 4708,      // "Selektiv hori&zontal teilen"
  kMergeColumns = 4709,           // "&Spalte entfernen"
  kMergeRows = 4710,              // "&Reihe entfernen"
  kPreviousMesh = 4711,           // "&Altes ZorNetz"

  // ---- Menu "Rechnen" ----
  kCalculateOnce = 4801,  // "&1 Mal rechnen"
  kOptimise = 4809,       // "&PSO- Optimierung"
  kPsoParameters = 4810,  // "PSO- &Parameter"

  // ---- Menu "Hilfe" ----
  kUserGuide = 4901,         // "&Benutzerhandbuch" (also F1)
  kColourSymbols = 5078,     // "&Farbsymbole"
  kStandardExamples = 5079,  // "&Standard- Beispiele"
  kAbout = 4904,             // "&Info" (also Alt+/ and Alt+?)

  // ---- Internal commands, sent with SendCommand ----
  kLoadModel = 401,            // read the chosen file, build the model, calculate
  kShowResults = 404,          // result box, files and views after a calculation
  kNextLayerPolygon = 411,     // the next layer polyline, or the end of the entry
  kLayerValues = 412,          // the soil values of every layer
  kWaterPolygonDone = 413,     // the water table's polyline is complete
  kMemberProperties = 414,     // the properties of every member
  kNextMemberPolygon = 415,    // the next member polygon, or the end of the entry
  kApplyMeshEdit = 421,        // carry out the pending mesh edit and reload
  kElementForcePolygon = 425,  // the force polygon of the chosen element

};

// A command's help text in the status bar, its tooltip and the prompt of a move command: the
// string whose id is the command id.
constexpr int CommandHelpTextId(CommandId commandId) {
  return static_cast<int>(commandId);
}

// A command in a test's or a log's words: its number.
inline std::ostream& operator<<(std::ostream& out, CommandId commandId) {
  return out << static_cast<int>(commandId);
}

}  // namespace zor::ui
