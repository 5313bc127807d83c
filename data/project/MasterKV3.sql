-- The master project database: every new project starts as a copy of it, and
-- files of another structure version are rebuilt on a copy of it.
-- One statement per ";" at the end of a line.

CREATE TABLE Environment (
  ID INTEGER PRIMARY KEY,
  cfbmethod SMALLINT,
  FuelMoist1Hour DOUBLE,
  RefFuelMoist1Hour DOUBLE,
  FuelMoist10Hour DOUBLE,
  FuelMoist100Hour DOUBLE,
  FuelMoistHerb DOUBLE,
  FuelMoistWoody DOUBLE,
  WindSpeed DOUBLE,
  Windreduction DOUBLE,
  FireHours DOUBLE,
  Slope DOUBLE,
  FoliarMoist DOUBLE,
  CanopyBulkDensMethod BOOLEAN,
  FuelModelID TEXT COLLATE NOCASE,
  DDWFuelbedDepth DOUBLE,
  ddwFoliage DOUBLE,
  DDW1Hour DOUBLE,
  DDW10Hour DOUBLE,
  DDW100Hour DOUBLE,
  DDW1000Hour DOUBLE,
  DDWHerb DOUBLE,
  DDWwoody DOUBLE,
  DDWArea TEXT,
  DDWFile TEXT,
  Temp DOUBLE,
  fuelmodelset TEXT COLLATE NOCASE,
  SpotTemp DOUBLE,
  Spot1HrFM DOUBLE,
  SpotShading DOUBLE,
  SpotWS DOUBLE,
  SpotTreeHeight DOUBLE,
  SpotCoverHeight DOUBLE,
  SpotDBH DOUBLE,
  SpotTreesTorch DOUBLE,
  SpotSpecies SMALLINT,
  SpotCanopyDownWind DOUBLE,
  Spot1HrFMSpotIgniteRef DOUBLE
);

CREATE TABLE BoundaryUnit (
  ID INTEGER PRIMARY KEY,
  Name TEXT,
  fireonly BOOLEAN,
  FOCanopyBaseHeight DOUBLE,
  FOCanopyBulkDensity DOUBLE,
  FOCanopyCeilingHeight DOUBLE,
  Slope TEXT,
  DominantBiomassAdjust DOUBLE,
  CoDominantBiomassAdjust DOUBLE,
  IntermediateBiomassAdjust DOUBLE,
  SuppressedBiomassAdjust DOUBLE,
  CriticalBulkDensity DOUBLE,
  Activity TEXT,
  predominantspecies TEXT,
  RunningAverageMeanWindow DOUBLE,
  RunningAveragemeanwindowCBD DOUBLE,
  EastWest SMALLINT,
  Proportion1hourFuelsCrowningContribution DOUBLE,
  TakenBy TEXT,
  Organization TEXT,
  DateTaken TEXT,
  MinimumTopDIB SMALLINT,
  cbHadjust TEXT,
  cbdadjust TEXT,
  Notes LONGTEXT
);

CREATE TABLE EditTrees (
  ID INTEGER PRIMARY KEY,
  PlotID TEXT COLLATE NOCASE,
  TreeNum INTEGER,
  DBH DOUBLE,
  SpeciesCode TEXT COLLATE NOCASE,
  SpeciesText TEXT,
  Height DOUBLE,
  CrownDia DOUBLE,
  CrownRatio DOUBLE,
  TreesPerAcre DOUBLE,
  TreeClass INTEGER,
  CrownClass TEXT COLLATE NOCASE,
  CanopyNeedlesProportion DOUBLE,
  Canopy1HourProportion DOUBLE,
  Canopy10HourProportion DOUBLE,
  Canopy100HourProportion DOUBLE,
  Canopy1000HourProportion DOUBLE,
  CutProportion DOUBLE,
  FuelBedNeedlesProportion DOUBLE,
  FuelBed1HourProportion DOUBLE,
  FuelBed10HourProportion DOUBLE,
  FuelBed100HourProportion DOUBLE,
  FuelBed1000HourProportion DOUBLE,
  BolesLeftProportion DOUBLE,
  RottenProportion DOUBLE
);

CREATE INDEX EditTreesByPlotAndTree ON EditTrees (PlotID, TreeNum);

CREATE TABLE TreeClass (
  ID INTEGER PRIMARY KEY,
  SetName TEXT COLLATE NOCASE,
  treeclassid INTEGER,
  StructStage TEXT COLLATE NOCASE,
  PropFoliage DOUBLE,
  Prop1hr DOUBLE,
  Prop10hr DOUBLE,
  Prop100hr DOUBLE,
  Prop1000hr DOUBLE
);

