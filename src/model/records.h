// The model records: soil layers, water, loads, members and the rigid-element mesh.
//
// Field names follow the data file's keywords. Where a keyword is not a valid identifier the
// hyphen or blank becomes an underscore and umlauts are spelt out (the original stands in the
// comment). Every record is a plain aggregate that value-initialises to all zeros.
#pragma once

#include <cstdint>

#include "model/arrays.h"

namespace zor {

// Counts of the objects of the model (14 integers).
struct ObjectCounts {
  int layerCount = 0;
  int anchorCount = 0;
  int surfaceLoadCount = 0;
  int surfaceLoadPointCount = 0;  // 2 x surfaceLoadCount
  int pileCount = 0;
  int lineLoadCount = 0;
  int areaLoadCount = 0;
  int waterTablePointCount = 0;  // water-table points including both end points
  int fringePointCount = 0;
  int memberCount = 0;
  int layerPointTotal = 0;  // sum of the layers' polyline point counts
  int layerPointMax = 0;    // largest polyline point count of any layer
  int directGammaElementCount = 0;
  int count14 = 0;  // unnamed further count
};

// Counts and numbers of the rigid-element mesh (36 integers).
struct MeshSizes {
  int AutoTyp = 0;  // 0 individual, 1 bearing-load mesh, 2 slope mesh (3 accepted)
  int vflag = 0;    // side of the displacement edge: 1 right, -1 left
  int size3 = 0;    // unnamed
  int size4 = 0;    // unnamed
  int elementCount = 0;
  int Anzahl_Flex_Raender = 0;  // "Anzahl-Flex-Ränder": number of displacement edges
  int kinematicEdgeCount = 0;   // 2 x elementCount
  int doubledElementFlexCount = 0;
  int size9 = 0;   // unnamed
  int size10 = 0;  // unnamed
  int freeEdgeCount = 0;
  int edgeCount = 0;
  int copiedCoordinateCount = 0;
  int Anzahl_Spalten = 0;  // "Anzahl-Spalten": number of mesh columns
  int columnCountCopy = 0;
  int flexEdgeCountCopy = 0;  // rows of a regular mesh
  int outerEdgeCount = 0;
  int doubledOuterEdgeCount = 0;
  int outerEdgeExtent = 0;  // rows of the outer-edge list that carry a point
  int pointCount = 0;
  Arr1<int, kMaxDisplacementEdges> Randnummer{};  // edge number of displacement edge i
};

// One rigid element of the mechanism.
struct ElementRecord {
  // File fields.
  int Punkt_Anzahl = 0;  // "Punkt-Anzahl": corner count 3..8
  int GammaFlag = 0;     // 1: gamma assigned directly
  Arr1<int, kMaxCorners> cornerPoints{};
  Arr1<int, kMaxCorners> edgeNumbers{};
  double gamma = 0.0;
  double Px = 0.0;
  double Py = 0.0;

  // Mesh topology.
  int polygonVertexCount = 0;
  Arr1<int, kMaxCorners> polygonPoints{};
  bool onGroundSurface = false;

  // Polygon with the inserted ground-surface vertices.
  int polygonPointCount = 0;
  Arr1<double, kMaxElementPolygonPoints> polygonX{};
  Arr1<double, kMaxElementPolygonPoints> polygonY{};
  Arr1<double, kMaxElementPolygonPoints> topArcPositions{};
  double bboxXmin = 0.0;
  double bboxYmin = 0.0;
  double bboxXmax = 0.0;
  double bboxYmax = 0.0;
  double centroidX = 0.0;
  double centroidY = 0.0;

  // Area and weight.
  double Flaeche = 0.0;  // "Fläche"
  double gammaEffective = 0.0;
  double weightG = 0.0;
  double centroidDepth = 0.0;  // depth of the centroid below the ground line (3-D option)
  double phi_flank = 0.0;      // tangent of the flank friction angle
  double c_flank = 0.0;

