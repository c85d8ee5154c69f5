/* Movement types 1 (entry) and 2 (exit): internal rows that the stock movements and the
   migration rely on. */
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (1, 'Entrada', 'E', 'S');
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (2, 'Saída', 'S', 'S');
set generator GEN_TBTIPOMOVIMENTO_ID to 2;

/* ---- Customers: the phone types ("L" the fixed line, "C" the mobile) and the marital
   statuses of the customer card. ---- */

insert into TBTIPOFONE (TPF_IDTIPOFONE, TPF_DESCRICAO) values ('R', 'Residencial');
insert into TBTIPOFONE (TPF_IDTIPOFONE, TPF_DESCRICAO) values ('L', 'Telefone fixo');
insert into TBTIPOFONE (TPF_IDTIPOFONE, TPF_DESCRICAO) values ('C', 'Celular');

insert into TB_ESTADOCIVIL (ID_ESTADOCIVIL, DESCRICAO) values ('S', 'Solteiro');
insert into TB_ESTADOCIVIL (ID_ESTADOCIVIL, DESCRICAO) values ('C', 'Casado');
insert into TB_ESTADOCIVIL (ID_ESTADOCIVIL, DESCRICAO) values ('D', 'Desquitado');
insert into TB_ESTADOCIVIL (ID_ESTADOCIVIL, DESCRICAO) values ('V', 'Viúvo');
insert into TB_ESTADOCIVIL (ID_ESTADOCIVIL, DESCRICAO) values ('O', 'Outros');

/* ---- end of customers ---- */
