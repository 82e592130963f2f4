-- The farm data base: every table a new farm is delivered with.
-- tblMultiOwner is missing on purpose: the version 2.1 upgrade creates it.
-- Types: text compares without regard to case, Yes/No is -1 or 0, dates are
-- ISO text, money columns are numbers and money kept as text stays text.

-- Owners, horses and program settings

CREATE TABLE "tblHorseOwners" (
  "OwnersName" TEXT COLLATE NOCASE,  -- the owner's key
  "PhoneNumber" TEXT COLLATE NOCASE,
  "MobilePhone" TEXT COLLATE NOCASE,
  "Email" TEXT COLLATE NOCASE,
  "FaxNumber" TEXT COLLATE NOCASE,
  "Address" TEXT COLLATE NOCASE,
  "AddressLine2" TEXT COLLATE NOCASE,
  "City" TEXT COLLATE NOCASE,
  "StateOrProvince" TEXT COLLATE NOCASE,
  "PostalCode" TEXT COLLATE NOCASE,
  "Country" TEXT COLLATE NOCASE,
  "Notes" TEXT COLLATE NOCASE,
  "Insured" INTEGER DEFAULT 0,
  "Waiver" INTEGER DEFAULT 0,
  "Contract" INTEGER DEFAULT 0,
  "BreedingAgreement" INTEGER DEFAULT 0,
  "blank1" TEXT COLLATE NOCASE,  -- deposit paid, as currency text
  "blank2" TEXT COLLATE NOCASE,  -- deposit returned, as currency text
  "EmergContact" TEXT COLLATE NOCASE,
  "EmergDayPhone" TEXT COLLATE NOCASE,
  "EmergEvenPhon" TEXT COLLATE NOCASE,
  "Business" TEXT COLLATE NOCASE,
  "PrimaryVet" TEXT COLLATE NOCASE,
  "VetDayPhone" TEXT COLLATE NOCASE,
  "VetEvenPhon" TEXT COLLATE NOCASE,
  "VetClinic" TEXT COLLATE NOCASE,
  "PrimaryFarrier" TEXT COLLATE NOCASE,
  "FarDayPhon" TEXT COLLATE NOCASE,
  "FarEvenPhone" TEXT COLLATE NOCASE,
  "EmergNotes" TEXT COLLATE NOCASE
);

CREATE TABLE "tblHorseInfo" (
  "HorseID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "HorseName" TEXT COLLATE NOCASE,
  "OwnerName" TEXT COLLATE NOCASE,  -- the owner who created the horse
  "Sex" TEXT COLLATE NOCASE,
  "Breed" TEXT COLLATE NOCASE,
  "Color" TEXT COLLATE NOCASE,
  "LocationID" TEXT COLLATE NOCASE,  -- the location's name, not its number
  "BoardingFee" NUMERIC,
  "Age" TEXT COLLATE NOCASE,
  "BirthDate" TEXT,
  "Weight" TEXT COLLATE NOCASE,
  "Height" TEXT COLLATE NOCASE,
  "Brand/Tattoo" TEXT COLLATE NOCASE,
  "Registartion #" TEXT COLLATE NOCASE,
  "Markings" TEXT COLLATE NOCASE,
  "Breeder" TEXT COLLATE NOCASE,
  "Previous Owner" TEXT COLLATE NOCASE,
  "Father" TEXT COLLATE NOCASE,
  "Mother" TEXT COLLATE NOCASE,
  "Notes" TEXT COLLATE NOCASE,
  "Insured" INTEGER DEFAULT 0,
  "Blood Type" INTEGER DEFAULT 0,
  "Ground Work" INTEGER DEFAULT 0,
  "Drassage" INTEGER DEFAULT 0,
  "Driving" INTEGER DEFAULT 0,
  "Jumping" INTEGER DEFAULT 0,
  "Tricks" INTEGER DEFAULT 0,
  "Roping" INTEGER DEFAULT 0,
  "Cutting" INTEGER DEFAULT 0,
  "Trail" INTEGER DEFAULT 0,
  "3 day eventing" INTEGER DEFAULT 0,
  "Western Pleasure" INTEGER DEFAULT 0,
  "TrailerLoading" INTEGER DEFAULT 0,
  "Hunter Class" INTEGER DEFAULT 0,
  "Cross Country" INTEGER DEFAULT 0,
  "Barrel Racing" INTEGER DEFAULT 0,
  "Reinning" INTEGER DEFAULT 0,
  "Edurance" INTEGER DEFAULT 0,
  "Picture" TEXT COLLATE NOCASE,  -- full path of the picture file
  "PicDesc" TEXT COLLATE NOCASE,
  "MareStatus" TEXT COLLATE NOCASE,
  "MareInFoalTo" TEXT COLLATE NOCASE,
  "MareDueDate" TEXT,
  "Active" TEXT COLLATE NOCASE,  -- shown on the horse report only
  "Inactive Reason" TEXT COLLATE NOCASE
);

-- Row 1 holds the program switches, row 2 the export account names.
CREATE TABLE "tblSystemInfo" (
  "Setting0" TEXT COLLATE NOCASE,
  "Setting1" TEXT COLLATE NOCASE,
  "Setting2" TEXT COLLATE NOCASE,
  "Setting3" TEXT COLLATE NOCASE,
  "Setting4" TEXT COLLATE NOCASE,
  "Setting5" TEXT COLLATE NOCASE,
  "Setting6" TEXT COLLATE NOCASE
);

-- The last row holds the web addresses in force.
CREATE TABLE "tblLinks" (
  "RowID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "FirstHorseLink" TEXT COLLATE NOCASE,
  "WesternLink" TEXT COLLATE NOCASE,
  "DressageLink" TEXT COLLATE NOCASE,
  "TrainingLink" TEXT COLLATE NOCASE,
  "BreedLibraryLink" TEXT COLLATE NOCASE
);

CREATE TABLE "tblBreedType" (
  "RowID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "BreedType" TEXT COLLATE NOCASE
);

CREATE TABLE "tblColorType" (
  "RowID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "ColorName" TEXT COLLATE NOCASE
);

CREATE TABLE "tblMedType" (
  "RowID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "MedType" TEXT COLLATE NOCASE
);

CREATE TABLE "tblHayType" (
  "RowID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "HayType" TEXT COLLATE NOCASE
);

CREATE TABLE "tblGrainTypes" (
  "RowID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "GrainType" TEXT COLLATE NOCASE
);

CREATE TABLE "tblSupType" (
  "RowID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "SupType" TEXT COLLATE NOCASE
);

