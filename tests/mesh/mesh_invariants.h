// Checks every sound mesh passes, and the ground models the generated meshes are built on.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "model/model_arrays.h"
#include "support/mesh_builder.h"

namespace zor::test {

// A model with a ground line (layer 1), deeper layers and a rectangle around them, no mesh.
inline std::unique_ptr<ModelArrays> GroundModel(const std::vector<XY>& ground,
                                                const std::vector<std::vector<XY>>& deeperLayers = {}) {
  MeshRecipe recipe;
  recipe.ground = ground;
  recipe.deeperLayers = deeperLayers;
  recipe.xmin = ground.front().x;
  recipe.xmax = ground.back().x;
  double low = ground.front().y;
  double high = low;
  for (const XY& p : ground) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  recipe.ymin = low - 40.0;
  recipe.ymax = high + 10.0;
  auto model = MakeModel();
  LoadMesh(recipe, *model);
  return model;
}

// Twice the signed area of the element's corner polygon.
inline double TwiceCornerArea(const ModelArrays& model, int k) {
  const ElementRecord& element = model.elements[k];
  double sum = 0.0;
  for (int i = 1; i <= element.Punkt_Anzahl; ++i) {
    const MeshPointRecord& a = model.meshPoints[element.cornerPoints[i]];
    const MeshPointRecord& b = model.meshPoints[element.cornerPoints[i % element.Punkt_Anzahl + 1]];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// The sum of the element polygon areas (the polygons follow the ground surface).
inline double TotalPolygonArea(const ModelArrays& model) {
  double total = 0.0;
  for (int k = 1; k <= model.meshSizes.elementCount; ++k) {
    const ElementRecord& element = model.elements[k];
    const int m = element.polygonPointCount;
    for (int i = 1; i <= m; ++i) {
      const int j = i % m + 1;
      total += 0.5 * (element.polygonX[i] * element.polygonY[j] - element.polygonX[j] * element.polygonY[i]);
    }
  }
  return total;
}

// Euler's relation of a simply connected mesh, every edge in one or two elements with its end
// points in the slot order of E1 (reversed in E2), and counter-clockwise elements.
inline void ExpectSoundMesh(const ModelArrays& model) {
  const MeshSizes& sizes = model.meshSizes;
  const int n = sizes.elementCount;
  EXPECT_EQ(sizes.pointCount - sizes.edgeCount + n, 1);
  std::vector<std::vector<int>> owners(sizes.edgeCount + 1);
  for (int k = 1; k <= n; ++k) {
    const ElementRecord& element = model.elements[k];
    for (int i = 1; i <= element.Punkt_Anzahl; ++i) {
      const int e = element.edgeNumbers[i];
      ASSERT_GE(e, 1);
      ASSERT_LE(e, sizes.edgeCount);
      owners[e].push_back(k);
      const MeshEdgeRecord& edge = model.meshEdges[e];
      const int from = element.cornerPoints[i];
      const int to = element.cornerPoints[i % element.Punkt_Anzahl + 1];
      if (k == edge.E1) {
        EXPECT_TRUE(edge.P1 == from && edge.P2 == to) << "edge " << e << " in element " << k;
      } else {
        EXPECT_TRUE(edge.P1 == to && edge.P2 == from) << "edge " << e << " in element " << k;
      }
    }
    EXPECT_GT(TwiceCornerArea(model, k), 0.0) << "element " << k;
  }
  for (int e = 1; e <= sizes.edgeCount; ++e) {
    const MeshEdgeRecord& edge = model.meshEdges[e];
    ASSERT_TRUE(owners[e].size() == 1 || owners[e].size() == 2) << "edge " << e;
    EXPECT_EQ(edge.E1, owners[e][0]) << "edge " << e;
    if (owners[e].size() == 2) {
      EXPECT_EQ(edge.E2, owners[e][1]) << "edge " << e;
    } else {
      EXPECT_TRUE(edge.E2 <= 0 || edge.E2 > n) << "edge " << e;
    }
  }
}

}  // namespace zor::test
