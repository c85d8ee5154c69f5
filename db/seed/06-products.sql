/* Tax situations of products: T taxed (the ICMS rate applies), I exempt, N not taxed, F tax
   substitution, S service. */
insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA, SIT_SERVICO)
values ('T', 'TRIBUTADO', 'S', 'N');
insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA, SIT_SERVICO)
values ('I', 'ISENTO', 'N', 'N');
insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA, SIT_SERVICO)
values ('N', 'NAO TRIBUTADO', 'N', 'N');
insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA, SIT_SERVICO)
values ('F', 'SUBSTITUICAO TRIBUTARIA', 'N', 'N');
insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, SIT_TRIBUTA, SIT_SERVICO)
values ('S', 'SERVICO', 'N', 'S');

/* Item types: the table of field 07 (TIPO_ITEM) of record 0200 of the EFD ICMS/IPI (Guia
   Prático da EFD ICMS/IPI). */
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('00', 'Mercadoria para Revenda');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('01', 'Matéria-prima');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('02', 'Embalagem');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('03', 'Produto em Processo');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('04', 'Produto Acabado');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('05', 'Subproduto');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('06', 'Produto Intermediário');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('07', 'Material de Uso e Consumo');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('08', 'Ativo Imobilizado');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('09', 'Serviços');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('10', 'Outros insumos');
insert into TB_TIPO_ITEM (ID_TIPO_ITEM, DESCRICAO) values ('99', 'Outras');

/* The movement types of production orders and of the butcher routine (internal rows). */
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (90, 'ENTRADA DE PRODUCAO', 'E', 'S');
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (91, 'SAIDA PARA PRODUCAO', 'S', 'S');
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (92, 'ENTRADA DE DESMEMBRAMENTO', 'E', 'S');
insert into TBTIPOMOVIMENTO (TPM_IDTIPOMOVIMENTO, TPM_DESCRICAO, TPM_TIPO, TPM_SISTEMA)
values (93, 'SAIDA PARA DESMEMBRAMENTO', 'S', 'S');
