/* efdcontrib: the tax columns of the coupon items its recalculation writes before a run
   (the situation, base percentage, base, rate and tax of ICMS, PIS and COFINS, the revenue
   nature and the account). This file runs after the coupon tables it extends. */

alter table TBCUPOMFISCALITEM
    add COD_CTA varchar(255),
    add ICMS_ORIGEM integer,
    add ICMS_CST varchar(3),
    add ICMS_PBC numeric(18, 4) default 0,
    add ICMS_VBC numeric(18, 4) default 0,
    add ICMS_VALIQ numeric(18, 4) default 0,
    add ICMS_VIMPOSTO numeric(18, 4) default 0,
    add PIS_CST varchar(2),
    add PIS_PBC numeric(18, 4) default 0,
    add PIS_VBC numeric(18, 4) default 0,
    add PIS_VALIQ numeric(18, 4) default 0,
    add PIS_VIMPOSTO numeric(18, 4) default 0,
    add PIS_NATUREZA varchar(3),
    add COFINS_CST varchar(2),
    add COFINS_PBC numeric(18, 4) default 0,
    add COFINS_VBC numeric(18, 4) default 0,
    add COFINS_VALIQ numeric(18, 4) default 0,
    add COFINS_VIMPOSTO numeric(18, 4) default 0,
    add COFINS_NATUREZA varchar(3);

/* The procedures that give the rows of the EFD Contribuições records. Documents as the
   layout names them: CNPJ and CPF as digits (the upper-case letters of an alphanumeric CNPJ
   kept), dates as dates, amounts with two decimals. Only the notes whose CFOP flag marks
   them for the file (a null flag counts as marked). */

set term ^ ;

/* 0000: the company (row 1 of TBEMPRESA) and its legal nature as the layout codes it. */
create procedure SP_SPED_PISCOFINS_REG_0000
returns (
    NOME varchar(100),
    CNPJ varchar(14),
    IE varchar(20),
    UF varchar(2),
    COD_MUN integer,
    SUFRAMA varchar(9),
    IND_NAT_PJ varchar(2))
as
begin
    for select left(trim(EMP_RAZAOSOCIAL), 100), left(FN_NFE_DIGITOS(EMP_CNPJCPF), 14),
               left(FN_SPED_DIGITOS(EMP_INSCESTRG), 14), upper(EMP_UF),
               coalesce(FN_NFE_CIDADE_IBGE(EMP_CIDADE, EMP_UF), 0), '',
               coalesce(nullif(trim(EMP_IND_NAT_PJ), ''), '0')
        from TBEMPRESA where EMP_IDEMPRESA = 1
        into :NOME, :CNPJ, :IE, :UF, :COD_MUN, :SUFRAMA, :IND_NAT_PJ
    do
        suspend;
end^

/* 0100: the company's accountant (row 1 of TB_CONTADOR). */
create procedure SP_SPED_PISCOFINS_REG_0100
returns (
    NOME varchar(100),
    CPF varchar(11),
    CRC varchar(15),
    CNPJ varchar(14),
    CEP varchar(8),
    ENDERECO varchar(60),
    NUM varchar(10),
    COMPL varchar(60),
    BAIRRO varchar(60),
    FONE varchar(11),
    FAX varchar(11),
    EMAIL varchar(200),
    COD_MUN integer)
as
begin
    for select NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL,
               COD_MUN
        from SP_SPED_FISCAL_REG_0100
        into :NOME, :CPF, :CRC, :CNPJ, :CEP, :ENDERECO, :NUM, :COMPL, :BAIRRO, :FONE, :FAX,
             :EMAIL, :COD_MUN
    do
        suspend;
end^

/* The notes of the file by group, one row each, with the situation the layout gives them:
   G 'P' the company's own incoming notes and 'S' its outgoing notes (emitted "00" or
   cancelled "02", models 55 and 01, by issue day, series and number: the order of their C100
   and C170), G 'E' the closed purchase entries of notes issued by others (models 01, 1B, 04
   and 55, by entry date). */
create procedure SP_SPED_PISCOFINS_NOTAS (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFENTRADA_PROPRIA smallint,
    PAR_NFSAIDA smallint)
returns (
    G char(1),
    ID integer,
    IDSERIE integer,
    COD_SIT integer,
    ID_PART integer)
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DT_FINAL);
    if (coalesce(PAR_NFENTRADA, 0) = 1) then
        for select 'E', n.NFE_IDNFENTRADA, 0, 0, n.NFE_IDFORNECEDOR
            from TBNFENTRADA n
            where n.NFE_DTENTRADA between :DT_INICIAL and :DT_FINAL and n.NFE_SITUACAO = 'F'
              and coalesce(n.NFE_TPEMITENTE, 'T') <> 'P'
              and coalesce(n.NFE_SPEDCONTRIBUICOES, 'S') = 'S'
              and n.NFE_IDTIPODOCUMENTO in ('01', '1B', '04', '55')
            order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA
            into :G, :ID, :IDSERIE, :COD_SIT, :ID_PART
        do
            suspend;
    if (coalesce(PAR_NFENTRADA_PROPRIA, 0) = 1 or coalesce(PAR_NFSAIDA, 0) = 1) then
        for select iif(n.NFS_TIPO = 'E', 'P', 'S'), n.NFS_IDNFSAIDA, n.NFS_SERIE,
                   iif(n.NFS_SITUACAO = 'E', 0, 2), n.NFS_IDCLIENTE
            from TBNFSAIDA n
            where n.NFS_DTEMISSAO >= :DT_INICIAL and n.NFS_DTEMISSAO < :FIM
              and n.NFS_SITUACAO in ('E', 'C') and n.NFS_IDTIPODOCUMENTO in ('55', '01')
              and coalesce(n.NFS_SPEDCONTRIBUICOES, 'S') = 'S'
              and ((n.NFS_TIPO = 'E' and coalesce(:PAR_NFENTRADA_PROPRIA, 0) = 1)
                or (n.NFS_TIPO is distinct from 'E' and coalesce(:PAR_NFSAIDA, 0) = 1))
            order by cast(n.NFS_DTEMISSAO as date), n.NFS_SERIE, n.NFS_IDNFSAIDA
            into :G, :ID, :IDSERIE, :COD_SIT, :ID_PART
        do
            suspend;
