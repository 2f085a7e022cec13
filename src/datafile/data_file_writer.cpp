// Writes the data file section by section, every data line left-adjusted at its field widths.
#include "datafile/data_file_writer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "datafile/data_file_format.h"
#include "datafile/number_format.h"
#include "platform/services.h"
#include "platform/string_table.h"
#include "util/text_encoding.h"

namespace zor {
namespace {

// One data line: fields at their full widths, each followed by one blank.
class DataLine {
 public:
  // FormatInteger yields a field that IsOverflowField recognises when the value is too wide; the
  // plain decimal text of the value is then kept as the unwritable value, and Add flags the line
  // on the same test.
  DataLine& Int(long long value, int width) {
    const std::string field = FormatInteger(value, width);
    if (IsOverflowField(field)) NoteUnwritable(std::to_string(value));
    return Add(field);
  }
  // The field is appended even when it cannot hold the value, so the line keeps its layout and
  // only the flags record the failure; coordinates use the 18-wide format and kCoordinateDigits,
  // other reals the 13-wide one and kRealDigits.
  DataLine& Real(double value) { return RealField(value, FormatReal13(value), kRealDigits); }
  DataLine& Coordinate(double value) { return RealField(value, FormatReal18(value), kCoordinateDigits); }
  DataLine& Flag(bool value, int width) { return Add(FormatFlag(value, width)); }
  // Left-adjusted, without trailing blanks.
  std::string_view Text() const {
    // Every field is followed by one blank and may carry leading padding; trimming both ends
    // left-adjusts the line, and a line without fields gives an empty view. The view points into
    // text_, so it is valid only while this DataLine lives.
    const std::string_view text = TrimTrailingBlanks(text_);
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
  }
  // Whether a field did not fit its width (or its value was not finite).
  bool overflow() const { return overflow_; }
  // The first value that did not fit, as the shortest text that reads back as it.
  const std::string& unwritable() const { return unwritable_; }

 private:
  // A real whose exponent needs three digits would be written in a form the reader refuses.
  DataLine& RealField(double value, const std::string& field, int digits) {
    // The check is made on the value itself, not on the formatted field, because such a field may
    // look well formed.
    if (!FitsDataFileReal(value, digits)) {
      NoteUnwritable(ShortestRealText(value));
      overflow_ = true;
    }
    return Add(field);
  }
  void NoteUnwritable(std::string value) {
    // Only the first unwritable value is kept, which is the leftmost failing field on the line.
    if (unwritable_.empty()) unwritable_ = std::move(value);
  }
  DataLine& Add(const std::string& field) {
    // This second test covers Int and Flag fields; for a real field it repeats what RealField
    // already set.
    if (IsOverflowField(field)) overflow_ = true;
    text_ += field;
    text_ += ' ';
    return *this;
  }
  std::string text_;
  bool overflow_ = false;
  std::string unwritable_;
};

// Appends the integers of the columns at `intWidth` and the reals as real 13.
template <class Tuple>
void AppendColumns(DataLine& line, const Tuple& columns, int intWidth) {
  // std::apply unpacks the tuple and the comma fold calls append on each column from left to
  // right, so the columns keep their order. Only a column of exactly type int goes through Int;
  // any other type is written through Real.
  std::apply(
      [&](const auto&... field) {
        const auto append = [&](const auto& value) {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
            line.Int(value, intWidth);
          } else {
            line.Real(value);
          }
        };
        (append(field), ...);
      },
      columns);
}

// Whether every count the writer loops over stays within its array.
bool CountsFitArrays(const ModelArrays& m) {
  // Each writer loop indexes an array from 1 up to a count, so these limits are checked before any
  // line is written. Layer inner points sit at indices 2..n+1, which is why their limit is
  // kMaxPolylinePoints - 2. A negative count passes and its loop does not run.
  const ObjectCounts& counts = m.objectCounts;
  const MeshSizes& sizes = m.meshSizes;
  if (counts.layerCount > kMaxObjects || counts.anchorCount > kMaxObjects || counts.pileCount > kMaxObjects ||
      counts.surfaceLoadCount > kMaxObjects || counts.areaLoadCount > kMaxObjects ||
      counts.lineLoadCount > kMaxObjects || counts.memberCount > kMaxObjects ||
      counts.waterTablePointCount > kMaxPolylinePoints || sizes.elementCount > kMaxElements ||
      sizes.edgeCount > kMaxEdges || sizes.pointCount > kMaxPointSlots ||
      sizes.Anzahl_Flex_Raender > kMaxDisplacementEdges) {
    return false;
  }
  for (int k = 1; k <= counts.layerCount; ++k) {
    if (m.layers[k].Anzahl_innerer_Punkte_n > kMaxPolylinePoints - 2) return false;
  }
  for (int k = 1; k <= counts.memberCount; ++k) {
    if (m.members[k].Anzahl_Punkte_n > kMaxPolylinePoints) return false;
  }
  for (int k = 1; k <= sizes.elementCount; ++k) {
    if (m.elements[k].Punkt_Anzahl > kMaxCorners) return false;
  }
  return true;
}

// Whether AUTOTYP carries the auxiliary points.
bool WritesAuxPoints(const ModelArrays& m) {
  // For example, AutoTyp 2 with no displacement edges and 3 aux points writes the points. With
  // AutoTyp 3, the count is still written on the AUTOTYP line but the points are not.
  // WriteDataFileTo applies the kMaxAuxPoints limit only when this holds.
  return (m.meshSizes.AutoTyp == 1 || m.meshSizes.AutoTyp == 2) && m.meshSizes.Anzahl_Flex_Raender <= 1 &&
         m.auxPoints.Anzahl_Hilfspunkte > 0;
}

// Tracks the section and object of the line being written, so the first unwritable value can be
// located. failed_ latches, but writing continues to the end, so the output is a complete file
// even when the result is -1.
class DataFileWriter {
 public:
  DataFileWriter(TextOutput& output, const ModelArrays& model) : out_(output), m_(model) {}

