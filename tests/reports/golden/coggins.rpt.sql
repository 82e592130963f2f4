-- Two owners, a co-owned horse under both, a Null cost.
INSERT INTO rptCoggins VALUES ('1', '4', '2026-01-05', 'State Lab', 'Negitive', 25.5, 'Yearly', 'Star', 'Ann O''Hara');
INSERT INTO rptCoggins VALUES ('2', '4', '2026-12-13', 'State Lab', 'Negitive', '30', NULL, 'Star', 'Ann O''Hara');
INSERT INTO rptCoggins VALUES ('3', '9', '2026-03-01', 'Vet Clinic', 'Positive', NULL, 'Retest', 'Rex', 'Ann O''Hara');
INSERT INTO rptCoggins VALUES ('1', '4', '2026-01-05', 'State Lab', 'Negitive', 25.5, 'Yearly', 'Star', 'Bob Lane');
