// The project settings and the optimisation record, with their three sets of defaults.
#pragma once

#include <cstdint>
#include <string>

#include "model/arrays.h"

namespace zor {

struct ProjectSettingsRecord {
  // Chosen path and the names derived from it (held without a length limit).
  std::string path;
  std::string projectFilePath;  // ".zor0"
  std::string inputFilePath;    // ".zor"
  std::string resultsFilePath;  // ".out"
  std::string emfFilePath;
  std::string bmpFilePath;
  std::string basePath;  // folder and file name without extension
  std::string directory;
  std::string projectFileName;
  std::string inputFileName;
  std::string resultsFileName;
  std::string emfFileName;
  std::string bmpFileName;
  std::string projectName;  // file name without folder and extension
  bool isProjectFile = false;

  // Calculation options and run state.
  bool reduceAnchorForces = false;
  bool reducePileForces = false;
  bool reduceMemberForces = false;
  bool reduceFlankForces = false;
  bool calc3D = false;
  bool k0FromFrictionAngle = false;
  bool geometryErrorShown = false;
  bool layerValuesEntered = false;
  bool resultsPresent = false;
  bool projectOpen = false;
  bool forcePolygonReady = false;
  bool drawingToMetafile = false;
  bool forceWeightedFrictionAveraging = false;
  bool optimisationRan = false;
  int dragActive = 0;
  bool zoomedView = false;
  bool dilatancyOn = false;
  Arr1<int, kTextAnchors> textX{};  // pixel anchors: result text, legend, scheme box
  Arr1<int, kTextAnchors> textY{};
  int layerDialogChoice = 0;
  int layerDialogNumber = 0;

  // Dilatancy options and results.
  int dilatancySolutionCount = 0;
  std::int64_t dilatancyCombinationCount = 0;
  int dilatancyOption = 0;
  int signAmbiguous = 0;
  int Kombinationsnummer = 0;
  int dilatancyFailed = 0;
  Arr1<int, kMaxDilatancyCombinations> dilatancyCombinations{};

  // Model-wide values.
  double ggx = 0.0;
  double ggz = 0.0;
  double xmin = 0.0;
  double ymin = 0.0;
  double xmax = 0.0;
  double ymax = 0.0;
  double phi_mult = 0.0;  // "phi-mult"
  double c_mult = 0.0;    // "c-mult"
  double calculationDepth = 0.0;
  double K0 = 0.0;
  Arr1<double, kMaxCrossingPoints> crossingPointsX{};
  Arr1<double, kMaxCrossingPoints> crossingPointsY{};
  double fpsi = 0.0;
};

struct OptimisationRecord {
  int ZielFlag = 0;  // 1 "Traglast", 2 "Standsicherheit"
  int variableCount = 0;
  bool invalidGeometry = false;
  int particleCount = 0;
  int iter = 0;
  Arr1<int, kMaxVariables> variablePoint{};
  std::int64_t evaluationCount = 0;
  int optimisationStatus = 0;
  int utilisationPercent = 0;
  bool preOptimiseAuxPoints = false;
  bool fastShutdown = false;
  bool keepGeometry = false;
  bool usePso = false;
  // The optimisation kept its mechanism's own result: the data file's form of that mechanism
  // (coordinates of ten digits) evaluates as invalid or with tension.
  bool storedGeometryDiffers = false;
  double targetValue = 0.0;
  double lowerBound = 0.0;
  double lowerBoundWork = 0.0;
  double minSafetyFactor = 0.0;
  double failureValue = 0.0;
  double failureValueWork = 0.0;
  double failureValueSafety = 0.0;
  double abortLimit = 0.0;
  double limitLoad = 0.0;
  double startStep = 0.0;
  double tensionPenalty = 0.0;
  Arr1<double, kMaxVariables> variables{};
  Arr1<double, kMaxVariables> oldVariables{};
  double lambda = 0.0;
  double vrmin = 0.0;
  double vrmax = 0.0;
  double timeLimit = 0.0;
  double elapsedTime = 0.0;
  double startTime = 0.0;
  double wmin = 0.0;
  double wmax = 0.0;
  double cp = 0.0;
  double cg = 0.0;
};

// Failure values of the two targets; a target equal to one means "no admissible solution".
inline constexpr double kFailureValueWork = 1e12;
inline constexpr double kFailureValueSafety = 1e6;

// A new project's weights (DIVERS): water of 10 kN/m³, the soil's weight downwards, no horizontal
// share.
inline constexpr double kNewProjectWaterUnitWeight = 10.0;
inline constexpr double kNewProjectWeightFactorY = -1.0;
inline constexpr double kNewProjectWeightFactorX = 0.0;

// Defaults of a new project (also after closing one).
void SetNewProjectRecordDefaults(ProjectSettingsRecord& settings, OptimisationRecord& optimisation);

// Defaults of the first load of a data file, given the ground line's arc length.
void SetFirstLoadRecordDefaults(ProjectSettingsRecord& settings, OptimisationRecord& optimisation,
                                double groundLineLength);

// Rounds a value to six significant digits as the settings dialogs show it.
double RoundToSixSignificantDigits(double value);

}  // namespace zor
