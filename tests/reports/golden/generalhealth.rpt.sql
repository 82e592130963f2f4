-- Owner before horse in this table.
INSERT INTO rptGeneralHealth VALUES ('1', '4', '2026-03-03', 'Cough', 'Dr. Hale', '85', 'Rest a week', 'Better', 'Ann O''Hara', 'Star');
INSERT INTO rptGeneralHealth VALUES ('2', '9', '2026-08-08', 'Cut on left fore', 'Dr. Hale', 120.75, NULL, 'Healed', 'Bob Lane', 'Rex');
INSERT INTO rptGeneralHealth VALUES ('3', '9', NULL, 'Check-up', 'Dr. Kay', NULL, 'Undated', NULL, 'Bob Lane', 'Rex');
