-- Two owners with three horses each, one Null cost, a credit and a time of day.
INSERT INTO rptHorseExp VALUES ('Board', 1234.5, '2026-12-31', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('Board', 0.1, '2027-01-01', 'Bob Lane', 'Rex');
INSERT INTO rptHorseExp VALUES ('Trim', 0.2, '2027-01-01 14:05:09', 'Ann O''Hara', 'Belle');
INSERT INTO rptHorseExp VALUES ('Vaccination: Rabies, a long description that wraps onto a second line', '45', '2000-02-29', 'Ann O''Hara', 'Dusty');
INSERT INTO rptHorseExp VALUES ('Credit', '-25', '2004-03-09', 'Bob Lane', 'Rex');
INSERT INTO rptHorseExp VALUES ('Worming', NULL, NULL, 'Bob Lane', 'Dandy');
INSERT INTO rptHorseExp VALUES ('Shoes', 19.99, '2026-12-01', 'Bob Lane', 'Comet');
