// The count dialogs that open the creation of a group of objects (layers, loads, anchors, piles,
// members): one procedure, told by its template which count it edits and how it takes a value.
//
// Contract for the commands that open them:
// - On opening the count is raised to at least 1 and written back at once, as the edit shows it.
// - OK (true, -1) stores the typed count by the template's rule; a text that does not read, or a
//   negative count where the rule refuses it, leaves the raised count.
// - Escape, the close box and Cancel (false, 0) put back the count the group had before the
//   dialog opened; the command then ends without creating anything. The templates without a
//   Cancel button end this way on Escape too.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

// How the typed count is taken.
enum class CountRule {
  kClamp,           // clamped to minimum..24
  kRefuseNegative,  // a negative count is not taken; others are limited to 24
};

struct CountDialog {
  int templateId = 0;
  int editId = 0;
  CountRule rule = CountRule::kClamp;
  int minimum = 0;  // the lower clamp of kClamp
};

inline constexpr CountDialog kLayerCountDialog{127, 1040, CountRule::kClamp, 1};
inline constexpr CountDialog kSurfaceLoadCountDialog{128, 1041, CountRule::kClamp, 0};
inline constexpr CountDialog kAreaLoadCountDialog{4300, 1316, CountRule::kRefuseNegative};
inline constexpr CountDialog kLineLoadCountDialog{4303, 211, CountRule::kClamp, 0};
inline constexpr CountDialog kQuickAnchorsDialog{130, 1042, CountRule::kRefuseNegative};
inline constexpr CountDialog kQuickPilesDialog{179, 1311, CountRule::kClamp, 0};
inline constexpr CountDialog kMemberCountDialog{4311, 210, CountRule::kRefuseNegative};

class DlgProcObjectCount : public DialogLogic {
 public:
  DlgProcObjectCount(int& count, const CountDialog& dialog) : count_(count), dialog_(dialog) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  int& count_;
  CountDialog dialog_;
  int previous_ = 0;  // the count before the dialog opened
};

// The procedures of the templates, each on its own count of ObjectCounts.
struct DlgProcLayerCount : DlgProcObjectCount {
  explicit DlgProcLayerCount(ObjectCounts& c) : DlgProcObjectCount(c.layerCount, kLayerCountDialog) {}
};
struct DlgProcSurfaceLoadCount : DlgProcObjectCount {
  explicit DlgProcSurfaceLoadCount(ObjectCounts& c)
      : DlgProcObjectCount(c.surfaceLoadCount, kSurfaceLoadCountDialog) {}
};
struct DlgProcAreaLoadCount : DlgProcObjectCount {
  explicit DlgProcAreaLoadCount(ObjectCounts& c)
      : DlgProcObjectCount(c.areaLoadCount, kAreaLoadCountDialog) {}
};
struct DlgProcCreateLineLoads : DlgProcObjectCount {
  explicit DlgProcCreateLineLoads(ObjectCounts& c)
      : DlgProcObjectCount(c.lineLoadCount, kLineLoadCountDialog) {}
};
struct DlgProcQuickAnchors : DlgProcObjectCount {
  explicit DlgProcQuickAnchors(ObjectCounts& c) : DlgProcObjectCount(c.anchorCount, kQuickAnchorsDialog) {}
};
struct DlgProcQuickPiles : DlgProcObjectCount {
  explicit DlgProcQuickPiles(ObjectCounts& c) : DlgProcObjectCount(c.pileCount, kQuickPilesDialog) {}
};
struct DlgProcMemberCount : DlgProcObjectCount {
  explicit DlgProcMemberCount(ObjectCounts& c) : DlgProcObjectCount(c.memberCount, kMemberCountDialog) {}
};

}  // namespace zor::ui