  // Load shares, rebuilt in every evaluation.
  double OLast_x = 0.0;
  double OLast_y = 0.0;
  double L1_x = 0.0;
  double L1_y = 0.0;  // "L1-y"
  double Fl_x = 0.0;
  double Fl_y = 0.0;
  double anchorSumX = 0.0;
  double anchorSumY = 0.0;
  Arr1<double, kMaxObjects> anchorForceX{};
  Arr1<double, kMaxObjects> anchorForceY{};
  double pileForceX = 0.0;
  double pileForceY = 0.0;
  double BT_x = 0.0;
  double BT_y = 0.0;

  // Kinematics and flank forces.
  double vx = 0.0;
  double vy = 0.0;
  double vxDilatancy = 0.0;
  double vyDilatancy = 0.0;
  double k0 = 0.0;
  double E0 = 0.0;
  double flankx = 0.0;
  double flankz = 0.0;
  double flankForce2DX = 0.0;
  double flankForce2DY = 0.0;

  // Force-polygon picture.
  double forcePolygonStartX = 0.0;
  double forcePolygonStartY = 0.0;
  double weightVectorEndX = 0.0;
  double weightVectorEndY = 0.0;
};

// One mesh point.
struct MeshPointRecord {
  // File fields.
  int OptTyp = 0;              // degree-of-freedom type 1..8
  int AbhaengigkeitsFlag = 0;  // "AbhängigkeitsFlag": the point or layer it depends on
  double x = 0.0;
  double y = 0.0;

  // Topology and variable bookkeeping.
  bool onGroundChain = false;
  int adjacentElementCount = 0;
  Arr1<int, kMaxAdjacentElements> adjacentElements{};
  int processingOrder = 0;  // entry i of the processing order (stored in point i)
  int referenceA = 0;
  int referenceB = 0;
  int offsetSign = 0;
  double layerValue = 0.0;  // arc-length position along its layer
  // An end of a displacement edge that a bearing-load target holds where it stands: it gets no
  // variable and is placed as a fixed point, whatever its OptTyp.
  bool heldInPlace = false;

  // Copies made by the first evaluation of a run.
  double oldX = 0.0;
  double oldY = 0.0;
  double oldLayerValue = 0.0;

  // Heights of the partially saturated zone at the point's x.
  double layerTopY = 0.0;
  double fringeTopY = 0.0;
  double saturationTopY = 0.0;
  double waterTableY = 0.0;
};

// One element edge.
struct MeshEdgeRecord {
  // File fields.
  int Rand_Typ = 0;  // "Rand-Typ": -2, -1, 0, 1, 2 or 4
  int P1 = 0;
  int P2 = 0;
  int E1 = 0;
  // Signs of the relative displacement (kinematics with and without dilatancy).
  int signWithoutDilatancy = 0;
  int signWithDilatancy = 0;
  int E2 = 0;
  int ScherFlag = 0;  // 1: phi and c assigned directly
  double phiInput = 0.0;
  double tanPhiInput = 0.0;
  double cInput = 0.0;

  // Geometry.
  bool onGroundSurface = false;
  double midX = 0.0;
  double midY = 0.0;
  double Randlaenge = 0.0;  // "Randlänge": edge length
  double dirX = 0.0;        // unit normal to the right of P1 -> P2
  double dirY = 0.0;

  // Effective shear strength.
  double tanPhi = 0.0;
  double c = 0.0;
  double phi = 0.0;
  double admissibleTension = 0.0;

  // Water pressure and suction.
  double U = 0.0;
  double Ux = 0.0;
  double Uy = 0.0;
  double SU = 0.0;
  double SUx = 0.0;
  double SUy = 0.0;

  // Kinematics.
  double normalDrive = 0.0;
  double tangentialDrive = 0.0;
  double velocityEntry = 0.0;  // entry r of the velocity vector (pair layout over the edges)
  double v_relativ = 0.0;      // "v-relativ"
  double Vorzeichen = 0.0;     // regularised sign of v_relativ in [-1, 1]

  // Dilatancy.
  double tanPsi = 0.0;
  double tanPsiOpening = 0.0;
  double cosPsi = 0.0;
  double sinPsi = 0.0;
  double psi = 0.0;
  double slidingWithDilatancy = 0.0;
  double openingWithDilatancy = 0.0;
  double dilatantDisplacement = 0.0;
  double dilatancyVelocityEntry = 0.0;