  // The first value the writer could not write, where it stands.
  const UnwritableValue& unwritable() const { return unwritable_; }

  // The sections are written in the order the reader expects, with AUTOTYP last; the reader
  // reports status 0 once AUTOTYP has been read. Each pair of numbers passed to WriteObjects is
  // the string-table id of that section's count comment and of its column header.
  int Write(std::string_view extension) {
    WriteHeader(extension);
    WriteMinMax();
    WriteDivers();
    WriteLayerParameters();
    WriteLayerPolylines();
    WriteWaterTable();
    WriteCapillary();
    WriteSecondWaterTable();
    const ObjectCounts& counts = m_.objectCounts;
    WriteObjects(Section::kAnchors, 540, 541, counts.anchorCount, m_.anchors);
    WriteObjects(Section::kPiles, 542, 543, counts.pileCount, m_.piles);
    WriteObjects(Section::kSurfaceLoads, 544, 545, counts.surfaceLoadCount, m_.surfaceLoads);
    WriteObjects(Section::kAreaLoads, 546, 547, counts.areaLoadCount, m_.areaLoads);
    WriteObjects(Section::kLineLoads, 548, 549, counts.lineLoadCount, m_.lineLoads);
    WriteMembers();
    WriteElements();
    WriteEdges();
    WritePoints();
    WriteDisplacementEdges();
    WriteTarget();
    WriteMeshType();
    return failed_ ? -1 : 0;
  }

 private:
  void Comment(int id) { WriteStringTableLine(id, out_); }
  void Comments(int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id) Comment(id);
  }
  // The line holds a single blank, whose first byte is below "+", so ReadNextDataLine skips it as
  // a non-data line.
  void Separator() { out_.WriteLine(" "); }
  // object_ is reset so that the section's own lines report object 0 until a loop sets an object
  // number.
  void Keyword(Section section) {
    section_ = section;
    object_ = 0;
    out_.WriteLine(SectionKeyword(section));
  }
  // Only the first failing line sets unwritable_. A line that only exceeds kMaxLineLength carries
  // no value text, so it fails with unwritable_ left empty, and any later unwritable value is then
  // not recorded. The line is written either way.
  void Line(const DataLine& line) {
    const std::string_view text = line.Text();
    // A field of asterisks, or a cut line, would make the file unreadable.
    if (line.overflow() || text.size() > static_cast<std::size_t>(kMaxLineLength)) {
      if (!failed_ && !line.unwritable().empty()) unwritable_ = {section_, object_, line.unwritable()};
      failed_ = true;
    }
    out_.WriteLine(text);
  }
  void CountLine(int count, int width) { Line(DataLine().Int(count, width)); }

