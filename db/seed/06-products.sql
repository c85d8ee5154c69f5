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

/* The nutrition code tables, numbered as the scale load writes them: portion unit,
   fraction added to the household measure and household measure. */
insert into TB_NUTR_PORCAO (ID_PORCAO, DESCRICAO) values (0, 'GRAMAS');
insert into TB_NUTR_PORCAO (ID_PORCAO, DESCRICAO) values (1, 'MILILITROS');
insert into TB_NUTR_PORCAO (ID_PORCAO, DESCRICAO) values (2, 'UNIDADES');
insert into TB_NUTR_PARTEDECIMAL (ID_PARTEDECIMAL, DESCRICAO) values (0, '0');
insert into TB_NUTR_PARTEDECIMAL (ID_PARTEDECIMAL, DESCRICAO) values (1, '1/4');
insert into TB_NUTR_PARTEDECIMAL (ID_PARTEDECIMAL, DESCRICAO) values (2, '1/3');
insert into TB_NUTR_PARTEDECIMAL (ID_PARTEDECIMAL, DESCRICAO) values (3, '1/2');
insert into TB_NUTR_PARTEDECIMAL (ID_PARTEDECIMAL, DESCRICAO) values (4, '2/3');
insert into TB_NUTR_PARTEDECIMAL (ID_PARTEDECIMAL, DESCRICAO) values (5, '3/4');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (0, 'COLHER(ES) DE SOPA');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (1, 'COLHER(ES) DE CAFÉ');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (2, 'COLHER(ES) DE CHÁ');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (3, 'XÍCARA(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (4, 'DE XÍCARA');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (5, 'UNIDADE(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (6, 'PACOTE(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (7, 'FATIA(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (8, 'FATIA(S) FINA(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (9, 'PEDAÇO(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (10, 'FOLHA(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (11, 'PÃO(ES)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (12, 'BISCOITO(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (13, 'BISNAGUINHA(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (14, 'DISCO(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (15, 'COPO(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (16, 'PORÇÃO(ÕES)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (17, 'TABLETE(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (18, 'SACHÊ(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (19, 'ALMÔNDEGA(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (20, 'BIFE(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (21, 'FILÉ(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (22, 'CONCHA(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (23, 'BALA(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (24, 'PRATO(S) FUNDO(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (25, 'PITADA(S)');
insert into TB_NUTR_MEDIDA (ID_MEDIDA, DESCRICAO) values (26, 'LATA(S)');