  // Statics.
  double N_eff = 0.0;

  // Force components completed by the results writer.
  double normalForceX = 0.0;
  double normalForceY = 0.0;
  double waterSuctionForce = 0.0;
  double waterSuctionForceX = 0.0;
  double waterSuctionForceY = 0.0;
  double totalNormalForce = 0.0;
  double totalNormalForceX = 0.0;
  double totalNormalForceY = 0.0;
  double R_Kraft = 0.0;  // "R-Kraft": friction force
  double frictionForceX = 0.0;
  double frictionForceY = 0.0;
  double C_Kraft = 0.0;  // "C-Kraft": cohesion force
  double cohesionForceX = 0.0;
  double cohesionForceY = 0.0;
  double shearForce = 0.0;
  double shearForceX = 0.0;
  double shearForceY = 0.0;
  double edgeForceX = 0.0;
  double edgeForceY = 0.0;
  double edgeForceMagnitude = 0.0;
  double Qx = 0.0;
  double Qy = 0.0;
  double resultantQ = 0.0;

  // Force-polygon picture of the whole mechanism.
  double polygonFromX = 0.0;
  double polygonFromY = 0.0;
  double polygonToX = 0.0;
  double polygonToY = 0.0;
};

// The pending mesh edit.
struct MeshEditRequest {
  int operation = 0;  // 0 none, 1..6
  int firstColumn = 0;
  int lastColumn = 0;
  int firstRow = 0;
  int lastRow = 0;
  int mergeColumn = 0;
  int mergeRow = 0;
  int reserved = 0;
};

// One row of the displacement-edge table.
struct DisplacementEdgeRow {
  double vn = 0.0;          // prescribed normal displacement (only the sign matters)
  double vt = 0.0;          // prescribed tangential displacement
  double directionX = 0.0;  // prescribed displacement in global components
  double directionY = 0.0;
};

// One row of the outer-edge list (the ground chain).
struct OuterEdgeRow {
  int point = 0;
  int edge = 0;
  int element = 0;
  double arcPosition = 0.0;
};

// Auxiliary points P1..P4 of a generated mesh and the work data of its construction.
struct AuxPointRecord {
  int failureLinePointCount = 0;
  int surfaceLinePointCount = 0;
  int Anzahl_Hilfspunkte = 0;  // "Anzahl-Hilfspunkte"
  int copyPointCount = 0;      // a second point count used by the pre-optimisation
  Arr1<int, kMaxElements> failureLinePoints{};
  Arr1<int, kMaxElements> surfaceLinePoints{};
  Arr1<int, kMaxElements> radialColumnFlags{};
  Arr1<double, kMaxAuxPoints> auxX{};
  Arr1<double, kMaxAuxPoints> auxY{};
  Arr1<double, kMaxAuxPoints> auxXCopy{};
  Arr1<double, kMaxAuxPoints> auxYCopy{};
  double centreX = 0.0;
  double centreY = 0.0;
};

// Segment and arc-length tables of a polyline of up to 64 points.
struct PolylineSegments {
  Arr1<double, kMaxPolylinePoints> segmentDx{};
  Arr1<double, kMaxPolylinePoints> segmentDy{};
  Arr1<double, kMaxPolylinePoints> segmentLength{};
  Arr1<double, kMaxPolylinePoints> cumulativeLength{};
};

// One soil layer: its top boundary polyline and soil values.
struct LayerRecord {
  int AktivFlag = 0;
  int Anzahl_innerer_Punkte_n = 0;  // "Anzahl-innerer-Punkte-n"
  int pointCount = 0;               // n + 2
  int polygonPointCount = 0;        // pointCount + 2
  bool YREFCONST = false;
  Arr1<double, kMaxPolylinePoints> x{};
  Arr1<double, kMaxPolylinePoints> y{};
  PolylineSegments segments;  // segmentDx, segmentDy, segmentLength, cumulativeLength
  double yMin = 0.0;
  double yMax = 0.0;
  double labelX = 0.0;
  double labelY = 0.0;
  Arr1<XY, kMaxPolygonPoints> polygonXY{};  // closed layer polygon, counter-clockwise
  double gamma_f = 0.0;
  double gamma_r = 0.0;
  double phi = 0.0;
  double tanPhi = 0.0;
  double c = 0.0;
  double cgrad = 0.0;
};

// The water table and the water body below it.
struct GroundWaterRecord {
  int AktivFlag = 0;
  int Anzahl_innerer_GW1_Punkte_n = 0;  // "Anzahl-innerer-GW1-Punkte-n"
  int pointCount = 0;
  int polygonPointCount = 0;
  Arr1<double, kMaxPolylinePoints> x{};
  Arr1<double, kMaxPolylinePoints> y{};
  PolylineSegments segments;
  Arr1<double, kMaxPolygonPoints> polygonX{};
  Arr1<double, kMaxPolygonPoints> polygonY{};
  double yMin = 0.0;
  double yMax = 0.0;
  double gamma_w = 0.0;
};

// The partially saturated zone above the water table.
struct CapillaryRecord {
  int suctionMode = 0;  // 0 none, 1 linear, 2 constant, 3 linear with v_sog
  bool aktiv_flag = false;
  bool formulaFlag = false;  // true: us = n uw S, false: us = uw S^alpha

