// What the data-file writer and reader share: the section keywords in file order.
#pragma once

#include <array>
#include <string_view>

namespace zor {

enum class Section {
  kMinMax,
  kDivers,
  kLayerParameters,
  kLayerPolylines,
  kWaterTable,
  kCapillary,
  kSecondWaterTable,
  kAnchors,
  kPiles,
  kSurfaceLoads,
  kAreaLoads,
  kLineLoads,
  kMembers,
  kElements,
  kEdges,
  kPoints,
  kDisplacementEdges,
  kTarget,
  kMeshType,
};

// The SectionKeywordTable: the keywords in the order the writer writes them.
inline constexpr std::array<std::string_view, 19> kSectionKeywords = {
    "MINMAX",       "DIVERS",           "SCHICHTPARAMETER", "SCHICHTPOLYGON", "GRUNDWASSER1",
    "KAPILLARSAUM", "GRUNDWASSER2",     "ANKER",            "PFAHL",          "OBERFLAECHENLAST",
    "FLAECHENLAST", "LINIENLAST",       "BAUTEIL",          "ZORELEMENT",     "ZORRAND",
    "ZORKNOTEN",    "VERSCHIEBUNGSRAND", "ZIEL",            "AUTOTYP"};

inline std::string_view SectionKeyword(Section section) {
  return kSectionKeywords[static_cast<std::size_t>(section)];
}

}  // namespace zor
