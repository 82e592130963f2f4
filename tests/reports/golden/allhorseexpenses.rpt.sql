-- Every kind of cost for one horse, two of another owner's, a Null cost.
INSERT INTO rptHorseExp VALUES ('COGGINGS TEST', '25.5', '1/5/2026', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('Cough', '85', '3/3/2026', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('Rabies', '30', '1/1/2026', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('WORMING', NULL, '2/1/2026', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('Horse Shoeing', '120', '5/10/2026', 'Bob Lane', 'Rex');
INSERT INTO rptHorseExp VALUES ('Racing Fee', '100.5', '5/9/2026', 'Bob Lane', 'Rex');
INSERT INTO rptHorseExp VALUES ('Horse Show', '20', '7/4/2026', 'Bob Lane', 'Rex');
