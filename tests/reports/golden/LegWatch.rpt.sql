-- No record number at the front; the automatic number is not staged.
INSERT INTO rptLegWatch VALUES ('4', '2026-07-07', 'Swelling left hind', 'Cold hose', '0', 'Twice a day', 'Ann O''Hara', 'Star');
INSERT INTO rptLegWatch VALUES ('9', '2026-07-08', 'Heat right fore', 'Poultice', 22.5, NULL, 'Bob Lane', 'Rex');