-- Pedigree text is Null until filled: an empty box is stored as one blank.
CREATE TABLE "tblPedigree" (
  "RowID" INTEGER PRIMARY KEY AUTOINCREMENT,
  "HorseID" INTEGER,
  "SirReg#" TEXT COLLATE NOCASE CHECK ("SirReg#" IS NULL OR length("SirReg#") > 0),
  "SirOwnerBreeder" TEXT COLLATE NOCASE CHECK ("SirOwnerBreeder" IS NULL OR length("SirOwnerBreeder") > 0),
  "SirColor" TEXT COLLATE NOCASE CHECK ("SirColor" IS NULL OR length("SirColor") > 0),
  "SirNote" TEXT COLLATE NOCASE CHECK ("SirNote" IS NULL OR length("SirNote") > 0),
  "DameReg#" TEXT COLLATE NOCASE CHECK ("DameReg#" IS NULL OR length("DameReg#") > 0),
  "DameOwnerBreeder" TEXT COLLATE NOCASE CHECK ("DameOwnerBreeder" IS NULL OR length("DameOwnerBreeder") > 0),
  "DameColor" TEXT COLLATE NOCASE CHECK ("DameColor" IS NULL OR length("DameColor") > 0),
  "DameNote" TEXT COLLATE NOCASE CHECK ("DameNote" IS NULL OR length("DameNote") > 0),
  "SirSir" TEXT COLLATE NOCASE CHECK ("SirSir" IS NULL OR length("SirSir") > 0),
  "SirSirReg#" TEXT COLLATE NOCASE CHECK ("SirSirReg#" IS NULL OR length("SirSirReg#") > 0),
  "SirSirOwnerBreeder" TEXT COLLATE NOCASE CHECK ("SirSirOwnerBreeder" IS NULL OR length("SirSirOwnerBreeder") > 0),
  "SirSirColor" TEXT COLLATE NOCASE CHECK ("SirSirColor" IS NULL OR length("SirSirColor") > 0),
  "SirSirNote" TEXT COLLATE NOCASE CHECK ("SirSirNote" IS NULL OR length("SirSirNote") > 0),
  "SirDame" TEXT COLLATE NOCASE CHECK ("SirDame" IS NULL OR length("SirDame") > 0),
  "SirDameReg#" TEXT COLLATE NOCASE CHECK ("SirDameReg#" IS NULL OR length("SirDameReg#") > 0),
  "SirDameOwnerBreeder" TEXT COLLATE NOCASE CHECK ("SirDameOwnerBreeder" IS NULL OR length("SirDameOwnerBreeder") > 0),
  "SirDameColor" TEXT COLLATE NOCASE CHECK ("SirDameColor" IS NULL OR length("SirDameColor") > 0),
  "SirDameNote" TEXT COLLATE NOCASE CHECK ("SirDameNote" IS NULL OR length("SirDameNote") > 0),
  "DameSir" TEXT COLLATE NOCASE CHECK ("DameSir" IS NULL OR length("DameSir") > 0),
  "DameSirReg#" TEXT COLLATE NOCASE CHECK ("DameSirReg#" IS NULL OR length("DameSirReg#") > 0),
  "DameSirOwnerBreeder" TEXT COLLATE NOCASE CHECK ("DameSirOwnerBreeder" IS NULL OR length("DameSirOwnerBreeder") > 0),
  "DameSirColor" TEXT COLLATE NOCASE CHECK ("DameSirColor" IS NULL OR length("DameSirColor") > 0),
  "DameSirNote" TEXT COLLATE NOCASE CHECK ("DameSirNote" IS NULL OR length("DameSirNote") > 0),
  "DameDame" TEXT COLLATE NOCASE CHECK ("DameDame" IS NULL OR length("DameDame") > 0),
  "DameDameReg#" TEXT COLLATE NOCASE CHECK ("DameDameReg#" IS NULL OR length("DameDameReg#") > 0),
  "DameDameOwnerBreeder" TEXT COLLATE NOCASE CHECK ("DameDameOwnerBreeder" IS NULL OR length("DameDameOwnerBreeder") > 0),
  "DameDameColor" TEXT COLLATE NOCASE CHECK ("DameDameColor" IS NULL OR length("DameDameColor") > 0),
  "DameDameNote" TEXT COLLATE NOCASE CHECK ("DameDameNote" IS NULL OR length("DameDameNote") > 0),
  "SirSirSir" TEXT COLLATE NOCASE CHECK ("SirSirSir" IS NULL OR length("SirSirSir") > 0),
  "SirSirSirReg#" TEXT COLLATE NOCASE CHECK ("SirSirSirReg#" IS NULL OR length("SirSirSirReg#") > 0),
  "SirSirSirOwnerBreeder" TEXT COLLATE NOCASE CHECK ("SirSirSirOwnerBreeder" IS NULL OR length("SirSirSirOwnerBreeder") > 0),
  "SirSirSirNote" TEXT COLLATE NOCASE CHECK ("SirSirSirNote" IS NULL OR length("SirSirSirNote") > 0),
  "SirSirDame" TEXT COLLATE NOCASE CHECK ("SirSirDame" IS NULL OR length("SirSirDame") > 0),
  "SirSirDameReg#" TEXT COLLATE NOCASE CHECK ("SirSirDameReg#" IS NULL OR length("SirSirDameReg#") > 0),
  "SirSirDameOwnerBreeder" TEXT COLLATE NOCASE CHECK ("SirSirDameOwnerBreeder" IS NULL OR length("SirSirDameOwnerBreeder") > 0),
  "SirSirDameNote" TEXT COLLATE NOCASE CHECK ("SirSirDameNote" IS NULL OR length("SirSirDameNote") > 0),
  "SirDameSir" TEXT COLLATE NOCASE CHECK ("SirDameSir" IS NULL OR length("SirDameSir") > 0),
  "SirDameSirReg#" TEXT COLLATE NOCASE CHECK ("SirDameSirReg#" IS NULL OR length("SirDameSirReg#") > 0),
  "SirDameSirOwnerBreeder" TEXT COLLATE NOCASE CHECK ("SirDameSirOwnerBreeder" IS NULL OR length("SirDameSirOwnerBreeder") > 0),
  "SirDameSirNote" TEXT COLLATE NOCASE CHECK ("SirDameSirNote" IS NULL OR length("SirDameSirNote") > 0),
  "SirDameDame" TEXT COLLATE NOCASE CHECK ("SirDameDame" IS NULL OR length("SirDameDame") > 0),
  "SirDameDameReg#" TEXT COLLATE NOCASE CHECK ("SirDameDameReg#" IS NULL OR length("SirDameDameReg#") > 0),
  "SirDameDameOwnerBreeder" TEXT COLLATE NOCASE CHECK ("SirDameDameOwnerBreeder" IS NULL OR length("SirDameDameOwnerBreeder") > 0),
  "SirDameDameNote" TEXT COLLATE NOCASE CHECK ("SirDameDameNote" IS NULL OR length("SirDameDameNote") > 0),
  "DameSirSir" TEXT COLLATE NOCASE CHECK ("DameSirSir" IS NULL OR length("DameSirSir") > 0),
  "DameSirSirReg#" TEXT COLLATE NOCASE CHECK ("DameSirSirReg#" IS NULL OR length("DameSirSirReg#") > 0),
  "DameSirSirOwnerBreeder" TEXT COLLATE NOCASE CHECK ("DameSirSirOwnerBreeder" IS NULL OR length("DameSirSirOwnerBreeder") > 0),
  "DameSirSirNote" TEXT COLLATE NOCASE CHECK ("DameSirSirNote" IS NULL OR length("DameSirSirNote") > 0),
  "DameSirDame" TEXT COLLATE NOCASE CHECK ("DameSirDame" IS NULL OR length("DameSirDame") > 0),
  "DameSirDameReg#" TEXT COLLATE NOCASE CHECK ("DameSirDameReg#" IS NULL OR length("DameSirDameReg#") > 0),
  "DameSirDameOwnerBreeder" TEXT COLLATE NOCASE CHECK ("DameSirDameOwnerBreeder" IS NULL OR length("DameSirDameOwnerBreeder") > 0),
  "DameSirDameNote" TEXT COLLATE NOCASE CHECK ("DameSirDameNote" IS NULL OR length("DameSirDameNote") > 0),
  "DameDameSir" TEXT COLLATE NOCASE CHECK ("DameDameSir" IS NULL OR length("DameDameSir") > 0),
  "DameDameSirReg#" TEXT COLLATE NOCASE CHECK ("DameDameSirReg#" IS NULL OR length("DameDameSirReg#") > 0),
  "DameDameSirOwnerBreeder" TEXT COLLATE NOCASE CHECK ("DameDameSirOwnerBreeder" IS NULL OR length("DameDameSirOwnerBreeder") > 0),
  "DameDameSirNote" TEXT COLLATE NOCASE CHECK ("DameDameSirNote" IS NULL OR length("DameDameSirNote") > 0),
  "DameDameDame" TEXT COLLATE NOCASE CHECK ("DameDameDame" IS NULL OR length("DameDameDame") > 0),
  "DameDameDameReg#" TEXT COLLATE NOCASE CHECK ("DameDameDameReg#" IS NULL OR length("DameDameDameReg#") > 0),
  "DameDameDameOwnerBreeder" TEXT COLLATE NOCASE CHECK ("DameDameDameOwnerBreeder" IS NULL OR length("DameDameDameOwnerBreeder") > 0),
  "DameDameDameNote" TEXT COLLATE NOCASE CHECK ("DameDameDameNote" IS NULL OR length("DameDameDameNote") > 0)
);

