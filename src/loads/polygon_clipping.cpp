// Overlap of two simple polygons by a scan-beam sweep specialised to intersection.
//
// The sweep keeps all its lists inside the caller's workspace: local minima, active edges,
// the crossings and the x order of one beam from the bottom end, output contours and their
// vertices from the top end. Output contours come out counter-clockwise: vertices of a left
// boundary of the overlap go to the front of a contour, those of a right boundary to its end.
#include "loads/polygon_clipping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zor {

// Slot 0 is never handed out because index 0 ends every list in the sweep, so n slots need n + 1
// elements. Both vectors only grow, so a later, smaller call reuses the memory without allocating.
void ClipWorkspace::Reserve(int slots) {
  const auto size = static_cast<std::size_t>(std::max(slots, 0)) + 1;
  if (reals_.size() < size) {
    reals_.resize(size, 0.0);
    ints_.resize(size, 0);
  }
}

int ClipWorkspaceSlots(int nA, int nB) {
  // 10 (nA + nB + max(nA, nB)) alone runs short on small polygons with several crossings per
  // beam; the extra terms bound the crossings of a beam and the output vertices, which grow
  // with the number of edge pairs.
  const int sum = nA + nB;
  // Worked example: nA = nB = 4 gives sum 8 and 10·12 + 18·16 + 42·8 + 8 = 752 slots.
  return 10 * (sum + std::max(nA, nB)) + 18 * nA * nB + 42 * sum + 8;
}

namespace {

// Stands in for the inverse slope of a horizontal side. Its sign follows the x direction, so at a
// minimum a side running right sorts as the right edge and one running left as the left edge.
constexpr double kHorizontalSlope = 1e36;
// When the inverse slopes of two crossing edges differ by no more than this, the crossing goes to
// mid-beam instead of being divided by a near-zero difference.
constexpr double kParallelSlopes = 1e-10;

// Entry sizes in slots.
constexpr int kEdgeSlots = 10;
constexpr int kSmallSlots = 3;  // minima, contours, contour vertices, x order of a beam
constexpr int kCrossingSlots = 5;

// Status codes of the sweep.
constexpr int kNoRoom = 3;
// Codes 4 to 11 mark states the sweep cannot continue from; Run hands them back unchanged as the
// caller's status.
constexpr int kNoNeighbourCrossing = 4;
constexpr int kSamePolygonOneContour = 5;
constexpr int kContourAlreadyOpen = 6;
constexpr int kLeftWithoutContour = 7;
constexpr int kRightWithoutContour = 8;
constexpr int kClosingWithoutContours = 9;
constexpr int kMaximumWithoutPartner = 10;
constexpr int kMaximumOneContour = 11;

// Returns dx/dy, so the x at height y is xTop + (y − yTop)·slope; for example (0, 0) to (2, 4)
// gives 0.5.
double InverseSlope(double xBottom, double yBottom, double xTop, double yTop) {
  if (yTop == yBottom) return xTop >= xBottom ? kHorizontalSlope : -kHorizontalSlope;
  return (xTop - xBottom) / (yTop - yBottom);
}

// Every entry is addressed by its first slot and 0 means none. The allocators return 0 on failure,
// so Fail's false doubles as "no entry" and as the failed result of the bool steps.
class SweepClipper {
 public:
  // bottom_ starts at slot 1 and top_ at the last slot; the two ends grow towards each other until
  // an allocation would make them meet.
  SweepClipper(double* reals, std::int32_t* ints, int slots) : d_(reals), iv_(ints), top_(slots) {}

  // The spans are read from index 1 to n, where n is the usable count without a repeated closing
  // vertex.
  void SetPolygon(int poly, std::span<const double> x, std::span<const double> y, int n) {
    x_[poly] = x;
    y_[poly] = y;
    n_[poly] = n;
  }

  int Run(double& area, bool centroidWanted, double& cx, double& cy);