  // Header lines go straight to out_ and not through Line, so their length is not checked and they
  // cannot fail the write. Trimming the extension turns kInputFileExtension "zor " into ".zor" in
  // the name line, and the title is cut to 256 bytes after conversion to Windows-1252.
  void WriteHeader(std::string_view extension) {
    std::string title = LoadStringWindows1252(590) + Utf8ToWindows1252(ProgramTitle());
    if (title.size() > 256) title.resize(256);
    out_.WriteLine(title);
    Separator();
    out_.WriteLine(LoadStringWindows1252(607) +
                   Utf8ToWindows1252(TrimTrailingBlanks(m_.projectSettings.projectName)) + "." +
                   std::string(TrimTrailingBlanks(extension)));
    Separator();
    const DateStamp date = DateStampToday();
    const std::string stamp = FormatDateStamp(date.day, date.month, date.year);
    out_.WriteLine(std::string(TrimTrailingBlanks(LoadStringWindows1252(587) + stamp)));
    Separator();
    Comments(500, 504);
    Separator();
    Comment(505);
    Separator();
  }

  void WriteMinMax() {
    const ProjectSettingsRecord& s = m_.projectSettings;
    Keyword(Section::kMinMax);
    Comment(506);
    // The order on the line is xmin, ymin, xmax, ymax.
    Line(DataLine().Real(s.xmin).Real(s.ymin).Real(s.xmax).Real(s.ymax));
    Separator();
  }

  void WriteDivers() {
    Keyword(Section::kDivers);
    Comment(507);
    Line(DataLine().Real(m_.groundWater.gamma_w).Real(m_.projectSettings.ggz).Real(m_.projectSettings.ggx));
    Comments(508, 509);
    Separator();
  }

  // The two unit weights are written as magnitudes, so a negative value in the model reads back
  // positive.
  void WriteLayerParameters() {
    const int count = m_.objectCounts.layerCount;
    Keyword(Section::kLayerParameters);
    Comment(510);
    CountLine(count, 2);
    Comment(511);
    for (int k = 1; k <= count; ++k) {
      const LayerRecord& layer = m_.layers[k];
      object_ = k;
      Line(DataLine()
               .Int(k, 2)
               .Real(std::fabs(layer.gamma_f))
               .Real(std::fabs(layer.gamma_r))
               .Real(layer.phi)
               .Real(layer.c)
               .Real(layer.cgrad));
    }
    Separator();
  }

  // Each layer takes a header line with its active flag and inner-point count, then a points line
  // holding the layer number followed by n x,y pairs. With n = 0 that line holds only the number,
  // and with many points it can exceed kMaxLineLength and fail the write.
  void WriteLayerPolylines() {
    const int count = m_.objectCounts.layerCount;
    Keyword(Section::kLayerPolylines);
    Comment(510);
    CountLine(count, 2);
    for (int k = 1; k <= count; ++k) {
      const LayerRecord& layer = m_.layers[k];
      const int n = layer.Anzahl_innerer_Punkte_n;
      object_ = k;
      Comments(512, 513);
      // The ground surface is always active.
      Line(DataLine().Int(k, 2).Int(k == 1 ? 1 : layer.AktivFlag, 2).Int(n, 2));
      DataLine points;
      points.Int(k, 2);
      for (int i = 2; i <= n + 1; ++i) points.Real(layer.x[i]).Real(layer.y[i]);
      Line(points);
    }
    Separator();
  }

  void WriteWaterTable() {
    const GroundWaterRecord& water = m_.groundWater;
    // The count includes both end points, while the file carries only the inner ones. For example,
    // 5 points give n = 3 and write x[2..4], y[2..4]. A count below 2 gives n = 0, and the points
    // line is then left out.
    const int n = std::max(m_.objectCounts.waterTablePointCount - 2, 0);
    Keyword(Section::kWaterTable);
    Comment(514);
    Line(DataLine().Int(water.AktivFlag, 2).Int(n, 2));
    if (n != 0) {
      Comment(515);
      DataLine points;
      for (int i = 2; i <= n + 1; ++i) points.Real(water.x[i]).Real(water.y[i]);
      Line(points);
    }
    Separator();
  }

  // The values line is written only when the capillary section is active, and v_sog is added only
  // for suction mode 3.
  void WriteCapillary() {
    const CapillaryRecord& cap = m_.capillary;
    Keyword(Section::kCapillary);
    Comment(516);
    Line(DataLine().Flag(cap.aktiv_flag, 4).Int(cap.suctionMode, 1).Flag(cap.formulaFlag, 1));
    if (cap.aktiv_flag) {
      Comment(517);
      Line(DataLine().Real(cap.hk).Real(cap.hAzuhk).Real(cap.gammas).Real(cap.alpha));
      if (cap.suctionMode == 3) {
        Comment(519);
        Line(DataLine().Real(cap.v_sog));
      }
    }
    Separator();
  }