end^

/* The products of the lines that block C lists (C170): every line of a purchase entry, the
   lines of the regular own notes; with the unit of the line, each pair once per kind of note,
   and after each pair the product's own unit (none for a product that is not registered).
   The same filters as SP_SPED_PISCOFINS_NOTAS, read as joins. */
create procedure SP_SPED_PISCOFINS_ITENS (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFENTRADA_PROPRIA smallint,
    PAR_NFSAIDA smallint)
returns (
    ID_PRODUTO integer,
    UNIDADE varchar(6))
as
declare variable FIM timestamp;
declare variable UNIDADE_LINHA varchar(6);
begin
    FIM = dateadd(1 day to DT_FINAL);
    if (coalesce(PAR_NFENTRADA, 0) = 1) then
        for select distinct i.NFEI_IDPRODUTO, upper(trim(i.NFEI_IDUNIDADE))
            from TBNFENTRADA n join TBNFENTRADAITEM i on i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA
            where n.NFE_DTENTRADA between :DT_INICIAL and :DT_FINAL and n.NFE_SITUACAO = 'F'
              and coalesce(n.NFE_TPEMITENTE, 'T') <> 'P'
              and coalesce(n.NFE_SPEDCONTRIBUICOES, 'S') = 'S'
              and n.NFE_IDTIPODOCUMENTO in ('01', '1B', '04', '55')
              and i.NFEI_IDPRODUTO is not null
            into :ID_PRODUTO, :UNIDADE_LINHA
        do
        begin
            UNIDADE = UNIDADE_LINHA;
            suspend;
            select upper(trim(p.PROD_IDUNIDADE)) from TBPRODUTO p
            where p.PROD_IDPRODUTO = :ID_PRODUTO
            into :UNIDADE;
            if (row_count > 0) then
                suspend;
        end
    if (coalesce(PAR_NFENTRADA_PROPRIA, 0) = 1 or coalesce(PAR_NFSAIDA, 0) = 1) then
        for select distinct i.NFSI_IDPRODUTO, upper(trim(i.NFSI_IDUNIDADE))
            from TBNFSAIDA n join TBNFSAIDAITEM i
              on i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA and i.NFSI_SERIE = n.NFS_SERIE
            where n.NFS_DTEMISSAO >= :DT_INICIAL and n.NFS_DTEMISSAO < :FIM
              and n.NFS_SITUACAO = 'E' and n.NFS_IDTIPODOCUMENTO in ('55', '01')
              and coalesce(n.NFS_SPEDCONTRIBUICOES, 'S') = 'S'
              and ((n.NFS_TIPO = 'E' and coalesce(:PAR_NFENTRADA_PROPRIA, 0) = 1)
                or (n.NFS_TIPO is distinct from 'E' and coalesce(:PAR_NFSAIDA, 0) = 1))
              and i.NFSI_IDPRODUTO is not null
            into :ID_PRODUTO, :UNIDADE_LINHA
        do
        begin
            UNIDADE = UNIDADE_LINHA;
            suspend;
            select upper(trim(p.PROD_IDUNIDADE)) from TBPRODUTO p
            where p.PROD_IDPRODUTO = :ID_PRODUTO
            into :UNIDADE;
            if (row_count > 0) then
                suspend;
        end
end^

/* 0150: the participants of the period's notes: the suppliers of the purchase entries ("F"
   and the code) and the customers of the own notes ("C" and the code). The caller groups the
   rows, so each participant comes once. */
create procedure SP_SPED_PISCOFINS_REG_0150 (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFENTRADA_PROPRIA smallint,
    PAR_NFSAIDA smallint,
    PAR_NFSAIDA_A1 smallint)
returns (
    COD_PART varchar(60),
    NOME varchar(100),
    COD_PAIS varchar(5),
    CNPJOUCPF varchar(14),
    IE varchar(20),
    COD_MUN integer,
    SUFRAMA varchar(9),
    ENDERECO varchar(60),
    NUM varchar(10),
    COMPL varchar(60),
    BAIRRO varchar(60),
    TIPO varchar(1))
