-- The race date stands before the time of day.
INSERT INTO rptRace VALUES ('1', '4', '2026-04-11', '2:05 PM', 'Keeneland', 'Allowance', 'Fast', '6 F', '118', '1:11.2', '2', '4000', '150', '20000', 'R. Diaz', 'Closed well', 'Star', 'Ann O''Hara');
INSERT INTO rptRace VALUES ('2', '9', '2026-05-09', '3:30 PM', 'Pimlico', 'Claiming', 'Muddy', '1 M', '120', '1:40', '5', '0', 100.5, '15000', 'T. Ray', NULL, 'Rex', 'Bob Lane');