  // This section is always written empty as "0 0", whatever the model holds.
  void WriteSecondWaterTable() {
    Keyword(Section::kSecondWaterTable);
    Comment(518);
    Line(DataLine().Int(0, 2).Int(0, 2));
    Separator();
  }

  // A section of objects: count comment, count line, the column header when there are
  // objects, and per object its number and its columns.
  template <class Record>
  void WriteObjects(Section section, int countId, int headerId, int count,
                    const Arr1<Record, kMaxObjects>& records) {
    Keyword(section);
    Comment(countId);
    CountLine(count, 2);
    if (count > 0) Comment(headerId);
    for (int k = 1; k <= count; ++k) {
      object_ = k;
      DataLine line;
      line.Int(k, 2);
      AppendColumns(line, ObjectColumns(records[k]), kObjectIntegerWidth);
      Line(line);
    }
    Separator();
  }

  // Each member takes two lines: its columns, then its points from index 1, unlike the layers,
  // which start at 2. The column header and comment 515 appear only when there are members.
  void WriteMembers() {
    const int count = m_.objectCounts.memberCount;
    Keyword(Section::kMembers);
    Comment(550);
    CountLine(count, 2);
    if (count > 0) {
      Comment(551);
      Comment(515);
    }
    for (int k = 1; k <= count; ++k) {
      const MemberRecord& member = m_.members[k];
      object_ = k;
      DataLine first;
      first.Int(k, 2);
      AppendColumns(first, ObjectColumns(member), kObjectIntegerWidth);
      Line(first);
      DataLine points;
      for (int i = 1; i <= member.Anzahl_Punkte_n; ++i) points.Real(member.x[i]).Real(member.y[i]);
      Line(points);  // empty for a member without points
    }
    Separator();
  }

  // Elements use width 3 throughout, and gamma is written as a magnitude. The second line holds
  // the element number, then its n corner points, then its n edge numbers.
  void WriteElements() {
    const int count = m_.meshSizes.elementCount;
    Keyword(Section::kElements);
    Comment(552);
    CountLine(count, 3);
    Comments(553, 554);
    for (int k = 1; k <= count; ++k) {
      const ElementRecord& e = m_.elements[k];
      const int n = e.Punkt_Anzahl;
      object_ = k;
      Line(DataLine().Int(k, 3).Int(n, 3).Int(e.GammaFlag, 3).Real(std::fabs(e.gamma)).Real(e.Px).Real(e.Py));
      DataLine numbers;
      numbers.Int(k, 3);
      for (int i = 1; i <= n; ++i) numbers.Int(e.cornerPoints[i], 3);
      for (int i = 1; i <= n; ++i) numbers.Int(e.edgeNumbers[i], 3);
      Line(numbers);
    }
    Comments(555, 557);
    Separator();
  }

  void WriteEdges() {
    const int count = m_.meshSizes.edgeCount;
    Keyword(Section::kEdges);
    Comment(558);
    CountLine(count, 3);
    Comment(559);
    for (int k = 1; k <= count; ++k) {
      object_ = k;
      DataLine line;
      line.Int(k, 3);
      AppendColumns(line, ObjectColumns(m_.meshEdges[k]), kEdgeIntegerWidth);
      Line(line);
    }
    Comments(560, 561);
    Comment(582);
    Separator();
  }

  // Each point is normalised on a copy, so the const model is untouched. NormaliseAsWritten
  // applies the same NormaliseMeshPoint in memory, which keeps the model and the file alike.
  void WritePoints() {
    const int count = m_.meshSizes.pointCount;
    Keyword(Section::kPoints);
    Comment(562);
    CountLine(count, 3);
    Comment(563);
    for (int k = 1; k <= count; ++k) {
      MeshPointRecord p = m_.meshPoints[k];
      NormaliseMeshPoint(p, count);
      object_ = k;
      Line(
          DataLine().Int(k, 3).Coordinate(p.x).Coordinate(p.y).Int(p.OptTyp, 2).Int(p.AbhaengigkeitsFlag, 3));
    }
    Comments(564, 571);
    Separator();
  }

