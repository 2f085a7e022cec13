// Reads the data file: free-form values, the repairs and derived counts, and every capacity test.
#include "datafile/data_file_reader.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "datafile/data_file_format.h"
#include "datafile/free_form.h"
#include "datafile/number_format.h"
#include "loads/layer_polygons.h"
#include "platform/string_table.h"
#include "util/arrays.h"

namespace zor {
namespace {

constexpr int kTextLine = 9400;             // "Zeile"
constexpr int kTextValueOutOfField = 9424;  // "passt nicht in sein Feld: zulässig sind 0 und Beträge von"
constexpr int kTextUpTo = 9425;             // "bis"
constexpr int kTextNumber = 9191;           // "Nr."

// The window's words for the reasons.
constexpr struct {
  std::string_view reason;
  int textId;
} kReasonTexts[] = {
    {kReasonCannotOpen, 9401},          {kReasonCannotRead, 9402},      {kReasonTooLarge, 9403},
    {kReasonLineTooLong, 9404},         {kReasonEndInSection, 9405},    {kReasonNoMeshType, 9406},
    {kReasonTooManyLines, 9407},        {kReasonBadNumber, 9408},       {kReasonCountAbove, 9409},
    {kReasonCountBelow, 9410},          {kReasonTooWide, 9411},         {kReasonEdgeTypeThree, 9412},
    {kReasonMeshNotBuilt, 9413},        {kReasonNoMesh, 9414},          {kReasonNoModelRectangle, 9415},
    {kReasonEmptyModelRectangle, 9416}, {kReasonNoGroundSurface, 9417}, {kReasonNoSoilValues, 9418},
    {kReasonLayerCountsDiffer, 9419},   {kReasonNoEdges, 9420},         {kReasonNoPoints, 9421},
    {kReasonNoDisplacementEdges, 9422}, {kReasonNoTarget, 9423},
};

// "WORD N (SECTION): reason", without the parts that are not known.
std::string DescribeWhere(const ReadFailure& failure, std::string_view lineWord, std::string_view reason) {
  std::string text;
  if (failure.line > 0) {
    text.append(lineWord).append(" ").append(std::to_string(failure.line));
    if (!failure.section.empty()) text.append(" (").append(failure.section).append(")");
    text += ": ";
  }
  return text.append(reason);
}

// A derived count from counts that a file left as the caller had them: never overflows.
int Saturated(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// ReadNextDataLine, with the reason of a failure.
bool NextDataLine(LineReader& input, std::string& line, int& status, std::string_view& reason) {
  status = 0;
  if (!input.Usable()) {
    status = -1;
    reason = kReasonCannotRead;
    return false;
  }
  std::string next;
  while (!input.AtEnd()) {
    if (!input.ReadLine(next)) {
      status = -1;
      reason = kReasonCannotRead;
      return false;
    }
    const bool dataLine = !next.empty() && static_cast<unsigned char>(next.front()) >= '+';
    // A comment is cut without harm; a data line cut within its values would change them.
    if (dataLine && input.LastLineCutNonBlank()) {
      status = -1;
      reason = kReasonLineTooLong;
      return false;
    }
    line = dataLine ? std::string(TrimTrailingBlanks(next)) : next;
    if (dataLine) return true;
  }
  return false;
}

// Whether an integer column of an object line fits the field the writer gives it (the reals
// are tested by the reader, which names them).
bool ColumnFits(int value, int width) {
  return FitsIntegerField(value, width);
}
bool ColumnFits(double, int) {
  return true;
}

// What the objects of a section are called in a reason; empty for sections without objects.
std::string_view ObjectNoun(Section section) {
  switch (section) {
    case Section::kLayerParameters:
    case Section::kLayerPolylines:
      return "layer";
    case Section::kAnchors:
      return "anchor";
    case Section::kPiles:
      return "pile";
    case Section::kSurfaceLoads:
      return "surface load";
    case Section::kAreaLoads:
      return "area load";
    case Section::kLineLoads:
      return "line load";
    case Section::kMembers:
      return "member";
    case Section::kElements:
      return "element";
    case Section::kEdges:
      return "edge";
    case Section::kPoints:
      return "point";
    case Section::kDisplacementEdges:
      return "displacement edge";
    default:
      return {};
  }
}

class DataFileReader {
 public:
  DataFileReader(LineReader& input, ModelArrays& model) : in_(input), m_(model) {}

  int Read() {
    for (int round = 1; round <= kRoundLimit; ++round) {
      // The end of the input before AUTOTYP can only end in a failure.
      if (!NextLine()) return -1;
      const auto keyword = std::find(kSectionKeywords.begin(), kSectionKeywords.end(), line_);
      if (keyword == kSectionKeywords.end()) continue;  // a stray line
      const auto section = static_cast<Section>(keyword - kSectionKeywords.begin());
      section_ = *keyword;
      current_ = section;
      object_ = 0;
      if (!ReadSection(section)) return -1;
      sections_.present[static_cast<std::size_t>(section)] = true;
      section_ = {};
      if (section == Section::kMeshType) return 0;
    }
    Fail(kReasonTooManyLines);
    return -1;
  }

  const ReadFailure& failure() const { return failure_; }
  const SectionsRead& sections() const { return sections_; }

 private:
  // Records where and why the read stopped; false, for the caller to return.
  bool Fail(std::string_view reason) {
    failure_ = {in_.LineNumber(), section_, reason};
    return false;
  }

  // The object whose line is read ("point 14"); empty for a section's own lines.
  std::string ObjectName() const {
    const std::string_view noun = ObjectNoun(current_);
    if (object_ < 1 || noun.empty()) return {};
    return std::string(noun) + " " + std::to_string(object_);
  }

  // Whether a real read fits the field the writer gives it: one that the file cannot hold (an
  // exponent of three digits) would be written in a form no reader takes, so it is refused here,
  // with its object and its value. Integers are tested against their widths elsewhere.
  template <int Digits = kRealDigits, class Value>
  bool Holds(const Value& value) {
    if constexpr (std::is_same_v<Value, double>) {
      if (FitsDataFileReal(value, Digits)) return true;
      Fail(ValueOutOfFieldReason(ObjectName(), value, Digits));
      failure_.object = object_;
      failure_.value = ShortestRealText(value);
      failure_.largest = ShortestRealText(LargestDataFileReal(Digits));
      return false;
    } else {
      return true;
    }
  }

  // Whether the points first..last that a line gave fit their fields.
  template <class Array>
  bool PointsHold(const Array& x, const Array& y, int first, int last) {
    for (int i = first; i <= last; ++i) {
      if (!Holds(x[i]) || !Holds(y[i])) return false;
    }
    return true;
  }

  // The next data line of the input; false at its end or on a failure.
  bool NextLine() {
    int status = 0;
    std::string_view reason;
    if (NextDataLine(in_, line_, status, reason)) return true;
    if (status == 0) reason = section_.empty() ? kReasonNoMeshType : kReasonEndInSection;
    return Fail(reason);
  }

  // Reads the next data line into the fields; false when there is none, a value is bad or a
  // real does not fit a field of `Digits` significant digits.
  template <int Digits = kRealDigits, class... Fields>
  bool ReadLine(Fields&... fields) {
    return NextLine() && Values(FreeFormValues(line_).ReadAll(fields...)) && (Holds<Digits>(fields) && ...);
  }

  // The result of reading values; a bad one is a failure.
  bool Values(bool read) { return read || Fail(kReasonBadNumber); }

  // Whether the integers fit the field width the writer gives them.
  template <class... Integers>
  bool Fit(int width, Integers... values) {
    return (FitsIntegerField(values, width) && ...) || Fail(kReasonTooWide);
  }

  // A count within [low, high].
  bool InRange(int count, int low, int high) {
    if (count > high) return Fail(kReasonCountAbove);
    return count >= low || Fail(kReasonCountBelow);
  }

  // x_i, y_i for i = first..last from the values of a line.
  template <class Array>
  static bool ReadPolylinePoints(FreeFormValues& values, Array& x, Array& y, int first, int last) {
    for (int i = first; i <= last; ++i) {
      if (!values.Read(x[i]) || !values.Read(y[i])) return false;
    }
    return true;
  }

  // A count line whose value must lie within [low, high].
  bool ReadCount(int& count, int low, int high) { return ReadLine(count) && InRange(count, low, high); }

  bool ReadSection(Section section) {
    switch (section) {
      case Section::kMinMax: {
        ProjectSettingsRecord& s = m_.projectSettings;
        return ReadLine(s.xmin, s.ymin, s.xmax, s.ymax);
      }
      case Section::kDivers:
        return ReadLine(m_.groundWater.gamma_w, m_.projectSettings.ggz, m_.projectSettings.ggx);
      case Section::kLayerParameters:
        return ReadLayerParameters();
      case Section::kLayerPolylines:
        return ReadLayerPolylines();
      case Section::kWaterTable:
        return ReadWaterTable();
      case Section::kCapillary:
        return ReadCapillary();
      case Section::kSecondWaterTable: {
        int ignored1 = 0;
        int ignored2 = 0;
        return ReadLine(ignored1, ignored2);
      }
      case Section::kAnchors:
        return ReadObjects(m_.objectCounts.anchorCount, m_.anchors, [](AnchorRecord& a) {
          if (a.t <= 0.0) a.t = 10.0;
        });
      case Section::kPiles:
        return ReadObjects(m_.objectCounts.pileCount, m_.piles, [](PileRecord&) {});
      case Section::kSurfaceLoads: {
        ObjectCounts& counts = m_.objectCounts;
        if (!ReadObjects(counts.surfaceLoadCount, m_.surfaceLoads, [](SurfaceLoadRecord& q) {
              q.rf_n = 1.0;
              q.rf_t = 1.0;
            })) {
          return false;
        }
        counts.surfaceLoadPointCount = 2 * counts.surfaceLoadCount;
        return true;
      }
      case Section::kAreaLoads:
        return ReadObjects(m_.objectCounts.areaLoadCount, m_.areaLoads, [](AreaLoadRecord&) {});
      case Section::kLineLoads:
        return ReadObjects(m_.objectCounts.lineLoadCount, m_.lineLoads, [](LineLoadRecord&) {});
      case Section::kMembers:
        return ReadMembers();
      case Section::kElements:
        return ReadElements();
      case Section::kEdges:
        return ReadEdges();
      case Section::kPoints:
        return ReadMeshPoints();
      case Section::kDisplacementEdges:
        return ReadDisplacementEdges();
      case Section::kTarget: {
        int& target = m_.optimisation.ZielFlag;
        if (!ReadLine(target)) return false;
        if (target < 1 || target > 2) target = 1;
        return true;
      }
      case Section::kMeshType:
        return ReadMeshType();
    }
    return false;
  }

  bool ReadLayerParameters() {
    int& count = m_.objectCounts.layerCount;
    if (!ReadLine(count) || !InRange(count, INT_MIN, kMaxObjects) || !Fit(2, count)) return false;
    sections_.layerParameterCount = count;
    for (int k = 1; k <= count; ++k) {
      LayerRecord& layer = m_.layers[k];
      object_ = k;
      layer.cgrad = 0.0;
      layer.YREFCONST = true;
      int number = 0;
      if (!ReadLine(number, layer.gamma_f, layer.gamma_r, layer.phi, layer.c, layer.cgrad)) return false;
      layer.tanPhi = std::tan(layer.phi * kDegreesToRadians);
      layer.gamma_f = std::fabs(layer.gamma_f);
      layer.gamma_r = std::fabs(layer.gamma_r);
    }
    return true;
  }

  bool ReadLayerPolylines() {
    ObjectCounts& counts = m_.objectCounts;
    const ProjectSettingsRecord& s = m_.projectSettings;
    if (!ReadLine(counts.layerCount) || !InRange(counts.layerCount, INT_MIN, kMaxObjects) ||
        !Fit(2, counts.layerCount)) {
      return false;
    }
    sections_.layerPolylineCount = counts.layerCount;
    counts.layerPointTotal = 0;
    counts.layerPointMax = 0;
    for (int k = 1; k <= counts.layerCount; ++k) {
      LayerRecord& layer = m_.layers[k];
      object_ = k;
      int number = 0;
      if (!ReadLine(number, layer.AktivFlag, layer.Anzahl_innerer_Punkte_n) || !Fit(2, layer.AktivFlag)) {
        return false;
      }
      const int n = layer.Anzahl_innerer_Punkte_n;
      if (!InRange(n, 0, kMaxPolylinePoints - 2)) return false;
      layer.pointCount = n + 2;
      layer.polygonPointCount = n + 4;
      counts.layerPointTotal += n + 2;
      counts.layerPointMax = std::max(counts.layerPointMax, n + 2);
      if (!NextLine()) return false;
      FreeFormValues values(line_);
      if (!Values(values.Read(number) && ReadPolylinePoints(values, layer.x, layer.y, 2, n + 1)) ||
          !PointsHold(layer.x, layer.y, 2, n + 1)) {
        return false;
      }
      ApplyEndPointRule(layer.x, layer.y, n, s.xmin, s.xmax);
    }
    BuildLayerPolygons(counts.layerCount, m_.layers, s.xmin, s.ymin, s.xmax, s.ymax);
    return true;
  }

  bool ReadWaterTable() {
    GroundWaterRecord& water = m_.groundWater;
    if (!ReadLine(water.AktivFlag, water.Anzahl_innerer_GW1_Punkte_n) || !Fit(2, water.AktivFlag)) {
      return false;
    }
    const int n = water.Anzahl_innerer_GW1_Punkte_n;
    if (n <= 0) return true;
    if (!InRange(n, 1, kMaxPolylinePoints - 2)) return false;
    water.polygonPointCount = n + 4;
    water.pointCount = n + 2;
    m_.objectCounts.waterTablePointCount = n + 2;
    if (!NextLine()) return false;
    FreeFormValues values(line_);
    if (!Values(ReadPolylinePoints(values, water.x, water.y, 2, n + 1)) ||
        !PointsHold(water.x, water.y, 2, n + 1)) {
      return false;
    }
    PrepareWaterTablePolygon(m_.projectSettings, m_.objectCounts, water);
    return true;
  }

  bool ReadCapillary() {
    CapillaryRecord& cap = m_.capillary;
    if (!NextLine()) return false;
    // A bad or missing value here only ends the reading of this line.
    FreeFormValues(line_).ReadAll(cap.aktiv_flag, cap.suctionMode, cap.formulaFlag);
    if (cap.suctionMode < 0 || cap.suctionMode > 3) cap.suctionMode = 0;
    if (!cap.aktiv_flag) return true;
    if (!ReadLine(cap.hk, cap.hAzuhk, cap.gammas, cap.alpha)) return false;
    if (cap.suctionMode == 3) {
      if (!ReadLine(cap.v_sog)) return false;
      if (cap.v_sog < 0.0) cap.v_sog = 0.0;
    }
    return true;
  }

  // A line of an object: its number, then its columns, whose integers must fit `width`.
  template <class Record>
  bool ReadObjectLine(Record& record, int width) {
    int number = 0;
    const auto columns = ObjectColumns(record);
    return NextLine() &&
           Values(std::apply([&](auto&... field) { return FreeFormValues(line_).ReadAll(number, field...); },
                             columns)) &&
           (std::apply([&](const auto&... field) { return (ColumnFits(field, width) && ...); }, columns) ||
            Fail(kReasonTooWide)) &&
           std::apply([&](const auto&... field) { return (Holds(field) && ...); }, columns);
  }

  // A section of objects: the count (0..24), then one line per object, repaired after reading.
  template <class Record, class Repair>
  bool ReadObjects(int& count, Arr1<Record, kMaxObjects>& records, Repair repair) {
    if (!ReadCount(count, 0, kMaxObjects)) return false;
    for (int k = 1; k <= count; ++k) {
      object_ = k;
      if (!ReadObjectLine(records[k], kObjectIntegerWidth)) return false;
      repair(records[k]);
    }
    return true;
  }

  bool ReadMembers() {
    if (!ReadCount(m_.objectCounts.memberCount, 0, kMaxObjects)) return false;
    for (int k = 1; k <= m_.objectCounts.memberCount; ++k) {
      MemberRecord& member = m_.members[k];
      object_ = k;
      if (!ReadObjectLine(member, kObjectIntegerWidth)) return false;
      member.Wichte = std::fabs(member.Wichte);
      const int n = member.Anzahl_Punkte_n;
      if (!InRange(n, INT_MIN, kMaxPolylinePoints)) return false;
      // A member without points has no point line (the writer's empty line carries nothing).
      if (n <= 0) continue;
      if (!NextLine()) return false;
      FreeFormValues values(line_);
      if (!Values(ReadPolylinePoints(values, member.x, member.y, 1, n)) ||
          !PointsHold(member.x, member.y, 1, n)) {
        return false;
      }
    }
    return true;
  }

  bool ReadElements() {
    MeshSizes& sizes = m_.meshSizes;
    if (!ReadCount(sizes.elementCount, 1, kMaxElements)) return false;
    sizes.kinematicEdgeCount = 2 * sizes.elementCount;
    for (int k = 1; k <= sizes.elementCount; ++k) {
      ElementRecord& e = m_.elements[k];
      object_ = k;
      int number = 0;
      if (!ReadLine(number, e.Punkt_Anzahl, e.GammaFlag, e.gamma, e.Px, e.Py) || !Fit(3, e.GammaFlag)) {
        return false;
      }
      // The number line is taken from the input before the corner count is tested.
      if (!NextLine()) return false;
      const int n = e.Punkt_Anzahl;
      if (!InRange(n, 3, kMaxCorners)) return false;
      FreeFormValues values(line_);
      if (!Values(values.Read(number))) return false;
      for (int i = 1; i <= n; ++i) {
        if (!Values(values.Read(e.cornerPoints[i])) || !Fit(3, e.cornerPoints[i])) return false;
      }
      for (int i = 1; i <= n; ++i) {
        if (!Values(values.Read(e.edgeNumbers[i])) || !Fit(3, e.edgeNumbers[i])) return false;
      }
    }
    return true;
  }

  bool ReadEdges() {
    MeshSizes& sizes = m_.meshSizes;
    if (!ReadCount(sizes.edgeCount, 1, kMaxEdges)) return false;
    sizes.freeEdgeCount = 0;
    for (int k = 1; k <= sizes.edgeCount; ++k) {
      MeshEdgeRecord& r = m_.meshEdges[k];
      object_ = k;
      if (!ReadObjectLine(r, kEdgeIntegerWidth)) return false;
      r.tanPhiInput = std::tan(r.phiInput * kDegreesToRadians);
      if (r.Rand_Typ == 3) return Fail(kReasonEdgeTypeThree);
      if (r.Rand_Typ < 0) ++sizes.freeEdgeCount;
    }
    sizes.kinematicEdgeCount = Saturated(2LL * sizes.elementCount);
    return true;
  }

  bool ReadMeshPoints() {
    MeshSizes& sizes = m_.meshSizes;
    if (!ReadCount(sizes.pointCount, 1, kMaxFilePoints)) return false;
    for (int k = 1; k <= sizes.pointCount; ++k) {
      MeshPointRecord& p = m_.meshPoints[k];
      object_ = k;
      int number = 0;
      if (!ReadLine<kCoordinateDigits>(number, p.x, p.y, p.OptTyp, p.AbhaengigkeitsFlag)) return false;
      NormaliseMeshPoint(p, sizes.pointCount);
      if (!Fit(2, p.OptTyp) || !Fit(3, p.AbhaengigkeitsFlag)) return false;
    }
    return true;
  }

  bool ReadDisplacementEdges() {
    MeshSizes& sizes = m_.meshSizes;
    ProjectSettingsRecord& s = m_.projectSettings;
    if (!ReadLine(sizes.Anzahl_Flex_Raender, sizes.Anzahl_Spalten, sizes.vflag, s.phi_mult, s.c_mult) ||
        !Fit(3, sizes.Anzahl_Spalten, sizes.vflag)) {
      return false;
    }
    const int flex = sizes.Anzahl_Flex_Raender;
    if (!InRange(flex, 1, kMaxDisplacementEdges)) return false;
    sizes.outerEdgeCount = Saturated(static_cast<long long>(sizes.freeEdgeCount) + flex);
    sizes.doubledOuterEdgeCount = Saturated(2LL * sizes.outerEdgeCount);
    sizes.outerEdgeExtent = sizes.doubledOuterEdgeCount;
    sizes.doubledElementFlexCount = Saturated(2LL * (static_cast<long long>(sizes.elementCount) + flex));
    for (int i = 1; i <= flex; ++i) {
      DisplacementEdgeRow& row = m_.displacementEdges[i];
      object_ = i;
      int number = 0;
      if (!ReadLine(number, sizes.Randnummer[i], row.vn, row.vt) || !Fit(3, sizes.Randnummer[i])) {
        return false;
      }
    }
    return true;
  }

  bool ReadMeshType() {
    MeshSizes& sizes = m_.meshSizes;
    AuxPointRecord& aux = m_.auxPoints;
    if (!NextLine()) return false;
    // A bad value here only ends the reading of this line.
    FreeFormValues(line_).ReadAll(sizes.AutoTyp, aux.Anzahl_Hilfspunkte);
    if (!Fit(2, sizes.AutoTyp, aux.Anzahl_Hilfspunkte)) return false;
    if (sizes.AutoTyp < 1 || sizes.AutoTyp > 3) return true;
    const int count = aux.Anzahl_Hilfspunkte;
    if (!InRange(count, INT_MIN, kMaxAuxPoints)) return false;
    // The writer leaves the point line out for some meshes: the end of the input is no failure
    // here, and the points keep their values.
    int status = 0;
    std::string_view reason;
    if (NextDataLine(in_, line_, status, reason)) {
      FreeFormValues values(line_);
      if (!Values(ReadPolylinePoints(values, aux.auxX, aux.auxY, 1, count)) ||
          !PointsHold(aux.auxX, aux.auxY, 1, count)) {
        return false;
      }
    } else if (status != 0) {
      return Fail(reason);
    }
    sizes.columnCountCopy = sizes.Anzahl_Spalten;
    sizes.flexEdgeCountCopy = sizes.Anzahl_Flex_Raender;
    CopyDoubles(aux.auxXCopy, aux.auxX, count);
    CopyDoubles(aux.auxYCopy, aux.auxY, count);
    return true;
  }

  LineReader& in_;
  ModelArrays& m_;
  std::string line_;
  std::string_view section_;
  Section current_ = Section::kMinMax;
  int object_ = 0;  // the number of the object being read; 0 for a section's own lines
  ReadFailure failure_;
  SectionsRead sections_;
};

}  // namespace

bool ReadNextDataLine(LineReader& input, std::string& line, int& status) {
  std::string_view reason;
  return NextDataLine(input, line, status, reason);
}

void ReadDataFile(LineReader& input, ModelArrays& model, int& status, ReadFailure* failure,
                  SectionsRead* sections) {
  DataFileReader reader(input, model);
  status = reader.Read();
  if (status != 0 && failure != nullptr) *failure = reader.failure();
  if (sections != nullptr) *sections = reader.sections();
}

std::string DescribeReadFailure(const ReadFailure& failure) {
  return DescribeWhere(failure, "line", failure.reason);
}

std::string DescribeReadFailureInWindow(const ReadFailure& failure) {
  if (!failure.value.empty()) {
    // "Nr. 14: -1e+308 passt nicht in sein Feld: zulässig sind 0 und Beträge von 1e-100 bis ..."
    std::string reason;
    if (failure.object > 0) reason = LoadString(kTextNumber) + " " + std::to_string(failure.object) + ": ";
    reason += failure.value + " " + LoadString(kTextValueOutOfField) + " " +
              ShortestRealText(kSmallestDataFileReal) + " " + LoadString(kTextUpTo) + " " + failure.largest;
    return DescribeWhere(failure, LoadString(kTextLine), reason);
  }
  std::string_view reason = failure.reason;
  for (const auto& entry : kReasonTexts) {
    if (entry.reason == failure.reason) reason = LoadString(entry.textId);
  }
  return DescribeWhere(failure, LoadString(kTextLine), reason);
}

std::string ValueOutOfFieldReason(std::string_view object, double value, int digits) {
  std::string reason(object);
  if (!reason.empty()) reason += ": ";
  reason += ShortestRealText(value);
  reason += ' ';
  reason += kReasonValueOutOfField;
  reason += " (0 or a magnitude from ";
  reason += ShortestRealText(kSmallestDataFileReal);
  reason += " to ";
  reason += ShortestRealText(LargestDataFileReal(digits));
  reason += ')';
  return reason;
}

ReadFailure WhatTheProjectLacks(const SectionsRead& sections, const ModelArrays& model) {
  const auto lacks = [&](Section section, std::string_view reason) {
    return ReadFailure{0, SectionKeyword(section), reason};
  };
  const auto present = [&](Section section) { return sections.present[static_cast<std::size_t>(section)]; };
  if (!present(Section::kMinMax)) return lacks(Section::kMinMax, kReasonNoModelRectangle);
  // An empty rectangle leaves the ground surface without length, and the picture without a scale.
  const ProjectSettingsRecord& s = model.projectSettings;
  if (!(s.xmin < s.xmax && s.ymin < s.ymax)) return lacks(Section::kMinMax, kReasonEmptyModelRectangle);
  if (!present(Section::kLayerPolylines) || sections.layerPolylineCount < 1) {
    return lacks(Section::kLayerPolylines, kReasonNoGroundSurface);
  }
  if (!present(Section::kLayerParameters) || sections.layerParameterCount < 1) {
    return lacks(Section::kLayerParameters, kReasonNoSoilValues);
  }
  if (sections.layerParameterCount != sections.layerPolylineCount) {
    return lacks(Section::kLayerParameters, kReasonLayerCountsDiffer);
  }
  constexpr struct {
    Section section;
    std::string_view reason;
  } kMeshAndTarget[] = {
      {Section::kElements, kReasonNoMesh}, {Section::kEdges, kReasonNoEdges},
      {Section::kPoints, kReasonNoPoints}, {Section::kDisplacementEdges, kReasonNoDisplacementEdges},
      {Section::kTarget, kReasonNoTarget},
  };
  for (const auto& needed : kMeshAndTarget) {
    if (!present(needed.section)) return lacks(needed.section, needed.reason);
  }
  return {};
}

}  // namespace zor
