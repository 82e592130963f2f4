-- The rows a new farm is delivered with.

-- Row 1: first-run marker, tray program on, start at login on.
INSERT INTO "tblSystemInfo" ("Setting0", "Setting3", "Setting6") VALUES ('True', 'True', 'True');

INSERT INTO "tblLinks" ("FirstHorseLink", "WesternLink", "DressageLink", "TrainingLink", "BreedLibraryLink")
VALUES ('https://www.horsechannel.com/',
        'https://www.aqha.com/',
        'https://www.usdf.org/',
        'https://thehorse.com/',
        'https://afs.okstate.edu/breeds/horses/');

INSERT INTO "tblBreedType" ("BreedType") VALUES
  ('American Paint Horse'), ('American Quarter Horse'), ('Appaloosa'), ('Arabian'),
  ('Belgian'), ('Clydesdale'), ('Connemara'), ('Friesian'), ('Grade'), ('Hanoverian'),
  ('Miniature Horse'), ('Missouri Fox Trotter'), ('Morgan'), ('Mustang'), ('Paso Fino'),
  ('Percheron'), ('Pony'), ('Standardbred'), ('Tennessee Walking Horse'), ('Thoroughbred'),
  ('Trakehner'), ('Warmblood');

INSERT INTO "tblColorType" ("ColorName") VALUES
  ('Bay'), ('Black'), ('Brown'), ('Buckskin'), ('Chestnut'), ('Cremello'), ('Dun'),
  ('Grey'), ('Grulla'), ('Palomino'), ('Perlino'), ('Pinto'), ('Red Roan'), ('Blue Roan'),
  ('Bay Roan'), ('Sorrel'), ('White');

INSERT INTO "tblMedType" ("MedType") VALUES
  ('Eastern/Western Encephalomyelitis'), ('Equine Influenza'), ('Equine Herpesvirus (Rhino)'),
  ('Potomac Horse Fever'), ('Rabies'), ('Strangles'), ('Tetanus'), ('West Nile Virus');

INSERT INTO "tblHayType" ("HayType") VALUES
  ('Alfalfa'), ('Bermuda'), ('Grass Mix'), ('Oat Hay'), ('Orchard Grass'), ('Timothy');

INSERT INTO "tblGrainTypes" ("GrainType") VALUES
  ('Barley'), ('Beet Pulp'), ('Corn'), ('Oats'), ('Senior Feed'), ('Sweet Feed'), ('Pelleted Feed');

INSERT INTO "tblSupType" ("SupType") VALUES
  ('Biotin'), ('Electrolytes'), ('Flax Seed'), ('Joint Supplement'), ('Mineral Block'),
  ('Salt Block'), ('Vitamin E');