as
declare variable G char(1);
declare variable ID_PART integer;
begin
    for select distinct iif(G = 'E', 'F', 'C'), ID_PART
        from SP_SPED_PISCOFINS_NOTAS(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA,
                                     :PAR_NFENTRADA_PROPRIA, :PAR_NFSAIDA)
        where ID_PART is not null
        into :G, :ID_PART
    do
    begin
        if (G = 'F') then
            for select 'F' || f.FOR_IDFORNECEDOR, left(trim(f.FOR_RAZAOSOCIAL), 100), '1058',
                       left(FN_NFE_DIGITOS(f.FOR_CNPJCPF), 14), left(trim(f.FOR_INSCESTRG), 20),
                       coalesce(FN_NFE_CIDADE_IBGE(f.FOR_ENDCIDADE, f.FOR_ENDUF), 0), '',
                       left(trim(f.FOR_ENDERECO), 60), left(trim(f.FOR_ENDNUMERO), 10),
                       left(trim(f.FOR_ENDCOMPLEMENTO), 60), left(trim(f.FOR_ENDBAIRRO), 60),
                       upper(coalesce(nullif(trim(f.FOR_TPPESSOA), ''), 'J'))
                from TBFORNECEDOR f where f.FOR_IDFORNECEDOR = :ID_PART
                into :COD_PART, :NOME, :COD_PAIS, :CNPJOUCPF, :IE, :COD_MUN, :SUFRAMA,
                     :ENDERECO, :NUM, :COMPL, :BAIRRO, :TIPO
            do
                suspend;
        else
            for select 'C' || c.CLI_IDCLIENTE, left(trim(c.CLI_RAZAOSOCIAL), 100), '1058',
                       left(FN_NFE_DIGITOS(c.CLI_CNPJCPF), 14), left(trim(c.CLI_INSCESTRG), 20),
                       coalesce(FN_NFE_CIDADE_IBGE(c.CLI_ENDCIDADE, c.CLI_ENDUF), 0),
                       left(trim(c.CLI_SUFRAMA), 9), left(trim(c.CLI_ENDERECO), 60),
                       left(trim(c.CLI_ENDNUMERO), 10), left(trim(c.CLI_ENDCOMPLEMENTO), 60),
                       left(trim(c.CLI_ENDBAIRRO), 60),
                       upper(coalesce(nullif(trim(c.CLI_TPPESSOA), ''), 'F'))
                from TBCLIENTE c where c.CLI_IDCLIENTE = :ID_PART
                into :COD_PART, :NOME, :COD_PAIS, :CNPJOUCPF, :IE, :COD_MUN, :SUFRAMA,
                     :ENDERECO, :NUM, :COMPL, :BAIRRO, :TIPO
            do
                suspend;
    end
end^

/* 0200: each product of the lines block C lists, once, by code. */
create procedure SP_SPED_PISCOFINS_REG_0200 (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFENTRADA_PROPRIA smallint,
    PAR_NFSAIDA smallint,
    PAR_NFSAIDA_A1 smallint,
    PAR_ECF smallint)
returns (
    COD_ITEM varchar(60),
    DESCR_ITEM varchar(250),
    COD_BARRA varchar(250),
    COD_ANT_ITEM varchar(60),
    UNID_INV varchar(6),
    TIPO_ITEM varchar(2),
    COD_NCM varchar(16),
    COD_GEN varchar(2),
    COD_LST varchar(5),
    ALIQ_ICMS numeric(9, 2))
as
begin
    for select cast(p.PROD_IDPRODUTO as varchar(60)), left(trim(p.PROD_DESCRICAO), 250),
               (select min(e.EAN_CODEAN) from TBEAN e where e.EAN_IDPRODUTO = p.PROD_IDPRODUTO),
               '', upper(trim(p.PROD_IDUNIDADE)),
               coalesce(nullif(trim(p.PROD_TIPOITEM), ''), '00'), left(trim(p.PROD_CODNCM), 16),
               left(FN_SPED_DIGITOS(p.PROD_CODNCM), 2), '', cast(p.PROD_ICMS as numeric(9, 2))
        from (select distinct d.ID_PRODUTO
              from SP_SPED_PISCOFINS_ITENS(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA,
                                           :PAR_NFENTRADA_PROPRIA, :PAR_NFSAIDA) d) x
        join TBPRODUTO p on p.PROD_IDPRODUTO = x.ID_PRODUTO
        order by p.PROD_IDPRODUTO
        into :COD_ITEM, :DESCR_ITEM, :COD_BARRA, :COD_ANT_ITEM, :UNID_INV, :TIPO_ITEM,
             :COD_NCM, :COD_GEN, :COD_LST, :ALIQ_ICMS
    do
        suspend;
end^

/* 0190: each unit the file names once: the units of the lines and of 0200's products, both
   of which SP_SPED_PISCOFINS_ITENS gives. */
create procedure SP_SPED_PISCOFINS_REG_0190 (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFENTRADA_PROPRIA smallint,
    PAR_NFSAIDA smallint,
    PAR_NFSAIDA_A1 smallint,
    PAR_ECF smallint)
returns (
    UNID varchar(6),
    DESCR varchar(250))
as
begin
    for select x.UNID, coalesce((select first 1 left(trim(u.UNI_DESCRICAO), 250) from TBUNIDADE u
                                 where upper(u.UNI_IDUNIDADE) = x.UNID), x.UNID)
        from (select distinct d.UNIDADE as UNID
              from SP_SPED_PISCOFINS_ITENS(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA,
                                           :PAR_NFENTRADA_PROPRIA, :PAR_NFSAIDA) d
              where coalesce(d.UNIDADE, '') <> '') x
        order by x.UNID
        into :UNID, :DESCR
    do
        suspend;
end^

/* The C100 of the company's own notes of one group ('P' incoming, 'S' outgoing). */
create procedure SP_SPED_PISCOFINS_C100_PROPRIAS (
    DT_INICIAL date,
    DT_FINAL date,
    GRUPO char(1))
returns (
    ID integer,
    IDSERIE integer,
    IND_OPER integer,
    IND_EMIT integer,
    COD_PART varchar(60),
    COD_MOD varchar(2),
    COD_SIT integer,
    SER varchar(3),
    NUM_DOC varchar(9),
    CHV_NFE varchar(44),
    DT_DOC date,
    DT_E_S date,
    VL_DOC numeric(18, 2),
    VL_DESC numeric(18, 2),
    VL_ABAT_NT numeric(18, 2),
    VL_MERC numeric(18, 2),
    VL_FRT numeric(18, 2),
    VL_SEG numeric(18, 2),
    VL_OUT_DA numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    VL_BC_ICMS_ST numeric(18, 2),
    VL_ICMS_ST numeric(18, 2),
    VL_IPI numeric(18, 2),
    VL_PIS numeric(18, 2),
    VL_COFINS numeric(18, 2),
    VL_PIS_ST numeric(18, 2),
    VL_COFINS_ST numeric(18, 2))
