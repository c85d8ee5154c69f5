/* Movement types 1 (entry), 2 (exit) and 5 (reversal): internal rows that the stock movements and the
   migration rely on. */
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (1, 'Entrada', 'E', 'S');
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (2, 'Saída', 'S', 'S');
/* 5: the reversal of an outgoing note's exit at its cancellation (the goods come back). */
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (5, 'Estorno', 'E', 'S');
/* The user's own kinds of a manual stock movement ("Lançar Estoque" offers only these, never
   the internal rows): an entry, an exit and an adjustment to a counted quantity. */
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (6, 'ENTRADA DE MERCADORIA', 'E', 'N');
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (7, 'SAIDA DE MERCADORIA', 'S', 'N');
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (8, 'AJUSTE DE ESTOQUE', 'A', 'N');
set generator GEN_TBTIPOMOVIMENTO_ID to 8;

/* The common document types of a title; 1, the duplicate, is a new title's type and the one
   the service orders' closing writes. */
insert into TB_TIPO_DOCUMENTO (ID_TIPO_DOCUMENTO, DESCRICAO, INTERNO) values (1, 'DUPLICATA', 'N');
insert into TB_TIPO_DOCUMENTO (ID_TIPO_DOCUMENTO, DESCRICAO, INTERNO) values (2, 'BOLETO', 'N');
insert into TB_TIPO_DOCUMENTO (ID_TIPO_DOCUMENTO, DESCRICAO, INTERNO) values (3, 'CHEQUE', 'N');
insert into TB_TIPO_DOCUMENTO (ID_TIPO_DOCUMENTO, DESCRICAO, INTERNO) values (4, 'CARNÊ', 'N');

/* The units of measure every shop uses, so that a new database is ready for its first
   product (the product's default unit is UN). */
insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', 'UNIDADE');
insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('KG', 'QUILOGRAMA');
insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('CX', 'CAIXA');
insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('PC', 'PECA');
insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('LT', 'LITRO');
insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('MT', 'METRO');
insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('M2', 'METRO QUADRADO');
insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('M3', 'METRO CUBICO');

/* A department and a section of its own, so that a new database's first product, which
   needs both, can be saved before the shop lays out its own. */
insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, 'GERAL');
insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) values (1, 1, 'GERAL');
/* The registers number new ones from here on. */
set generator GEN_TBDEPARTAMENTO_ID to 1;
set generator GEN_TBSECAO_ID to 1;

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

/* The payment means of the NF-e/NFC-e layout 4.00, field tPag (Manual de Orientação do
   Contribuinte and its technical notes): the code as ID, with the texts the DANFE prints. */
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (1, 'Dinheiro', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (2, 'Cheque', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (3, 'Cartão de Crédito', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (4, 'Cartão de Débito', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (5, 'Cartão da Loja (Private Label)', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (10, 'Vale Alimentação', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (11, 'Vale Refeição', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (12, 'Vale Presente', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (13, 'Vale Combustível', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (14, 'Duplicata Mercantil', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (15, 'Boleto Bancário', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (16, 'Deposito Bancário', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (17, 'PIX - Dinâmico', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (18, 'Transferência Bancária', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (19, 'Programa Fidelidade', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (20, 'PIX - Estático', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (21, 'Crédito em Loja', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (22, 'Falha de hardware do sistema emissor', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (23, 'PIX - Automatico', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (24, 'TEF - Book Transfer', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (90, 'Sem Pagamento', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (91, 'Pagamento Posterior', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (98, 'Regime Especial NFF', 'S');
insert into TB_PAGAMENTO_TIPO (ID, DESCRICAO, NFCE) values (99, 'Outro', 'S');