-- ---------------------------------------------------------------------------
-- Facilities and events
-- ---------------------------------------------------------------------------

CREATE TABLE "tblLocation" (
    "LocationID"       INTEGER PRIMARY KEY AUTOINCREMENT,
    "OwnerName"        TEXT COLLATE NOCASE,   -- an OwnersName of tblHorseOwners
    "LocationName"     TEXT COLLATE NOCASE,   -- horses and stud bookings refer to a location by this name
    "LocationAddress1" TEXT COLLATE NOCASE,
    "LocationAddress2" TEXT COLLATE NOCASE,
    "LocationCity"     TEXT COLLATE NOCASE,
    "LocationState"    TEXT COLLATE NOCASE,
    "LocationZip"      TEXT COLLATE NOCASE,
    "LocationPhone"    TEXT COLLATE NOCASE,
    "LocationEmail"    TEXT COLLATE NOCASE,
    "LocationWeb"      TEXT COLLATE NOCASE,
    "IndoorArena"      INTEGER DEFAULT 0,
    "RoundPen"         INTEGER DEFAULT 0,
    "RidingTrails"     INTEGER DEFAULT 0,
    "OutsideArena"     INTEGER DEFAULT 0,
    "HorseWalker"      INTEGER DEFAULT 0,
    "RaceTrack"        INTEGER DEFAULT 0,
    "IndoorStall#"     TEXT COLLATE NOCASE,   -- number of box stalls, as typed
    "IndoorSize"       TEXT COLLATE NOCASE,   -- approximate box stall size, as typed
    "IndoorPerMonth"   TEXT COLLATE NOCASE,   -- currency text
    "IndoorPerDay"     TEXT COLLATE NOCASE,   -- currency text
    "Runs#"            TEXT COLLATE NOCASE,   -- number of stalls with runs, as typed
    "RunSize"          TEXT COLLATE NOCASE,   -- approximate run size, as typed
    "RunsPerDay"       TEXT COLLATE NOCASE,   -- currency text
    "RunsPerMonth"     TEXT COLLATE NOCASE,   -- currency text
    "PastureSize"      TEXT COLLATE NOCASE,   -- as typed
    "PastureCapacity"  TEXT COLLATE NOCASE,   -- as typed
    "PasturePerMonth"  TEXT COLLATE NOCASE,   -- currency text
    "PasturePerDay"    TEXT COLLATE NOCASE,   -- currency text
    "Priority"         INTEGER DEFAULT 0      -- -1 marks the default location (sorts first ascending)
);

-- Rewritten as a whole for a location on every change, so no key.
CREATE TABLE "tblTodoList" (
    "LocationID"      INTEGER,
    "TaskDescription" TEXT COLLATE NOCASE,
    "TaskStartDate"   TEXT,                   -- yyyy-MM-dd or Null
    "TaskPriority"    INTEGER                 -- 1 to 5 offered, any number kept
);

-- Shared with wicktray, which clears RemindDate of the reminders it shows.
CREATE TABLE "tblEvent" (
    "EventID"    INTEGER PRIMARY KEY AUTOINCREMENT,
    "LocationID" INTEGER,                     -- never set, events belong to no location
    "EventText"  TEXT COLLATE NOCASE,
    "EventDate"  TEXT,                        -- whole day, yyyy-MM-dd
    "RemindDate" TEXT                         -- whole day, Null when no reminder is pending
);

CREATE TABLE "tblHayTypesInventory" (
    "LocationID"    INTEGER,
    "HayType"       TEXT COLLATE NOCASE,
    "DateEdited"    TEXT,                     -- day of the count
    "Tonage"        REAL,
    "WeightPerBail" REAL,
    "Grade"         TEXT COLLATE NOCASE,      -- a single blank when left empty
    "Note"          TEXT COLLATE NOCASE       -- a single blank when left empty
);

CREATE TABLE "tblGrainInventory" (
    "LocationID" INTEGER,
    "GrainType"  TEXT COLLATE NOCASE,
    "DateEdited" TEXT,                        -- day of the count
    "Amount"     TEXT COLLATE NOCASE,         -- as typed, not checked
    "Grade"      TEXT COLLATE NOCASE,
    "Note"       TEXT COLLATE NOCASE
);

CREATE TABLE "tblSupInventory" (
    "LocationID" INTEGER,
    "SupType"    TEXT COLLATE NOCASE,
    "DateEdited" TEXT,                        -- day of the count
    "Amount"     TEXT COLLATE NOCASE,         -- as typed, not checked
    "Grade"      TEXT COLLATE NOCASE,
    "Note"       TEXT COLLATE NOCASE
);

-- Supplies and equipment, rewritten as a whole for a location on every change.
CREATE TABLE "tblTackInventory" (
    "LocationID"   INTEGER,
    "ItemDesc"     TEXT COLLATE NOCASE,
    "TackQuantity" INTEGER,
    "Value"        TEXT COLLATE NOCASE        -- unit value as currency text
);

-- ---------------------------------------------------------------------------
-- Health and performance records
-- Notes carry the billing marker "(Billable)", later "(Billed: Invoice #n)".
-- ---------------------------------------------------------------------------

