-- The tree class lookup master: LUTreeClass3.mdb starts as a copy of it.
-- Scenarios (Sets) and their classes (Classes); none are shipped, the user
-- builds them in the scenario manager.
-- One statement per ";" at the end of a line.

CREATE TABLE Sets (
  ID INTEGER PRIMARY KEY,
  SetName TEXT,
  DateCreated TEXT
);

CREATE TABLE Classes (
  ID INTEGER PRIMARY KEY,
  SetID INTEGER,
  treeclassid INTEGER,
  StructStage TEXT COLLATE NOCASE,
  PropFoliage DOUBLE,
  Prop1hr DOUBLE,
  Prop10hr DOUBLE,
  Prop100hr DOUBLE,
  Prop1000hr DOUBLE
);

CREATE INDEX ClassesBySet ON Classes (SetID, treeclassid);