 private:
  // Field access. Active edge: x on the scan line, top x, top y, inverse slope (reals);
  // polygon, side, next, previous, signed top vertex, contour (ints).
  double& EdgeX(int e) { return d_[e]; }
  double& TopX(int e) { return d_[e + 1]; }
  double& TopY(int e) { return d_[e + 2]; }
  double& Slope(int e) { return d_[e + 3]; }
  // An edge uses only the reals of slots e..e+3 and the ints of slots e+4..e+9.
  std::int32_t& Poly(int e) { return iv_[e + 4]; }
  std::int32_t& Side(int e) { return iv_[e + 5]; }
  std::int32_t& Next(int e) { return iv_[e + 6]; }
  std::int32_t& Prev(int e) { return iv_[e + 7]; }
  // Positive when the edge walks towards increasing vertex numbers and negative when it walks
  // back; the absolute value is the vertex at the edge's upper end.
  std::int32_t& Top(int e) { return iv_[e + 8]; }
  // 0 when the edge does not bound the overlap at present. The contour stays with the position in
  // the active list, so it changes hands when two edges swap.
  std::int32_t& Contour(int e) { return iv_[e + 9]; }
  // Three-slot entries keep their link in the third slot. Minimum: y, vertex, next. Contour:
  // first vertex, last vertex, next. Vertex: x, y, next. X order of a beam: edge, x, next.
  std::int32_t& Link3(int b) { return iv_[b + 2]; }
  double& MinimumY(int b) { return d_[b]; }
  std::int32_t& MinimumVertex(int b) { return iv_[b + 1]; }
  std::int32_t& First(int c) { return iv_[c]; }
  std::int32_t& Last(int c) { return iv_[c + 1]; }
  double& VertexX(int v) { return d_[v]; }
  double& VertexY(int v) { return d_[v + 1]; }
  std::int32_t& OrderEdge(int b) { return iv_[b]; }
  double& OrderX(int b) { return d_[b + 1]; }
  // Crossing: x, y, left edge, right edge, next.
  double& CrossX(int c) { return d_[c]; }
  double& CrossY(int c) { return d_[c + 1]; }
  std::int32_t& CrossLeft(int c) { return iv_[c + 2]; }
  std::int32_t& CrossRight(int c) { return iv_[c + 3]; }
  std::int32_t& CrossNext(int c) { return iv_[c + 4]; }

  double PX(int poly, int k) const { return x_[poly][k]; }
  double PY(int poly, int k) const { return y_[poly][k]; }
  // Vertex number k wrapped into 1..n; k lies within one round of the polygon.
  int Wrap(int poly, int k) const {
    const int n = n_[poly];
    // Example with n = 5: 0 becomes 5 and 6 becomes 1.
    return k < 1 ? k + n : (k > n ? k - n : k);
  }

  int FromBottom(int size);
  int FromTop(int size);
  int NewEdge();
  int NewSmall();
  // Freed small entries from either end share this one list, and NewSmall reuses it before taking
  // new top slots.
  void FreeSmall(int b) {
    Link3(b) = freeSmall_;
    freeSmall_ = b;
  }

  // Links `entry` into the list at `head` before the first entry at the same height or above.
  template <class Height, class Link>
  void InsertByHeight(int& head, int entry, Height height, Link link) {
    int previous = 0;
    int next = head;
    // The comparison is strict, so among entries of equal height the newest one goes first.
    while (next != 0 && height(next) < height(entry)) {
      previous = next;
      next = link(next);
    }
    link(entry) = next;
    if (previous == 0) {
      head = entry;
    } else {
      link(previous) = entry;
    }
  }

  bool RegisterMinima(int poly);
  bool InsertMinimum(int vertexNumber);
  void InitEdge(int e, int poly, double xBottom, double yBottom, int topVertex, int signedTop);
  bool BuildBeamCrossings(double yb, double yt);
  bool RecordCrossing(int left, int right, double x, double y, bool byHeight);
  bool ProcessCrossings();
  bool ProcessCrossing(int left, int right, double x, double y);
  // Returns the edge to visit after e (0 at the end); false on an inconsistent state.
  bool ProcessTopVertex(int e, int& following);
  bool HorizontalStep(int e, double yb);
  bool NewContour(double x, double y, int& contour);
  bool AddPoint(int contour, bool atFront, double x, double y);
  void RemoveContour(int gone, int survivor);
  void RemoveEdge(int e);
  void SwapNeighbours(int left, int right);
  // True when other ends at the same vertex as e but walks in the opposite direction, i.e. the two
  // edges meet at a local maximum.
  bool IsPartner(int e, int other) { return Poly(other) == Poly(e) && Top(other) == -Top(e); }
  int Fail(int status) {
    status_ = status;
    return false;
  }
  int Finish(double& area, bool centroidWanted, double& cx, double& cy);

  double* d_;
  std::int32_t* iv_;
  int bottom_ = 1;  // first free slot of the bottom end
  int top_;         // last free slot of the top end
  int status_ = 0;
  std::span<const double> x_[2];
  std::span<const double> y_[2];
  int n_[2] = {0, 0};

