-- Two owners with three horses each, one Null cost, a credit and a time of day.
INSERT INTO rptHorseExp VALUES ('Board', '1234.5', '12/31/2026', 'Ann O''Hara', 'Star');
INSERT INTO rptHorseExp VALUES ('Board', '0.1', '1/1/2027', 'Bob Lane', 'Rex');
INSERT INTO rptHorseExp VALUES ('Trim', '0.2', '1/1/2027 2:05:09 PM', 'Ann O''Hara', 'Belle');
INSERT INTO rptHorseExp VALUES ('Vaccination: Rabies, a long description that wraps onto a second line', '45', '2/29/2000', 'Ann O''Hara', 'Dusty');
INSERT INTO rptHorseExp VALUES ('Credit', '-25', '3/9/2004', 'Bob Lane', 'Rex');
INSERT INTO rptHorseExp VALUES ('Worming', NULL, NULL, 'Bob Lane', 'Dandy');
INSERT INTO rptHorseExp VALUES ('Shoes', '19.99', '12/1/2026', 'Bob Lane', 'Comet');
