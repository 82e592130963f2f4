-- Star with two foals and one unnamed, Bella with one.
INSERT INTO rptFoal VALUES (NULL, NULL, 'Thor', NULL, NULL, NULL, 'Due in spring', 'Ann O''Hara', 'Star');
INSERT INTO rptFoal VALUES ('Little Star', 'AQ-77', 'Zeus', '4/3/2025', 'Bay', 'Filly', NULL, 'Ann O''Hara', 'Star');
INSERT INTO rptFoal VALUES ('Comet', 'AQ-91', 'Zeus', '5/1/2026', 'Chestnut', 'Colt', 'Big white blaze', 'Ann O''Hara', 'Star');
INSERT INTO rptFoal VALUES ('Bramble', 'MO-12', 'Thor', '3/30/2026', 'Black', 'Colt', NULL, 'Bob Lane', 'Bella');