as
declare variable G char(1);
begin
    /* Note by note in SP_SPED_PISCOFINS_NOTAS' order (issue day, series, number), each
       note's columns and its lines' PIS and COFINS read by key: the period is never sorted
       here, so the memory does not grow with it. */
    for select d.G, d.ID, d.IDSERIE, d.COD_SIT
        from SP_SPED_PISCOFINS_NOTAS(:DT_INICIAL, :DT_FINAL, 0, iif(:GRUPO = 'P', 1, 0),
                                     iif(:GRUPO = 'S', 1, 0)) d
        into :G, :ID, :IDSERIE, :COD_SIT
    do
    begin
        select iif(:G = 'P', 0, 1), 0, 'C' || n.NFS_IDCLIENTE, n.NFS_IDTIPODOCUMENTO,
               cast(n.NFS_SERIE as varchar(3)), cast(n.NFS_IDNFSAIDA as varchar(9)),
               trim(n.NFS_NFE_CHAVE), cast(n.NFS_DTEMISSAO as date),
               coalesce(n.NFS_DTSAIDA, cast(n.NFS_DTEMISSAO as date)),
               coalesce(n.NFS_VLRNOTAFISCAL, 0), coalesce(n.NFS_VLRDESCONTO, 0), 0,
               coalesce(n.NFS_VLRPRODUTO, 0), coalesce(n.NFS_VLRFRETE, 0),
               coalesce(n.NFS_VLRSEGURO, 0), coalesce(n.NFS_VLRDESPESA, 0),
               coalesce(n.NFS_VLRBASEICMS, 0), coalesce(n.NFS_VLRICMS, 0),
               coalesce(n.NFS_VLRBASEST, 0), coalesce(n.NFS_VLRST, 0),
               coalesce(n.NFS_VLRIPI, 0), 0, 0
        from TBNFSAIDA n
        where n.NFS_IDNFSAIDA = :ID and n.NFS_SERIE = :IDSERIE
        into :IND_OPER, :IND_EMIT, :COD_PART, :COD_MOD, :SER, :NUM_DOC, :CHV_NFE, :DT_DOC,
             :DT_E_S, :VL_DOC, :VL_DESC, :VL_ABAT_NT, :VL_MERC, :VL_FRT, :VL_SEG, :VL_OUT_DA,
             :VL_BC_ICMS, :VL_ICMS, :VL_BC_ICMS_ST, :VL_ICMS_ST, :VL_IPI, :VL_PIS_ST,
             :VL_COFINS_ST;
        select coalesce(sum(i.NFSI_PIS_VLRIMPOSTO), 0), coalesce(sum(i.NFSI_COFINS_VLRIMPOSTO), 0)
        from TBNFSAIDAITEM i
        where i.NFSI_IDNFSAIDA = :ID and i.NFSI_SERIE = :IDSERIE
        into :VL_PIS, :VL_COFINS;
        suspend;
    end
end^

/* C100 of the company's own incoming notes. */
create procedure SP_SPED_PISCOFINS_REG_C100_NFEP (
    DATAINI date,
    DATAFIM date)
returns (
    ID integer, IDSERIE integer, IND_OPER integer, IND_EMIT integer, COD_PART varchar(60),
    COD_MOD varchar(2), COD_SIT integer, SER varchar(3), NUM_DOC varchar(9),
    CHV_NFE varchar(44), DT_DOC date, DT_E_S date, VL_DOC numeric(18, 2),
    VL_DESC numeric(18, 2), VL_ABAT_NT numeric(18, 2), VL_MERC numeric(18, 2),
    VL_FRT numeric(18, 2), VL_SEG numeric(18, 2), VL_OUT_DA numeric(18, 2),
    VL_BC_ICMS numeric(18, 2), VL_ICMS numeric(18, 2), VL_BC_ICMS_ST numeric(18, 2),
    VL_ICMS_ST numeric(18, 2), VL_IPI numeric(18, 2), VL_PIS numeric(18, 2),
    VL_COFINS numeric(18, 2), VL_PIS_ST numeric(18, 2), VL_COFINS_ST numeric(18, 2))
as
begin
    for select * from SP_SPED_PISCOFINS_C100_PROPRIAS(:DATAINI, :DATAFIM, 'P')
        into :ID, :IDSERIE, :IND_OPER, :IND_EMIT, :COD_PART, :COD_MOD, :COD_SIT, :SER,
             :NUM_DOC, :CHV_NFE, :DT_DOC, :DT_E_S, :VL_DOC, :VL_DESC, :VL_ABAT_NT, :VL_MERC,
             :VL_FRT, :VL_SEG, :VL_OUT_DA, :VL_BC_ICMS, :VL_ICMS, :VL_BC_ICMS_ST, :VL_ICMS_ST,
             :VL_IPI, :VL_PIS, :VL_COFINS, :VL_PIS_ST, :VL_COFINS_ST
    do
        suspend;
end^

/* C100 of the company's outgoing notes. */
create procedure SP_SPED_PISCOFINS_REG_C100_NFS (
    DATAINI date,
    DATAFIM date)
returns (
    ID integer, IDSERIE integer, IND_OPER integer, IND_EMIT integer, COD_PART varchar(60),
    COD_MOD varchar(2), COD_SIT integer, SER varchar(3), NUM_DOC varchar(9),
    CHV_NFE varchar(44), DT_DOC date, DT_E_S date, VL_DOC numeric(18, 2),
    VL_DESC numeric(18, 2), VL_ABAT_NT numeric(18, 2), VL_MERC numeric(18, 2),
    VL_FRT numeric(18, 2), VL_SEG numeric(18, 2), VL_OUT_DA numeric(18, 2),
    VL_BC_ICMS numeric(18, 2), VL_ICMS numeric(18, 2), VL_BC_ICMS_ST numeric(18, 2),
    VL_ICMS_ST numeric(18, 2), VL_IPI numeric(18, 2), VL_PIS numeric(18, 2),
    VL_COFINS numeric(18, 2), VL_PIS_ST numeric(18, 2), VL_COFINS_ST numeric(18, 2))
