// The result text (project name, objective, utilisation or limit load, warnings) and the layer
// legend, both at fixed pixel positions of the picture.
#pragma once

#include <string>
#include <string_view>

#include "graphics/device_context.h"
#include "model/records.h"
#include "model/settings.h"

namespace zor::gfx {

// String ids of the picture's texts.
inline constexpr int kTextExternalWork = 9;           // "Äußere Arbeit ="
inline constexpr int kTextSafetyFactor = 10;          // "Standsicherheit ="
inline constexpr int kTextNoAdmissibleSolution = 11;  // "keine zulässige  Lösung"
inline constexpr int kTextProjectTitle = 87;          // "ZOR- Projekt: "
inline constexpr int kTextUtilisation = 160;          // "bzw. Ausnutzungsgrad"
inline constexpr int kTextResultWrongTension = 253;   // "$ Ergebnis falsch: Zugkräfte"
inline constexpr int kTextResultUnusable = 254;  // "$ Ergebnis unbrauchbar: Zugkräfte oder sonst. Fehler"
inline constexpr int kTextLimitLoad = 5033;      // "bzw. Grenzlast"
inline constexpr int kTextDilatancyKinematics = 712;  // "Kinematik mit Dilatanz"
inline constexpr int kTextLegendTitle = 5901;         // "SCHICHTPARAMETER"
inline constexpr int kTextLegendColumns = 5902;       // "Nr gamma_f gamma_r phi c cgrad"

// The objective line: "Äußere Arbeit =" (ZielFlag 1) or "Standsicherheit =" (2) followed by the
// value in the general format of width 20 with 6 significant digits, or "keine zulässige  Lösung"
// when the value is that target's no-solution value (1e12, 1e6). Another ZielFlag keeps the text
// and no-solution value of the previous call (none before the first).
std::string FormatObjectiveText(int zielFlag, double value);
// Forgets the previous call of FormatObjectiveText, as at program start.
void ResetObjectiveTextMemory();

// From (x, y) downwards: "ZOR- Projekt: " and the name (40 px, semi-bold), the dilatancy line
// when on, the objective, then the utilisation (ZielFlag 2) or the limit load with their red
// warnings. Leaves an opaque background.
void DrawResultText(DeviceContext& dc, const OptimisationRecord& optimisation, std::string_view projectName,
                    int x, int y, bool dilatancyOn);

// The legend line of layer k: number, gamma_f, gamma_r, phi (F6.2), c, cgrad (F8.2), each with one
// blank after it.
std::string LayerLegendLine(int k, const LayerRecord& layer);

// "SCHICHTPARAMETER", the column heads and one line per layer, 25 pixels apart, from (x, y).
// Leaves an opaque background.
void DrawLayerLegend(DeviceContext& dc, int x, int y, int layerCount,
                     const Arr1<LayerRecord, kMaxObjects>& layers);

}  // namespace zor::gfx