-- The key is the last column here.
CREATE TABLE "tblLegWatch" (
    "HorseID"     INTEGER,
    "Date"        TEXT,
    "Description" TEXT COLLATE NOCASE,
    "Treatment"   TEXT COLLATE NOCASE,
    "Cost"        NUMERIC,
    "Notes"       TEXT COLLATE NOCASE,
    "LegID"       INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE "tblHoofCare" (
    "HoofCareID"     INTEGER PRIMARY KEY AUTOINCREMENT,
    "HorseID"        INTEGER,
    "HoofDate"       TEXT,
    "FrontAngle"     TEXT COLLATE NOCASE,     -- as typed, e.g. 52 or 52 deg
    "RearAngle"      TEXT COLLATE NOCASE,     -- as typed
    "FrontToeLength" TEXT COLLATE NOCASE,     -- as typed
    "RearToeLength"  TEXT COLLATE NOCASE,     -- as typed
    "Trim"           TEXT COLLATE NOCASE,     -- the text "Yes" or "No", not a Yes/No flag
    "Reset"          TEXT COLLATE NOCASE,     -- "Yes" or "No"
    "NewShoes"       TEXT COLLATE NOCASE,     -- "Yes" or "No"
    "ShoeType"       TEXT COLLATE NOCASE,
    "Farrier"        TEXT COLLATE NOCASE,
    "Cost"           NUMERIC,
    "Notes"          TEXT COLLATE NOCASE
);

CREATE TABLE "tblVaccination" (
    "VaccinationID"     INTEGER PRIMARY KEY AUTOINCREMENT,
    "HorseID"           INTEGER,
    "Vaccination_Type"  TEXT COLLATE NOCASE,  -- a MedType of tblMedType
    "Administered"      TEXT COLLATE NOCASE,  -- as typed in the grid
    "Date_Administered" TEXT,
    "Administered_By"   TEXT COLLATE NOCASE,
    "Dosage"            TEXT COLLATE NOCASE,
    "Cost"              NUMERIC,
    "Next_Vaccination"  TEXT COLLATE NOCASE,  -- due date as typed, not necessarily a date
    "Notes"             TEXT COLLATE NOCASE
);

CREATE TABLE "tblWorming" (
    "WormingID"       INTEGER PRIMARY KEY AUTOINCREMENT,
    "HorseID"         INTEGER,
    "Worm_Date"       TEXT,
    "Worming_Brand"   TEXT COLLATE NOCASE,
    "Dose"            TEXT COLLATE NOCASE,
    "Next_Dose"       TEXT COLLATE NOCASE,    -- due date as typed, not necessarily a date
    "Administered_By" TEXT COLLATE NOCASE,
    "Cost"            NUMERIC,
    "Notes"           TEXT COLLATE NOCASE
);

-- The cost column is spelt Costs in this table only.
CREATE TABLE "tblGeneralHealth" (
    "ConditionID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "HorseID"     INTEGER,
    "HealthDate"  TEXT,
    "Condition"   TEXT COLLATE NOCASE,
    "TreatmentBy" TEXT COLLATE NOCASE,
    "Costs"       NUMERIC,
    "Notes"       TEXT COLLATE NOCASE,
    "Results"     TEXT COLLATE NOCASE
);

CREATE TABLE "tblCoggins" (
    "CogginsID"   INTEGER PRIMARY KEY AUTOINCREMENT,
    "HorseID"     INTEGER,
    "CogginsDate" TEXT,
    "Laboritory"  TEXT COLLATE NOCASE,
    "Results"     TEXT COLLATE NOCASE,        -- "Negitive", "Positive" or empty
    "Cost"        NUMERIC,
    "Notes"       TEXT COLLATE NOCASE
);

-- HorseID comes before the key here.
CREATE TABLE "tblDetailedTrainingLog" (
    "HorseID"      INTEGER,
    "TrainingID"   INTEGER PRIMARY KEY AUTOINCREMENT,
    "Activity"     TEXT COLLATE NOCASE,
    "TrainingDate" TEXT,
    "TimeSpent"    TEXT COLLATE NOCASE,       -- duration as typed, e.g. 1 hr 30 min
    "DoneBy"       TEXT COLLATE NOCASE,
    "Cost"         NUMERIC,
    "Notes"        TEXT COLLATE NOCASE
);

CREATE TABLE "tblPerformance" (
    "ClassID"         INTEGER PRIMARY KEY AUTOINCREMENT,
    "HorseID"         INTEGER,
    "PerformanceDate" TEXT,
    "ShowName"        TEXT COLLATE NOCASE,
    "Location"        TEXT COLLATE NOCASE,
    "Class"           TEXT COLLATE NOCASE,
    "ClassSize"       INTEGER,                -- number of entries in the class
    "PlaceOrAward"    TEXT COLLATE NOCASE,
    "Judge"           TEXT COLLATE NOCASE,
    "ShowedBy"        TEXT COLLATE NOCASE,
    "Trainer"         TEXT COLLATE NOCASE,
    "WinningsValue"   NUMERIC,
    "EntryFee"        NUMERIC,
    "Notes"           TEXT COLLATE NOCASE
);

-- RaceTime is stored before RaceDate.
CREATE TABLE "tblRaceRecords" (
    "RaceID"     INTEGER PRIMARY KEY AUTOINCREMENT,
    "HorseID"    INTEGER,
    "RaceTime"   TEXT COLLATE NOCASE,         -- post time as typed, e.g. 2:30 PM
    "RaceDate"   TEXT,
    "Racetrack"  TEXT COLLATE NOCASE,
    "RaceType"   TEXT COLLATE NOCASE,
    "Conditions" TEXT COLLATE NOCASE,
    "Distance"   TEXT COLLATE NOCASE,         -- as typed with its unit, e.g. 6 furlongs
    "Weight"     REAL,                        -- weight carried
    "TrackTime"  TEXT COLLATE NOCASE,         -- finishing time as typed, e.g. 1:10.45
    "Placed"     TEXT COLLATE NOCASE,         -- finishing place as typed, e.g. 1st or DNF
    "Winnings"   NUMERIC,
    "EntryFee"   NUMERIC,
    "Purse"      NUMERIC,                     -- jockey's purse, a cost
    "Jockey"     TEXT COLLATE NOCASE,
    "Notes"      TEXT COLLATE NOCASE
);

-- ---------------------------------------------------------------------------
-- Feeding and breeding
-- ---------------------------------------------------------------------------

-- Link of a horse to a schedule from a start day. No key: the latest
-- Start_Date of a horse is its current schedule.
CREATE TABLE "tblFeedingHorse" (
    "HorseID"    INTEGER,
    "ScheduleID" INTEGER,
    "Start_Date" TEXT
);

CREATE TABLE "tblFeedingScheduleTime" (
    "TimeID"     INTEGER PRIMARY KEY AUTOINCREMENT,
    "ScheduleID" INTEGER,
    "FeedTime"   TEXT COLLATE NOCASE,         -- free text, "Insert Time" until set
    "Code"       TEXT COLLATE NOCASE          -- A morning, B afternoon, C evening
);

CREATE TABLE "tblFeedingDetails" (
    "TimeID"    INTEGER,
    "Feed_Type" TEXT COLLATE NOCASE,
    "Amount"    TEXT COLLATE NOCASE,          -- as typed
    "Orderby"   INTEGER                       -- line position within the feed time, from 0
);

CREATE TABLE "tblFoalInfo" (
    "FoalID"   INTEGER PRIMARY KEY AUTOINCREMENT,
    "HorseID"  INTEGER,                       -- the mare
    "FoalName" TEXT COLLATE NOCASE,
    "RegNum"   TEXT COLLATE NOCASE,
    "Sire"     TEXT COLLATE NOCASE,
    "DOB"      TEXT,
    "Color"    TEXT COLLATE NOCASE,
    "Sex"      TEXT COLLATE NOCASE,
    "Note"     TEXT COLLATE NOCASE
);

-- One row per stallion, added the first time he is shown.
CREATE TABLE "tblStudFees" (
    "HorseID"          INTEGER,
    "BreedingsPerYear" INTEGER DEFAULT 0,
    "StudFee"          NUMERIC DEFAULT 0,
    "BookingFee"       NUMERIC DEFAULT 0,
    "Live"             INTEGER DEFAULT 0,
    "AIFrozen"         INTEGER DEFAULT 0,
    "AICool"           INTEGER DEFAULT 0
);

-- Fertility tests. The measurements are numbers, but anything else typed
-- into the grid is still kept as text by REAL affinity.
CREATE TABLE "tblStudHistory" (
    "HorseID"           INTEGER,              -- the stallion
    "StudHistoryID"     INTEGER PRIMARY KEY AUTOINCREMENT,
    "TestDate"          TEXT,
    "SpermCount"        REAL,                 -- measured count
    "SpermVolume"       REAL,                 -- measured volume
    "GelVolume"         REAL,                 -- measured volume
    "MotilityPercent"   REAL,                 -- percent, 0 to 100
    "MorphologyPercent" REAL                  -- percent, 0 to 100
);

CREATE TABLE "tblStudBooking" (
    "StudBookingID"      INTEGER PRIMARY KEY AUTOINCREMENT,
    "HorseID"            INTEGER,             -- the stallion
    "BookingDate"        TEXT,
    "BreedDate"          TEXT,                -- Null until the breeding day is given
    "Mare"               TEXT COLLATE NOCASE,
    "Owner"              TEXT COLLATE NOCASE,
    "Sire"               TEXT COLLATE NOCASE,
    "Dam"                TEXT COLLATE NOCASE,
    "Breed"              TEXT COLLATE NOCASE,
    "Age"                INTEGER,             -- the mare's age in years
    "Maiden"             TEXT COLLATE NOCASE, -- as typed, e.g. Yes or No
    "LastFoaled"         TEXT COLLATE NOCASE, -- as typed, a year or a date
    "Terms"              TEXT COLLATE NOCASE,
    "Service"            TEXT COLLATE NOCASE,
    "DateBookingFeePaid" TEXT,
    "BookingFee"         NUMERIC,             -- the stallion's fee on the booking day
    "DateStudFeesPaid"   TEXT,
    "StudFee"            NUMERIC,             -- the stallion's fee on the booking day
    "Note"               TEXT COLLATE NOCASE,
    "LocationID"         TEXT COLLATE NOCASE  -- the stallion's location NAME, not a LocationID number
);

-- One coded day of a mare. No key: rows are found by Year, HorseID, Month, Day.
CREATE TABLE "tblMareTeasingChart" (
    "Year"    INTEGER,
    "Month"   INTEGER,                        -- 1 to 12
    "Day"     INTEGER,                        -- 1 to 31
    "HorseID" INTEGER,                        -- the mare
    "Code"    TEXT COLLATE NOCASE             -- the whole key line, e.g. H = In Heat
);

-- ---------------------------------------------------------------------------
-- Billing, income and expenses
-- ---------------------------------------------------------------------------

-- Services catalogue. Rows 1 to 8 are the fixed services, user services
-- follow. Readers rely on insertion order, so always ORDER BY "ID".
-- "2" is the standard fee: "N/A" or money text.
CREATE TABLE "XXX" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "1" TEXT COLLATE NOCASE,
    "2" TEXT COLLATE NOCASE
);

