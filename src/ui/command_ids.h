// Every command id of the main window by name: the commands of the menus, the toolbar and the
// accelerators, and the internal commands the program sends itself to continue a command. The
// numbers are those of the menu resource; the names say what each command does.
#pragma once

namespace zor::ui {

// ---- Menu "Datei" ----
inline constexpr int CMD_OPEN_PROJECT = 4001;     // "Ö&ffnen"
inline constexpr int CMD_CLOSE_PROJECT = 5085;    // "Projekt &schließen"
inline constexpr int CMD_SAVE_PROJECT_AS = 4003;  // "P&rojekt speichern als"
inline constexpr int CMD_SAVE_PICTURE_AS = 4004;  // "&Grafik speichern als" (enhanced metafile)
inline constexpr int CMD_COPY_PICTURE = 4103;     // "&Grafik in die Zwischenablage"
inline constexpr int CMD_PRINT_PICTURE = 4005;    // "Grafik &drucken"
inline constexpr int CMD_EXIT = 4006;             // "&Beenden"

// ---- Menu "Ansicht" ----
inline constexpr int CMD_VIEW_RESULTS_FILE = 4201;             // "&Ergebnisse zeigen"
inline constexpr int CMD_VIEW_INPUT_FILE = 4202;               // "&ZorDatei zeigen"
inline constexpr int CMD_ZOOM_IN = 4203;                       // "Ver&größern"
inline constexpr int CMD_ZOOM_OUT = 4204;                      // "Ver&kleinern"
inline constexpr int CMD_ZOOM_RECTANGLE = 4205;                // "&Zoom": a rectangle drawn with the mouse
inline constexpr int CMD_FULL_GEOMETRY = 4206;                 // "Vollbild &Geometrie "
inline constexpr int CMD_KINEMATICS = 4207;                    // "&Kinematik": the animation
inline constexpr int CMD_MECHANISM_FORCE_POLYGON = 4208;       // "Vollbild &Krafteck "
inline constexpr int CMD_CHOOSE_ELEMENT_FORCE_POLYGON = 4209;  // "Krafteck für &Element"
inline constexpr int CMD_VIEW_SETTINGS = 4302;                 // "&Einstellungen"

// ---- Toolbar check buttons (no menu item), each mirroring a view switch ----
inline constexpr int CMD_TOGGLE_SNAP_TO_GRID = 4321;   // snapToGrid
inline constexpr int CMD_TOGGLE_NUMBERING = 4913;      // showNumbering
inline constexpr int CMD_TOGGLE_LAYER_COLOURS = 5087;  // layersColoured

// ---- Menu "Erstellen" ----
inline constexpr int CMD_PLOT_WINDOW = 4301;           // "Plotfenster"
inline constexpr int CMD_CREATE_LAYERS = 4303;         // "Schicht(en)"
inline constexpr int CMD_CREATE_WATER_TABLE = 4305;    // "Wasserspiegel"
inline constexpr int CMD_CREATE_SURFACE_LOADS = 4304;  // "&Oberflächenlast(en)"
inline constexpr int CMD_CREATE_AREA_LOADS = 4906;     // "&Flächenlast(en) unter GOK"
inline constexpr int CMD_CREATE_LINE_LOADS = 4907;     // "&Linienlast(en)"
inline constexpr int CMD_CREATE_ANCHORS = 4306;        // "&Anker"
inline constexpr int CMD_CREATE_PILES = 4307;          // "&Pfahl(e)"
inline constexpr int CMD_CREATE_MEMBERS = 4905;        // "Bauteil(e)"

// ---- Menu "Ändern" ----
inline constexpr int CMD_CHANGE_MESH_POINT = 4401;    // "&Zorpunkt"
inline constexpr int CMD_CHANGE_LAYER_POINT = 4403;   // "&Schichtpunkt"
inline constexpr int CMD_CHANGE_WATER_POINT = 4402;   // "&GW- Punkt"
inline constexpr int CMD_CHANGE_SURFACE_LOAD = 4404;  // "G&OK Last"
inline constexpr int CMD_CHANGE_AREA_LOAD = 4909;     // "Flächenlast"
inline constexpr int CMD_CHANGE_LINE_LOAD = 4910;     // "&Linienlast"
inline constexpr int CMD_CHANGE_ANCHOR = 4405;        // "&Anker"
inline constexpr int CMD_CHANGE_PILE = 5080;          // "&Pfahl"
inline constexpr int CMD_CHANGE_MEMBER_POINT = 5081;  // "&Bauteil- Punkt"
inline constexpr int CMD_EQUALISE_ANCHORS = 4406;     // "Ankerwerte gleichsetzen"

// ---- Menu "Verschieben" ----
inline constexpr int CMD_MOVE_MESH_POINT = 4501;          // "&Zor- Punkt"
inline constexpr int CMD_MOVE_LAYER_POINT = 4503;         // "&Schicht_ Punkt"
inline constexpr int CMD_MOVE_WATER_POINT = 4502;         // "&GW- Punkt"
inline constexpr int CMD_MOVE_SURFACE_LOAD_POINT = 4504;  // "&Oberflächenlast- Punkt"
inline constexpr int CMD_MOVE_AREA_LOAD_POINT = 5053;     // "&Flächenlast- Punkt"
inline constexpr int CMD_MOVE_LINE_LOAD = 5082;           // "&Linienlast- Punkt"
inline constexpr int CMD_MOVE_ANCHOR_POINT = 4505;        // "&Anker- Punkt"
inline constexpr int CMD_MOVE_PILE_POINT = 5083;          // "&Pfahl- Punkt"
inline constexpr int CMD_MOVE_MEMBER = 5088;              // "Bau&teil"
inline constexpr int CMD_MOVE_MEMBER_POINT = 5084;        // "&Bauteilpunkt"
inline constexpr int CMD_MOVE_TEXT_BLOCK = 5005;  // "&Ergebnistext, Schichtlegende oder  Schema verschieben"
inline constexpr int CMD_END_MOUSE_COMMAND = 5090;  // "offene Mausbefehle beenden"

// ---- Menu "Extras" ----
inline constexpr int CMD_EDIT_LAYER_VALUES = 4601;      // "Schicht&werte"
inline constexpr int CMD_EDIT_EDGE_VALUES = 4602;       // "&Randwerte"
inline constexpr int CMD_EDIT_ELEMENT_WEIGHT = 4603;    // "&Element- Wichte"
inline constexpr int CMD_EDIT_CAPILLARY_VALUES = 4604;  // "&Teilsättigungswerte"

// ---- Menu "ZorNetz" ----
inline constexpr int CMD_BEARING_LOAD_MESH = 4701;        // "&Traglast"
inline constexpr int CMD_SLOPE_MESH = 4702;               // "&Böschung"
inline constexpr int CMD_INDIVIDUAL_MESH = 4704;          // "&Individuelles Netz"
inline constexpr int CMD_SPLIT_ALL_COLUMNS = 4705;        // "&Vertikal teilen"
inline constexpr int CMD_SPLIT_ALL_ROWS = 4706;           // "&Horizontal teilen"
inline constexpr int CMD_SPLIT_SELECTED_ELEMENTS = 4707;  // "&Selektiv vertikal teilen"
inline constexpr int CMD_SPLIT_SELECTED_ROWS = 4708;      // "Selektiv hori&zontal teilen"
inline constexpr int CMD_MERGE_COLUMNS = 4709;            // "&Spalte entfernen"
inline constexpr int CMD_MERGE_ROWS = 4710;               // "&Reihe entfernen"
inline constexpr int CMD_PREVIOUS_MESH = 4711;            // "&Altes ZorNetz"

// ---- Menu "Rechnen" ----
inline constexpr int CMD_CALCULATE_ONCE = 4801;  // "&1 Mal rechnen"
inline constexpr int CMD_OPTIMISE = 4809;        // "&PSO- Optimierung"
inline constexpr int CMD_PSO_PARAMETERS = 4810;  // "PSO- &Parameter"

// ---- Menu "Hilfe" ----
inline constexpr int CMD_USER_GUIDE = 4901;         // "&Benutzerhandbuch" (also F1)
inline constexpr int CMD_COLOUR_SYMBOLS = 5078;     // "&Farbsymbole"
inline constexpr int CMD_STANDARD_EXAMPLES = 5079;  // "&Standard- Beispiele"
inline constexpr int CMD_ABOUT = 4904;              // "&Info" (also Alt+/ and Alt+?)

// ---- Internal commands, sent with SendCommand ----
inline constexpr int CMD_LOAD_MODEL = 401;             // read the chosen file, build the model, calculate
inline constexpr int CMD_SHOW_RESULTS = 404;           // result box, files and views after a calculation
inline constexpr int CMD_NEXT_LAYER_POLYGON = 411;     // the next layer polyline, or the end of the entry
inline constexpr int CMD_LAYER_VALUES = 412;           // the soil values of every layer
inline constexpr int CMD_WATER_POLYGON_DONE = 413;     // the water table's polyline is complete
inline constexpr int CMD_MEMBER_PROPERTIES = 414;      // the properties of every member
inline constexpr int CMD_NEXT_MEMBER_POLYGON = 415;    // the next member polygon, or the end of the entry
inline constexpr int CMD_APPLY_MESH_EDIT = 421;        // carry out the pending mesh edit and reload
inline constexpr int CMD_ELEMENT_FORCE_POLYGON = 425;  // the force polygon of the chosen element

// A command's help text in the status bar, its tooltip and the prompt of a move command: the
// string whose id is the command id.
constexpr int CommandHelpTextId(int commandId) {
  return commandId;
}

}  // namespace zor::ui
