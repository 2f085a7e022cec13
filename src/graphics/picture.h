// A picture of the drawing area as a display list, and what leaves the program from it: the
// metafile bytes, the transform that fits it into a box, and the rectangle it takes on a printed page.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "graphics/recording_dc.h"
#include "util/pixel_layout.h"

namespace zor::gfx {

using zor::PixelRect;

// The plot window's picture: everything the painter drew, in the pixels of the drawing area.
// What lies outside the area is not part of the picture, as it is not part of the window.
struct Picture {
  RecordingDc drawing;
  PixelRect area;
};

// Maps the area into a box of the given size at (0, 0): one scale for both axes, centred.
ReplayTransform FitIntoBox(const PixelRect& area, int width, int height);

// The picture as an enhanced metafile in the area's pixels, clipped to the area, with the description
// of the application and picture names. Hatched and mask-pen drawing is written as the plain fills and
// lines it shows (PlainDrawing), so readers without hatches or raster operations show the same colours.
std::vector<std::uint8_t> PictureMetafile(const Picture& picture, std::string_view application,
                                          std::string_view pictureName);

// Where a picture goes on a printed page of pageWidth x pageHeight device pixels: the largest
// rectangle of the picture's aspect, filling the page in one direction and centred in the other.
// The aspect is that of `picture` when it has a width and a height, else `fallbackAspect`
// (height / width); without either the whole page. Edges are truncated as the printer driver takes them.
PixelRect PrintTargetRect(int pageWidth, int pageHeight, const PixelRect& picture, double fallbackAspect);

}  // namespace zor::gfx
