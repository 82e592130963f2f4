-- No record number in this table.
INSERT INTO rptWorming VALUES ('4', '2/1/2026', 'Ivermectin', '1 tube', '4/1/2026', 'Kim', '12.5', NULL, 'Ann O''Hara', 'Star');
INSERT INTO rptWorming VALUES ('9', '2/2/2026', 'Panacur', '2 tubes', '4/2/2026', 'Lee', '18', '(Billable)', 'Bob Lane', 'Rex');
