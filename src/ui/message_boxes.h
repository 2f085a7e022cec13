// Message boxes whose text or caption ends in a number, the status-bar prompt by string id, and
// the string ids of the messages the user interface raises.
#pragma once

#include "platform/services.h"
#include "ui/command_ids.h"
#include "ui/window_system.h"

namespace zor::ui {

// Messages of the user interface (text id, caption id).
inline constexpr int kTextStartupFailed = 657;     // "Fehler bei Initialisierung des ZOR- Programms"
inline constexpr int kCaptionError = 655;          // "Error"
inline constexpr int kTextProjectExists = 7;       // "Projekt existiert schon\rÜberschreiben ?"
inline constexpr int kCaptionSaveAs = 8;           // "Speichern als"
inline constexpr int kTextNoMeshToSave = 9131;     // a project without a mechanism is not saved
inline constexpr int kTextMeshNotBuilt = 9132;     // a command that needs the mechanism
inline constexpr int kTextFileNotFound = 4;        // "Datei nicht gefunden"
inline constexpr int kCaptionFileError = 2;        // "Dateifehler"
inline constexpr int kTextReplaceGroup = 153;      // "Wenn Sie mit  'Ja' bestätigen, ..."
inline constexpr int kTextWaterPolygon = 17;       // how to enter the water table
inline constexpr int kCaptionWaterPolygon = 18;    // "GW- Polygon erstellen"
inline constexpr int kTextLayerPolygon = 15;       // how to enter a layer polygon
inline constexpr int kCaptionLayerPolygon = 16;    // "Schicht- Polygon erstellen"
inline constexpr int kTextMemberPolygon = 4917;    // how to enter a member polygon
inline constexpr int kCaptionMemberNumber = 4918;  // "Bauteil- Nr. ="
inline constexpr int kTextLoadNumber = 19;         // "Last-Nr. ="
inline constexpr int kTextLineLoadNumber = 4920;   // "Linienlast- Nr. ="
inline constexpr int kTextAnchorNumber = 21;       // "Anker- Nr. ="
inline constexpr int kTextPileNumber = 149;        // "Pfahl- Nr. ="
inline constexpr int kCaptionSurfaceLoads = 20;    // "Oberflächenlast(en) erstellen"
// "Im Baugrund wirkende Flächenlast erstellen" and "... Linienlast erstellen": the help texts of
// the two creation commands are the captions of their messages.
inline constexpr int kCaptionAreaLoad = CommandHelpTextId(CommandId::kCreateAreaLoads);
inline constexpr int kCaptionLineLoad = CommandHelpTextId(CommandId::kCreateLineLoads);
inline constexpr int kCaptionAnchors = 22;            // "Anker erstellen"
inline constexpr int kCaptionPiles = 150;             // "Pfahl erstellen"
inline constexpr int kTextTooManyElements = 51;       // "Die Netz-Verfeinerung kann ..."
inline constexpr int kCaptionRefinementStopped = 53;  // "Netz- Verfeinerung abgebrochen"
inline constexpr int kTextAcceptMeshChange = 182;     // "ZORNetz Änderung akzeptieren ?"
inline constexpr int kCaptionMesh = 183;              // "ZORNetz"
inline constexpr int kTextZoomTooSmall = 652;         // "Zoomrechteck zu klein, bitte wiederholen!"
inline constexpr int kCaptionUsageError = 653;        // "Anwendungsfehler"
inline constexpr int kStyleQuestionYesNo = kStyleYesNo | kStyleQuestion;  // 36

// Shows the text followed by n right-aligned in 5 characters, OK only. An n below 1 becomes 1,
// in the caller's variable too. Returns the pressed button.
int MessageBoxWithNumber(int& n, int textId, int captionId);

// The hint before a layer polygon is entered; the caption ends in the layer number (3 wide).
int ShowLayerPolygonHint(int layer);
// The hint before a member polygon is entered; the caption ends in the member number (3 wide).
int ShowMemberInputHint(int member);

// Shows the text in the prompt part of the status bar: 1, or 0 when the id has no text (the
// status bar is then left as it was).
int SetStatusTextFromId(WindowSystem& windowSystem, int textId);

}  // namespace zor::ui
