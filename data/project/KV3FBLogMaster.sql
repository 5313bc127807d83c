-- The master fire behaviour log: every new log starts as a copy of it.
-- Runs are only ever appended. The tree-effects columns keep the texts the
-- list showed, so they are all texts.
-- One statement per ";" at the end of a line.

CREATE TABLE FBAreaResults (
  ID INTEGER PRIMARY KEY,
  runID TEXT COLLATE NOCASE,
  AreaName TEXT,
  Organization TEXT,
  DateTaken TEXT,
  FuelModel TEXT,
  OverideCBHUsed BOOLEAN,
  CanopyBaseHeight DOUBLE,
  CanopyCeilingHeight DOUBLE,
  BasalArea DOUBLE,
  CriticalBulkDensity DOUBLE,
  CanopyBulkDensitylbsft3 DOUBLE,
  CanopyBulkDensitykgm3 TEXT,
  Slope DOUBLE,
  SurRateOfSpread DOUBLE,
  Surflamelength DOUBLE,
  CanopyFuelLoadingForCrowning TEXT,
  ResultantROS DOUBLE,
  ResultantFL DOUBLE,
  RateForActiveCrowning DOUBLE,
  ProbabilityOfIgnition DOUBLE,
  SpottingDistanceFromSurfaceFire DOUBLE,
  SpottingDistanceFromTorchingTrees DOUBLE,
  CrownFractionModel TEXT,
  CrownFractionBurned DOUBLE,
  MaxRateOfSpread DOUBLE,
  TorchingIndex DOUBLE,
  CrowningIndex DOUBLE,
  FireType TEXT,
  HoursFireHasBeenGrowing DOUBLE,
  EllipticalFireSize DOUBLE
);

CREATE TABLE FBTreeEffects (
  ID INTEGER PRIMARY KEY,
  runID TEXT COLLATE NOCASE,
  AreaName TEXT,
  Organization TEXT,
  DateTaken TEXT,
  PlotID TEXT,
  TreeNum TEXT,
  DBH TEXT,
  SpeciesCode TEXT,
  SpeciesText TEXT,
  Height TEXT,
  CrownRatio TEXT,
  RemainingTreesPerAcre TEXT,
  CrownClass TEXT,
  CrownVolumeScorched TEXT,
  ProbabiltyOfMortality TEXT
);
