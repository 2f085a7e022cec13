// The plot window's painter.
#include "graphics/plot_painter.h"

#include "analysis/text_anchors.h"
#include "graphics/force_polygons.h"
#include "graphics/geometry_picture.h"
#include "graphics/mechanism_picture.h"
#include "graphics/pixel_math.h"

namespace zor::gfx {

// The client rectangle is set first because UpdateViewScale reads the pixel size and aspect that
// SetClientRect stores. Neither result is checked here, so the caller gets the view whether or not
// the rectangle could be fitted.
ViewRecord ModelRectangleView(const ProjectSettingsRecord& settings, int width, int height) {
  ViewRecord view;
  view.x0 = settings.xmin;
  view.y0 = settings.ymin;
  view.x1 = settings.xmax;
  view.y1 = settings.ymax;
  SetClientRect(view, 0, 0, width, height);
  ComputeGridSpacing(view);
  UpdateViewScale(view);
  return view;
}

int SchemeCellSize(const ViewRecord& view) {
  return SchemeCellSizeFor(view.clientRect[kClientRight]);
}

void PaintPlotWindow(DeviceContext& dc, ViewRecord& view, const ViewOptions& options,
                     const PlotContent& content, ModelArrays& model) {
  // Without at least one layer nothing is drawn in any view mode.
  if (model.objectCounts.layerCount < 1) return;
  const int cellSize = SchemeCellSize(view);
  const bool forcesReady = model.projectSettings.forcePolygonReady;
  switch (content.viewMode) {
    case kViewModeGeometry:
      DrawGeometryPicture(dc, view, options, model, cellSize);
      break;
    case kViewModeKinematics:
      // While the animation runs its frame replaces the static picture, and kinematicsScale is
      // then unused.
      if (content.animationFrame) {
        DrawKinematicsFrame(dc, view, options, model, *content.animationFrame);
      } else {
        DrawMechanismResult(dc, view, options, model, content.kinematicsScale);
      }
      break;
    case kViewModeForcePolygon:
      if (forcesReady) DrawForcePolygonAll(dc, view, options, ForcePass::kDraw, model);
      break;
    case kViewModeElementForcePolygon: {
      const int k = content.forcePolygonElement;
      // Only 1-based indices within both the mesh's element count and kMaxElements pass, so the
      // write to model.elements[k] stays in range. For example, k = 0, or k = 6 with 5 elements,
      // draws nothing.
      if (!forcesReady || k < 1 || k > model.meshSizes.elementCount || k > kMaxElements) break;
      // The element's polygon starts at the origin on every paint, overwriting any start an
      // earlier pass left in the model.
      model.elements[k].forcePolygonStartX = 0.0;
      model.elements[k].forcePolygonStartY = 0.0;
      DrawForcePolygon(dc, view, options, ForcePicture::kElement, ForcePass::kDraw, model, k);
      break;
    }
    default:
      break;
  }
}

}  // namespace zor::gfx