  int minima_ = 0;     // local minima, ascending y
  int active_ = 0;     // active edges, ascending x
  int contours_ = 0;   // output contours, newest first
  int crossings_ = 0;  // crossings of the current beam or horizontal step
  int crossingsTail_ = 0;
  int freeEdges_ = 0;
  int freeSmall_ = 0;
  int activeCount_[2] = {0, 0};    // active edges of each polygon
  int pendingMinima_[2] = {0, 0};  // local minima of each polygon not yet inserted
};

int SweepClipper::FromBottom(int size) {
  // Example: with bottom_ 11 and top_ 20, size 10 takes slots 11..20 and succeeds, leaving bottom_
  // at 21.
  if (bottom_ + size - 1 > top_) return Fail(kNoRoom);
  const int b = bottom_;
  bottom_ += size;
  return b;
}

int SweepClipper::FromTop(int size) {
  if (top_ - size + 1 < bottom_) return Fail(kNoRoom);
  top_ -= size;
  // Example: with top_ 20, size 3 takes slots 18..20 and returns 18, leaving top_ at 17.
  return top_ + 1;
}

// Freed edges are chained through Next and reused before new bottom slots are taken.
int SweepClipper::NewEdge() {
  if (freeEdges_ != 0) {
    const int e = freeEdges_;
    freeEdges_ = Next(e);
    return e;
  }
  return FromBottom(kEdgeSlots);
}

int SweepClipper::NewSmall() {
  if (freeSmall_ != 0) {
    const int b = freeSmall_;
    freeSmall_ = Link3(b);
    return b;
  }
  return FromTop(kSmallSlots);
}

// A minimum is the vertex where a falling run turns into a rising one. Horizontal sides leave the
// state as it is, so a flat bottom registers its last vertex in walking order.
bool SweepClipper::RegisterMinima(int poly) {
  const int n = n_[poly];
  int start = 1;
  while (PY(poly, start) == PY(poly, Wrap(poly, start + 1))) ++start;
  int state = 0;
  int v = start;
  // n + 1 steps walk every side once and the first side again, so a minimum at the start vertex is
  // seen with the state of the side entering it.
  for (int step = 1; step <= n + 1; ++step) {
    const int u = Wrap(poly, v + 1);
    if (PY(poly, u) < PY(poly, v)) {
      state = -1;
    } else if (PY(poly, u) > PY(poly, v)) {
      if (state == -1) {
        // Minima are taken from the bottom before Run first marks bottom_, so resetting bottom_ to
        // a mark never reclaims them.
        const int m = FromBottom(kSmallSlots);
        if (m == 0) return false;
        MinimumY(m) = PY(poly, v);
        // B's vertices are numbered after A's, so one int names both polygon and vertex;
        // InsertMinimum splits them again.
        MinimumVertex(m) = poly == 0 ? v : v + n_[0];
        ++pendingMinima_[poly];
        InsertByHeight(
            minima_, m, [this](int b) -> double& { return MinimumY(b); },
            [this](int b) -> std::int32_t& { return Link3(b); });
      }
      state = 1;
    }
    v = u;
  }
  return true;
}

// The edge starts at (xBottom, yBottom) unlinked, without a contour and with Side 0; the caller
// links it and sets its side.
void SweepClipper::InitEdge(int e, int poly, double xBottom, double yBottom, int topVertex, int signedTop) {
  EdgeX(e) = xBottom;
  TopX(e) = PX(poly, topVertex);
  TopY(e) = PY(poly, topVertex);
  Slope(e) = InverseSlope(xBottom, yBottom, TopX(e), TopY(e));
  Poly(e) = poly;
  Side(e) = 0;
  Next(e) = 0;
  Prev(e) = 0;
  Top(e) = signedTop;
  Contour(e) = 0;
}

bool SweepClipper::InsertMinimum(int vertexNumber) {
  const int poly = vertexNumber > n_[0] ? 1 : 0;
  const int v = poly == 1 ? vertexNumber - n_[0] : vertexNumber;
  const double x = PX(poly, v);
  const double y = PY(poly, v);
  int parity[2] = {0, 0};
  int before = 0;
  int after = active_;
  // Each active edge left of the minimum flips its polygon's parity, so parity[p] ends as 1 when
  // the minimum lies inside polygon p. Edges exactly at x count as lying to its right.
  while (after != 0 && EdgeX(after) < x) {
    parity[Poly(after)] ^= 1;
    before = after;
    after = Next(after);
  }
  --pendingMinima_[poly];
  const int e1 = NewEdge();
  if (e1 == 0) return false;
  const int e2 = NewEdge();
  if (e2 == 0) return false;
  activeCount_[poly] += 2;
  const int predecessor = Wrap(poly, v - 1);
  const int successor = Wrap(poly, v + 1);
  // e1 walks backwards to the predecessor (negative Top) and e2 forwards to the successor.
  InitEdge(e1, poly, x, y, predecessor, -predecessor);
  InitEdge(e2, poly, x, y, successor, successor);
  // The smaller inverse slope leans further left above the minimum; when the slopes are equal, e2
  // becomes the left edge.
  const int left = Slope(e1) < Slope(e2) ? e1 : e2;
  const int right = left == e1 ? e2 : e1;
  // Side 0 marks a left boundary, with its polygon's inside to the right. A minimum that is
  // already inside its own polygon opens a gap, so there the left edge is a right boundary.
  Side(left) = parity[poly];
  Side(right) = 1 - parity[poly];
  Prev(left) = before;
  Next(left) = right;
  Prev(right) = left;
  Next(right) = after;
  if (before == 0) {
    active_ = left;
  } else {
    Next(before) = left;
  }
  if (after != 0) Prev(after) = right;
  // Inside the other polygon, both new edges bound the overlap from the start and share one new
  // contour that begins at the minimum.
  if (parity[1 - poly] == 1) {
    int contour = 0;
    if (!NewContour(x, y, contour)) return false;
    Contour(left) = contour;
    Contour(right) = contour;
  }
  return true;
}

// The new contour holds the single point (x, y) and is pushed to the front of contours_.
bool SweepClipper::NewContour(double x, double y, int& contour) {
  contour = NewSmall();
  if (contour == 0) return false;
  const int v = NewSmall();
  if (v == 0) return false;
  VertexX(v) = x;
  VertexY(v) = y;
  Link3(v) = 0;
  First(contour) = v;
  Last(contour) = v;
  Link3(contour) = contours_;
  contours_ = contour;
  return true;
}

// Left boundaries add at the front and right boundaries at the end, which keeps every contour
// counter-clockwise.
bool SweepClipper::AddPoint(int contour, bool atFront, double x, double y) {
  const int v = NewSmall();
  if (v == 0) return false;
  VertexX(v) = x;
  VertexY(v) = y;
  if (atFront) {
    Link3(v) = First(contour);
    First(contour) = v;
  } else {
    Link3(v) = 0;
    Link3(Last(contour)) = v;
    Last(contour) = v;
  }
  return true;
}

// Only the header of gone is freed, because its vertices now belong to the survivor's chain. Every
// active edge still naming gone is moved to survivor.
void SweepClipper::RemoveContour(int gone, int survivor) {
  int previous = 0;
  int c = contours_;
  while (c != 0 && c != gone) {
    previous = c;
    c = Link3(c);
  }
  if (c != 0) {
    if (previous == 0) {
      contours_ = Link3(c);
    } else {
      Link3(previous) = Link3(c);
    }
    FreeSmall(c);
  }
  for (int e = active_; e != 0; e = Next(e)) {
    if (Contour(e) == gone) Contour(e) = survivor;
  }
}

// Unlinks e, lowers its polygon's count that Run checks for the end of the sweep, and chains e
// into the free edges through Next.
void SweepClipper::RemoveEdge(int e) {
  const int before = Prev(e);
  const int after = Next(e);
  if (before == 0) {
    active_ = after;
  } else {
    Next(before) = after;
  }
  if (after != 0) Prev(after) = before;
  --activeCount_[Poly(e)];
  Next(e) = freeEdges_;
  freeEdges_ = e;
}

// left must directly precede right; afterwards right precedes left, and the outer neighbours are
// relinked.
void SweepClipper::SwapNeighbours(int left, int right) {
  const int before = Prev(left);
  const int after = Next(right);
  if (before == 0) {
    active_ = right;
  } else {
    Next(before) = right;
  }
  Prev(right) = before;
  Next(right) = left;
  Prev(left) = right;
  Next(left) = after;
  if (after != 0) Prev(after) = left;
}

// left is the edge lying left of right below the crossing; crossing entries are beam scratch from
// the bottom end.
bool SweepClipper::RecordCrossing(int left, int right, double x, double y, bool byHeight) {
  const int c = FromBottom(kCrossingSlots);
  if (c == 0) return false;
  CrossX(c) = x;
  CrossY(c) = y;
  CrossLeft(c) = left;
  CrossRight(c) = right;
  CrossNext(c) = 0;
  if (!byHeight) {  // in the order recorded
    if (crossingsTail_ == 0) {
      crossings_ = c;
    } else {
      CrossNext(crossingsTail_) = c;
    }
    crossingsTail_ = c;
    return true;
  }
  // In height order the lower crossings come first, and ProcessCrossings applies the first one
  // whose edges are adjacent.
  InsertByHeight(
      crossings_, c, [this](int b) -> double& { return CrossY(b); },
      [this](int b) -> std::int32_t& { return CrossNext(b); });
  return true;
}

// Edges are taken in their bottom order and inserted into a list sorted by top x, descending. Each
// entry that e passes with a larger top x was left of e at the bottom and is right of it at the
// top, so the two cross inside the beam.
bool SweepClipper::BuildBeamCrossings(double yb, double yt) {
  int order = 0;  // x order at the beam top, descending
  for (int e = active_; e != 0; e = Next(e)) {
    const double xt = TopX(e) + (yt - TopY(e)) * Slope(e);
    int previous = 0;
    int entry = order;
    while (entry != 0 && OrderX(entry) >= xt) {
      const int other = OrderEdge(entry);
      if (OrderX(entry) > xt) {
        const double s = Slope(e);
        const double sOther = Slope(other);
        // Solves EdgeX(e) + s·(y − yb) = EdgeX(other) + sOther·(y − yb). Example: EdgeX 1 and 0
        // with slopes −1 and 1 give y = yb + 0.5.
        double y = std::abs(s - sOther) > kParallelSlopes ? yb - (EdgeX(e) - EdgeX(other)) / (s - sOther)
                                                          : 0.5 * (yb + yt);
        // Rounding must not put the crossing outside its beam.
        y = std::clamp(y, yb, yt);
        // The x comes from the edge with the smaller |inverse slope|, whose x changes least for an
        // error in y.
        const int steeper = std::abs(s) < std::abs(sOther) ? e : other;
        const double x = TopX(steeper) + Slope(steeper) * (y - TopY(steeper));
        if (!RecordCrossing(other, e, x, y, true)) return false;
      } else {
        // Equal x at the top: pass only an edge that separates e from its partner.
        bool partnerFollows = false;
        // Only the later entries with the same top x are searched.
        for (int later = Link3(entry); later != 0 && OrderX(later) == xt; later = Link3(later)) {
          if (IsPartner(e, OrderEdge(later))) {
            partnerFollows = true;
            break;
          }
        }
        // With no partner further on, e is inserted ahead of the tied entries and no crossing with
        // them is recorded.
        if (!partnerFollows) break;
        if (!RecordCrossing(other, e, xt, yt, true)) return false;
      }
      previous = entry;
      entry = Link3(entry);
    }
    // Order entries come from the bottom end too and return when Run resets bottom_ to its mark
    // after the beam.
    const int b = FromBottom(kSmallSlots);
    if (b == 0) return false;
    OrderEdge(b) = e;
    OrderX(b) = xt;
    Link3(b) = entry;
    if (previous == 0) {
      order = b;
    } else {
      Link3(previous) = b;
    }
  }
  return true;
}

// A crossing can only be applied to edges that are currently adjacent, so each round takes the
// first such one; its swap can make later ones adjacent. If none is adjacent, the crossings
// contradict the active order.
bool SweepClipper::ProcessCrossings() {
  while (crossings_ != 0) {
    int previous = 0;
    int c = crossings_;
    while (c != 0 && Next(CrossLeft(c)) != CrossRight(c)) {
      previous = c;
      c = CrossNext(c);
    }
    if (c == 0) return Fail(kNoNeighbourCrossing);
    if (previous == 0) {
      crossings_ = CrossNext(c);
    } else {
      CrossNext(previous) = CrossNext(c);
    }
    if (!ProcessCrossing(CrossLeft(c), CrossRight(c), CrossX(c), CrossY(c))) return false;
  }
  // Clearing the tail lets the next horizontal step start a fresh list in recorded order.
  crossingsTail_ = 0;
  return true;
}

bool SweepClipper::ProcessCrossing(int left, int right, double x, double y) {
  const int cl = Contour(left);
  const int cr = Contour(right);
  // For two edges of one polygon, either both bound the overlap or neither does. Each one gets the
  // point on its own side, and the sides trade places together with the edges.
  if (Poly(left) == Poly(right)) {
    if (cl != 0 && cr != 0) {
      if (!AddPoint(cl, Side(left) == 0, x, y)) return false;
      if (!AddPoint(cr, Side(right) == 0, x, y)) return false;
    } else if (cl != 0 || cr != 0) {
      return Fail(kSamePolygonOneContour);
    }
    std::swap(Side(left), Side(right));
  } else if (Side(left) == 1 && Side(right) == 0) {
    // The overlap begins.
    if (cl != 0 || cr != 0) return Fail(kContourAlreadyOpen);
    int contour = 0;
    if (!NewContour(x, y, contour)) return false;
    Contour(left) = contour;
    Contour(right) = contour;
  } else if (Side(left) == 0 && Side(right) == 0) {
    // Both are left boundaries. The right edge bounded the overlap below, and after the swap the
    // left edge does, so the point goes to the front.
    if (cr == 0) return Fail(kLeftWithoutContour);
    if (!AddPoint(cr, true, x, y)) return false;
  } else if (Side(left) == 1 && Side(right) == 1) {
    // Both are right boundaries. The left edge's contour continues on the right after the swap, so
    // the point goes to the end.
    if (cl == 0) return Fail(kRightWithoutContour);
    if (!AddPoint(cl, false, x, y)) return false;
  } else {
    // The overlap ends here.
    if (cl == 0 || cr == 0) return Fail(kClosingWithoutContours);
    Contour(left) = 0;
    Contour(right) = 0;
    if (!AddPoint(cl, true, x, y)) return false;
    // Two different contours meeting here become one: cl's chain, which now starts with the point,
    // is appended after cr's. When they are the same contour it is closed and stays in contours_
    // for Finish.
    if (cl != cr) {
      Link3(Last(cr)) = First(cl);
      Last(cr) = Last(cl);
      RemoveContour(cl, cr);
    }
  }
  SwapNeighbours(left, right);
  // Contours stay with the positions, so they swap just as the edges do.
  std::swap(Contour(left), Contour(right));
  return true;
}

bool SweepClipper::ProcessTopVertex(int e, int& following) {
  const int poly = Poly(e);
  const int direction = Top(e) > 0 ? 1 : -1;
  const int v = std::abs(Top(e));
  const int u = Wrap(poly, v + direction);
  const double yv = TopY(e);
  const int contour = Contour(e);
  // If the next vertex is not lower, the edge continues into the next side and the vertex becomes
  // a contour point. A horizontal next side leaves TopY at yv, and Run hands it to HorizontalStep.
  if (PY(poly, u) >= yv) {
    if (contour != 0 && !AddPoint(contour, Side(e) == 0, EdgeX(e), yv)) return false;
    TopX(e) = PX(poly, u);
    TopY(e) = PY(poly, u);
    Top(e) = direction * u;
    Slope(e) = InverseSlope(EdgeX(e), yv, TopX(e), TopY(e));
    following = Next(e);
    return true;
  }
  // Local maximum: the boundary meets its partner.
  const int partner = Next(e);
  // The partner must be the next edge; BuildBeamCrossings orders tied tops so that it is.
  if (partner == 0) return Fail(kMaximumWithoutPartner);
  const int other = Contour(partner);
  if ((contour != 0) != (other != 0)) return Fail(kMaximumOneContour);
  if (contour != 0) {
    if (!AddPoint(contour, Side(e) == 0, EdgeX(e), yv)) return false;
    if (contour != other) {
      // When e is a left boundary, other's chain is followed by contour's; otherwise contour's
      // chain is put before other's.
      if (Side(e) == 0) {
        Link3(Last(other)) = First(contour);
        Last(other) = Last(contour);
      } else {
        Link3(Last(contour)) = First(other);
        First(other) = First(contour);
      }
      RemoveContour(contour, other);
    }
  }
  // following is read before the two edges go to the free list.
  following = Next(partner);
  RemoveEdge(e);
  RemoveEdge(partner);
  return true;
}

bool SweepClipper::HorizontalStep(int e, double yb) {
  const int poly = Poly(e);
  const int direction = Top(e) > 0 ? 1 : -1;
  int w = std::abs(Top(e));
  // Walks the flat run in the edge's direction; guard allows at most n steps.
  for (int guard = 0; guard < n_[poly] && PY(poly, Wrap(poly, w + direction)) == yb; ++guard) {
    w = Wrap(poly, w + direction);
  }
  // e jumps with zero length to w, the far end of the run, and the ProcessTopVertex call at the
  // end carries it on from w.
  EdgeX(e) = PX(poly, w);
  TopX(e) = EdgeX(e);
  Top(e) = direction * w;
  // The signed top that an edge of the same polygon carries when it walks the same horizontal side
  // from the other end.
  const int marker = -direction * Wrap(poly, w - direction);
  const double x = EdgeX(e);
  // Crossings of the run are scratch above mark and are reclaimed once they have been processed.
  const int mark = bottom_;

  // The run passes over the edges between its two ends; it stops at the edge that comes
  // along the same horizontal side from the other end.
  bool metMarker = false;
  int kept = 0;  // last crossing to keep when the pass ends otherwise
  // Leftward pass over the edges from e to x. Edges exactly at x are recorded but cut off after
  // kept, unless the marker is met.
  for (int other = Prev(e); other != 0 && EdgeX(other) >= x; other = Prev(other)) {
    if (Poly(other) == poly && Top(other) == marker) {
      metMarker = true;
      break;
    }
    if (!RecordCrossing(other, e, EdgeX(other), yb, false)) return false;
    if (EdgeX(other) > x) kept = crossingsTail_;
  }
  if (!metMarker) {
    // When nothing strictly left was passed, the run is taken to go right and the leftward entries
    // are dropped.
    if (kept == 0) {
      crossings_ = 0;
      crossingsTail_ = 0;
      for (int other = Next(e); other != 0 && EdgeX(other) <= x; other = Next(other)) {
        if (Poly(other) == poly && Top(other) == marker) {
          metMarker = true;
          break;
        }
        if (!RecordCrossing(e, other, EdgeX(other), yb, false)) return false;
        if (EdgeX(other) < x) kept = crossingsTail_;
      }
    }
    // Without the marker, the trailing crossings at exactly x are cut after kept, or all of them
    // go when nothing strictly beyond x was passed.
    if (!metMarker) {
      if (kept == 0) {
        crossings_ = 0;
      } else {
        CrossNext(kept) = 0;
      }
    }
  }
  if (!ProcessCrossings()) return false;
  bottom_ = mark;
  int following = 0;
  return ProcessTopVertex(e, following);
}

int SweepClipper::Finish(double& area, bool centroidWanted, double& cx, double& cy) {
  const int free = top_ - bottom_ + 1;
  if (free < 1) return kNoRoom;
  const int half = free / 2;
  // The free middle of the workspace becomes two arrays that start at index 1 and hold half
  // entries each; xs[1] is slot bottom_. count stays below half, so neither array runs into the
  // other or into the top end.
  std::span<double> xs(d_ + bottom_ - 1, static_cast<std::size_t>(half));
  std::span<double> ys(d_ + bottom_ - 1 + half, static_cast<std::size_t>(half));
  for (int c = contours_; c != 0; c = Link3(c)) {
    int count = 0;
    for (int v = First(c); v != 0; v = Link3(v)) {
      // Consecutive repeats of a point are skipped.
      if (count > 0 && VertexX(v) == xs[count] && VertexY(v) == ys[count]) continue;
      if (++count >= half) return kNoRoom;
      xs[count] = VertexX(v);
      ys[count] = VertexY(v);
    }
    // Closes the list by repeating its first point, as the area routines need.
    if (count > 0 && (xs[count] != xs[1] || ys[count] != ys[1])) {
      if (++count >= half) return kNoRoom;
      xs[count] = xs[1];
      ys[count] = ys[1];
    }
    // Fewer than four points means fewer than three distinct vertices, which give no area.
    if (count < 4) continue;
    if (centroidWanted) {
      // Contours are counter-clockwise, so their areas add up positively.
      AddPolygonAreaAndCentroid(xs, ys, count, area, cx, cy);
    } else {
      AddPolygonArea(xs, ys, count, area);
    }
  }
  return 0;
}

int SweepClipper::Run(double& area, bool centroidWanted, double& cx, double& cy) {
  if (!RegisterMinima(0) || !RegisterMinima(1)) return status_;
  // The scan starts at the lowest minimum; a polygon that does not lie at one height has at least
  // one.
  double yb = MinimumY(minima_);
  for (;;) {
    while (minima_ != 0 && MinimumY(minima_) <= yb) {
      const int m = minima_;
      minima_ = Link3(m);
      const int vertex = MinimumVertex(m);
      // The minimum's slot goes to the small free list as soon as its vertex has been read.
      FreeSmall(m);
      if (!InsertMinimum(vertex)) return status_;
    }
    double yt = 0.0;
    for (;;) {
      // Once either polygon lies wholly below the scan line nothing more can overlap.
      if (active_ == 0 || (activeCount_[0] == 0 && pendingMinima_[0] == 0) ||
          (activeCount_[1] == 0 && pendingMinima_[1] == 0)) {
        return Finish(area, centroidWanted, cx, cy);
      }
      // yt is the next event height: the lowest of the next minimum and every edge top.
      yt = minima_ != 0 ? MinimumY(minima_) : TopY(active_);
      for (int e = active_; e != 0; e = Next(e)) yt = std::min(yt, TopY(e));
      // An edge top at yb means a horizontal side lies on the scan line; it is walked before any
      // beam.
      if (yt != yb) break;
      int e = active_;
      while (e != 0 && TopY(e) != yb) e = Next(e);
      if (e == 0) break;  // a minimum on the scan line: insert it first
      if (!HorizontalStep(e, yb)) return status_;
    }
    if (yt == yb) continue;
    // The beam's order and crossing entries are taken above mark and given back at the end.
    const int mark = bottom_;
    if (!BuildBeamCrossings(yb, yt) || !ProcessCrossings()) return status_;
    int e = active_;
    while (e != 0) {
      EdgeX(e) = TopX(e) + (yt - TopY(e)) * Slope(e);
      // following is read before ProcessTopVertex, which may remove e and its partner.
      int following = Next(e);
      if (TopY(e) == yt && !ProcessTopVertex(e, following)) return status_;
      e = following;
    }
    bottom_ = mark;
    yb = yt;
  }
}

// Vertex count without a last vertex that repeats the first; -1 when the polygon is unusable.
int UsableVertexCount(std::span<const double> x, std::span<const double> y, int n) {
  if (n < 1) return -1;
  // Example: a square given as five points whose fifth equals the first counts as 4.
  if (n >= 2 && x[n] == x[1] && y[n] == y[1]) --n;
  if (n < 3) return -1;
  bool level = true;
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return -1;
    if (y[i] != y[1]) level = false;
  }
  return level ? -1 : n;
}

}  // namespace

