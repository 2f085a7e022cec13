// Rules shared by the data-file reader and writer.
#include "model/model_arrays.h"

namespace zor {

void NormaliseMeshPoint(MeshPointRecord& point, int pointCount) {
  if (point.OptTyp <= 0) point.OptTyp = 1;
  if (point.AbhaengigkeitsFlag < 0) point.AbhaengigkeitsFlag = 0;
  if (point.OptTyp > 3 && point.AbhaengigkeitsFlag > pointCount) {
    point.OptTyp = 1;
    point.AbhaengigkeitsFlag = 0;
  }
}

}  // namespace zor
