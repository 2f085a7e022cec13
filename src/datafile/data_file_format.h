// What the data-file writer and reader share: the section keywords in file order.
#pragma once

#include <array>
#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "model/records.h"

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
inline constexpr std::array<std::string_view, 19> kSectionKeywords = {"MINMAX",
                                                                      "DIVERS",
                                                                      "SCHICHTPARAMETER",
                                                                      "SCHICHTPOLYGON",
                                                                      "GRUNDWASSER1",
                                                                      "KAPILLARSAUM",
                                                                      "GRUNDWASSER2",
                                                                      "ANKER",
                                                                      "PFAHL",
                                                                      "OBERFLAECHENLAST",
                                                                      "FLAECHENLAST",
                                                                      "LINIENLAST",
                                                                      "BAUTEIL",
                                                                      "ZORELEMENT",
                                                                      "ZORRAND",
                                                                      "ZORKNOTEN",
                                                                      "VERSCHIEBUNGSRAND",
                                                                      "ZIEL",
                                                                      "AUTOTYP"};

inline std::string_view SectionKeyword(Section section) {
  return kSectionKeywords[static_cast<std::size_t>(section)];
}

// The field widths of the integer columns of object lines and of edge lines.
inline constexpr int kObjectIntegerWidth = 2;
inline constexpr int kEdgeIntegerWidth = 3;

// A record type, const or not.
template <class T, class Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

// The fields of an object line after its running number, in file order. The writer writes
// the integers at the section's width and the reals as real 13; the reader reads them back.
template <RecordOf<AnchorRecord> A>
auto ObjectColumns(A& a) {
  return std::tie(a.AktivFlag, a.x_Kopf, a.y_Kopf, a.x_Ende, a.y_Ende, a.AS_Kraft, a.VP_Laenge, a.t);
}
template <RecordOf<PileRecord> P>
auto ObjectColumns(P& p) {
  return std::tie(p.Aktivflag, p.x_Kopf, p.y_Kopf, p.x_Ende, p.y_Ende, p.N1_K, p.N1_L, p.N2_K, p.N2_L, p.N3_K,
                  p.Q0_K, p.Q1_l, p.Q2_l);
}
// The tangential stress stands before the normal one.
template <RecordOf<SurfaceLoadRecord> Q>
auto ObjectColumns(Q& q) {
  return std::tie(q.AktivFlag, q.x_AnfOrt, q.y_AnfOrt, q.x_EndOrt, q.y_EndOrt, q.Ft_Anf, q.Fn_Anf, q.Ft_End,
                  q.Fn_End);
}
template <RecordOf<AreaLoadRecord> Q>
auto ObjectColumns(Q& q) {
  return std::tie(q.AktivFlag, q.x_AnfOrt, q.y_AnfOrt, q.x_EndOrt, q.y_EndOrt, q.Fx_Anf, q.Fy_Anf, q.Fx_End,
                  q.Fy_End);
}
template <RecordOf<LineLoadRecord> Q>
auto ObjectColumns(Q& q) {
  return std::tie(q.AktivFlag, q.x_Ort, q.y_Ort, q.Kraft_Fx, q.Kraft_Fy);
}
// The first line of a member; its points follow on a line of their own.
template <RecordOf<MemberRecord> M>
auto ObjectColumns(M& m) {
  return std::tie(m.AktivFlag, m.Anzahl_Punkte_n, m.Wichte, m.Tau);
}
template <RecordOf<MeshEdgeRecord> E>
auto ObjectColumns(E& e) {
  return std::tie(e.Rand_Typ, e.P1, e.P2, e.E1, e.E2, e.ScherFlag, e.phiInput, e.cInput);
}

}  // namespace zor
