-- Every kind of cost for one horse, two of another owner's, a Null cost.
INSERT INTO rptHorseExp VALUES ('COGGINGS TEST', 25.5, '2026-01-05', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('Cough', '85', '2026-03-03', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('Rabies', '30', '2026-01-01', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('WORMING', NULL, '2026-02-01', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('Horse Shoeing', '120', '2026-05-10', 'Bob Lane', 'Rex');
INSERT INTO rptHorseExp VALUES ('Racing Fee', 100.5, '2026-05-09', 'Bob Lane', 'Rex');
INSERT INTO rptHorseExp VALUES ('Horse Show', '20', '2026-07-04', 'Bob Lane', 'Rex');
