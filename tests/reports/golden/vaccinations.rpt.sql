-- Two horses of one owner and one of another, the next vaccination dated.
INSERT INTO rptVaccination VALUES ('1', '4', 'Rabies', '2026-01-01', 'Dr. Hale', '1 ml', 25.5, '2027-01-01', '(Billable)', 'Ann O''Hara', 'Star');
INSERT INTO rptVaccination VALUES ('2', '4', 'Tetanus', '2026-12-13', 'Dr. Hale', '1 ml', '30', NULL, NULL, 'Ann O''Hara', 'Star');
INSERT INTO rptVaccination VALUES ('3', '7', 'West Nile', '2026-06-01', 'Dr. Kay', '2 ml', '42', '2027-06-01', NULL, 'Ann O''Hara', 'Dusty');
INSERT INTO rptVaccination VALUES ('4', '9', 'Flu', '2026-09-09', 'Dr. Kay', '1 ml', NULL, NULL, 'Free sample', 'Bob Lane', 'Rex');
