-- Two owners, a co-owned horse under both, a Null cost.
INSERT INTO rptCoggins VALUES ('1', '4', '1/5/2026', 'State Lab', 'Negitive', '25.5', 'Yearly', 'Star', 'Ann O''Hara');
INSERT INTO rptCoggins VALUES ('2', '4', '12/13/2026', 'State Lab', 'Negitive', '30', NULL, 'Star', 'Ann O''Hara');
INSERT INTO rptCoggins VALUES ('3', '9', '3/1/2026', 'Vet Clinic', 'Positive', NULL, 'Retest', 'Rex', 'Ann O''Hara');
INSERT INTO rptCoggins VALUES ('1', '4', '1/5/2026', 'State Lab', 'Negitive', '25.5', 'Yearly', 'Star', 'Bob Lane');
