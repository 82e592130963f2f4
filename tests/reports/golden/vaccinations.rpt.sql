-- Two horses of one owner and one of another, the next vaccination dated.
INSERT INTO rptVaccination VALUES ('1', '4', 'Rabies', '1/1/2026', 'Dr. Hale', '1 ml', '25.5', '1/1/2027', '(Billable)', 'Ann O''Hara', 'Star');
INSERT INTO rptVaccination VALUES ('2', '4', 'Tetanus', '12/13/2026', 'Dr. Hale', '1 ml', '30', NULL, NULL, 'Ann O''Hara', 'Star');
INSERT INTO rptVaccination VALUES ('3', '7', 'West Nile', '6/1/2026', 'Dr. Kay', '2 ml', '42', '6/1/2027', NULL, 'Ann O''Hara', 'Dusty');
INSERT INTO rptVaccination VALUES ('4', '9', 'Flu', '9/9/2026', 'Dr. Kay', '1 ml', NULL, NULL, 'Free sample', 'Bob Lane', 'Rex');