  // The computed zone.
  int innerPointCount = 0;
  int pointCount = 0;
  int polygonPointCount = 0;
  bool suctionInEffect = false;
  int layerNumber = 0;
  Arr1<double, kMaxPolylinePoints> fringeX{};
  Arr1<double, kMaxPolylinePoints> fringeY{};
  Arr1<double, kMaxPolylinePoints> saturationLineX{};
  Arr1<double, kMaxPolylinePoints> saturationLineY{};
  PolylineSegments fringeSegments;
  PolylineSegments saturationSegments;
  Arr1<double, kMaxZonePolygonPoints> partialZoneX{};
  Arr1<double, kMaxZonePolygonPoints> partialZoneY{};
  Arr1<double, kMaxZonePolygonPoints> saturatedZoneX{};
  Arr1<double, kMaxZonePolygonPoints> saturatedZoneY{};
  double zoneTopMin = 0.0;
  double zoneTopMax = 0.0;
  double saturatedTopMin = 0.0;
  double saturatedTopMax = 0.0;

  // File values and soil constants.
  double hk = 0.0;
  double hAzuhk = 0.0;
  double v_sog = 0.0;
  double hA = 0.0;
  double gammas = 0.0;
  double gammad = 0.0;
  double moistSaturation = 0.0;
  double fullSaturation = 0.0;
  double moistWaterContent = 0.0;
  double saturatedWaterContent = 0.0;
  double voidRatio = 0.0;
  double porosity = 0.0;
  double alpha = 0.0;
  double moistSaturationPowAlpha = 0.0;
  double saturationSlope = 0.0;
  double saturationIntercept = 0.0;
  double gammaWater = 0.0;
  double suctionCoefficient1 = 0.0;
  double suctionCoefficient2 = 0.0;
  double suctionCoefficient3 = 0.0;
};

// One grouted anchor or soil nail.
struct AnchorRecord {
  int AktivFlag = 0;
  int transferState = 0;  // 0 transferred, 1 shortened, 2 no transfer possible
  double x_Kopf = 0.0;    // "x-Kopf"
  double y_Kopf = 0.0;
  double x_Ende = 0.0;  // "x-Ende"
  double y_Ende = 0.0;
  double AS_Kraft = 0.0;   // "AS-Kraft": steel force
  double VP_Laenge = 0.0;  // "VP-Laenge": grouted length from the end
  double groutRatio = 0.0;
  double groutStartX = 0.0;
  double groutStartY = 0.0;
  double dirX = 0.0;
  double dirY = 0.0;
  double totalLength = 0.0;
  double t = 0.0;  // bond stress
};

// One pile with its normal- and shear-force distribution.
struct PileRecord {
  int Aktivflag = 0;
  int transferState = 0;
  double x_Kopf = 0.0;
  double y_Kopf = 0.0;
  double x_Ende = 0.0;
  double y_Ende = 0.0;
  double N1_K = 0.0;  // "N1-K"
  double N1_L = 0.0;  // "N1-L"
  double N2_K = 0.0;  // "N2-K"
  double N2_L = 0.0;  // "N2-L"
  double N3_K = 0.0;
  double Q0_K = 0.0;  // "Q0-K"
  double Q1_l = 0.0;
  double Q2_l = 0.0;
  double length = 0.0;
  double dirX = 0.0;
  double dirY = 0.0;
  double relN1 = 0.0;
  double relN2 = 0.0;
  double relQ1 = 0.0;
  double relQ2 = 0.0;
};

// One trapezoidal surface load on the ground surface.
struct SurfaceLoadRecord {
  int AktivFlag = 0;
  double x_AnfOrt = 0.0;  // "x-AnfOrt": start point
  double y_AnfOrt = 0.0;
  double Fn_Anf = 0.0;  // normal stress at the start, positive = compression
  double Ft_Anf = 0.0;  // "Ft-Anf": tangential stress at the start
  double x_EndOrt = 0.0;
  double y_EndOrt = 0.0;
  double Fn_End = 0.0;
  double Ft_End = 0.0;  // "Ft-End"
  double sAnf = 0.0;
  double qxAnf = 0.0;
  double qyAnf = 0.0;
  double sEnd = 0.0;
  double qxEnd = 0.0;
  double qyEnd = 0.0;
  double rf_n = 0.0;
  double rf_t = 0.0;
  double length = 0.0;
  double dx = 0.0;
  double dy = 0.0;
  double dqx = 0.0;
  double dqy = 0.0;
  double qAnfAbs = 0.0;
  double qEndAbs = 0.0;
  bool Kontrolle_aktiv = false;  // "Kontrolle aktiv": apply the transfer check
  double resultantAbs = 0.0;
  double normalResultant = 0.0;
  double tangentialResultant = 0.0;
  double normalX = 0.0;
  double normalY = 0.0;
};

// One trapezoidal area load in the subsoil.
struct AreaLoadRecord {
  int AktivFlag = 0;
  double x_AnfOrt = 0.0;
  double y_AnfOrt = 0.0;
  double Fx_Anf = 0.0;  // "Fx-Anf"
  double Fy_Anf = 0.0;
  double x_EndOrt = 0.0;
  double y_EndOrt = 0.0;
  double Fx_End = 0.0;  // "Fx-End"
  double Fy_End = 0.0;
  double length = 0.0;
  double dx = 0.0;
  double dy = 0.0;
  double dFx = 0.0;
  double dFy = 0.0;
  double qAnfAbs = 0.0;
  double qEndAbs = 0.0;
  double resultantX = 0.0;
  double resultantY = 0.0;
};

// One line load in the subsoil.
struct LineLoadRecord {
  int AktivFlag = 0;
  double x_Ort = 0.0;  // "x-Ort"
  double y_Ort = 0.0;
  double Kraft_Fx = 0.0;  // "Kraft-Fx"
  double Kraft_Fy = 0.0;
};

// One structural member, a polygon entered counter-clockwise.
struct MemberRecord {
  int AktivFlag = 0;
  int Anzahl_Punkte_n = 0;  // "Anzahl-Punkte-n"
  Arr1<double, kMaxPolylinePoints> x{};
  Arr1<double, kMaxPolylinePoints> y{};
  double Wichte = 0.0;
  double Tau = 0.0;
  double bboxXmin = 0.0;
  double bboxYmin = 0.0;
  double bboxXmax = 0.0;
  double bboxYmax = 0.0;
  double centroidX = 0.0;
  double centroidY = 0.0;
};

// Force-polygon bookkeeping of one element.
struct ForcePolygonRecord {
  Arr1<int, kMaxCorners> sideCodes{};
  Arr1<int, kMaxCorners> sideEdges{};
  Arr1<double, 4> forcePolygonBox{};  // xmin, ymin, xmax, ymax in kN
};

}  // namespace zor
