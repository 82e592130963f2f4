-- Owner before horse in this table.
INSERT INTO rptGeneralHealth VALUES ('1', '4', '3/3/2026', 'Cough', 'Dr. Hale', '85', 'Rest a week', 'Better', 'Ann O''Hara', 'Star');
INSERT INTO rptGeneralHealth VALUES ('2', '9', '8/8/2026', 'Cut on left fore', 'Dr. Hale', '120.75', NULL, 'Healed', 'Bob Lane', 'Rex');
INSERT INTO rptGeneralHealth VALUES ('3', '9', NULL, 'Check-up', 'Dr. Kay', NULL, 'Undated', NULL, 'Bob Lane', 'Rex');
