-- No record number at the front; the automatic number is not staged.
INSERT INTO rptLegWatch VALUES ('4', '7/7/2026', 'Swelling left hind', 'Cold hose', '0', 'Twice a day', 'Ann O''Hara', 'Star');
INSERT INTO rptLegWatch VALUES ('9', '7/8/2026', 'Heat right fore', 'Poultice', '22.5', NULL, 'Bob Lane', 'Rex');
