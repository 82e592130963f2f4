-- Zeus with two tests, Thor with one.
INSERT INTO rptStudFertility VALUES ('3/2/2026', '120.5', '60', '15', '65', '70.25', 'Ann O''Hara', 'Zeus');
INSERT INTO rptStudFertility VALUES ('9/14/2026', '98', '55.5', '12', '58', '66', 'Ann O''Hara', 'Zeus');
INSERT INTO rptStudFertility VALUES ('4/20/2026', '140', '70', '18.5', '72', '75', 'Bob Lane', 'Thor');