void IntersectPolygons(std::span<const double> xA, std::span<const double> yA, int nA,
                       std::span<const double> xB, std::span<const double> yB, int nB, int ws,
                       ClipWorkspace& workspace, double& area, int centroidWanted, double& cx, double& cy,
                       int& status) {
  // The outputs are zeroed first, so an empty overlap gives area 0 and centroid (0, 0) with status
  // 0.
  area = 0.0;
  cx = 0.0;
  cy = 0.0;
  status = 0;
  const int countA = UsableVertexCount(xA, yA, nA);
  if (countA < 0) {
    status = 1;
    return;
  }
  const int countB = UsableVertexCount(xB, yB, nB);
  if (countB < 0) {
    status = 2;
    return;
  }
  // The clipper uses exactly ws slots even when the workspace holds more.
  const int slots = std::max(ws, 0);
  workspace.Reserve(slots);
  SweepClipper clipper(workspace.Reals(), workspace.Ints(), slots);
  clipper.SetPolygon(0, xA, yA, countA);
  clipper.SetPolygon(1, xB, yB, countB);
  status = clipper.Run(area, centroidWanted != 0, cx, cy);
}

void AddPolygonArea(std::span<const double> x, std::span<const double> y, int n, double& area) {
  double sum = 0.0;
  // Shoelace sum without a wrap-around term. Example: the closed unit square
  // (0,0),(1,0),(1,1),(0,1),(0,0) sums 0 + 1 + 1 + 0 = 2, giving area 1.
  for (int i = 1; i < n; ++i) sum += x[i] * y[i + 1] - x[i + 1] * y[i];
  area += 0.5 * sum;
}