-- Invoices. Invoice number = "ID" + 1000.
-- "1" billing period ("March/2026"), "2" owner name, "3" location number
-- kept as text, "4" total as money text ("0" on a new invoice),
-- "5" first old line's PaymentID (filled by the 2.1 upgrade only),
-- "6" date created, "7" payment due (both empty on upgrade-built rows).
CREATE TABLE "ZZZ" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "1" TEXT COLLATE NOCASE,
    "2" TEXT COLLATE NOCASE,
    "3" TEXT COLLATE NOCASE,
    "4" TEXT COLLATE NOCASE,
    "5" INTEGER,
    "6" TEXT,
    "7" TEXT
);

-- Invoice lines. FeeID is the invoice's ZZZ."ID" as digits (5 for invoice
-- 1005), PaymentID the 0-based line position. FeeAmount is summed in SQL
-- (credits negative). BillTotal is the balance caption shown when the
-- invoice was saved, as money text - not the invoice total. The upgrade
-- adds LineDate at the end: the day a care or service line names, as an
-- ISO day, whichever desk's short date its FeeDesc writes.
CREATE TABLE "tblIncomeFee" (
    "FeeID" TEXT COLLATE NOCASE,
    "LocationID" INTEGER,
    "PaymentID" INTEGER,
    "FeeDesc" TEXT COLLATE NOCASE,
    "FeeAmount" NUMERIC,
    "OwnerID" TEXT COLLATE NOCASE,
    "BillTotal" TEXT COLLATE NOCASE
);

-- Owner ledger: payment rows and invoice rows. FeeID is the billing period
-- the row was recorded in. CheckNum and BankRoutingNum only ever get digit
-- text and stay text so leading zeros survive.
CREATE TABLE "tblIncomeBoarding" (
    "PaymentID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "FeeID" TEXT COLLATE NOCASE,
    "LocationID" INTEGER,
    "OwnerID" TEXT COLLATE NOCASE,
    "DatePaid" TEXT,
    "PreviousBalance" NUMERIC,
    "AmountDue" NUMERIC,
    "AmountPaid" NUMERIC,
    "NewBalance" NUMERIC,
    "CheckNum" TEXT COLLATE NOCASE,
    "Bank" TEXT COLLATE NOCASE,
    "BankRoutingNum" TEXT COLLATE NOCASE,
    "AccountName" TEXT COLLATE NOCASE
);

-- Other income. BreedingIncomeID is the billing period, Note says who paid.
CREATE TABLE "tblBreedingIncome" (
    "PriKey" INTEGER PRIMARY KEY AUTOINCREMENT,
    "BreedingIncomeID" TEXT COLLATE NOCASE,
    "LocationID" INTEGER,
    "PaidDate" TEXT,
    "Service" TEXT COLLATE NOCASE,
    "AmountRecieved" NUMERIC,
    "Note" TEXT COLLATE NOCASE
);

-- Horse sales. IncomeID is the billing period, HorseSold is free text.
CREATE TABLE "tblBreedingSales" (
    "PriKey" INTEGER PRIMARY KEY AUTOINCREMENT,
    "IncomeID" TEXT COLLATE NOCASE,
    "LocationID" INTEGER,
    "SaleDate" TEXT,
    "NewOwner" TEXT COLLATE NOCASE,
    "OwnerAddress" TEXT COLLATE NOCASE,
    "HorseSold" TEXT COLLATE NOCASE,
    "SoldFor" NUMERIC,
    "Notes" TEXT COLLATE NOCASE
);

-- Common monthly facility expenses. RemainingBalance is a free note.
CREATE TABLE "tblExpenseMonthly" (
    "ExpenseID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "LocationID" INTEGER,
    "DatePaid" TEXT,
    "ExpenseTo" TEXT COLLATE NOCASE,
    "AmountPaid" NUMERIC,
    "RemainingBalance" TEXT COLLATE NOCASE
);

-- Miscellaneous facility expenses. Supplier is a free note and
-- LocationID is deliberately the last column.
CREATE TABLE "tblExpenseMisc" (
    "ExpID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "ExpDate" TEXT,
    "ExpenseDescription" TEXT COLLATE NOCASE,
    "Expense" NUMERIC,
    "Supplier" TEXT COLLATE NOCASE,
    "LocationID" INTEGER
);

-- ---------------------------------------------------------------------------
-- Report staging tables
-- ---------------------------------------------------------------------------
-- A report copies its query into its staging table by column position and
-- the template prints the table whole. Only templates read these columns by
-- name. The generic fill writes every value in its text form (Null stays
-- Null), so the tables it fills are all text. The statement, stall card and
-- pedigree tables are written by their own code and keep some values in
-- their own type. No staging table has a key.

-- Account statement header, at most one row (overwritten, never emptied).
-- PrevInvoiceNum takes a number or "NA", PrevInvoiceTotal money text or 0,
-- LastPaymentDate date text or "NA", LastPaymentAmount the ledger amount or 0.
CREATE TABLE "rptBillHeader" (
    "LocationName" TEXT COLLATE NOCASE,
    "LocationAddress1" TEXT COLLATE NOCASE,
    "LocationCity" TEXT COLLATE NOCASE,
    "LocationState" TEXT COLLATE NOCASE,
    "LocationZip" TEXT COLLATE NOCASE,
    "PrevInvoiceNum" TEXT COLLATE NOCASE,
    "PrevInvoiceTotal" TEXT COLLATE NOCASE,
    "LastPaymentDate" TEXT COLLATE NOCASE,
    "LastPaymentAmount" NUMERIC,
    "DateCreated" TEXT COLLATE NOCASE,
    "PaymentDue" TEXT COLLATE NOCASE,
    "AccountBalance" TEXT COLLATE NOCASE
);

-- Invoice lines for the statement and the income breakdown, emptied before
-- each fill. The statement fills InvoiceNum to BillTotal, the breakdown
-- leaves PaymentID and BillTotal empty, writes a category into FeeDesc and
-- adds LocationName, BillingPeriod and, in the LineDate the upgrade adds at
-- the end, the line's day (ISO).
CREATE TABLE "rptBilldetails" (
    "InvoiceNum" INTEGER,
    "LocationID" INTEGER,
    "PaymentID" INTEGER,
    "FeeDesc" TEXT COLLATE NOCASE,
    "FeeAmount" NUMERIC,
    "OwnerID" TEXT COLLATE NOCASE,
    "BillTotal" TEXT COLLATE NOCASE,
    "LocationName" TEXT COLLATE NOCASE,
    "BillingPeriod" TEXT COLLATE NOCASE
);

