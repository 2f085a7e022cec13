// A device context that writes an enhanced metafile (.emf) in the public record format: the picture
// export, and the clipboard's metafile. Every call becomes the record the platform's metafile device
// would write, so importers see the same pens, hatches and mask-pen water body as the screen shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/device_context.h"

namespace zor::gfx {

// Record types written.
namespace emr {
inline constexpr std::uint32_t kHeader = 1;
inline constexpr std::uint32_t kPolygon = 3;
inline constexpr std::uint32_t kPolyline = 4;
inline constexpr std::uint32_t kEof = 14;
inline constexpr std::uint32_t kIntersectClipRect = 30;
inline constexpr std::uint32_t kSetBkMode = 18;
inline constexpr std::uint32_t kSetRop2 = 20;
inline constexpr std::uint32_t kSetTextAlign = 22;
inline constexpr std::uint32_t kSetTextColor = 24;
inline constexpr std::uint32_t kSetBkColor = 25;
inline constexpr std::uint32_t kMoveToEx = 27;
inline constexpr std::uint32_t kSelectObject = 37;
inline constexpr std::uint32_t kCreatePen = 38;
inline constexpr std::uint32_t kCreateBrushIndirect = 39;
inline constexpr std::uint32_t kDeleteObject = 40;
inline constexpr std::uint32_t kEllipse = 42;
inline constexpr std::uint32_t kRectangle = 43;
inline constexpr std::uint32_t kLineTo = 54;
inline constexpr std::uint32_t kExtCreateFontIndirectW = 82;
inline constexpr std::uint32_t kExtTextOutW = 84;
inline constexpr std::uint32_t kPolygon16 = 86;
inline constexpr std::uint32_t kPolyline16 = 87;
inline constexpr std::uint32_t kExtCreatePen = 95;
}  // namespace emr

inline constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
inline constexpr std::uint32_t kEmfVersion = 0x00010000;
inline constexpr std::uint32_t kEmfStockObject = 0x80000000;  // handle bit of a stock object
inline constexpr std::uint32_t kEmfRopMaskPen = 9;
inline constexpr std::uint32_t kEmfRopNot = 6;
inline constexpr std::uint32_t kEmfRopCopyPen = 13;
inline constexpr std::uint32_t kEmfGeometricPen = 0x00010000;  // with round ends and joins

// The device the picture was drawn for, as the header declares it. Importers take the picture's
// physical size from it: pixels per millimetre = pixels / millimetres. The default is a 96-dpi
// screen whose sizes are whole millimetres on both axes, so the picture is scaled alike in both.
struct EmfReferenceDevice {
  int widthPixels = 1920;
  int heightPixels = 1440;
  int widthMillimetres = 508;
  int heightMillimetres = 381;
};

// A rectangle with both corners inside, as the header's bounds and frame hold them; empty while
// right < left.
struct EmfRect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  bool Empty() const { return right < left || bottom < top; }
  friend bool operator==(const EmfRect&, const EmfRect&) = default;
};

class EmfWriterDc : public DeviceContext {
 public:
  // The description is the application name and the picture name, stored as the format prescribes:
  // application, NUL, picture, NUL, NUL. The first records select the stock white brush and the
  // stock black pen.
  EmfWriterDc(std::string_view application, std::string_view picture, EmfReferenceDevice device = {});

  void SetPen(const Pen& pen) override;
  void SetBrush(const Brush& brush) override;
  void SetFont(const Font& font) override;
  void SetTextColour(Colour c) override;
  void SetBackgroundColour(Colour c) override;
  void SetBackgroundMode(BackgroundMode m) override;
  void SetRasterOp(RasterOp op) override;
  void SetTextAlign(TextAlign a) override;
  void MoveTo(Point p) override;

  void LineTo(Point p) override;
  void Polyline(const Point* points, int n) override;
  void Polygon(const Point* points, int n) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void TextOut(Point anchor, std::string_view text) override;
  // The halo's drawing is left out; its region is filled just before its text (none when the text
  // does not follow).
  void BeginTextHalo(const TextHalo& halo) override;
  void EndTextHalo() override;

  // Limits the picture to the drawing area (right and bottom excluded), as the window clips what is
  // painted on screen: readers clip to it, and the bounds stay inside it. Lines that run far out of
  // the view would otherwise make the picture many times larger than what the window shows.
  void ClipTo(int left, int top, int right, int bottom);

  // Closes the metafile: the end-of-file record, then the header with the totals, the bounds and the
  // frame. Further calls change nothing; the bytes stay until the writer goes.
  const std::vector<std::uint8_t>& Finish();

  // What has been drawn so far, in device pixels, pen widths and estimated text boxes included, and
  // within the drawing area once one is set.
  const EmfRect& Bounds() const { return bounds_; }
  // The frame in 0.01 mm: the bounds at the reference device's pixels per millimetre, the last pixel
  // closed, so importers neither clip nor stretch the picture.
  EmfRect Frame() const;

 private:
  // Objects the context keeps selected: one of each kind.
  enum Slot { kPenSlot, kBrushSlot, kFontSlot, kSlotCount };

  void BeginRecord(std::uint32_t type);
  void EndRecord();
  void Put32(std::uint32_t value);
  void PutInt(int value) { Put32(static_cast<std::uint32_t>(value)); }
  void Put16(std::uint16_t value);
  void PutRect(const EmfRect& r);
  void PutUtf16(std::u16string_view text, std::size_t units);
  void PutSimple(std::uint32_t type, std::uint32_t value);
  // Selects the object (a stock object or one just created), deleting the one it replaces.
  void Select(Slot slot, std::uint32_t handle);
  std::uint32_t NewHandle();
  void WritePoly(std::uint32_t type16, std::uint32_t type32, const Point* points, int n);
  void Include(int x, int y, int margin);
  bool Open() const { return !finished_; }
  // Whether drawing calls are written: the file is open and no halo is being drawn.
  bool Drawing() const { return !finished_ && !inHalo_; }
  void FillRegion(const std::vector<Point>& region, Colour colour);

  std::u16string description_;
  EmfReferenceDevice device_;
  std::vector<std::uint8_t> bytes_;  // the records after the header, then the whole file
  std::size_t recordStart_ = 0;
  std::uint32_t records_ = 0;
  std::vector<bool> handleInUse_{true};  // slot 0 stands for the metafile itself
  std::array<std::uint32_t, kSlotCount> selected_{};
  EmfRect bounds_;
  EmfRect clip_;  // inclusive; empty: no clipping
  bool finished_ = false;
  bool inHalo_ = false;
  std::vector<TextHalo> pendingHalos_;  // waiting for their texts
};

}  // namespace zor::gfx
