-- Trim, reset and new shoes are the texts "Yes" or "No".
INSERT INTO rptHoofCare VALUES ('4', '2026-03-10', '52', '54', 3.5, 3.75, 'Yes', 'No', 'No', NULL, 'Sam Forge', '45', NULL, 'Ann O''Hara', 'Star');
INSERT INTO rptHoofCare VALUES ('4', '2026-05-10', '52', '54', 3.5, 3.75, 'No', 'Yes', 'Yes', 'Steel', 'Sam Forge', '120', '(Billable)', 'Ann O''Hara', 'Star');
INSERT INTO rptHoofCare VALUES ('9', '2026-05-11', NULL, NULL, NULL, NULL, 'Yes', 'No', 'No', NULL, 'Ray Nail', NULL, 'Barefoot', 'Bob Lane', 'Rex');
