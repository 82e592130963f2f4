-- No record number in this table.
INSERT INTO rptWorming VALUES ('4', '2026-02-01', 'Ivermectin', '1 tube', '2026-04-01', 'Kim', 12.5, NULL, 'Ann O''Hara', 'Star');
INSERT INTO rptWorming VALUES ('9', '2026-02-02', 'Panacur', '2 tubes', '2026-04-02', 'Lee', '18', '(Billable)', 'Bob Lane', 'Rex');