  // The first line carries the edge count, Anzahl_Spalten, vflag and the two multipliers. Row i
  // then pairs Randnummer[i] from meshSizes with vn and vt from displacementEdges[i].
  void WriteDisplacementEdges() {
    const MeshSizes& sizes = m_.meshSizes;
    Keyword(Section::kDisplacementEdges);
    Comment(572);
    Line(DataLine()
             .Int(sizes.Anzahl_Flex_Raender, 3)
             .Int(sizes.Anzahl_Spalten, 3)
             .Int(sizes.vflag, 3)
             .Real(m_.projectSettings.phi_mult)
             .Real(m_.projectSettings.c_mult));
    Comment(573);
    for (int i = 1; i <= sizes.Anzahl_Flex_Raender; ++i) {
      const DisplacementEdgeRow& row = m_.displacementEdges[i];
      object_ = i;
      Line(DataLine().Int(i, 3).Int(sizes.Randnummer[i], 3).Real(row.vn).Real(row.vt));
    }
    Comments(574, 575);
    Separator();
  }

  void WriteTarget() {
    Keyword(Section::kTarget);
    Comment(576);
    Line(DataLine().Int(m_.optimisation.ZielFlag, 2));
    Comment(577);
    Separator();
  }

  // The aux-point count is always written. The empty line and the points line follow only when
  // WritesAuxPoints holds.
  void WriteMeshType() {
    const AuxPointRecord& aux = m_.auxPoints;
    Keyword(Section::kMeshType);
    Comment(578);
    Line(DataLine().Int(m_.meshSizes.AutoTyp, 2).Int(aux.Anzahl_Hilfspunkte, 2));
    if (WritesAuxPoints(m_)) {
      Comment(583);
      out_.WriteLine("");
      DataLine points;
      for (int i = 1; i <= aux.Anzahl_Hilfspunkte; ++i) points.Real(aux.auxX[i]).Real(aux.auxY[i]);
      Line(points);
    }
    Comments(579, 581);
    Separator();
  }

  // Both are references, so the writer must not outlive the output or the model.
  TextOutput& out_;
  const ModelArrays& m_;
  bool failed_ = false;
  Section section_ = Section::kMinMax;
  int object_ = 0;  // the number of the object whose line is written; 0 for a section's own lines
  UnwritableValue unwritable_;
};

}  // namespace

// Only an exact "zor0" selects projectFilePath; any other extension selects inputFilePath. For
// example, with an empty inputFilePath, basePath "dir/a" and extension "zor ", the result is
// "dir/a.zor".
std::filesystem::path DataFilePath(const ProjectSettingsRecord& settings, std::string_view extension) {
  const std::string_view derived = TrimTrailingBlanks(
      extension == kProjectFileExtension ? settings.projectFilePath : settings.inputFilePath);
  if (!derived.empty()) return std::string(derived);
  std::string name(TrimTrailingBlanks(settings.basePath));
  name += '.';
  name += TrimTrailingBlanks(extension);
  return name;
}

// Both checks run before any output, so a count that does not fit leaves the output untouched and
// returns -1. unwritable is copied on success as well, and its value is then empty.
int WriteDataFileTo(TextOutput& output, std::string_view extension, const ModelArrays& model,
                    UnwritableValue* unwritable) {
  if (!CountsFitArrays(model)) return -1;
  if (WritesAuxPoints(model) && model.auxPoints.Anzahl_Hilfspunkte > kMaxAuxPoints) return -1;
  DataFileWriter writer(output, model);
  const int status = writer.Write(extension);
  if (unwritable != nullptr) *unwritable = writer.unwritable();
  return status;
}

// With counts beyond their arrays, the model is left unchanged rather than indexed past its end.
void NormaliseAsWritten(ModelArrays& model) {
  if (!CountsFitArrays(model)) return;
  if (model.objectCounts.layerCount >= 1) model.layers[1].AktivFlag = 1;
  const int count = model.meshSizes.pointCount;
  for (int k = 1; k <= count; ++k) NormaliseMeshPoint(model.meshPoints[k], count);
}

// The model is normalised before writing, whatever the write returns.
int WriteDataFileTo(TextOutput& output, std::string_view extension, ModelArrays& model) {
  NormaliseAsWritten(model);
  return WriteDataFileTo(output, extension, std::as_const(model));
}

// The whole file is built in memory first, so a value that cannot be written never touches the
// file on disk. The const form writes the same lines, because layer 1 is forced active and each
// point is normalised per line. The model is normalised only after the file has been replaced.
int WriteDataFile(std::string_view extension, ModelArrays& model, FileWriteError* error) {
  StringTextOutput text;
  if (WriteDataFileTo(text, extension, std::as_const(model)) != 0) {
    if (error != nullptr) *error = FileWriteError::kCannotWrite;
    return -1;
  }
  if (WriteFileReplacing(DataFilePath(model.projectSettings, extension), text.text, error) != 0) return -1;
  // The model shows what the file holds.
  NormaliseAsWritten(model);
  return 0;
}

}  // namespace zor