as
begin
    for select * from SP_SPED_PISCOFINS_C100_PROPRIAS(:DATAINI, :DATAFIM, 'S')
        into :ID, :IDSERIE, :IND_OPER, :IND_EMIT, :COD_PART, :COD_MOD, :COD_SIT, :SER,
             :NUM_DOC, :CHV_NFE, :DT_DOC, :DT_E_S, :VL_DOC, :VL_DESC, :VL_ABAT_NT, :VL_MERC,
             :VL_FRT, :VL_SEG, :VL_OUT_DA, :VL_BC_ICMS, :VL_ICMS, :VL_BC_ICMS_ST, :VL_ICMS_ST,
             :VL_IPI, :VL_PIS, :VL_COFINS, :VL_PIS_ST, :VL_COFINS_ST
    do
        suspend;
end^

/* C100 of the purchase entries of notes issued by others. */
create procedure SP_SPED_PISCOFINS_REG_C100_NFE (
    DATAINI date,
    DATAFIM date)
returns (
    ID integer, IND_OPER integer, IND_EMIT integer, COD_PART varchar(60),
    COD_MOD varchar(2), COD_SIT integer, SER varchar(3), NUM_DOC varchar(9),
    CHV_NFE varchar(44), DT_DOC date, DT_E_S date, VL_DOC numeric(18, 2),
    VL_DESC numeric(18, 2), VL_ABAT_NT numeric(18, 2), VL_MERC numeric(18, 2),
    VL_FRT numeric(18, 2), VL_SEG numeric(18, 2), VL_OUT_DA numeric(18, 2),
    VL_BC_ICMS numeric(18, 2), VL_ICMS numeric(18, 2), VL_BC_ICMS_ST numeric(18, 2),
    VL_ICMS_ST numeric(18, 2), VL_IPI numeric(18, 2), VL_PIS numeric(18, 2),
    VL_COFINS numeric(18, 2), VL_PIS_ST numeric(18, 2), VL_COFINS_ST numeric(18, 2))
as
begin
    for select n.NFE_IDNFENTRADA, 0, 1, 'F' || n.NFE_IDFORNECEDOR,
               left(trim(n.NFE_IDTIPODOCUMENTO), 2), 0,
               left(trim(coalesce(n.NFE_SERIE, '')), 3),
               left(cast(n.NFE_NUMERO as varchar(11)), 9), trim(n.NFE_CHAVE), n.NFE_DTEMISSAO,
               n.NFE_DTENTRADA, coalesce(n.NFE_VLRNOTAFISCAL, 0), coalesce(n.NFE_VLRDESCONTO, 0),
               0, coalesce(n.NFE_VLRPRODUTO, 0), coalesce(n.NFE_VLRFRETE, 0),
               coalesce(n.NFE_VLRSEGURO, 0), coalesce(n.NFE_VLRDESPESA, 0),
               coalesce(n.NFE_VLRBASEICMS, 0), coalesce(n.NFE_VLRICMS, 0),
               coalesce(n.NFE_VLRBASEICMSST, 0), coalesce(n.NFE_VLRICMSST, 0),
               coalesce(n.NFE_VLRIPI, 0),
               coalesce((select sum(i.NFEI_PIS_VALOR) from TBNFENTRADAITEM i
                         where i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA), 0),
               coalesce((select sum(i.NFEI_COFINS_VALOR) from TBNFENTRADAITEM i
                         where i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA), 0), 0, 0
        from SP_SPED_PISCOFINS_NOTAS(:DATAINI, :DATAFIM, 1, 0, 0) d
        join TBNFENTRADA n on n.NFE_IDNFENTRADA = d.ID
        into :ID, :IND_OPER, :IND_EMIT, :COD_PART, :COD_MOD, :COD_SIT, :SER, :NUM_DOC,
             :CHV_NFE, :DT_DOC, :DT_E_S, :VL_DOC, :VL_DESC, :VL_ABAT_NT, :VL_MERC, :VL_FRT,
             :VL_SEG, :VL_OUT_DA, :VL_BC_ICMS, :VL_ICMS, :VL_BC_ICMS_ST, :VL_ICMS_ST, :VL_IPI,
             :VL_PIS, :VL_COFINS, :VL_PIS_ST, :VL_COFINS_ST
    do
        suspend;
end^

/* C170 of a company's own note (incoming or outgoing) ID_NF of series ID_SERIE. */
create procedure SP_SPED_PISCOFINS_ITENS_PROPRIA (
    ID_NF integer,
    ID_SERIE integer)
returns (
    NUM_ITEM integer,
    COD_ITEM varchar(60),
    DESCR_COMPL varchar(250),
    QTD numeric(18, 5),
    UNID varchar(6),
    VL_ITEM numeric(18, 2),
    VL_DESC numeric(18, 2),
    CST_ICMS varchar(3),
    CFOP integer,
    VL_BC_ICMS numeric(18, 2),
    ALIQ_ICMS numeric(9, 2),
    VL_ICMS numeric(18, 2),
    VL_BC_ICMS_ST numeric(18, 2),
    ALIQ_ST numeric(9, 2),
    VL_ICMS_ST numeric(18, 2),
    VL_BC_IPI numeric(18, 2),
    ALIQ_IPI numeric(9, 2),
    VL_IPI numeric(18, 2),
    CST_PIS varchar(2),
    VL_BC_PIS numeric(18, 2),
    ALIQ_PIS numeric(18, 4),
    VL_PIS numeric(18, 2),
    CST_COFINS varchar(2),
    VL_BC_COFINS numeric(18, 2),
    ALIQ_COFINS numeric(18, 4),
    VL_COFINS numeric(18, 2),
    COD_CTA varchar(255))
