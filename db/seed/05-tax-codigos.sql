/* Tax code tables. Codes: the enumerations of the NF-e layout 4.00 schema (leiauteNFe_v4.00.xsd
   of package PL_010b: Torig, the CST of the ICMS groups, the CSOSN of the ICMSSN groups, the CST
   of IPITrib/IPINT and of the PIS and COFINS groups). Texts: the official code tables named
   beside each block. */

/* Origin of the goods, CST A: Tabela A of the CST (Convenio SINIEF s/n de 1970, Anexo, as
   written by Ajuste SINIEF 20/2012 and 15/2013). */
insert into TBCSTA (CSTA_IDCSTA, CSTA_DESCRICAO) values (0, 'Nacional, exceto as indicadas nos códigos 3, 4, 5 e 8');
insert into TBCSTA (CSTA_IDCSTA, CSTA_DESCRICAO) values (1, 'Estrangeira - Importação direta, exceto a indicada no código 6');
insert into TBCSTA (CSTA_IDCSTA, CSTA_DESCRICAO) values (2, 'Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7');
insert into TBCSTA (CSTA_IDCSTA, CSTA_DESCRICAO) values (3, 'Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40% e inferior ou igual a 70%');
insert into TBCSTA (CSTA_IDCSTA, CSTA_DESCRICAO) values (4, 'Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos básicos de que tratam as legislações citadas nos Ajustes');
insert into TBCSTA (CSTA_IDCSTA, CSTA_DESCRICAO) values (5, 'Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40%');
insert into TBCSTA (CSTA_IDCSTA, CSTA_DESCRICAO) values (6, 'Estrangeira - Importação direta, sem similar nacional, constante em lista da CAMEX e gás natural');
insert into TBCSTA (CSTA_IDCSTA, CSTA_DESCRICAO) values (7, 'Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista da CAMEX e gás natural');
insert into TBCSTA (CSTA_IDCSTA, CSTA_DESCRICAO) values (8, 'Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%');

/* ICMS taxation, CST B: Tabela B of the CST (Convenio SINIEF s/n de 1970, Anexo, with the
   monophasic fuel codes 02, 15, 53 and 61 of Ajuste SINIEF 03/2023). */
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('00', 'Tributada integralmente');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('02', 'Tributação monofásica própria sobre combustíveis');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('10', 'Tributada e com cobrança do ICMS por substituição tributária');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('15', 'Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('20', 'Com redução de base de cálculo');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('30', 'Isenta ou não tributada e com cobrança do ICMS por substituição tributária');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('40', 'Isenta');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('41', 'Não tributada');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('50', 'Suspensão');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('51', 'Diferimento');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('53', 'Tributação monofásica sobre combustíveis com recolhimento diferido');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('60', 'ICMS cobrado anteriormente por substituição tributária');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('61', 'Tributação monofásica sobre combustíveis cobrada anteriormente');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('70', 'Com redução de base de cálculo e cobrança do ICMS por substituição tributária');
insert into TBCSTB (CSTB_IDCSTB, CSTB_DESCRICAO) values ('90', 'Outras');

/* CSOSN of the simplified regime (CRT 1): the table of Ajuste SINIEF 03/2010, Anexo (as in the
   NF-e Manual de Orientação do Contribuinte). */
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('101', 'Tributada pelo Simples Nacional com permissão de crédito');
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('102', 'Tributada pelo Simples Nacional sem permissão de crédito');
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('103', 'Isenção do ICMS no Simples Nacional para faixa de receita bruta');
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('201', 'Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por substituição tributária');
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('202', 'Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por substituição tributária');
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('203', 'Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por substituição tributária');
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('300', 'Imune');
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('400', 'Não tributada pelo Simples Nacional');
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('500', 'ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação');
insert into TB_CSOSN (ID_CSOSN, DESCRICAO) values ('900', 'Outros');

/* CST of the IPI: the IPI table of the CST (Instrução Normativa RFB nº 932/2009, Anexo I). */
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('00', 'Entrada com recuperação de crédito');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('01', 'Entrada tributada com alíquota zero');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('02', 'Entrada isenta');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('03', 'Entrada não-tributada');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('04', 'Entrada imune');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('05', 'Entrada com suspensão');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('49', 'Outras entradas');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('50', 'Saída tributada');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('51', 'Saída tributada com alíquota zero');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('52', 'Saída isenta');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('53', 'Saída não-tributada');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('54', 'Saída imune');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('55', 'Saída com suspensão');
insert into TB_TIPO_IPI (ID_TIPO_IPI, DESCRICAO) values ('99', 'Outras saídas');

/* CST of PIS and of COFINS (one table for both): Instrução Normativa RFB nº 1.009/2010,
   Anexo Único, Tabelas II and III. */
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('01', 'Operação Tributável com Alíquota Básica');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('02', 'Operação Tributável com Alíquota Diferenciada');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('03', 'Operação Tributável com Alíquota por Unidade de Medida de Produto');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('04', 'Operação Tributável Monofásica - Revenda a Alíquota Zero');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('05', 'Operação Tributável por Substituição Tributária');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('06', 'Operação Tributável a Alíquota Zero');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('07', 'Operação Isenta da Contribuição');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('08', 'Operação sem Incidência da Contribuição');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('09', 'Operação com Suspensão da Contribuição');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('49', 'Outras Operações de Saída');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('50', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('51', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('52', 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('53', 'Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('54', 'Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('55', 'Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('56', 'Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('60', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('61', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('62', 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('63', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('64', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('65', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('66', 'Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('67', 'Crédito Presumido - Outras Operações');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('70', 'Operação de Aquisição sem Direito a Crédito');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('71', 'Operação de Aquisição com Isenção');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('72', 'Operação de Aquisição com Suspensão');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('73', 'Operação de Aquisição a Alíquota Zero');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('74', 'Operação de Aquisição sem Incidência da Contribuição');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('75', 'Operação de Aquisição por Substituição Tributária');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('98', 'Outras Operações de Entrada');
insert into TB_TIPO_PIS (ID_TIPO_PIS, DESCRICAO) values ('99', 'Outras Operações');

/* COFINS uses the same CST table as PIS. */
insert into TB_TIPO_COFINS (ID_TIPO_COFINS, DESCRICAO) select ID_TIPO_PIS, DESCRICAO from TB_TIPO_PIS;

/* The IBS/CBS classification every new product starts with (cClassTrib 000001, CST 000, full
   taxation, from the official cClassTrib table): a new product's default names a code of the
   catalogue. The rest of the catalogue is the company's to fill. */
insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, TIPO_ALIQUOTA, P_RED_IBS,
    P_RED_CBS, IND_NFE, IND_NFCE, IND_CTE, IND_CTEOS)
values ('000001', '000', 'Situações tributadas integralmente pelo IBS e CBS.', 'Padrão', 0, 0,
    '1', '1', '1', '1');