void AddPolygonAreaAndCentroid(std::span<const double> x, std::span<const double> y, int n, double& area,
                               double& cx, double& cy) {
  double a = 0.0;
  double sx = 0.0;
  double sy = 0.0;
  for (int i = 1; i < n; ++i) {
    const double cross = x[i] * y[i + 1] - x[i + 1] * y[i];
    a += cross;
    sx += (x[i] + x[i + 1]) * cross;
    sy += (y[i] + y[i + 1]) * cross;
  }
  a *= 0.5;
  double pieceX = 0.0;
  double pieceY = 0.0;
  if (a != 0.0) {
    pieceX = sx / (6.0 * a);
    pieceY = sy / (6.0 * a);
  } else if (n >= 2) {
    for (int i = 1; i <= n; ++i) {
      pieceX += x[i];
      pieceY += y[i];
    }
    pieceX /= n;
    pieceY /= n;
  }
  // Merges by area weight. Example: area 1 at (0.5, 0.5) plus a piece of area 1 at (1.5, 0.5)
  // gives area 2 at (1, 0.5); a merged area of 0 takes the piece's centroid.
  const double merged = area + a;
  if (merged == 0.0) {
    cx = pieceX;
    cy = pieceY;
  } else {
    cx = (a * pieceX + area * cx) / merged;
    cy = (a * pieceY + area * cy) / merged;
  }
  area = merged;
}