as
begin
    for select i.NFSI_IDNFSAIDAITEM, cast(i.NFSI_IDPRODUTO as varchar(60)),
               left(trim(p.PROD_DESCRICAO), 250), i.NFSI_QUANTIDADE,
               upper(trim(i.NFSI_IDUNIDADE)), i.NFSI_VLRTOTAL, i.NFSI_VLRDESCONTO,
               FN_SPED_CST_ICMS(i.NFSI_IDCSTA, i.NFSI_IDCSTB), i.NFSI_IDCFOP,
               i.NFSI_VLRBASEICMS, i.NFSI_VLRALIQUOTA, i.NFSI_VLRICMS, i.NFSI_ST_VLRBASEICMS,
               i.NFSI_ST_ALIQUOTA, i.NFSI_ST_VLRICMS, i.NFSI_IPI_VLRBASE, i.NFSI_IPI_ALIQUOTA,
               i.NFSI_IPI_VLRIMPOSTO, trim(i.NFSI_PIS_SITUACAO), i.NFSI_PIS_VLRBASE,
               i.NFSI_PIS_ALIQUOTA, i.NFSI_PIS_VLRIMPOSTO, trim(i.NFSI_COFINS_SITUACAO),
               i.NFSI_COFINS_VLRBASE, i.NFSI_COFINS_ALIQUOTA, i.NFSI_COFINS_VLRIMPOSTO,
               coalesce(trim(cc.COD_CONTA_ANALITICA), '')
        from TBNFSAIDAITEM i left join TBPRODUTO p on p.PROD_IDPRODUTO = i.NFSI_IDPRODUTO
        left join TBCFOP f on f.CFOP_IDCFOP = i.NFSI_IDCFOP
        left join TB_CONTA_CONTABIL cc on cc.ID_CONTA_CONTABIL = f.ID_CONTA_CONTABIL
        where i.NFSI_IDNFSAIDA = :ID_NF and i.NFSI_SERIE = :ID_SERIE
        order by i.NFSI_IDNFSAIDAITEM
        into :NUM_ITEM, :COD_ITEM, :DESCR_COMPL, :QTD, :UNID, :VL_ITEM, :VL_DESC, :CST_ICMS,
             :CFOP, :VL_BC_ICMS, :ALIQ_ICMS, :VL_ICMS, :VL_BC_ICMS_ST, :ALIQ_ST, :VL_ICMS_ST,
             :VL_BC_IPI, :ALIQ_IPI, :VL_IPI, :CST_PIS, :VL_BC_PIS, :ALIQ_PIS, :VL_PIS,
             :CST_COFINS, :VL_BC_COFINS, :ALIQ_COFINS, :VL_COFINS, :COD_CTA
    do
        suspend;
end^

/* C170 of an own incoming note, with the item number and CFOP as texts. */
create procedure SP_SPED_PISCOFINS_REG_C170EP (
    ID_NF integer,
    ID_SERIE integer)
returns (
    NUM_ITEM varchar(3), COD_ITEM varchar(60), DESCR_COMPL varchar(250), QTD numeric(18, 5),
    UNID varchar(6), VL_ITEM numeric(18, 2), VL_DESC numeric(18, 2), CST_ICMS varchar(3),
    CFOP varchar(4), VL_BC_ICMS numeric(18, 2), ALIQ_ICMS numeric(9, 2),
    VL_ICMS numeric(18, 2), VL_BC_ICMS_ST numeric(18, 2), ALIQ_ST numeric(9, 2),
    VL_ICMS_ST numeric(18, 2), VL_BC_IPI numeric(18, 2), ALIQ_IPI numeric(9, 2),
    VL_IPI numeric(18, 2), CST_PIS varchar(2), VL_BC_PIS numeric(18, 2),
    ALIQ_PIS numeric(18, 4), VL_PIS numeric(18, 2), CST_COFINS varchar(2),
    VL_BC_COFINS numeric(18, 2), ALIQ_COFINS numeric(18, 4), VL_COFINS numeric(18, 2),
    COD_CTA varchar(255))
as
begin
    for select * from SP_SPED_PISCOFINS_ITENS_PROPRIA(:ID_NF, :ID_SERIE)
        into :NUM_ITEM, :COD_ITEM, :DESCR_COMPL, :QTD, :UNID, :VL_ITEM, :VL_DESC, :CST_ICMS,
             :CFOP, :VL_BC_ICMS, :ALIQ_ICMS, :VL_ICMS, :VL_BC_ICMS_ST, :ALIQ_ST, :VL_ICMS_ST,
             :VL_BC_IPI, :ALIQ_IPI, :VL_IPI, :CST_PIS, :VL_BC_PIS, :ALIQ_PIS, :VL_PIS,
             :CST_COFINS, :VL_BC_COFINS, :ALIQ_COFINS, :VL_COFINS, :COD_CTA
    do
        suspend;
end^

/* C170 of an outgoing note: the item number and CFOP as integers. */
create procedure SP_SPED_PISCOFINS_REG_C170S (
    ID_NFSAIDA integer,
    SERIE integer)
returns (
    NUM_ITEM integer, COD_ITEM varchar(60), DESCR_COMPL varchar(250), QTD numeric(18, 5),
    UNID varchar(6), VL_ITEM numeric(18, 2), VL_DESC numeric(18, 2), CST_ICMS varchar(3),
    CFOP integer, VL_BC_ICMS numeric(18, 2), ALIQ_ICMS numeric(9, 2),
    VL_ICMS numeric(18, 2), VL_BC_ICMS_ST numeric(18, 2), ALIQ_ST numeric(9, 2),
    VL_ICMS_ST numeric(18, 2), VL_BC_IPI numeric(18, 2), ALIQ_IPI numeric(9, 2),
    VL_IPI numeric(18, 2), CST_PIS varchar(2), VL_BC_PIS numeric(18, 2),
    ALIQ_PIS numeric(18, 4), VL_PIS numeric(18, 2), CST_COFINS varchar(2),
    VL_BC_COFINS numeric(18, 2), ALIQ_COFINS numeric(18, 4), VL_COFINS numeric(18, 2),
    COD_CTA varchar(255))