-- Horse information report: the horse, then the share owner's details.
-- LocationID here is the location's name, as the horse holds it.
CREATE TABLE "rptHorseInfo" (
    "HorseID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "Breed" TEXT COLLATE NOCASE,
    "Color" TEXT COLLATE NOCASE,
    "Sex" TEXT COLLATE NOCASE,
    "Height" TEXT COLLATE NOCASE,
    "Weight" TEXT COLLATE NOCASE,
    "BirthDate" TEXT COLLATE NOCASE,
    "Age" TEXT COLLATE NOCASE,
    "Registartion #" TEXT COLLATE NOCASE,
    "Blood Type" TEXT COLLATE NOCASE,
    "Markings" TEXT COLLATE NOCASE,
    "Brand/Tattoo" TEXT COLLATE NOCASE,
    "Breeder" TEXT COLLATE NOCASE,
    "Previous Owner" TEXT COLLATE NOCASE,
    "Mother" TEXT COLLATE NOCASE,
    "Father" TEXT COLLATE NOCASE,
    "tblHorseInfo_Notes" TEXT COLLATE NOCASE,
    "Trail" TEXT COLLATE NOCASE,
    "Drassage" TEXT COLLATE NOCASE,
    "Jumping" TEXT COLLATE NOCASE,
    "Tricks" TEXT COLLATE NOCASE,
    "Ground Work" TEXT COLLATE NOCASE,
    "Driving" TEXT COLLATE NOCASE,
    "Roping" TEXT COLLATE NOCASE,
    "Reinning" TEXT COLLATE NOCASE,
    "Western Pleasure" TEXT COLLATE NOCASE,
    "Barrel Racing" TEXT COLLATE NOCASE,
    "Cutting" TEXT COLLATE NOCASE,
    "3 day eventing" TEXT COLLATE NOCASE,
    "Hunter Class" TEXT COLLATE NOCASE,
    "Cross Country" TEXT COLLATE NOCASE,
    "Edurance" TEXT COLLATE NOCASE,
    "TrailerLoading" TEXT COLLATE NOCASE,
    "Active" TEXT COLLATE NOCASE,
    "Inactive Reason" TEXT COLLATE NOCASE,
    "LocationID" TEXT COLLATE NOCASE,
    "Picture" TEXT COLLATE NOCASE,
    "PicDesc" TEXT COLLATE NOCASE,
    "tblHorseInfo_Insured" TEXT COLLATE NOCASE,
    "BoardingFee" TEXT COLLATE NOCASE,
    "MareStatus" TEXT COLLATE NOCASE,
    "MareInFoalTo" TEXT COLLATE NOCASE,
    "MareDueDate" TEXT COLLATE NOCASE,
    "OwnersName" TEXT COLLATE NOCASE,
    "Address" TEXT COLLATE NOCASE,
    "AddressLine2" TEXT COLLATE NOCASE,
    "City" TEXT COLLATE NOCASE,
    "StateOrProvince" TEXT COLLATE NOCASE,
    "PostalCode" TEXT COLLATE NOCASE,
    "Country" TEXT COLLATE NOCASE,
    "PhoneNumber" TEXT COLLATE NOCASE,
    "Email" TEXT COLLATE NOCASE,
    "MobilePhone" TEXT COLLATE NOCASE,
    "tblHorseOwners_Notes" TEXT COLLATE NOCASE,
    "FaxNumber" TEXT COLLATE NOCASE,
    "tblHorseOwners_Insured" TEXT COLLATE NOCASE,
    "BreedingAgreement" TEXT COLLATE NOCASE,
    "Contract" TEXT COLLATE NOCASE,
    "Waiver" TEXT COLLATE NOCASE,
    "EmergContact" TEXT COLLATE NOCASE,
    "EmergDayPhone" TEXT COLLATE NOCASE,
    "EmergEvenPhon" TEXT COLLATE NOCASE,
    "PrimaryVet" TEXT COLLATE NOCASE,
    "VetClinic" TEXT COLLATE NOCASE,
    "VetDayPhone" TEXT COLLATE NOCASE,
    "VetEvenPhon" TEXT COLLATE NOCASE,
    "PrimaryFarrier" TEXT COLLATE NOCASE,
    "Business" TEXT COLLATE NOCASE,
    "FarDayPhon" TEXT COLLATE NOCASE,
    "FarEvenPhone" TEXT COLLATE NOCASE,
    "EmergNotes" TEXT COLLATE NOCASE
);

-- Care reports. OwnerID is the share owner the row was found through.
CREATE TABLE "rptCoggins" (
    "CogginsID" TEXT COLLATE NOCASE,
    "HorseID" TEXT COLLATE NOCASE,
    "CogginsDate" TEXT COLLATE NOCASE,
    "Laboritory" TEXT COLLATE NOCASE,
    "Results" TEXT COLLATE NOCASE,
    "Cost" TEXT COLLATE NOCASE,
    "Notes" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE
);

CREATE TABLE "rptTraining" (
    "HorseID" TEXT COLLATE NOCASE,
    "TrainingID" TEXT COLLATE NOCASE,
    "Activity" TEXT COLLATE NOCASE,
    "TrainingDate" TEXT COLLATE NOCASE,
    "TimeSpent" TEXT COLLATE NOCASE,
    "DoneBy" TEXT COLLATE NOCASE,
    "Cost" TEXT COLLATE NOCASE,
    "Notes" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE
);

CREATE TABLE "rptPerformance" (
    "ClassID" TEXT COLLATE NOCASE,
    "HorseID" TEXT COLLATE NOCASE,
    "PerformanceDate" TEXT COLLATE NOCASE,
    "ShowName" TEXT COLLATE NOCASE,
    "Location" TEXT COLLATE NOCASE,
    "Class" TEXT COLLATE NOCASE,
    "ClassSize" TEXT COLLATE NOCASE,
    "PlaceOrAward" TEXT COLLATE NOCASE,
    "Judge" TEXT COLLATE NOCASE,
    "ShowedBy" TEXT COLLATE NOCASE,
    "Trainer" TEXT COLLATE NOCASE,
    "WinningsValue" TEXT COLLATE NOCASE,
    "EntryFee" TEXT COLLATE NOCASE,
    "Notes" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE
);

-- Date before time here, unlike tblRaceRecords.
CREATE TABLE "rptRace" (
    "RaceID" TEXT COLLATE NOCASE,
    "HorseID" TEXT COLLATE NOCASE,
    "RaceDate" TEXT COLLATE NOCASE,
    "RaceTime" TEXT COLLATE NOCASE,
    "RaceTrack" TEXT COLLATE NOCASE,
    "RaceType" TEXT COLLATE NOCASE,
    "Conditions" TEXT COLLATE NOCASE,
    "Distance" TEXT COLLATE NOCASE,
    "Weight" TEXT COLLATE NOCASE,
    "TrackTime" TEXT COLLATE NOCASE,
    "Placed" TEXT COLLATE NOCASE,
    "Winnings" TEXT COLLATE NOCASE,
    "EntryFee" TEXT COLLATE NOCASE,
    "Purse" TEXT COLLATE NOCASE,
    "Jockey" TEXT COLLATE NOCASE,
    "Notes" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE
);