double PolygonAreaPairs(int n, std::span<const XY> pairs) {
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) {
    const XY& p = pairs[i];
    const XY& q = pairs[i == n ? 1 : i + 1];
    sum += p.x * q.y - p.y * q.x;
  }
  return 0.5 * sum;
}

XY PolygonCentroid(int n, std::span<const XY> pairs) {
  if (n < 1) return {};
  double s = 0.0;
  double sx = 0.0;
  double sy = 0.0;
  for (int i = 1; i <= n; ++i) {
    const XY& p = pairs[i];
    const XY& q = pairs[i == n ? 1 : i + 1];
    const double cross = p.x * q.y - q.x * p.y;
    s += cross;
    sx += (p.x + q.x) * cross;
    sy += (p.y + q.y) * cross;
  }
  // The cross products sum to twice the signed area, so s becomes 6A, the divisor of the centroid
  // sums.
  s *= 3.0;
  if (s == 0.0) return {sx, sy};
  return {sx / s, sy / s};
}

void PolygonAreaCentroid(int n, std::span<const double> x, std::span<const double> y, double& cx,
                         double& cy) {
  if (n < 1) return;
  double area = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int next = i == n ? 1 : i + 1;
    const int previous = i == 1 ? n : i - 1;
    // Summing x_i·(y_next − y_prev) gives twice the signed area.
    area += x[i] * (y[next] - y[previous]);
  }
  area *= 0.5;
  if (!(area > 0.0)) return;
  double mx = 0.0;
  double my = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int next = i == n ? 1 : i + 1;
    // Each side spans a rectangle of width w from y = 0 up to y_i plus a triangle up to y_next.
    // Leftward sides (w > 0) add and rightward ones subtract; for the unit square only the top
    // side counts and gives (0.5, 0.5).
    const double w = x[i] - x[next];
    const double rectangle = w * y[i];
    const double triangle = 0.5 * w * (y[next] - y[i]);
    mx += rectangle * 0.5 * (x[i] + x[next]) + triangle * (x[i] + 2.0 * x[next]) / 3.0;
    my += rectangle * 0.5 * y[i] + triangle * (2.0 * y[i] + y[next]) / 3.0;
  }
  cx = mx / area;
  cy = my / area;
}

// Example: [0, 1] against [1, 2] gives −1, since 0 < 2 and 1 <= 1.
int CompareIntervals(double a, double b, double c, double d) {
  if (a >= d) return 1;
  if (b <= c) return -1;
  return 0;
}

}  // namespace zor
