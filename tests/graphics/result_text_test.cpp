// The objective line, the result text with its warnings and the layer legend: texts from the
// string table, their colours and their lines.
#include "graphics/result_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/recording_dc.h"

namespace zor::gfx {
namespace {

// ZielFlag 1 labels an external work whose failure value is 1e12, and ZielFlag 2 labels a factor
// of safety that fails at 1e6. Values print in fixed-point form unless they are too small or too
// large, as 0.05 and 1e6 after a work show.
TEST(FormatObjectiveText, LabelsNoSolutionAndTheRememberedTarget) {
  // Clears the remembered label and failure value, so the first row sees neither.
  ResetObjectiveTextMemory();
  // In order: an unknown ZielFlag keeps the label and no-solution value of the call before.
  const struct {
    const char* name;
    int zielFlag;
    double value;
    std::string text;
  } rows[] = {
      {"unknown target before any other call: the number alone", 3, 2.5, "         2.50000    "},
      {"external work", 1, 1234.5, "Äußere Arbeit =         1234.50    "},
      {"work without solution", 1, 1e12, "keine zulässige  Lösung"},
      {"the safety factor's failure value is a work like any other", 1, 1e6,
       "Äußere Arbeit =        0.100000E+07"},
      {"unknown target keeps the work's failure value", 7, 1e12, "keine zulässige  Lösung"},
      {"unknown target keeps the work's label", 0, 3.0, "Äußere Arbeit =         3.00000    "},
      {"factor of safety", 2, 1.25, "Standsicherheit =         1.25000    "},
      {"factor of safety without solution", 2, 1e6, "keine zulässige  Lösung"},
      {"unknown target after a factor of safety", -1, 1e12, "Standsicherheit =        0.100000E+13"},
      {"small values in exponent form", 2, 0.05, "Standsicherheit =        0.500000E-01"},
  };
  // The rows run in sequence because each result depends on the calls before it.
  for (const auto& row : rows) EXPECT_EQ(FormatObjectiveText(row.zielFlag, row.value), row.text) << row.name;
}

// One text record's words and colour, the two things the expected lines state.
struct Line {
  std::string text;
  Colour colour;
  friend bool operator==(const Line&, const Line&) = default;
};

// Lets gtest print a mismatched Line readably.
std::ostream& operator<<(std::ostream& out, const Line& line) {
  return out << '"' << line.text << "\" colour " << line.colour;
}

constexpr Colour kTitle = kBlack;
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 150, 0);

// The title is black, the values blue, the dilatancy note green right after the title, and
// warnings red at the end. For a factor of safety, the unusable warning follows a target at or
// below float 0.1, a tension penalty or a rejected geometry. For a work, only tension warns, and
// with its own text. The utilisation is right-aligned in four characters.
TEST(ResultTextBlock, LinesByTargetWithTheirWarnings) {
  const std::string title = "ZOR- Projekt: hang";
  const std::string safety = "Standsicherheit =         1.50000";
  const std::string unusable = "$ Ergebnis unbrauchbar: Zugkräfte oder sonst. Fehler";
  struct Row {
    const char* name;
    OptimisationRecord o;
    bool dilatancy;
    std::vector<Line> lines;
  };
  // Builds a record with only the fields these rows vary; the rest keep their defaults.
  auto record = [](int ziel, double target, int utilisation, double limit, double tension, bool invalid) {
    OptimisationRecord o;
    o.ZielFlag = ziel;
    o.targetValue = target;
    o.utilisationPercent = utilisation;
    o.limitLoad = limit;
    o.tensionPenalty = tension;
    o.invalidGeometry = invalid;
    return o;
  };
  const Row rows[] = {
      {"factor of safety",
       record(2, 1.5, 67, 0, 0, false),
       false,
       {{title, kTitle}, {safety, kBlue}, {"bzw. Ausnutzungsgrad =   67 %", kBlue}}},
      {"with dilatancy",
       record(2, 1.5, 67, 0, 0, false),
       true,
       {{title, kTitle},
        {"Kinematik mit Dilatanz", kGreen},
        {safety, kBlue},
        {"bzw. Ausnutzungsgrad =   67 %", kBlue}}},
      {"0.1 lies below the single-precision bound; 1000 per cent fills four characters",
       record(2, 0.1, 1000, 0, 0, false),
       false,
       {{title, kTitle},
        {"Standsicherheit =        0.100000", kBlue},
        {"bzw. Ausnutzungsgrad = 1000 %", kBlue},
        {unusable, kRed}}},
      {"just above the bound",
       record(2, 0.1000001, 1000, 0, 0, false),
       false,
       {{title, kTitle},
        {"Standsicherheit =        0.100000", kBlue},
        {"bzw. Ausnutzungsgrad = 1000 %", kBlue}}},
      {"tension",
       record(2, 1.5, 67, 0, 2.0, false),
       false,
       {{title, kTitle}, {safety, kBlue}, {"bzw. Ausnutzungsgrad =   67 %", kBlue}, {unusable, kRed}}},
      {"rejected geometry without solution",
       record(2, 1e6, 0, 0, 0, true),
       false,
       {{title, kTitle},
        {"keine zulässige  Lösung", kBlue},
        {"bzw. Ausnutzungsgrad =    0 %", kBlue},
        {unusable, kRed}}},
      {"limit load",
       record(1, 1234.5, 0, 321.5, 0, false),
       false,
       {{title, kTitle},
        {"Äußere Arbeit =         1234.50", kBlue},
        {"bzw. Grenzlast =         321.500", kBlue}}},
      {"limit load with tension",
       record(1, 1234.5, 0, 321.5, 1.0, false),
       false,
       {{title, kTitle},
        {"Äußere Arbeit =         1234.50", kBlue},
        {"bzw. Grenzlast =         321.500", kBlue},
        {"$ Ergebnis falsch: Zugkräfte", kRed}}},
      {"a rejected geometry alone warns only for the factor of safety",
       record(1, 1e12, 0, 0, 0, true),
       false,
       {{title, kTitle}, {"keine zulässige  Lösung", kBlue}, {"bzw. Grenzlast =         0.00000", kBlue}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingDc dc;
    // The project name's trailing spaces do not reach the title. The block is anchored at (40,
    // 60).
    DrawTextBlock(dc, ResultTextBlock(row.o, "hang   ", 40, 60, row.dilatancy));
    std::vector<Line> lines;
    std::vector<int> tops;
    for (const DrawRecord& r : dc.Records()) {
      ASSERT_EQ(r.kind, DrawKind::kText);
      lines.push_back({r.text, r.textColour});
      tops.push_back(r.points[0].y);
      EXPECT_EQ(r.points[0].x, 40);
      EXPECT_EQ(r.textAlign, TextAlign::kLeftTop);
      EXPECT_EQ(r.backgroundMode, BackgroundMode::kTransparent);
    }
    EXPECT_EQ(lines, row.lines);
    // The 40-pixel title takes 50 pixels, every further line 30.
    for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_EQ(tops[i], 60 + 50 + 30 * static_cast<int>(i - 1));
    EXPECT_EQ(dc.Records()[0].font.cellHeight, 40);
    EXPECT_EQ(dc.Records()[0].font.weight, 600);
    EXPECT_EQ(dc.Records()[1].font.cellHeight, 25);
    // Each text is drawn transparent, and afterwards the context is left opaque.
    EXPECT_EQ(dc.State().backgroundMode, BackgroundMode::kOpaque);
  }
}

TEST(ResultTextBlock, ALongProjectNameIsShownWhole) {
  const std::string name(56, 'x');
  RecordingDc dc;
  // Only ZielFlag is set. All 56 characters reach the title untruncated.
  DrawTextBlock(dc, ResultTextBlock(OptimisationRecord{.ZielFlag = 2}, name, 0, 0, false));
  EXPECT_EQ(dc.Records()[0].text, "ZOR- Projekt: " + name);
}

// With a halo each line's copies are one text halo: its region the line's halo box, the line's
// text at its place, and nothing but the copies between its beginning and its end. In a block
// whose lines stand closer than their halos reach, a line's region stops at the foot of the line
// above, which it is filled after in a metafile.
TEST(DrawTextBlock, EachLinesHaloIsOneTextHaloRoundTheLine) {
  // Counts halo regions trimmed at the foot of the line above. At scale 0.28 the heights become
  // 11, 7, 7 and the tops 0, 14, 22, so with anchor y 30 the second line's foot is 51 while the
  // third line stands at 52. At scale 1 no region is trimmed.
  int cut = 0;
  for (const double scale : {1.0, 0.28}) {
    SCOPED_TRACE(scale);
    TextBlock block{{40, 30}, {}};
    block.lines = {{"ZOR- Projekt: hang", 'f', 40, kTitle, 0},
                   {"Standsicherheit =         1.50000", 'n', 25, kBlue, 50},
                   {"bzw. Ausnutzungsgrad =   67 %", 'n', 25, kBlue, 80}};
    for (TextLine& line : block.lines) {
      // The cast truncates: 40 × 0.28 = 11.2 becomes 11, and 25 × 0.28 = 7.
      line.height = static_cast<int>(line.height * scale);
      line.top = static_cast<int>(line.top * scale);
    }
    RecordingDc dc;
    DrawTextBlock(dc, block, TextBackground::kHalo);
    const std::vector<HaloSpan>& halos = dc.Halos();
    ASSERT_EQ(halos.size(), block.lines.size());
    // Halos follow one another without gaps from record 0; next is where the following halo must
    // begin.
    std::size_t next = 0;
    for (std::size_t i = 0; i < halos.size(); ++i) {
      const TextLine& line = block.lines[i];
      const Point at{block.anchor.x, block.anchor.y + line.top};
      const HaloSpan& span = halos[i];
      EXPECT_EQ(span.halo.text, line.text);
      EXPECT_EQ(span.halo.anchor, at);
      EXPECT_EQ(span.halo.colour, kPictureBackground);
      EXPECT_EQ(span.first, next);
      // The solid boxes under its numbers, then the copies of the text round it.
      EXPECT_EQ(span.end - span.first,
                NumberHaloBoxes(dc, line, at).size() + HaloOffsets(line.height).size());
      next = span.end;
      PixelRect box = TextLineHaloBox(dc, line, at);
      if (i > 0) {
        const TextLine& above = block.lines[i - 1];
        const int foot = block.anchor.y + above.top + above.height;
        cut += foot > box.top;
        // The region's top moves down to the foot of the line above, but never below the line's
        // own top at.y.
        box.top = std::max(box.top, std::min(foot, at.y));
      }
      EXPECT_EQ(
          span.halo.region,
          (std::vector<Point>{
              {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}));
    }
    // The lines themselves after all halos, outside them.
    EXPECT_EQ(dc.Records().size(), next + block.lines.size());
    EXPECT_EQ(dc.Records()[next].text, block.lines[0].text);
  }
  EXPECT_EQ(cut, 1);  // the last line of the small block
}

TEST(LayerLegendBlock, FixedColumnsAndAsterisksForValuesTooWide) {
  Arr1<LayerRecord, kMaxObjects> layers{};
  const double values[2][5] = {{19, 20, 30, 5, 0}, {1000, 999.99, 32.5, 100000, -1.5}};
  for (int k = 1; k <= 2; ++k) {
    const double* v = values[k - 1];
    layers[k].gamma_f = v[0];
    layers[k].gamma_r = v[1];
    layers[k].phi = v[2];
    layers[k].c = v[3];
    layers[k].cgrad = v[4];
  }
  RecordingDc dc;
  DrawTextBlock(dc, LayerLegendBlock(500, 400, 2, layers));
  std::vector<std::string> texts;
  for (const DrawRecord& r : dc.Records()) texts.push_back(r.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"SCHICHTPARAMETER", "Nr gamma_f gamma_r phi c cgrad",
                                             " 1  19.00  20.00  30.00     5.00     0.00",
                                             " 2 ****** 999.99  32.50 ********    -1.50"}));
  // Record 3 is layer 2's row; it stands at the anchor x, 75 pixels below anchor y 400.
  EXPECT_EQ(dc.Records()[3].points[0], (Point{500, 475}));
  EXPECT_EQ(dc.Records()[0].font.cellHeight, 15);
  EXPECT_EQ(dc.Records()[0].backgroundMode, BackgroundMode::kTransparent);
  EXPECT_EQ(dc.State().backgroundMode, BackgroundMode::kOpaque);
}

}  // namespace
}  // namespace zor::gfx