as
begin
    for select * from SP_SPED_PISCOFINS_ITENS_PROPRIA(:ID_NFSAIDA, :SERIE)
        into :NUM_ITEM, :COD_ITEM, :DESCR_COMPL, :QTD, :UNID, :VL_ITEM, :VL_DESC, :CST_ICMS,
             :CFOP, :VL_BC_ICMS, :ALIQ_ICMS, :VL_ICMS, :VL_BC_ICMS_ST, :ALIQ_ST, :VL_ICMS_ST,
             :VL_BC_IPI, :ALIQ_IPI, :VL_IPI, :CST_PIS, :VL_BC_PIS, :ALIQ_PIS, :VL_PIS,
             :CST_COFINS, :VL_BC_COFINS, :ALIQ_COFINS, :VL_COFINS, :COD_CTA
    do
        suspend;
end^

/* C170 of a purchase entry. */
create procedure SP_SPED_PISCOFINS_REG_C170E (
    ID_NF integer)
returns (
    NUM_ITEM varchar(3), COD_ITEM varchar(60), DESCR_COMPL varchar(250), QTD numeric(18, 5),
    UNID varchar(6), VL_ITEM numeric(18, 2), VL_DESC numeric(18, 2), CST_ICMS varchar(3),
    CFOP varchar(4), VL_BC_ICMS numeric(18, 2), ALIQ_ICMS numeric(9, 2),
    VL_ICMS numeric(18, 2), VL_BC_ICMS_ST numeric(18, 2), ALIQ_ST numeric(9, 2),
    VL_ICMS_ST numeric(18, 2), VL_BC_IPI numeric(18, 2), ALIQ_IPI numeric(9, 2),
    VL_IPI numeric(18, 2), CST_PIS varchar(2), VL_BC_PIS numeric(18, 2),
    ALIQ_PIS numeric(18, 4), VL_PIS numeric(18, 2), CST_COFINS varchar(2),
    VL_BC_COFINS numeric(18, 2), ALIQ_COFINS numeric(18, 4), VL_COFINS numeric(18, 2),
    COD_CTA varchar(255))
as
begin
    for select i.NFEI_IDNFENTRADAITEM, cast(i.NFEI_IDPRODUTO as varchar(60)),
               left(trim(p.PROD_DESCRICAO), 250), i.NFEI_QUANTDIGITADA,
               upper(trim(i.NFEI_IDUNIDADE)), i.NFEI_VLRTOTAL, i.NFEI_VLRDESCONTO,
               FN_SPED_CST_ICMS(i.NFEI_IDCSTA, i.NFEI_IDCSTB), i.NFEI_IDCFOP, i.NFEI_ICMS_VBC,
               i.NFEI_VLRALIQUOTA, i.NFEI_ICMS_VICMS, i.NFEI_VLRBASEICMSST,
               i.NFEI_ICMSST_PICMSST, i.NFEI_VLRICMSST, 0, 0, i.NFEI_VLRIPI,
               trim(i.NFEI_PIS_CST), i.NFEI_PIS_BC, i.NFEI_PIS_ALIQUOTA, i.NFEI_PIS_VALOR,
               trim(i.NFEI_COFINS_CST), i.NFEI_COFINS_BC, i.NFEI_COFINS_ALIQUOTA,
               i.NFEI_COFINS_VALOR, coalesce(trim(cc.COD_CONTA_ANALITICA), '')
        from TBNFENTRADAITEM i left join TBPRODUTO p on p.PROD_IDPRODUTO = i.NFEI_IDPRODUTO
        left join TBCFOP f on f.CFOP_IDCFOP = i.NFEI_IDCFOP
        left join TB_CONTA_CONTABIL cc on cc.ID_CONTA_CONTABIL = f.ID_CONTA_CONTABIL
        where i.NFEI_IDNFENTRADA = :ID_NF
        order by i.NFEI_IDNFENTRADAITEM
        into :NUM_ITEM, :COD_ITEM, :DESCR_COMPL, :QTD, :UNID, :VL_ITEM, :VL_DESC, :CST_ICMS,
             :CFOP, :VL_BC_ICMS, :ALIQ_ICMS, :VL_ICMS, :VL_BC_ICMS_ST, :ALIQ_ST, :VL_ICMS_ST,
             :VL_BC_IPI, :ALIQ_IPI, :VL_IPI, :CST_PIS, :VL_BC_PIS, :ALIQ_PIS, :VL_PIS,
             :CST_COFINS, :VL_BC_COFINS, :ALIQ_COFINS, :VL_COFINS, :COD_CTA
    do
        suspend;
end^

/* C100 of the period's NFC-e (model 65): "00" issued, "02" cancelled; the amounts of its
   non-cancelled lines, PIS and COFINS as recalculated before the run. */
create procedure SP_SPED_PISCOFINS_REG_C100_NFCE (
    DT_INICIAL date,
    DT_FINAL date)
returns (
    ID_CPFISCAL integer,
    COD_SIT varchar(2),
    NUM_DOC varchar(9),
    CHV_NFCE varchar(44),
    SER_NFCE integer,
    DT_DOC date,
    DT_E_S date,
    VL_DOC numeric(18, 2),
    VL_DESC numeric(18, 2),
    VL_MERC numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    VL_PIS numeric(18, 2),
    VL_COFINS numeric(18, 2))
