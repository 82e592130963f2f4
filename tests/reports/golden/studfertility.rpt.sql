-- Zeus with two tests, Thor with one.
INSERT INTO rptStudFertility VALUES ('2026-03-02', 120.5, '60', '15', '65', 70.25, 'Ann O''Hara', 'Zeus');
INSERT INTO rptStudFertility VALUES ('2026-09-14', '98', 55.5, '12', '58', '66', 'Ann O''Hara', 'Zeus');
INSERT INTO rptStudFertility VALUES ('2026-04-20', '140', '70', 18.5, '72', '75', 'Bob Lane', 'Thor');
