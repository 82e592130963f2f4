-- Trim, reset and new shoes are the texts "Yes" or "No".
INSERT INTO rptHoofCare VALUES ('4', '3/10/2026', '52', '54', '3.5', '3.75', 'Yes', 'No', 'No', NULL, 'Sam Forge', '45', NULL, 'Ann O''Hara', 'Star');
INSERT INTO rptHoofCare VALUES ('4', '5/10/2026', '52', '54', '3.5', '3.75', 'No', 'Yes', 'Yes', 'Steel', 'Sam Forge', '120', '(Billable)', 'Ann O''Hara', 'Star');
INSERT INTO rptHoofCare VALUES ('9', '5/11/2026', NULL, NULL, NULL, NULL, 'Yes', 'No', 'No', NULL, 'Ray Nail', NULL, 'Barefoot', 'Bob Lane', 'Rex');
