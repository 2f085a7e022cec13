// The load diagrams of surface and area loads and the arrows of line loads.
#pragma once

#include "graphics/device_context.h"
#include "graphics/plot_view.h"
#include "model/records.h"

namespace zor::gfx {

// Trapezoidal stress diagrams on the ground surface, white-filled, the larger end intensity drawn
// one hundredth of the view's world width long, with an arrow about every such unit along an
// active load (AktivFlag not 0). Inactive loads (AktivFlag not 1) have a dashed outline. Ends
// with the hollow brush.
void DrawSurfaceLoads(DeviceContext& dc, const ViewRecord& view, int count,
                      const Arr1<SurfaceLoadRecord, kMaxObjects>& loads);

// The area loads in the subsoil the same way, in green and not filled.
void DrawAreaLoads(DeviceContext& dc, const ViewRecord& view, int count,
                   const Arr1<AreaLoadRecord, kMaxObjects>& loads);

// A 30-pixel arrow onto every line load's point against its force, whatever the force's size.
void DrawLineLoads(DeviceContext& dc, const ViewRecord& view, int count,
                   const Arr1<LineLoadRecord, kMaxObjects>& loads);

}  // namespace zor::gfx
