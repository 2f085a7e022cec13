// Template 138 "Bedeutung der Farben": six groups of icons with their texts.
#include "ui/dialogs/colour_legend_dialog.h"

#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Six group boxes: kPoints, kEdges and kFlexibleEdge in column 0, rows 0 to 2; the other three in
// column 1.
enum Box { kPoints = 1, kEdges, kFlexibleEdge, kLinesAndLoads, kElementLayer, kConstructions };

// An icon (control id = its resource number) and its text in one row of a group.
constexpr ControlTemplate LegendIcon(int icon, std::string_view path, int box, int row) {
  // The icon's resource number doubles as its control id, and the icon always takes column 0 of
  // its row in the box.
  return Icon(icon, path, {box, row, 0});
}
// A text always takes column 1, so it shares a row with the icon given the same row number; a text
// without an icon leaves column 0 of its row empty.
constexpr ControlTemplate LegendText(std::string_view text, int box, int row) {
  return Label(text, {box, row, 1});
}

// Each group box is followed by its rows, icon before text; rows go by meaning, not icon number:
// in kPoints row 4 is icon 143 and row 5 icon 142. Each path repeats its icon's number, and the
// kPoints text in row 6 stands without an icon.
constexpr ControlTemplate kControls[] = {
    GroupBox(kPoints, "ZOR- Eckpunkte", {kDialogBox, 0, 0}),
    LegendIcon(136, ":/legend/136.svg", kPoints, 0),
    LegendText("2 Punktkoordinaten sind konstant", kPoints, 0),
    LegendIcon(137, ":/legend/137.svg", kPoints, 1),
    LegendText("2Punktkoordinaten werden variiert", kPoints, 1),
    LegendIcon(140, ":/legend/140.svg", kPoints, 2),
    LegendText("Punkt wird auf der Oberfläche variiert", kPoints, 2),
    LegendIcon(141, ":/legend/141.svg", kPoints, 3),
    LegendText("x -Wert ist konstant, y -Wert wird variiert", kPoints, 3),
    LegendIcon(143, ":/legend/143.svg", kPoints, 4),
    LegendText("x -Wert ist variabel, y -Wert ist konstant", kPoints, 4),
    LegendIcon(142, ":/legend/142.svg", kPoints, 5),
    LegendText("mindestens 1 Koordinate (meist x ) ist von einer anderen abhängig", kPoints, 5),
    LegendText("Farbtabelle gilt nicht bei Rasteroptimierung", kPoints, 6),

    GroupBox(kEdges, "ZOR- Ränder ", {kDialogBox, 1, 0}),
    LegendIcon(144, ":/legend/144.svg", kEdges, 0),
    LegendText("keine Zugkraft, Scherfestigkeit aus Schicht", kEdges, 0),
    LegendIcon(145, ":/legend/145.svg", kEdges, 1),
    LegendText("Zugkraft: Statik nicht korrekt. Änderungen erforderlich", kEdges, 1),
    LegendIcon(146, ":/legend/146.svg", kEdges, 2),
    LegendText("Scherfestigkeit wird nicht aus Schicht geholt, sondern ist konstant", kEdges, 2),

    GroupBox(kFlexibleEdge, "Flexibler Rand", {kDialogBox, 2, 0}),
    LegendIcon(147, ":/legend/147.svg", kFlexibleEdge, 0),
    LegendText("Fundament oder Wand: Zielfunktion ist 'Arbeit'", kFlexibleEdge, 0),
    LegendIcon(148, ":/legend/148.svg", kFlexibleEdge, 1),
    LegendText("Fundament oder Wand: Zielfunktion ist 'Standsicherheit'", kFlexibleEdge, 1),

    GroupBox(kLinesAndLoads, "Polygonzüge und Lasten", {kDialogBox, 0, 1}),
    LegendIcon(149, ":/legend/149.svg", kLinesAndLoads, 0),
    LegendText("Wasserspiegel", kLinesAndLoads, 0),
    LegendIcon(150, ":/legend/150.svg", kLinesAndLoads, 1),
    LegendText("Oberfläche", kLinesAndLoads, 1),
    LegendIcon(151, ":/legend/151.svg", kLinesAndLoads, 2),
    LegendText("Oberflächenlast", kLinesAndLoads, 2),
    LegendIcon(4305, ":/legend/4305.svg", kLinesAndLoads, 3),
    LegendText("(tiefliegende)  Flächenlast", kLinesAndLoads, 3),
    LegendIcon(4306, ":/legend/4306.svg", kLinesAndLoads, 4),
    LegendText("(tiefliegende)  Linienlast", kLinesAndLoads, 4),
    LegendIcon(4307, ":/legend/4307.svg", kLinesAndLoads, 5),
    LegendText("Elementgebundene Einzellast", kLinesAndLoads, 5),
    LegendIcon(4315, ":/legend/4315.svg", kLinesAndLoads, 6),
    LegendText("Flankenkraft", kLinesAndLoads, 6),

    GroupBox(kElementLayer, "Element / Schicht", {kDialogBox, 1, 1}),
    LegendIcon(4336, ":/legend/4336.svg", kElementLayer, 0),
    LegendText("Direktzuordnung gamma zum Element", kElementLayer, 0),
    LegendIcon(152, ":/legend/152.svg", kElementLayer, 1),
    LegendText("durch Schichtpolygone getrennte Flächen in: unterschiedlichem braun", kElementLayer, 1),

    GroupBox(kConstructions, "Konstruktionselemente", {kDialogBox, 2, 1}),
    LegendIcon(4308, ":/legend/4308.svg", kConstructions, 0),
    LegendText("Anker", kConstructions, 0),
    LegendIcon(4309, ":/legend/4309.svg", kConstructions, 1),
    LegendText("Pfahl", kConstructions, 1),
    LegendIcon(4310, ":/legend/4310.svg", kConstructions, 2),
    LegendText("Bauteil", kConstructions, 2),

    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

// Only display controls and a single OK button.
constexpr DialogTemplate kTemplate{kTemplateColourLegend, "Bedeutung der Farben", kDialogPlain, kControls};
// Built once at namespace scope from kTemplate.
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
