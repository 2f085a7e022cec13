// The fills of a display list as the window shows them, on the raster the metafile fill reader
// fills, so tests compare the two pixel by pixel.
#pragma once

#include "graphics/recording_dc.h"
#include "support/emf_fill_reader.h"

namespace zor::gfx {

// Solid brushes in their colour, hatched ones in their background colour when it is opaque (the
// hatch lines are left out with the other lines), ANDed with what lies below under mask-pen.
test::FillRaster WindowFills(const RecordingDc& drawing, int width, int height);

}  // namespace zor::gfx
