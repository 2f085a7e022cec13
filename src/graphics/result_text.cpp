// Result text and layer legend.
#include "graphics/result_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "datafile/number_format.h"
#include "datafile/text_io.h"
#include "graphics/drawing_guards.h"
#include "graphics/drawing_styles.h"
#include "graphics/label_placement.h"
#include "platform/string_table.h"

namespace zor::gfx {
namespace {

constexpr int kLineHeight = 30;

// The objective's label and no-solution value of the last call with a known ZielFlag.
struct ObjectiveMemory {
  int textId = 0;
  double noSolutionValue = std::nan("");
};
ObjectiveMemory gObjective;

std::string General20(double value) {
  return FormatGeneral(value, 20, 6);
}

}  // namespace

std::string FormatObjectiveText(int zielFlag, double value) {
  if (zielFlag == 1) {
    gObjective = {kTextExternalWork, kFailureValueWork};
  } else if (zielFlag == 2) {
    gObjective = {kTextSafetyFactor, kFailureValueSafety};
  }
  if (value == gObjective.noSolutionValue) return LoadString(kTextNoAdmissibleSolution);
  return LoadString(gObjective.textId) + General20(value);
}

void ResetObjectiveTextMemory() {
  gObjective = {};
}

TextBlock ResultTextBlock(const OptimisationRecord& o, std::string_view projectName, int x, int y,
                          bool dilatancyOn) {
  // The block starts at (x, y) with no lines; `top` is the running distance of the next line below
  // the anchor, and the lambda reads it by reference, so each line takes the value `top` has when
  // it is added.
  TextBlock block{{x, y}, {}};
  int top = 0;
  auto line = [&](std::string text, char weight, int height, Colour colour) {
    // Trimming keeps the rule that a line's text has no trailing blanks, so measured boxes and
    // halos end at the last visible character.
    block.lines.push_back({std::string(TrimTrailingBlanks(text)), weight, height, colour, top});
  };
  const std::string objective = FormatObjectiveText(o.ZielFlag, o.targetValue);
  line(LoadString(kTextProjectTitle) + std::string(TrimTrailingBlanks(projectName)), 'f', 40, kBlack);
  // The title is 40 px high and takes 50; the following 25 px lines are kLineHeight apart. Without
  // dilatancy the objective is at 50, the utilisation or limit load at 80 and a warning at 110;
  // with it each moves down by 30.
  top += 50;
  if (dilatancyOn) {
    line(LoadString(kTextDilatancyKinematics), 'n', 25, Rgb(0, 150, 0));
    top += kLineHeight;
  }
  constexpr Colour kBlue = Rgb(0, 0, 255);
  line(objective, 'n', 25, kBlue);
  // Unlike the other lines, a warning moves `top` down before its line, so `top` is never advanced
  // past the last line.
  auto warn = [&](int textId) {
    top += kLineHeight;
    line(LoadString(textId), 'n', 25, Rgb(255, 0, 0));
  };
  top += kLineHeight;
  if (o.ZielFlag == 2) {
    line(LoadString(kTextUtilisation) + " =" + FormatInteger(o.utilisationPercent, 5) + " %", 'n', 25, kBlue);
    // The bound is the single-precision 0.1, as the factor of safety was once held.
    if (o.tensionPenalty != 0.0 || o.invalidGeometry || o.targetValue < static_cast<double>(0.1f)) {
      warn(kTextResultUnusable);
    }
  } else {
    line(LoadString(kTextLimitLoad) + " =" + General20(o.limitLoad), 'n', 25, kBlue);
    if (o.tensionPenalty != 0.0) warn(kTextResultWrongTension);
  }
  return block;
}

TextBlock LayerLegendBlock(int x, int y, int layerCount, const Arr1<LayerRecord, kMaxObjects>& layers) {
  TextBlock block{{x, y}, {}};
  int top = 0;
  for (const std::string& text : LayerLegendLines(CountWithin(layerCount, kMaxObjects), layers)) {
    block.lines.push_back({std::string(TrimTrailingBlanks(text)), 'n', kLegendFontHeight, kBlack, top});
    // Every legend line is black, in the legend font height, and kLegendLineSpacing below the
    // previous one.
    top += kLegendLineSpacing;
  }
  return block;
}

std::vector<TextSpan> NumberSpans(std::string_view text) {
  auto numberChar = [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e' || c == '*';
  };
  std::vector<TextSpan> spans;
  std::size_t i = 0;
  while (i < text.size()) {
    // A run may start only at the beginning of the text or right after a blank or '='. So in
    // "ea1a" the '1' follows a letter and starts no number.
    const bool starts = i == 0 || text[i - 1] == ' ' || text[i - 1] == '=';
    if (!starts || !numberChar(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && numberChar(text[end])) ++end;
    const std::string_view run = text.substr(i, end - i);
    const bool digits = run.find_first_of("0123456789") != std::string_view::npos;
    const bool stars = run.find_first_not_of('*') == std::string_view::npos;
    // An exponent letter only after a digit: "E" alone is a word.
    const bool leadsRight =
        (run[0] >= '0' && run[0] <= '9') || run[0] == '.' || run[0] == '+' || run[0] == '-' || run[0] == '*';
    // A run must be followed by a blank, '%' or the end: in "12 %" and "=12.5" the run is kept,
    // while in "12a" it is rejected.
    const bool endsRight = end == text.size() || text[end] == ' ' || text[end] == '%';
    if ((digits || stars) && leadsRight && endsRight) spans.push_back({i, end});
    // The scan resumes after the whole run even when the run was rejected. Characters inside a
    // rejected run, such as the '5' of "=E5", never start a span of their own.
    i = end;
  }
  return spans;
}

namespace {

Font LineFont(const TextLine& line) {
  return FontOfLetters(line.weight, line.height, 'h');
}

PixelRect Grown(const PixelRect& box, int side) {
  // The box grows by `side` to the left and right and by kTextHaloRadius at the top and bottom,
  // matching the reach of the halo copies.
  return {box.left - side, box.top - kTextHaloRadius, box.right + side, box.bottom + kTextHaloRadius};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// The visible box of the characters [begin, end) of the line at `at`.
PixelRect PartBox(const DeviceContext& dc, const Font& font, const TextLine& line, Point at,
                  std::size_t begin, std::size_t end) {
  return VisibleTextPartBox(dc, font, TextAlign::kLeftTop, at, line.text, begin, end);
}

}  // namespace

std::vector<PixelRect> NumberHaloBoxes(const DeviceContext& dc, const TextLine& line, Point at) {
  const Font font = LineFont(line);
  const int zero = dc.TextAdvance(font, "0");
  const int side = TextHaloSideReach(line.height);
  std::vector<PixelRect> boxes;
  for (const TextSpan span : NumberSpans(line.text)) {
    PixelRect box = PartBox(dc, font, line, at, span.begin, span.end);
    // Widening the box by one advance of "0" covers the cell left of the number, where a stray
    // mark could read as a sign.
    box.left -= zero;
    boxes.push_back(Grown(box, side));
  }
  return boxes;
}

std::vector<PixelRect> TextHaloRegion(const DeviceContext& dc, const TextLine& line, Point at) {
  const Font font = LineFont(line);
  const int side = TextHaloSideReach(line.height);
  const std::string_view text = line.text;
  std::vector<PixelRect> region;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    // find returns npos for the last word; std::min turns that into the end of the text.
    const std::size_t end = std::min(text.find(' ', i), text.size());
    region.push_back(Grown(PartBox(dc, font, line, at, i, end), side));
    i = end;
  }
  const std::vector<PixelRect> numbers = NumberHaloBoxes(dc, line, at);
  region.insert(region.end(), numbers.begin(), numbers.end());
  return region;
}

void DrawTextHalo(DeviceContext& dc, const TextLine& line, Point at) {
  // The font is replaced only when it differs from the line's font, so an equal font is not
  // selected again.
  if (!(dc.State().font == LineFont(line))) dc.SetFont(LineFont(line));
  dc.SetTextColour(kPictureBackground);
  // With a null pen, the number boxes are filled by the brush alone and get no outline.
  dc.SetPen(Pen{PenStyle::kNull, 1, kPictureBackground, false});
  dc.SetBrush(Brush{BrushKind::kSolid, HatchStyle::kHorizontal, kPictureBackground, false});
  dc.SetRasterOp(RasterOp::kCopyPen);
  for (const PixelRect& box : NumberHaloBoxes(dc, line, at))
    dc.Rectangle(box.left, box.top, box.right, box.bottom);
  // HaloOffsets leaves out (0, 0), so the line is never drawn in the background colour at its own
  // place. The coloured pass draws there.
  for (const Point shift : HaloOffsets(line.height)) dc.TextOut({at.x + shift.x, at.y + shift.y}, line.text);
}

PixelRect TextLineHaloBox(const DeviceContext& dc, const TextLine& line, Point at) {
  PixelRect box{at.x, at.y, at.x, at.y};
  bool first = true;
  for (const PixelRect& part : TextHaloRegion(dc, line, at)) {
    // Parts with no width, such as those of blank words, are skipped. If every part is skipped,
    // the box stays the zero-width point at `at`, which callers read as empty.
    if (part.Width() <= 0) continue;
    box = first ? part : Union(box, part);
    first = false;
  }
  return box;
}

PixelRect TextBlockExtent(const DeviceContext& dc, const TextBlock& block) {
  PixelRect extent{block.anchor.x, block.anchor.y, block.anchor.x, block.anchor.y};
  bool first = true;
  for (const TextLine& line : block.lines) {
    const PixelRect box = TextLineHaloBox(dc, line, {block.anchor.x, block.anchor.y + line.top});
    if (box.Width() <= 0) continue;
    extent = first ? box : Union(extent, box);
    first = false;
  }
  return extent;
}

TextBlock FitTextBlock(const DeviceContext& dc, const TextBlock& block, const PixelRect& area,
                       std::span<const PixelRect> taken) {
  TextBlock fitted = block;
  double scale = 1.0;
  for (;;) {
    // Each try measures the current scaled copy and asks ShiftToFreePlace for a move into the
    // area, clear of the taken boxes. The first shift it finds moves the anchor and ends the
    // search.
    const PixelRect extent = TextBlockExtent(dc, fitted);
    if (const std::optional<PixelShift> shift = ShiftToFreePlace(extent, area, taken, kTextBlockGap)) {
      fitted.anchor = {fitted.anchor.x + shift->dx, fitted.anchor.y + shift->dy};
      return fitted;
    }
    // Smaller by what the block lacks, and by at least a little each time: the fonts' rounding
    // leaves a block a pixel or two larger than its scale.
    const double fits = std::min(static_cast<double>(area.Width()) / std::max(1, extent.Width()),
                                 static_cast<double>(area.Height()) / std::max(1, extent.Height()));
    // For example, an extent 500 wide in an area 400 wide gives fits = 0.8 and a scale of 0.8. If
    // the next try still fails with fits at 0.99, the cap of 0.97 brings the scale to 0.776, so
    // the scale shrinks by at least 3 % on every try.
    scale *= std::min(fits, 0.97);
    // Each try rescales a fresh copy of the original block by the total scale, so the integer
    // rounding of one try is not carried into the next. The anchor returns to the original place
    // before each new shift.
    fitted = block;
    for (TextLine& line : fitted.lines) {
      // Heights are truncated: a 25 px line at scale 0.776 becomes 19.
      line.height = static_cast<int>(line.height * scale);
      line.top = static_cast<int>(line.top * scale);
      // Once any line falls below the smallest readable height, the result is an empty block at
      // the original anchor.
      if (line.height < kSmallestTextHeight) return TextBlock{block.anchor, {}};
    }
  }
}

std::vector<Point> HaloOffsets(int cellHeight) {
  const int side = TextHaloSideReach(cellHeight);
  std::vector<Point> offsets;
  for (int dy = -kTextHaloRadius; dy <= kTextHaloRadius; ++dy) {
    // The corners cut by a pixel: a reach of 2 gives the round 5 x 5 disc.
    const int reach = std::abs(dy) == kTextHaloRadius ? side - 1 : side;
    for (int dx = -reach; dx <= reach; ++dx) {
      if (dx != 0 || dy != 0) offsets.push_back({dx, dy});
    }
  }
  return offsets;
}

namespace {

Point LinePlace(const TextBlock& block, const TextLine& line) {
  return {block.anchor.x, block.anchor.y + line.top};
}

PixelRect LineCell(const DeviceContext& dc, const TextBlock& block, const TextLine& line) {
  // This is the glyphs' own visible box, without the halo's growth, used to find where a line
  // above actually has ink.
  return VisibleTextBox(dc, FontOfLetters(line.weight, line.height, 'h'), TextAlign::kLeftTop,
                        LinePlace(block, line), line.text);
}

// The region a line's halo fills where the reader of the picture places the glyphs (a metafile):
// the line's halo box, its top lowered to the foot of a line above that reaches into it. The
// region is filled just before its own line, after the lines above, and must leave them whole.
// None for a line of blanks.
std::vector<Point> HaloRegion(const DeviceContext& dc, const TextBlock& block, std::size_t index) {
  const TextLine& line = block.lines[index];
  PixelRect box = TextLineHaloBox(dc, line, LinePlace(block, line));
  if (box.Width() <= 0) return {};
  const int ownTop = LineCell(dc, block, line).top;
  for (std::size_t above = 0; above < index; ++above) {
    const PixelRect cell = LineCell(dc, block, block.lines[above]);
    // Blank lines above are skipped, and so are lines that do not overlap horizontally. Boxes that
    // only touch at an edge count as not overlapping.
    if (cell.Width() <= 0 || cell.right <= box.left || box.right <= cell.left) continue;
    // Only a cell above that straddles the halo's top lowers it. The top goes to that cell's foot,
    // but never below this line's own glyph top. For example, with the halo top at 45, a cell
    // above running from 20 to 48 and the line's own top at 50, the halo top becomes 48; with a
    // cell above running to 55, it becomes 50.
    if (cell.top < box.top && cell.bottom > box.top) box.top = std::min(cell.bottom, ownTop);
  }
  // The region's four corners go clockwise from the top left.
  return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

}  // namespace

void DrawTextBlock(DeviceContext& dc, const TextBlock& block, TextBackground background) {
  dc.SetTextAlign(TextAlign::kLeftTop);
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  // The halos of all lines before the lines, so that no halo runs into the line above or below.
  const bool halo = background == TextBackground::kHalo;
  for (const bool haloPass : {true, false}) {
    if (haloPass && !halo) continue;
    // `previous` is reset for each pass, so the first line of each pass always selects its font.
    // After that, a line changes the font only when its weight or height differs and otherwise
    // changes only the text colour.
    const TextLine* previous = nullptr;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
      const TextLine& line = block.lines[i];
      const Colour colour = haloPass ? kPictureBackground : line.colour;
      if (previous == nullptr || previous->weight != line.weight || previous->height != line.height) {
        SelectFont(dc, line.weight, line.height, 'h', colour);
      } else if (dc.State().textColour != colour) {
        dc.SetTextColour(colour);
      }
      previous = &line;
      const Point at{block.anchor.x, block.anchor.y + line.top};
      if (haloPass) {
        // Everything drawn between BeginTextHalo and EndTextHalo belongs to this line's halo. A
        // RecordingDc, for instance, keeps those records as one HaloSpan.
        dc.BeginTextHalo({HaloRegion(dc, block, i), kPictureBackground, at, line.text});
        DrawTextHalo(dc, line, at);
        dc.EndTextHalo();
      } else {
        dc.TextOut(at, line.text);
      }
    }
  }
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

}  // namespace zor::gfx