CREATE TABLE DBinformation (
  ID INTEGER PRIMARY KEY,
  TableStructureVersion TEXT COLLATE NOCASE
);

CREATE TABLE Plots (
  ID INTEGER PRIMARY KEY,
  PlotNum TEXT COLLATE NOCASE,
  WeightCrownSurfacePerAcreFoliage DOUBLE,
  WeightCrownSurfacePerAcre1Hour DOUBLE,
  WeightCrownSurfacePerAcre10Hour DOUBLE,
  WeightCrownSurfacePerAcre100Hour DOUBLE,
  WeightCrownSurfacePerAcre1000Hour DOUBLE,
  CanopyBaseHeight DOUBLE,
  BasalArea DOUBLE,
  WeightPerAcreFoliageSegment DOUBLE,
  WeightNetCrownPerAcreFoliage DOUBLE,
  WeightNetCrownPerAcre1HourSegment DOUBLE,
  WeightNetCrownPerAcre1Hour DOUBLE,
  WeightNetCrownPerAcre10Hour DOUBLE,
  WeightNetCrownPerAcre100Hour DOUBLE,
  WeightNetCrownPerAcre1000Hour DOUBLE,
  WeightBolePerAcre1000Hour DOUBLE,
  WeightTopPerAcre1000Hour DOUBLE,
  WeightTopPerAcre100Hour DOUBLE,
  WeightTopPerAcre10Hour DOUBLE
);

CREATE TABLE Trees (
  ID INTEGER PRIMARY KEY,
  PlotID INTEGER,
  WeightCrownSurfacePerAcreFoliage DOUBLE,
  WeightCrownSurfacePerAcre1Hour DOUBLE,
  WeightCrownSurfacePerAcre10Hour DOUBLE,
  WeightCrownSurfacePerAcre100Hour DOUBLE,
  WeightCrownSurfacePerAcre1000Hour DOUBLE,
  CrownBaseHeight DOUBLE,
  BasalArea DOUBLE,
  WeightPerAcreFoliageSegment DOUBLE,
  WeightNetCrownPerAcreFoliage DOUBLE,
  WeightNetCrownPerAcre1HourSegment DOUBLE,
  WeightNetCrownPerAcre1Hour DOUBLE,
  WeightNetCrownPerAcre10Hour DOUBLE,
  WeightNetCrownPerAcre100Hour DOUBLE,
  WeightNetCrownPerAcre1000Hour DOUBLE,
  WeightBolePerAcre1000Hour DOUBLE,
  WeightTopPerAcre1000Hour DOUBLE,
  WeightTopPerAcre100Hour DOUBLE,
  WeightTopPerAcre10Hour DOUBLE
);

CREATE TABLE Segments (
  ID INTEGER PRIMARY KEY,
  PlotID INTEGER,
  RunningMean DOUBLE,
  BulkDensityFoliage DOUBLE,
  BulkDensity1Hour DOUBLE,
  WeightPerAcreFoliageand1Hour DOUBLE,
  BulkDensityFoliageAnd1Hour DOUBLE,
  MaxCrownBulkDensityFlag BOOLEAN,
  CriticalCrownBulkDensityFlag BOOLEAN
);

-- The settings of every new project. Environment stays empty: a project
-- without its row takes the environment defaults when it is loaded.
INSERT INTO BoundaryUnit (Name, fireonly, FOCanopyBaseHeight, FOCanopyBulkDensity,
  FOCanopyCeilingHeight, Slope, DominantBiomassAdjust, CoDominantBiomassAdjust,
  IntermediateBiomassAdjust, SuppressedBiomassAdjust, CriticalBulkDensity, Activity,
  predominantspecies, RunningAverageMeanWindow, RunningAveragemeanwindowCBD, EastWest,
  Proportion1hourFuelsCrowningContribution, TakenBy, Organization, DateTaken,
  MinimumTopDIB, cbHadjust, cbdadjust, Notes)
VALUES ('Untitled', 0, 0, 0, 0, '0', 1, 0.8, 0.6, 0.4, 0.00069, 'Composite',
  'Composite', 3, 13, 0, 0.5, ' ', ' ', ' ', 4, '1.000', '1.000', NULL);

INSERT INTO DBinformation (TableStructureVersion) VALUES ('3.9');
