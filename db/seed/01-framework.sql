/* The one control row: a new database starts at the schema version of this build. */
insert into TBCONTROLE (VERSAO_BANCO, DTULTIMO_BKP) values (2521, null);
