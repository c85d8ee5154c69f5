/* Movement types 1 (entry) and 2 (exit): internal rows that the stock movements and the
   migration rely on. */
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (1, 'Entrada', 'E', 'S');
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (2, 'Saída', 'S', 'S');
set generator GEN_TBTIPOMOVIMENTO_ID to 2;