CREATE TABLE "rptGeneralHealth" (
    "ConditionID" TEXT COLLATE NOCASE,
    "HorseID" TEXT COLLATE NOCASE,
    "HealthDate" TEXT COLLATE NOCASE,
    "Condition" TEXT COLLATE NOCASE,
    "TreatmentBy" TEXT COLLATE NOCASE,
    "Costs" TEXT COLLATE NOCASE,
    "Notes" TEXT COLLATE NOCASE,
    "Results" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

CREATE TABLE "rptVaccination" (
    "VaccinationID" TEXT COLLATE NOCASE,
    "HorseID" TEXT COLLATE NOCASE,
    "Vaccination_Type" TEXT COLLATE NOCASE,
    "Date_Administered" TEXT COLLATE NOCASE,
    "Administered_By" TEXT COLLATE NOCASE,
    "Dosage" TEXT COLLATE NOCASE,
    "Cost" TEXT COLLATE NOCASE,
    "Next_Vaccination" TEXT COLLATE NOCASE,
    "Notes" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

CREATE TABLE "rptWorming" (
    "HorseID" TEXT COLLATE NOCASE,
    "Worm_Date" TEXT COLLATE NOCASE,
    "Worming_Brand" TEXT COLLATE NOCASE,
    "Dose" TEXT COLLATE NOCASE,
    "Next_Dose" TEXT COLLATE NOCASE,
    "Administered_By" TEXT COLLATE NOCASE,
    "Cost" TEXT COLLATE NOCASE,
    "Notes" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

CREATE TABLE "rptHoofCare" (
    "HorseID" TEXT COLLATE NOCASE,
    "HoofDate" TEXT COLLATE NOCASE,
    "FrontAngle" TEXT COLLATE NOCASE,
    "RearAngle" TEXT COLLATE NOCASE,
    "FrontToeLength" TEXT COLLATE NOCASE,
    "RearToeLength" TEXT COLLATE NOCASE,
    "Trim" TEXT COLLATE NOCASE,
    "Reset" TEXT COLLATE NOCASE,
    "NewShoes" TEXT COLLATE NOCASE,
    "ShoeType" TEXT COLLATE NOCASE,
    "Farrier" TEXT COLLATE NOCASE,
    "Cost" TEXT COLLATE NOCASE,
    "Notes" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

CREATE TABLE "rptLegWatch" (
    "HorseID" TEXT COLLATE NOCASE,
    "Date" TEXT COLLATE NOCASE,
    "Description" TEXT COLLATE NOCASE,
    "Treatment" TEXT COLLATE NOCASE,
    "Cost" TEXT COLLATE NOCASE,
    "Notes" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

-- Horse expenses: nine care and entry-fee queries appended in turn.
-- Activity is a fixed label or the record's own description.
CREATE TABLE "rptHorseExp" (
    "Activity" TEXT COLLATE NOCASE,
    "Cost" TEXT COLLATE NOCASE,
    "ExpDate" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

-- Current feeding schedule of one horse, one row per feed line.
CREATE TABLE "rptFeedingSchedule" (
    "HorseID" TEXT COLLATE NOCASE,
    "ScheduleID" TEXT COLLATE NOCASE,
    "Start_Date" TEXT COLLATE NOCASE,
    "FeedTime" TEXT COLLATE NOCASE,
    "Code" TEXT COLLATE NOCASE,
    "Feed_Type" TEXT COLLATE NOCASE,
    "Amount" TEXT COLLATE NOCASE,
    "Orderby" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

-- Stall cards. Filled by its own copy, values kept in their own type.
-- The six RunningNum columns all carry the same line counter (1, 2, 3 ...).
CREATE TABLE "rptStall" (
    "OwnersName" TEXT COLLATE NOCASE,
    "PhoneNumber" TEXT COLLATE NOCASE,
    "MobilePhone" TEXT COLLATE NOCASE,
    "PrimaryVet" TEXT COLLATE NOCASE,
    "VetDayPhone" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE,
    "EmergContact" TEXT COLLATE NOCASE,
    "EmergDayPhone" TEXT COLLATE NOCASE,
    "Code" TEXT COLLATE NOCASE,
    "FeedTime" TEXT COLLATE NOCASE,
    "Feed_Type" TEXT COLLATE NOCASE,
    "Amount" TEXT COLLATE NOCASE,
    "RunningNum1" INTEGER,
    "RunningNum2" INTEGER,
    "RunningNum3" INTEGER,
    "RunningNum4" INTEGER,
    "RunningNum5" INTEGER,
    "RunningNum6" INTEGER
);

-- Stud and mare reports. Owner is the mare's owner from the booking,
-- OwnerID a share owner of the stallion, HorseName the stallion or mare.
CREATE TABLE "rptStudBooking" (
    "BookingDate" TEXT COLLATE NOCASE,
    "BreedDate" TEXT COLLATE NOCASE,
    "Mare" TEXT COLLATE NOCASE,
    "Owner" TEXT COLLATE NOCASE,
    "Sire" TEXT COLLATE NOCASE,
    "Dam" TEXT COLLATE NOCASE,
    "Breed" TEXT COLLATE NOCASE,
    "Age" TEXT COLLATE NOCASE,
    "Maiden" TEXT COLLATE NOCASE,
    "LastFoaled" TEXT COLLATE NOCASE,
    "Terms" TEXT COLLATE NOCASE,
    "Service" TEXT COLLATE NOCASE,
    "DateBookingFeePaid" TEXT COLLATE NOCASE,
    "BookingFee" TEXT COLLATE NOCASE,
    "DateStudFeesPaid" TEXT COLLATE NOCASE,
    "StudFee" TEXT COLLATE NOCASE,
    "Note" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

CREATE TABLE "rptStudFertility" (
    "TestDate" TEXT COLLATE NOCASE,
    "SpermCount" TEXT COLLATE NOCASE,
    "SpermVolume" TEXT COLLATE NOCASE,
    "GelVolume" TEXT COLLATE NOCASE,
    "MotilityPercent" TEXT COLLATE NOCASE,
    "MorphologyPercent" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

CREATE TABLE "rptFoal" (
    "FoalName" TEXT COLLATE NOCASE,
    "RegNum" TEXT COLLATE NOCASE,
    "Sire" TEXT COLLATE NOCASE,
    "DOB" TEXT COLLATE NOCASE,
    "Color" TEXT COLLATE NOCASE,
    "Sex" TEXT COLLATE NOCASE,
    "Note" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

-- Facility reports. Each starts with the nine location columns.
-- Hay, grain and supplement counts share this one. Amount is tonnage for hay.
CREATE TABLE "rptInven" (
    "OwnerName" TEXT COLLATE NOCASE,
    "LocationName" TEXT COLLATE NOCASE,
    "LocationAddress1" TEXT COLLATE NOCASE,
    "LocationAddress2" TEXT COLLATE NOCASE,
    "LocationCity" TEXT COLLATE NOCASE,
    "LocationState" TEXT COLLATE NOCASE,
    "LocationZip" TEXT COLLATE NOCASE,
    "LocationPhone" TEXT COLLATE NOCASE,
    "LocationEmail" TEXT COLLATE NOCASE,
    "ItemType" TEXT COLLATE NOCASE,
    "Amount" TEXT COLLATE NOCASE,
    "Grade" TEXT COLLATE NOCASE,
    "Note" TEXT COLLATE NOCASE,
    "DateEdited" TEXT COLLATE NOCASE
);

CREATE TABLE "rptTackInv" (
    "OwnerName" TEXT COLLATE NOCASE,
    "LocationName" TEXT COLLATE NOCASE,
    "LocationAddress1" TEXT COLLATE NOCASE,
    "LocationAddress2" TEXT COLLATE NOCASE,
    "LocationCity" TEXT COLLATE NOCASE,
    "LocationState" TEXT COLLATE NOCASE,
    "LocationZip" TEXT COLLATE NOCASE,
    "LocationPhone" TEXT COLLATE NOCASE,
    "LocationEmail" TEXT COLLATE NOCASE,
    "ItemDesc" TEXT COLLATE NOCASE,
    "TackQuantity" TEXT COLLATE NOCASE,
    "Value" TEXT COLLATE NOCASE
);

-- Monthly rows carry ExpenseTo and RemainingBalance, misc rows
-- ExpenseDescription and Supplier.
CREATE TABLE "rptExpenses" (
    "OwnerName" TEXT COLLATE NOCASE,
    "LocationName" TEXT COLLATE NOCASE,
    "LocationAddress1" TEXT COLLATE NOCASE,
    "LocationAddress2" TEXT COLLATE NOCASE,
    "LocationCity" TEXT COLLATE NOCASE,
    "LocationState" TEXT COLLATE NOCASE,
    "LocationZip" TEXT COLLATE NOCASE,
    "LocationPhone" TEXT COLLATE NOCASE,
    "LocationEmail" TEXT COLLATE NOCASE,
    "ExpenseDate" TEXT COLLATE NOCASE,
    "ExpenseFor" TEXT COLLATE NOCASE,
    "Amount" TEXT COLLATE NOCASE,
    "BalanceOrSupplier" TEXT COLLATE NOCASE
);

CREATE TABLE "rptBoardInc" (
    "OwnerName" TEXT COLLATE NOCASE,
    "LocationName" TEXT COLLATE NOCASE,
    "LocationAddress1" TEXT COLLATE NOCASE,
    "LocationAddress2" TEXT COLLATE NOCASE,
    "LocationCity" TEXT COLLATE NOCASE,
    "LocationState" TEXT COLLATE NOCASE,
    "LocationZip" TEXT COLLATE NOCASE,
    "LocationPhone" TEXT COLLATE NOCASE,
    "LocationEmail" TEXT COLLATE NOCASE,
    "OwnerID" TEXT COLLATE NOCASE,
    "DatePaid" TEXT COLLATE NOCASE,
    "PreviousBalance" TEXT COLLATE NOCASE,
    "AmountDue" TEXT COLLATE NOCASE,
    "AmountPaid" TEXT COLLATE NOCASE,
    "NewBalance" TEXT COLLATE NOCASE,
    "FeeID" TEXT COLLATE NOCASE
);

-- Other income: date, service, amount, who paid. Racing and shows: date,
-- track or show, net winnings, horse name.
CREATE TABLE "rptIncome" (
    "OwnerName" TEXT COLLATE NOCASE,
    "LocationName" TEXT COLLATE NOCASE,
    "LocationAddress1" TEXT COLLATE NOCASE,
    "LocationAddress2" TEXT COLLATE NOCASE,
    "LocationCity" TEXT COLLATE NOCASE,
    "LocationState" TEXT COLLATE NOCASE,
    "LocationZip" TEXT COLLATE NOCASE,
    "LocationPhone" TEXT COLLATE NOCASE,
    "LocationEmail" TEXT COLLATE NOCASE,
    "IncomeDate" TEXT COLLATE NOCASE,
    "IncomeSource" TEXT COLLATE NOCASE,
    "Amount" TEXT COLLATE NOCASE,
    "NoteOrHorseName" TEXT COLLATE NOCASE
);

CREATE TABLE "rptBreedSales" (
    "OwnerName" TEXT COLLATE NOCASE,
    "LocationName" TEXT COLLATE NOCASE,
    "LocationAddress1" TEXT COLLATE NOCASE,
    "LocationAddress2" TEXT COLLATE NOCASE,
    "LocationCity" TEXT COLLATE NOCASE,
    "LocationState" TEXT COLLATE NOCASE,
    "LocationZip" TEXT COLLATE NOCASE,
    "LocationPhone" TEXT COLLATE NOCASE,
    "LocationEmail" TEXT COLLATE NOCASE,
    "SaleDate" TEXT COLLATE NOCASE,
    "NewOwner" TEXT COLLATE NOCASE,
    "OwnerAddress" TEXT COLLATE NOCASE,
    "HorseSold" TEXT COLLATE NOCASE,
    "SoldFor" TEXT COLLATE NOCASE
);

CREATE TABLE "rptBreedIncome" (
    "OwnerName" TEXT COLLATE NOCASE,
    "LocationName" TEXT COLLATE NOCASE,
    "LocationAddress1" TEXT COLLATE NOCASE,
    "LocationAddress2" TEXT COLLATE NOCASE,
    "LocationCity" TEXT COLLATE NOCASE,
    "LocationState" TEXT COLLATE NOCASE,
    "LocationZip" TEXT COLLATE NOCASE,
    "LocationPhone" TEXT COLLATE NOCASE,
    "LocationEmail" TEXT COLLATE NOCASE,
    "DateBookingFeePaid" TEXT COLLATE NOCASE,
    "BookingFee" TEXT COLLATE NOCASE,
    "DateStudFeesPaid" TEXT COLLATE NOCASE,
    "StudFee" TEXT COLLATE NOCASE,
    "Note" TEXT COLLATE NOCASE,
    "Owner" TEXT COLLATE NOCASE,
    "HorseName" TEXT COLLATE NOCASE
);

-- Pedigree print, at most one row. Columns must stay in exactly the order
-- of tblPedigree, the print copies by position. The last three hold the
-- horse, sire and dam names, each with one trailing blank.
CREATE TABLE "rptPedigree" (
    "RowID" INTEGER,
    "HorseID" INTEGER,
    "SirReg#" TEXT COLLATE NOCASE,
    "SirOwnerBreeder" TEXT COLLATE NOCASE,
    "SirColor" TEXT COLLATE NOCASE,
    "SirNote" TEXT COLLATE NOCASE,
    "DameReg#" TEXT COLLATE NOCASE,
    "DameOwnerBreeder" TEXT COLLATE NOCASE,
    "DameColor" TEXT COLLATE NOCASE,
    "DameNote" TEXT COLLATE NOCASE,
    "SirSir" TEXT COLLATE NOCASE,
    "SirSirReg#" TEXT COLLATE NOCASE,
    "SirSirOwnerBreeder" TEXT COLLATE NOCASE,
    "SirSirColor" TEXT COLLATE NOCASE,
    "SirSirNote" TEXT COLLATE NOCASE,
    "SirDame" TEXT COLLATE NOCASE,
    "SirDameReg#" TEXT COLLATE NOCASE,
    "SirDameOwnerBreeder" TEXT COLLATE NOCASE,
    "SirDameColor" TEXT COLLATE NOCASE,
    "SirDameNote" TEXT COLLATE NOCASE,
    "DameSir" TEXT COLLATE NOCASE,
    "DameSirReg#" TEXT COLLATE NOCASE,
    "DameSirOwnerBreeder" TEXT COLLATE NOCASE,
    "DameSirColor" TEXT COLLATE NOCASE,
    "DameSirNote" TEXT COLLATE NOCASE,
    "DameDame" TEXT COLLATE NOCASE,
    "DameDameReg#" TEXT COLLATE NOCASE,
    "DameDameOwnerBreeder" TEXT COLLATE NOCASE,
    "DameDameColor" TEXT COLLATE NOCASE,
    "DameDameNote" TEXT COLLATE NOCASE,
    "SirSirSir" TEXT COLLATE NOCASE,
    "SirSirSirReg#" TEXT COLLATE NOCASE,
    "SirSirSirOwnerBreeder" TEXT COLLATE NOCASE,
    "SirSirSirNote" TEXT COLLATE NOCASE,
    "SirSirDame" TEXT COLLATE NOCASE,
    "SirSirDameReg#" TEXT COLLATE NOCASE,
    "SirSirDameOwnerBreeder" TEXT COLLATE NOCASE,
    "SirSirDameNote" TEXT COLLATE NOCASE,
    "SirDameSir" TEXT COLLATE NOCASE,
    "SirDameSirReg#" TEXT COLLATE NOCASE,
    "SirDameSirOwnerBreeder" TEXT COLLATE NOCASE,
    "SirDameSirNote" TEXT COLLATE NOCASE,
    "SirDameDame" TEXT COLLATE NOCASE,
    "SirDameDameReg#" TEXT COLLATE NOCASE,
    "SirDameDameOwnerBreeder" TEXT COLLATE NOCASE,
    "SirDameDameNote" TEXT COLLATE NOCASE,
    "DameSirSir" TEXT COLLATE NOCASE,
    "DameSirSirReg#" TEXT COLLATE NOCASE,
    "DameSirSirOwnerBreeder" TEXT COLLATE NOCASE,
    "DameSirSirNote" TEXT COLLATE NOCASE,
    "DameSirDame" TEXT COLLATE NOCASE,
    "DameSirDameReg#" TEXT COLLATE NOCASE,
    "DameSirDameOwnerBreeder" TEXT COLLATE NOCASE,
    "DameSirDameNote" TEXT COLLATE NOCASE,
    "DameDameSir" TEXT COLLATE NOCASE,
    "DameDameSirReg#" TEXT COLLATE NOCASE,
    "DameDameSirOwnerBreeder" TEXT COLLATE NOCASE,
    "DameDameSirNote" TEXT COLLATE NOCASE,
    "DameDameDame" TEXT COLLATE NOCASE,
    "DameDameDameReg#" TEXT COLLATE NOCASE,
    "DameDameDameOwnerBreeder" TEXT COLLATE NOCASE,
    "DameDameDameNote" TEXT COLLATE NOCASE,
    "PedigreeHorse" TEXT COLLATE NOCASE,
    "PedigreeSire" TEXT COLLATE NOCASE,
    "PedigreeDam" TEXT COLLATE NOCASE
);