as
declare variable FIM timestamp;
declare variable CANCELADO char(1);
declare variable EMISSAO timestamp;
declare variable MERC numeric(18, 4);
declare variable DESCONTO numeric(18, 4);
declare variable ACRESCIMO numeric(18, 4);
begin
    FIM = dateadd(1 day to DT_FINAL);
    /* Coupon by coupon in issue order, its columns and its lines' totals read by key: only
       the coupons' numbers are sorted, so the memory hardly grows with the period. */
    for select c.CUF_IDCPFISCAL
        from TBCUPOMFISCAL c
        where c.DFE_MODELO = 65 and c.CUF_DTEMISSAO >= :DT_INICIAL and c.CUF_DTEMISSAO < :FIM
        order by c.CUF_DTEMISSAO, c.CUF_IDCPFISCAL
        into :ID_CPFISCAL
    do
    begin
        select c.CUF_CANCELADO, cast(c.DFE_NUMERO as varchar(9)), trim(c.DFE_CHAVE),
               c.DFE_SERIE, c.CUF_DTEMISSAO
        from TBCUPOMFISCAL c where c.CUF_IDCPFISCAL = :ID_CPFISCAL
        into :CANCELADO, :NUM_DOC, :CHV_NFCE, :SER_NFCE, :EMISSAO;
        COD_SIT = iif(coalesce(CANCELADO, 'N') = 'S', '02', '00');
        DT_DOC = cast(EMISSAO as date);
        DT_E_S = DT_DOC;
        select sum(i.CFI_VLRTOTAL),
               sum(coalesce(i.CFI_VLRDESCONTO, 0) + coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)),
               sum(coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0)),
               coalesce(sum(coalesce(i.ICMS_VBC, 0)), 0),
               coalesce(sum(coalesce(i.ICMS_VIMPOSTO, 0)), 0),
               coalesce(sum(coalesce(i.PIS_VIMPOSTO, 0)), 0),
               coalesce(sum(coalesce(i.COFINS_VIMPOSTO, 0)), 0)
        from TBCUPOMFISCALITEM i
        where i.CFI_IDCPFISCAL = :ID_CPFISCAL and coalesce(i.CFI_CANCELADO, 'N') = 'N'
        into :MERC, :DESCONTO, :ACRESCIMO, :VL_BC_ICMS, :VL_ICMS, :VL_PIS, :VL_COFINS;
        VL_DOC = coalesce(MERC - DESCONTO + ACRESCIMO, 0);
        VL_DESC = coalesce(DESCONTO, 0);
        VL_MERC = coalesce(MERC, 0);
        suspend;
    end
end^

/* C175 of an NFC-e: its non-cancelled lines summed by CFOP, situations, rates and account;
   VL_OPR is the lines' value less their discounts. */
create procedure SP_SPED_PISCOFINS_REG_C175_NFCE (
    ID_CPFISCAL integer)
returns (
    CFOP integer,
    VL_OPR numeric(18, 2),
    VL_DESC numeric(18, 2),
    CST_PIS varchar(2),
    VL_BC_PIS numeric(18, 2),
    ALIQ_PIS numeric(18, 4),
    VL_PIS numeric(18, 2),
    CST_COFINS varchar(2),
    VL_BC_COFINS numeric(18, 2),
    ALIQ_COFINS numeric(18, 4),
    VL_COFINS numeric(18, 2),
    COD_CTA varchar(255))
as
begin
    for select coalesce(i.CFOP, 5102),
               sum(i.CFI_VLRTOTAL - coalesce(i.CFI_VLRDESCONTO, 0) -
                   coalesce(i.CFI_VLRDESCONTO_RATEIO, 0) + coalesce(i.CFI_VLRACRESCIMO, 0) +
                   coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0)),
               sum(coalesce(i.CFI_VLRDESCONTO, 0) + coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)),
               trim(i.PIS_CST), sum(coalesce(i.PIS_VBC, 0)), coalesce(i.PIS_VALIQ, 0),
               sum(coalesce(i.PIS_VIMPOSTO, 0)), trim(i.COFINS_CST),
               sum(coalesce(i.COFINS_VBC, 0)), coalesce(i.COFINS_VALIQ, 0),
               sum(coalesce(i.COFINS_VIMPOSTO, 0)), coalesce(trim(i.COD_CTA), '')
        from TBCUPOMFISCALITEM i
        where i.CFI_IDCPFISCAL = :ID_CPFISCAL and coalesce(i.CFI_CANCELADO, 'N') = 'N'
        group by coalesce(i.CFOP, 5102), trim(i.PIS_CST), coalesce(i.PIS_VALIQ, 0),
                 trim(i.COFINS_CST), coalesce(i.COFINS_VALIQ, 0), coalesce(trim(i.COD_CTA), '')
        into :CFOP, :VL_OPR, :VL_DESC, :CST_PIS, :VL_BC_PIS, :ALIQ_PIS, :VL_PIS, :CST_COFINS,
             :VL_BC_COFINS, :ALIQ_COFINS, :VL_COFINS, :COD_CTA
    do
        suspend;
end^

/* The number of rows SP_SPED_PISCOFINS_REG_C100_NFCE gives (its coupons, without their
   totals), for the generator's progress. */
create procedure SP_SPED_PISCOFINS_CONTAR_NFCE (
    DT_INICIAL date,
    DT_FINAL date)
returns (
    QUANTIDADE integer)
as
begin
    select count(*) from TBCUPOMFISCAL c
    where c.DFE_MODELO = 65 and c.CUF_DTEMISSAO >= :DT_INICIAL
      and c.CUF_DTEMISSAO < dateadd(1 day to :DT_FINAL)
    into :QUANTIDADE;
    suspend;
end^

set term ; ^
