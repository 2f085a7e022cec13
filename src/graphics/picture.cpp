// Picture fitting, the picture's metafile and its rectangle on a printed page.
#include "graphics/picture.h"

#include <algorithm>

#include "graphics/emf_writer_dc.h"
#include "graphics/pixel_math.h"
#include "graphics/plain_drawing.h"
#include "graphics/plot_view.h"

namespace zor::gfx {

ReplayTransform FitIntoBox(const PixelRect& area, int width, int height) {
  if (area.Width() <= 0 || area.Height() <= 0 || width <= 0 || height <= 0) return ReplayTransform{};
  const double scale =
      std::min(static_cast<double>(width) / area.Width(), static_cast<double>(height) / area.Height());
  return ReplayTransform{scale, (width - area.Width() * scale) * 0.5 - area.left * scale,
                         (height - area.Height() * scale) * 0.5 - area.top * scale};
}

std::vector<std::uint8_t> PictureMetafile(const Picture& picture, std::string_view application,
                                          std::string_view pictureName) {
  EmfWriterDc emf(application, pictureName);
  emf.ClipTo(picture.area.left, picture.area.top, picture.area.right, picture.area.bottom);
  // Readers that users paste into draw neither hatches nor raster operations: they get the colours
  // the window shows as plain fills and lines.
  const ClipBox seen{1.0 * picture.area.left, 1.0 * picture.area.top, picture.area.right - 1.0,
                     picture.area.bottom - 1.0};
  PlainDrawing(picture.drawing, seen).Replay(emf);
  return emf.Finish();
}

PixelRect PrintTargetRect(int pageWidth, int pageHeight, const PixelRect& picture, double fallbackAspect) {
  const PixelRect page{0, 0, std::max(0, pageWidth), std::max(0, pageHeight)};
  double width = 0.0;
  double height = 0.0;
  double pageAspect = 0.0;
  if (!RectSizeAndRatio({0.0, 0.0}, {static_cast<double>(pageWidth), static_cast<double>(pageHeight)}, width,
                        height, pageAspect)) {
    return page;
  }
  const double aspect = picture.Width() > 0 && picture.Height() > 0
                            ? static_cast<double>(picture.Height()) / picture.Width()
                            : fallbackAspect;
  if (!(aspect > 0.0)) return page;
  if (pageAspect > aspect) {
    // The page is relatively taller: the picture takes the full width.
    const double h = aspect * pageHeight / pageAspect;
    const int top = ToPixel((pageHeight - h) * 0.5);
    return PixelRect{0, top, pageWidth, ToPixel(top + h)};
  }
  const double w = pageWidth * pageAspect / aspect;
  const int left = ToPixel((pageWidth - w) * 0.5);
  return PixelRect{left, 0, ToPixel(left + w), pageHeight};
}

}  // namespace zor::gfx
