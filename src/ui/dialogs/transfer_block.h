// The one block of values through which the commands, the mouse handlers and the calculation
// commands hand numbers, flags and item numbers to the dialog procedures and get them back.
#pragma once

#include <string>

#include "model/arrays.h"

namespace zor::ui {

inline constexpr int kMeshEntryNumbers = 8;
inline constexpr std::size_t kFileViewPathCharacters = 256;
inline constexpr std::size_t kFileViewCaptionCharacters = 100;

// Zero at start; what each field means depends on the dialog that is opened with it.
struct DialogTransferBlock {
  double value1 = 0.0;    // 110 lambda; 121 gamma_w; 162 and 132 tan(phi) multiplier; 109 scale
  double value2 = 0.0;    // 110 constant K0; 121 g_x; 162 and 132 c multiplier
  double value3 = 0.0;    // 110 calculation depth; 121 g_y
  double value4 = 0.0;    // 110 dilatancy factor fpsi
  int number1 = 0;        // 110 ZielFlag; otherwise the item being edited or a count
  int number2 = 0;        // the item's second number (point in a layer or member) or a count
  int number3 = 0;        // 116 number of mesh points
  int number4 = 0;        // 116 number of layers
  int newCount = 0;       // 180 and 4314, option 4: the new number of objects
  int previousCount = 0;  // the number of members before dialog 4314
  Arr1<int, kMeshEntryNumbers> meshEntryNumbers{};  // the element of the individual-mesh entry
  bool flag1 = false;           // 110 pre-optimisation; 162 towards the soil; 155 the file failed (out)
  bool flag2 = false;           // 110 particle-swarm optimisation
  bool flag3 = false;           // 110 reduce anchor forces
  bool flag4 = false;           // 110 reduce pile forces
  bool flag5 = false;           // 110 reduce member forces
  bool flag6 = false;           // 110 pseudo-3D calculation with flank forces
  bool flag7 = false;           // 110 K0 from 1 - sin(phi) (false: the constant value2)
  bool flag8 = false;           // 110 reduce flank forces
  bool flag9 = false;           // 110 opened for an optimisation (caption line)
  bool flag10 = false;          // 110 force-controlled averaging of the friction angle
  std::string fileViewPath;     // 155 the file to show (up to kFileViewPathCharacters)
  std::string fileViewCaption;  // 155 the line under the list (up to kFileViewCaptionCharacters)

  bool operator==(const DialogTransferBlock&) const = default;
};

}  // namespace zor::ui
