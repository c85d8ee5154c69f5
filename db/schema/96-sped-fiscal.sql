/* EFD ICMS/IPI generator (efdicmsipi): its work table, the point-of-sale tables it reads
   that only it names, and the procedures that give the rows of the file's records. */

/* The products of the inventory chosen for block H, filled before each generation. */
create table TBSPEDFISCAL_INVENTARIO (
    ID_PRODUTO integer not null,
    constraint PK_TBSPEDFISCAL_INVENTARIO primary key (ID_PRODUTO)
);

/* The fiscal printers (ECF) registered for the company, by their sequence number. */
create table TBEMPRESAECF (
    ECF_SEQUENCIAL integer not null,
    ECF_NUMSERIE varchar(21),
    ECF_MODELO varchar(20),
    constraint PK_TBEMPRESAECF primary key (ECF_SEQUENCIAL)
);

/* The Z reductions of the fiscal printers, as the point-of-sale program records them. */
create generator GEN_TBREDUCAOZ_ID;

create table TBREDUCAOZ (
    RDZ_IDREDUCAO integer not null,
    RDZ_DTEMISSAO timestamp,
    RDZ_NUMSERIE varchar(22),
    RDZ_NUMSEQUENCIA integer,
    RDZ_CONTREDUCAO integer,
    RDZ_CONTREINICIO integer,
    RDZ_COOINICIAL integer,
    RDZ_COOFINAL integer,
    RDZ_GTINICIAL numeric(18, 2),
    RDZ_GTFINAL numeric(18, 2),
    RDZ_VLRVENDABRUTA numeric(18, 2),
    constraint PK_TBREDUCAOZ primary key (RDZ_IDREDUCAO)
);

create index IDX_TBREDUCAOZ_EMISSAO on TBREDUCAOZ (RDZ_DTEMISSAO);

/* The purchase entries in the order block C lists them (entry date, entry): the generator reads
   the period's lines beside the notes by walking this index, with no sort of the period. */
create index IDX_TBNFENTRADA_ENTRADA_ID on TBNFENTRADA (NFE_DTENTRADA, NFE_IDNFENTRADA);

set term ^ ;

/* The digits of a text, in order (documents, postal codes and phones of the file). */
create function FN_SPED_DIGITOS (TEXTO varchar(200)) returns varchar(200)
as
declare variable I integer = 1;
declare variable C char(1);
declare variable R varchar(200) = '';
begin
    while (I <= char_length(coalesce(TEXTO, ''))) do
    begin
        C = substring(TEXTO from I for 1);
        if (C between '0' and '9') then
            R = R || C;
        I = I + 1;
    end
    return R;
end^

/* 0000: the company (row 1 of TBEMPRESA). */
create procedure SP_SPED_FISCAL_REG_0000
returns (
    NOME varchar(100),
    CNPJ varchar(14),
    UF varchar(2),
    IE varchar(14),
    COD_MUN integer,
    IM varchar(50),
    SUFRAMA varchar(9))
as
begin
    for select left(trim(EMP_RAZAOSOCIAL), 100), left(FN_NFE_DIGITOS(EMP_CNPJCPF), 14),
               upper(EMP_UF), left(FN_SPED_DIGITOS(EMP_INSCESTRG), 14),
               coalesce(FN_NFE_CIDADE_IBGE(EMP_CIDADE, EMP_UF), 0), left(trim(EMP_INSCMUNICIPAL), 50), ''
        from TBEMPRESA where EMP_IDEMPRESA = 1
        into :NOME, :CNPJ, :UF, :IE, :COD_MUN, :IM, :SUFRAMA
    do
        suspend;
end^

/* 0005: the company's complementary data. */
create procedure SP_SPED_FISCAL_REG_0005
returns (
    FANTASIA varchar(60),
    CEP varchar(8),
    ENDE varchar(60),
    NUM varchar(10),
    COMPL varchar(60),
    BAIRRO varchar(60),
    FONE varchar(11),
    FAX varchar(11),
    EMAIL varchar(200))
as
begin
    for select left(trim(EMP_NOMEFANTASIA), 60), left(FN_SPED_DIGITOS(EMP_CEP), 8),
               left(trim(EMP_ENDERECO), 60), left(trim(EMP_NUMERO), 10),
               left(trim(EMP_COMPLEMENTO), 60), left(trim(EMP_BAIRRO), 60),
               left(FN_SPED_DIGITOS(EMP_FONE), 11), '', left(trim(EMP_EMAIL), 200)
        from TBEMPRESA where EMP_IDEMPRESA = 1
        into :FANTASIA, :CEP, :ENDE, :NUM, :COMPL, :BAIRRO, :FONE, :FAX, :EMAIL
    do
        suspend;
end^

/* 0100: the company's accountant (row 1 of TB_CONTADOR). */
create procedure SP_SPED_FISCAL_REG_0100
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
    for select left(trim(NOME), 100), left(FN_SPED_DIGITOS(CPF), 11), left(trim(CRC), 15),
               left(FN_NFE_DIGITOS(CNPJ), 14), left(FN_SPED_DIGITOS(CEP), 8),
               left(trim(ENDERECO), 60), left(trim(NUMERO), 10), left(trim(COMPLEMENTO), 60),
               left(trim(BAIRRO), 60), left(FN_SPED_DIGITOS(FONE), 11),
               left(FN_SPED_DIGITOS(FAX), 11), left(trim(EMAIL), 200),
               coalesce(FN_NFE_CIDADE_IBGE(CIDADE, UF), 0)
        from TB_CONTADOR where ID_CONTADOR = 1
        into :NOME, :CPF, :CRC, :CNPJ, :CEP, :ENDERECO, :NUM, :COMPL, :BAIRRO, :FONE, :FAX,
             :EMAIL, :COD_MUN
    do
        suspend;
end^

/* The products of the period's document lines that the file lists, with the unit each line
   was sold or bought in, each pair once per kind of document, and after each pair the
   product's own unit: closed purchase entries of goods by entry date, emitted outgoing notes
   of models 55 and 01 by issue date, and the non-cancelled lines of non-cancelled coupons
   (ECF, CF-e SAT 59, NFC-e 65) by issue date; only the notes marked for the file. A null
   flag counts as off. The products of the inventory work table always come too, so that
   every item of block H is listed in 0200 and its unit in 0190. A product that is not
   registered has no row of its own unit. */
create procedure SP_SPED_FISCAL_ITENS_DOCUMENTOS (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFSAIDA smallint,
    PAR_CUPOM smallint,
    PAR_SAT smallint,
    PAR_NFCE smallint)
returns (
    ID_PRODUTO integer,
    UNIDADE varchar(6))
as
declare variable FIM timestamp;
declare variable UNIDADE_LINHA varchar(6);
begin
    FIM = dateadd(1 day to DT_FINAL);
    if (coalesce(PAR_NFENTRADA, 0) = 1) then
        for select distinct i.NFEI_IDPRODUTO, i.NFEI_IDUNIDADE
            from TBNFENTRADA n join TBNFENTRADAITEM i on i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA
            where n.NFE_DTENTRADA between :DT_INICIAL and :DT_FINAL and n.NFE_SITUACAO = 'F'
              and coalesce(n.NFE_SPEDFISCAL, 'S') = 'S' and i.NFEI_IDPRODUTO is not null
              and n.NFE_IDTIPODOCUMENTO in ('01', '1B', '04', '55')
            into :ID_PRODUTO, :UNIDADE_LINHA
        do
        begin
            UNIDADE = UNIDADE_LINHA;
            suspend;
            select p.PROD_IDUNIDADE from TBPRODUTO p where p.PROD_IDPRODUTO = :ID_PRODUTO
            into :UNIDADE;
            if (row_count > 0) then
                suspend;
        end
    if (coalesce(PAR_NFSAIDA, 0) = 1) then
        for select distinct i.NFSI_IDPRODUTO, i.NFSI_IDUNIDADE
            from TBNFSAIDA n join TBNFSAIDAITEM i
              on i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA and i.NFSI_SERIE = n.NFS_SERIE
            where n.NFS_DTEMISSAO >= :DT_INICIAL and n.NFS_DTEMISSAO < :FIM
              and n.NFS_SITUACAO = 'E' and n.NFS_IDTIPODOCUMENTO in ('55', '01')
              and coalesce(n.NFS_SPEDFISCAL, 'S') = 'S' and i.NFSI_IDPRODUTO is not null
            into :ID_PRODUTO, :UNIDADE_LINHA
        do
        begin
            UNIDADE = UNIDADE_LINHA;
            suspend;
            select p.PROD_IDUNIDADE from TBPRODUTO p where p.PROD_IDPRODUTO = :ID_PRODUTO
            into :UNIDADE;
            if (row_count > 0) then
                suspend;
        end
    if (coalesce(PAR_CUPOM, 0) = 1 or coalesce(PAR_SAT, 0) = 1 or coalesce(PAR_NFCE, 0) = 1) then
        for select distinct i.CFI_IDPRODUTO, i.CFI_IDUNIDADE
            from TBCUPOMFISCAL c join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL
            where c.CUF_DTEMISSAO >= :DT_INICIAL and c.CUF_DTEMISSAO < :FIM
              and coalesce(c.CUF_CANCELADO, 'N') = 'N' and coalesce(i.CFI_CANCELADO, 'N') = 'N'
              and i.CFI_IDPRODUTO is not null
              and ((coalesce(:PAR_CUPOM, 0) = 1 and c.DFE_MODELO is null)
                or (coalesce(:PAR_SAT, 0) = 1 and c.DFE_MODELO = 59)
                or (coalesce(:PAR_NFCE, 0) = 1 and c.DFE_MODELO = 65))
            into :ID_PRODUTO, :UNIDADE_LINHA
        do
        begin
            UNIDADE = UNIDADE_LINHA;
            suspend;
            select p.PROD_IDUNIDADE from TBPRODUTO p where p.PROD_IDPRODUTO = :ID_PRODUTO
            into :UNIDADE;
            if (row_count > 0) then
                suspend;
        end
    /* The products of the inventory the run reports (block H names them). */
    for select t.ID_PRODUTO, p.PROD_IDUNIDADE
        from TBSPEDFISCAL_INVENTARIO t join TBPRODUTO p on p.PROD_IDPRODUTO = t.ID_PRODUTO
        into :ID_PRODUTO, :UNIDADE
    do
        suspend;
end^

/* 0150: the participants of the period's notes: the suppliers of closed purchase entries
   (CT-e included) and the customers of emitted outgoing notes, each once. Coupons name no
   participant; the "A1" notes and the card operators have no rows in this database. */
create procedure SP_SPED_FISCAL_REG_0150 (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFSAIDA smallint,
    PAR_NFSAIDA_A1 smallint,
    PAR_CUPOM smallint,
    PAR_SAT smallint,
    PAR_NFCE smallint,
    PAR_CARTAO smallint)
returns (
    COD_PART varchar(60),
    NOME varchar(100),
    TIPO varchar(1),
    COD_PAIS varchar(5),
    CNPJOUCPF varchar(14),
    IE varchar(15),
    COD_MUN integer,
    SUFRAMA varchar(9),
    ENDERECO varchar(60),
    NUM varchar(10),
    COMPL varchar(60),
    BAIRRO varchar(60),
    PRODUTOR_RURAL varchar(1))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DT_FINAL);
    if (coalesce(PAR_NFENTRADA, 0) = 1) then
        for select 'F' || f.FOR_IDFORNECEDOR, left(trim(f.FOR_RAZAOSOCIAL), 100),
                   upper(coalesce(nullif(trim(f.FOR_TPPESSOA), ''), 'J')), '1058',
                   left(FN_NFE_DIGITOS(f.FOR_CNPJCPF), 14), left(trim(f.FOR_INSCESTRG), 15),
                   coalesce(FN_NFE_CIDADE_IBGE(f.FOR_ENDCIDADE, f.FOR_ENDUF), 0), '',
                   left(trim(f.FOR_ENDERECO), 60), left(trim(f.FOR_ENDNUMERO), 10),
                   left(trim(f.FOR_ENDCOMPLEMENTO), 60), left(trim(f.FOR_ENDBAIRRO), 60), 'N'
            from TBFORNECEDOR f
            where exists (select 1 from TBNFENTRADA n
                          where n.NFE_IDFORNECEDOR = f.FOR_IDFORNECEDOR
                            and n.NFE_DTENTRADA between :DT_INICIAL and :DT_FINAL
                            and n.NFE_SITUACAO = 'F' and coalesce(n.NFE_SPEDFISCAL, 'S') = 'S')
            order by f.FOR_IDFORNECEDOR
            into :COD_PART, :NOME, :TIPO, :COD_PAIS, :CNPJOUCPF, :IE, :COD_MUN, :SUFRAMA,
                 :ENDERECO, :NUM, :COMPL, :BAIRRO, :PRODUTOR_RURAL
        do
            suspend;
    if (coalesce(PAR_NFSAIDA, 0) = 1) then
        for select 'C' || c.CLI_IDCLIENTE, left(trim(c.CLI_RAZAOSOCIAL), 100),
                   upper(coalesce(nullif(trim(c.CLI_TPPESSOA), ''), 'F')), '1058',
                   left(FN_NFE_DIGITOS(c.CLI_CNPJCPF), 14), left(trim(c.CLI_INSCESTRG), 15),
                   coalesce(FN_NFE_CIDADE_IBGE(c.CLI_ENDCIDADE, c.CLI_ENDUF), 0), left(trim(c.CLI_SUFRAMA), 9),
                   left(trim(c.CLI_ENDERECO), 60), left(trim(c.CLI_ENDNUMERO), 10),
                   left(trim(c.CLI_ENDCOMPLEMENTO), 60), left(trim(c.CLI_ENDBAIRRO), 60),
                   upper(coalesce(nullif(trim(c.CLI_PRODUTORRURAL), ''), 'N'))
            from TBCLIENTE c
            where exists (select 1 from TBNFSAIDA n
                          where n.NFS_IDCLIENTE = c.CLI_IDCLIENTE
                            and n.NFS_DTEMISSAO >= :DT_INICIAL and n.NFS_DTEMISSAO < :FIM
                            and n.NFS_SITUACAO = 'E' and n.NFS_IDTIPODOCUMENTO in ('55', '01')
                            and coalesce(n.NFS_SPEDFISCAL, 'S') = 'S')
            order by c.CLI_IDCLIENTE
            into :COD_PART, :NOME, :TIPO, :COD_PAIS, :CNPJOUCPF, :IE, :COD_MUN, :SUFRAMA,
                 :ENDERECO, :NUM, :COMPL, :BAIRRO, :PRODUTOR_RURAL
        do
            suspend;
end^

/* 0200: each product of the period's document lines once, by code. */
create procedure SP_SPED_FISCAL_REG_0200 (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFSAIDA smallint,
    PAR_NFSAIDA_A1 smallint,
    PAR_CUPOM smallint,
    PAR_SAT smallint,
    PAR_NFCE smallint)
returns (
    COD_ITEM varchar(60),
    DESCR_ITEM varchar(250),
    COD_BARRA varchar(250),
    COD_ANT_ITEM varchar(60),
    UNID_INV varchar(6),
    UNID_DESC varchar(250),
    TIPO_ITEM varchar(2),
    COD_NCM varchar(16),
    EX_IPI varchar(3),
    COD_GEN varchar(2),
    COD_LST varchar(4),
    ALIQ_ICMS numeric(9, 2))
as
begin
    for select cast(p.PROD_IDPRODUTO as varchar(60)), left(trim(p.PROD_DESCRICAO), 250),
               (select min(e.EAN_CODEAN) from TBEAN e where e.EAN_IDPRODUTO = p.PROD_IDPRODUTO),
               '', upper(trim(p.PROD_IDUNIDADE)),
               (select left(trim(u.UNI_DESCRICAO), 250) from TBUNIDADE u
                where u.UNI_IDUNIDADE = p.PROD_IDUNIDADE),
               coalesce(nullif(trim(p.PROD_TIPOITEM), ''), '00'), left(trim(p.PROD_CODNCM), 16), '',
               left(FN_SPED_DIGITOS(p.PROD_CODNCM), 2), '', cast(p.PROD_ICMS as numeric(9, 2))
        from (select distinct d.ID_PRODUTO
              from SP_SPED_FISCAL_ITENS_DOCUMENTOS(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA,
                                                   :PAR_NFSAIDA, :PAR_CUPOM, :PAR_SAT,
                                                   :PAR_NFCE) d) x
        join TBPRODUTO p on p.PROD_IDPRODUTO = x.ID_PRODUTO
        order by p.PROD_IDPRODUTO
        into :COD_ITEM, :DESCR_ITEM, :COD_BARRA, :COD_ANT_ITEM, :UNID_INV, :UNID_DESC,
             :TIPO_ITEM, :COD_NCM, :EX_IPI, :COD_GEN, :COD_LST, :ALIQ_ICMS
    do
        suspend;
end^

/* 0190: each unit the file names once: the units of the document lines and the products'
   inventory units of 0200, both of which SP_SPED_FISCAL_ITENS_DOCUMENTOS gives. */
create procedure SP_SPED_FISCAL_REG_0190 (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFSAIDA smallint,
    PAR_NFSAIDA_A1 smallint,
    PAR_CUPOM smallint,
    PAR_SAT smallint,
    PAR_NFCE smallint)
returns (
    UNID varchar(6),
    DESCR varchar(250))
as
begin
    for select x.UNID, coalesce((select left(trim(u.UNI_DESCRICAO), 250) from TBUNIDADE u
                                 where upper(u.UNI_IDUNIDADE) = x.UNID), x.UNID)
        from (select distinct upper(trim(d.UNIDADE)) as UNID
              from SP_SPED_FISCAL_ITENS_DOCUMENTOS(:DT_INICIAL, :DT_FINAL, :PAR_NFENTRADA,
                                                   :PAR_NFSAIDA, :PAR_CUPOM, :PAR_SAT,
                                                   :PAR_NFCE) d
              where trim(coalesce(d.UNIDADE, '')) <> '') x
        order by x.UNID
        into :UNID, :DESCR
    do
        suspend;
end^

/* The ICMS situation of a line as the file writes it: origin and table B ("000"). */
create function FN_SPED_CST_ICMS (ORIGEM integer, CST varchar(3)) returns varchar(3)
as
begin
    return left(coalesce(cast(ORIGEM as varchar(1)), '0') || coalesce(trim(CST), ''), 3);
end^

/* C100: the period's notes of goods (models 01, 1B, 04 and 55). Purchase entries issued by
   suppliers (closed, by entry date) are IND_OPER "0", IND_EMIT "1"; the company's own notes
   (emitted, cancelled or denied, by issue date) are IND_OPER "1" when outgoing and "2" when
   incoming, IND_EMIT "0". COD_SIT "00" regular, "02" cancelled, "04" denied. */
create procedure SP_SPED_FISCAL_REG_C100 (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFSAIDA smallint)
returns (
    ID integer,
    IDSERIE varchar(3),
    IND_OPER varchar(1),
    IND_EMIT varchar(1),
    COD_PART varchar(60),
    COD_MOD varchar(2),
    COD_SIT varchar(2),
    NUM_DOC varchar(9),
    CHV_NFE varchar(44),
    DT_DOC date,
    DT_E_S date,
    VL_DOC numeric(18, 2),
    IND_PGTO varchar(1),
    VL_DESC numeric(18, 2),
    VL_ABAT_NT numeric(18, 2),
    VL_MERC numeric(18, 2),
    IND_FRT varchar(1),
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
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DT_FINAL);
    if (coalesce(PAR_NFENTRADA, 0) = 1) then
        for select n.NFE_IDNFENTRADA, left(trim(coalesce(n.NFE_SERIE, '')), 3), '0', '1',
                   'F' || n.NFE_IDFORNECEDOR, left(trim(n.NFE_IDTIPODOCUMENTO), 2), '00',
                   left(cast(n.NFE_NUMERO as varchar(11)), 9), trim(n.NFE_CHAVE),
                   n.NFE_DTEMISSAO, n.NFE_DTENTRADA, n.NFE_VLRNOTAFISCAL,
                   iif(n.NFE_APRAZO = 'S', '1', '0'), n.NFE_VLRDESCONTO, 0, n.NFE_VLRPRODUTO,
                   decode(n.NFE_MODFRETE, 'C', '0', 'F', '1', '9'), n.NFE_VLRFRETE,
                   n.NFE_VLRSEGURO, n.NFE_VLRDESPESA, n.NFE_VLRBASEICMS, n.NFE_VLRICMS,
                   n.NFE_VLRBASEICMSST, n.NFE_VLRICMSST, n.NFE_VLRIPI,
                   coalesce((select sum(i.NFEI_PIS_VALOR) from TBNFENTRADAITEM i
                             where i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA), 0),
                   coalesce((select sum(i.NFEI_COFINS_VALOR) from TBNFENTRADAITEM i
                             where i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA), 0), 0, 0
            from TBNFENTRADA n
            where n.NFE_DTENTRADA between :DT_INICIAL and :DT_FINAL and n.NFE_SITUACAO = 'F'
              and coalesce(n.NFE_TPEMITENTE, 'T') <> 'P'
              and coalesce(n.NFE_SPEDFISCAL, 'S') = 'S'
              and n.NFE_IDTIPODOCUMENTO in ('01', '1B', '04', '55')
            /* The index on entry date and entry gives the order without a sort of the
               period's notes. */
            plan (n order IDX_TBNFENTRADA_ENTRADA_ID)
            order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA
            into :ID, :IDSERIE, :IND_OPER, :IND_EMIT, :COD_PART, :COD_MOD, :COD_SIT, :NUM_DOC,
                 :CHV_NFE, :DT_DOC, :DT_E_S, :VL_DOC, :IND_PGTO, :VL_DESC, :VL_ABAT_NT,
                 :VL_MERC, :IND_FRT, :VL_FRT, :VL_SEG, :VL_OUT_DA, :VL_BC_ICMS, :VL_ICMS,
                 :VL_BC_ICMS_ST, :VL_ICMS_ST, :VL_IPI, :VL_PIS, :VL_COFINS, :VL_PIS_ST,
                 :VL_COFINS_ST
        do
            suspend;
    if (coalesce(PAR_NFSAIDA, 0) = 1) then
        for select n.NFS_IDNFSAIDA, cast(n.NFS_SERIE as varchar(3)),
                   iif(n.NFS_TIPO = 'E', '2', '1'), '0', 'C' || n.NFS_IDCLIENTE,
                   n.NFS_IDTIPODOCUMENTO, decode(n.NFS_SITUACAO, 'E', '00', 'D', '04', '02'),
                   cast(n.NFS_IDNFSAIDA as varchar(9)), trim(n.NFS_NFE_CHAVE),
                   cast(n.NFS_DTEMISSAO as date),
                   coalesce(n.NFS_DTSAIDA, cast(n.NFS_DTEMISSAO as date)), n.NFS_VLRNOTAFISCAL,
                   iif(n.NFS_APRAZO = 'S', '1', '0'), n.NFS_VLRDESCONTO, 0, n.NFS_VLRPRODUTO,
                   decode(n.NFS_TPFRETE, '1', '0', '2', '1', 'T', '2', '9'), n.NFS_VLRFRETE,
                   n.NFS_VLRSEGURO, n.NFS_VLRDESPESA, n.NFS_VLRBASEICMS, n.NFS_VLRICMS,
                   n.NFS_VLRBASEST, n.NFS_VLRST, n.NFS_VLRIPI, coalesce(n.NFS_VLRPIS, 0),
                   coalesce(n.NFS_VLRCOFINS, 0), 0, 0
            from TBNFSAIDA n
            where n.NFS_DTEMISSAO >= :DT_INICIAL and n.NFS_DTEMISSAO < :FIM
              and n.NFS_SITUACAO in ('E', 'C', 'D') and n.NFS_IDTIPODOCUMENTO in ('55', '01')
              and coalesce(n.NFS_SPEDFISCAL, 'S') = 'S'
            order by n.NFS_DTEMISSAO, n.NFS_SERIE, n.NFS_IDNFSAIDA
            into :ID, :IDSERIE, :IND_OPER, :IND_EMIT, :COD_PART, :COD_MOD, :COD_SIT, :NUM_DOC,
                 :CHV_NFE, :DT_DOC, :DT_E_S, :VL_DOC, :IND_PGTO, :VL_DESC, :VL_ABAT_NT,
                 :VL_MERC, :IND_FRT, :VL_FRT, :VL_SEG, :VL_OUT_DA, :VL_BC_ICMS, :VL_ICMS,
                 :VL_BC_ICMS_ST, :VL_ICMS_ST, :VL_IPI, :VL_PIS, :VL_COFINS, :VL_PIS_ST,
                 :VL_COFINS_ST
        do
            suspend;
end^

/* The number of rows SP_SPED_FISCAL_REG_C100 gives with these parameters (its filters, without
   reading the notes' values), for the generator's progress. */
create procedure SP_SPED_FISCAL_CONTAR_C100 (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFSAIDA smallint)
returns (
    QUANTIDADE integer)
as
declare variable FIM timestamp;
declare variable N integer;
begin
    FIM = dateadd(1 day to DT_FINAL);
    QUANTIDADE = 0;
    if (coalesce(PAR_NFENTRADA, 0) = 1) then
    begin
        select count(*) from TBNFENTRADA n
        where n.NFE_DTENTRADA between :DT_INICIAL and :DT_FINAL and n.NFE_SITUACAO = 'F'
          and coalesce(n.NFE_TPEMITENTE, 'T') <> 'P'
          and coalesce(n.NFE_SPEDFISCAL, 'S') = 'S'
          and n.NFE_IDTIPODOCUMENTO in ('01', '1B', '04', '55')
        into :N;
        QUANTIDADE = QUANTIDADE + N;
    end
    if (coalesce(PAR_NFSAIDA, 0) = 1) then
    begin
        select count(*) from TBNFSAIDA n
        where n.NFS_DTEMISSAO >= :DT_INICIAL and n.NFS_DTEMISSAO < :FIM
          and n.NFS_SITUACAO in ('E', 'C', 'D') and n.NFS_IDTIPODOCUMENTO in ('55', '01')
          and coalesce(n.NFS_SPEDFISCAL, 'S') = 'S'
        into :N;
        QUANTIDADE = QUANTIDADE + N;
    end
    suspend;
end^

/* C170: the lines of a note. ID_TIPO "S" reads the company's note ID_NF of the series in
   ID_SERIE; any other value reads the purchase entry ID_NF (the generator lists the lines of
   suppliers' notes only). The quantity and unit are those of the document. */
create procedure SP_SPED_FISCAL_REG_C170 (
    ID_NF integer,
    ID_SERIE varchar(3),
    ID_TIPO varchar(1))
returns (
    NUM_ITEM integer,
    COD_ITEM varchar(60),
    DESCR_COMPL varchar(250),
    QTD numeric(18, 5),
    UNID varchar(6),
    VL_ITEM numeric(18, 2),
    VL_DESC numeric(18, 2),
    IND_MOV varchar(1),
    CST_ICMS varchar(3),
    CFOP varchar(4),
    COD_NAT varchar(10),
    VL_BC_ICMS numeric(18, 2),
    ALIQ_ICMS numeric(9, 2),
    VL_ICMS numeric(18, 2),
    VL_BC_ICMS_ST numeric(18, 2),
    ALIQ_ST numeric(9, 2),
    VL_ICMS_ST numeric(18, 2),
    IND_APUR varchar(1),
    CST_IPI varchar(2),
    COD_ENQ varchar(3),
    VL_BC_IPI numeric(18, 2),
    ALIQ_IPI numeric(9, 2),
    VL_IPI numeric(18, 2),
    CST_PIS varchar(2),
    VL_BC_PIS numeric(18, 2),
    ALIQ_PIS numeric(18, 4),
    QUANT_BC_PIS numeric(18, 3),
    ALIQ_PIS_REAIS numeric(18, 4),
    VL_PIS numeric(18, 2),
    CST_COFINS varchar(2),
    VL_BC_COFINS numeric(18, 2),
    ALIQ_COFINS numeric(18, 4),
    QUANT_BC_COFINS numeric(18, 3),
    ALIQ_COFINS_REAIS numeric(18, 4),
    VL_COFINS numeric(18, 2),
    COD_CTA varchar(60))
as
begin
    if (ID_TIPO = 'S') then
        for select i.NFSI_IDNFSAIDAITEM, cast(i.NFSI_IDPRODUTO as varchar(60)),
                   left(trim(p.PROD_DESCRICAO), 250), i.NFSI_QUANTIDADE, upper(trim(i.NFSI_IDUNIDADE)),
                   i.NFSI_VLRTOTAL, i.NFSI_VLRDESCONTO, '0',
                   FN_SPED_CST_ICMS(i.NFSI_IDCSTA, i.NFSI_IDCSTB), cast(i.NFSI_IDCFOP as varchar(4)),
                   '', i.NFSI_VLRBASEICMS, i.NFSI_VLRALIQUOTA, i.NFSI_VLRICMS,
                   i.NFSI_ST_VLRBASEICMS, i.NFSI_ST_ALIQUOTA, i.NFSI_ST_VLRICMS, '0',
                   trim(i.NFSI_IPI_SITUACAO), '', i.NFSI_IPI_VLRBASE, i.NFSI_IPI_ALIQUOTA,
                   i.NFSI_IPI_VLRIMPOSTO, trim(i.NFSI_PIS_SITUACAO), i.NFSI_PIS_VLRBASE,
                   i.NFSI_PIS_ALIQUOTA, null, null, i.NFSI_PIS_VLRIMPOSTO,
                   trim(i.NFSI_COFINS_SITUACAO), i.NFSI_COFINS_VLRBASE, i.NFSI_COFINS_ALIQUOTA,
                   null, null, i.NFSI_COFINS_VLRIMPOSTO, ''
            from TBNFSAIDAITEM i left join TBPRODUTO p on p.PROD_IDPRODUTO = i.NFSI_IDPRODUTO
            where i.NFSI_IDNFSAIDA = :ID_NF and i.NFSI_SERIE = cast(:ID_SERIE as integer)
            order by i.NFSI_IDNFSAIDAITEM
            into :NUM_ITEM, :COD_ITEM, :DESCR_COMPL, :QTD, :UNID, :VL_ITEM, :VL_DESC, :IND_MOV,
                 :CST_ICMS, :CFOP, :COD_NAT, :VL_BC_ICMS, :ALIQ_ICMS, :VL_ICMS, :VL_BC_ICMS_ST,
                 :ALIQ_ST, :VL_ICMS_ST, :IND_APUR, :CST_IPI, :COD_ENQ, :VL_BC_IPI, :ALIQ_IPI,
                 :VL_IPI, :CST_PIS, :VL_BC_PIS, :ALIQ_PIS, :QUANT_BC_PIS, :ALIQ_PIS_REAIS,
                 :VL_PIS, :CST_COFINS, :VL_BC_COFINS, :ALIQ_COFINS, :QUANT_BC_COFINS,
                 :ALIQ_COFINS_REAIS, :VL_COFINS, :COD_CTA
        do
            suspend;
    else
        for select i.NFEI_IDNFENTRADAITEM, cast(i.NFEI_IDPRODUTO as varchar(60)),
                   left(trim(p.PROD_DESCRICAO), 250), i.NFEI_QUANTDIGITADA,
                   upper(trim(i.NFEI_IDUNIDADE)), i.NFEI_VLRTOTAL, i.NFEI_VLRDESCONTO, '0',
                   FN_SPED_CST_ICMS(i.NFEI_IDCSTA, i.NFEI_IDCSTB), cast(i.NFEI_IDCFOP as varchar(4)),
                   '', i.NFEI_ICMS_VBC, i.NFEI_VLRALIQUOTA, i.NFEI_ICMS_VICMS,
                   i.NFEI_VLRBASEICMSST, i.NFEI_ICMSST_PICMSST, i.NFEI_VLRICMSST, '0', '', '', 0,
                   0, i.NFEI_VLRIPI, trim(i.NFEI_PIS_CST), i.NFEI_PIS_BC, i.NFEI_PIS_ALIQUOTA,
                   null, null, i.NFEI_PIS_VALOR, trim(i.NFEI_COFINS_CST), i.NFEI_COFINS_BC,
                   i.NFEI_COFINS_ALIQUOTA, null, null, i.NFEI_COFINS_VALOR, ''
            from TBNFENTRADAITEM i left join TBPRODUTO p on p.PROD_IDPRODUTO = i.NFEI_IDPRODUTO
            where i.NFEI_IDNFENTRADA = :ID_NF
            order by i.NFEI_IDNFENTRADAITEM
            into :NUM_ITEM, :COD_ITEM, :DESCR_COMPL, :QTD, :UNID, :VL_ITEM, :VL_DESC, :IND_MOV,
                 :CST_ICMS, :CFOP, :COD_NAT, :VL_BC_ICMS, :ALIQ_ICMS, :VL_ICMS, :VL_BC_ICMS_ST,
                 :ALIQ_ST, :VL_ICMS_ST, :IND_APUR, :CST_IPI, :COD_ENQ, :VL_BC_IPI, :ALIQ_IPI,
                 :VL_IPI, :CST_PIS, :VL_BC_PIS, :ALIQ_PIS, :QUANT_BC_PIS, :ALIQ_PIS_REAIS,
                 :VL_PIS, :CST_COFINS, :VL_BC_COFINS, :ALIQ_COFINS, :QUANT_BC_COFINS,
                 :ALIQ_COFINS_REAIS, :VL_COFINS, :COD_CTA
        do
            suspend;
end^

/* C190: one row per line of a note, which the generator sums by CST, CFOP and rate. With
   PAR_ENTRADAS the purchase entry PAR_IDNF; with PAR_SAIDAS or PAR_ENTRADAS_PROPRIA the
   company's note PAR_IDNF of series PAR_SERIE. VL_OPR is the line's value with its share of
   freight, insurance and other expenses, its ST and IPI, less its discount; VL_RED_BC what
   the base reduction leaves out of the ICMS base. */
create procedure SP_SPED_FISCAL_REG_C190 (
    PAR_IDNF integer,
    PAR_SERIE integer,
    PAR_ENTRADAS smallint,
    PAR_ENTRADAS_PROPRIA smallint,
    PAR_SAIDAS smallint)
returns (
    CST_ICMS varchar(3),
    CFOP varchar(4),
    ALIQ_ICMS numeric(9, 2),
    VL_OPR numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    VL_BC_ICMS_ST numeric(18, 2),
    VL_ICMS_ST numeric(18, 2),
    VL_RED_BC numeric(18, 2),
    VL_IPI numeric(18, 2))
as
begin
    if (coalesce(PAR_ENTRADAS, 0) = 1) then
        for select FN_SPED_CST_ICMS(i.NFEI_IDCSTA, i.NFEI_IDCSTB), cast(i.NFEI_IDCFOP as varchar(4)),
                   i.NFEI_VLRALIQUOTA,
                   i.NFEI_VLRTOTAL - i.NFEI_VLRDESCONTO + i.NFEI_VLRICMSST + i.NFEI_VLRIPI,
                   i.NFEI_ICMS_VBC, i.NFEI_ICMS_VICMS, i.NFEI_VLRBASEICMSST, i.NFEI_VLRICMSST,
                   iif(coalesce(i.NFEI_BASEICMS, 100) < 100 and i.NFEI_ICMS_VBC > 0,
                       (i.NFEI_VLRTOTAL - i.NFEI_VLRDESCONTO) - i.NFEI_ICMS_VBC, 0),
                   i.NFEI_VLRIPI
            from TBNFENTRADAITEM i where i.NFEI_IDNFENTRADA = :PAR_IDNF
            into :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_OPR, :VL_BC_ICMS, :VL_ICMS, :VL_BC_ICMS_ST,
                 :VL_ICMS_ST, :VL_RED_BC, :VL_IPI
        do
            suspend;
    if (coalesce(PAR_SAIDAS, 0) = 1 or coalesce(PAR_ENTRADAS_PROPRIA, 0) = 1) then
        for select FN_SPED_CST_ICMS(i.NFSI_IDCSTA, i.NFSI_IDCSTB), cast(i.NFSI_IDCFOP as varchar(4)),
                   i.NFSI_VLRALIQUOTA,
                   i.NFSI_VLRTOTAL - i.NFSI_VLRDESCONTO + i.NFSI_FRETE + i.NFSI_SEGURO +
                       i.NFSI_DESPESAS + i.NFSI_ST_VLRICMS + i.NFSI_IPI_VLRIMPOSTO,
                   i.NFSI_VLRBASEICMS, i.NFSI_VLRICMS, i.NFSI_ST_VLRBASEICMS, i.NFSI_ST_VLRICMS,
                   iif(coalesce(i.NFSI_BASEICMS, 100) < 100 and i.NFSI_VLRBASEICMS > 0,
                       (i.NFSI_VLRTOTAL - i.NFSI_VLRDESCONTO + i.NFSI_FRETE + i.NFSI_SEGURO +
                        i.NFSI_DESPESAS) - i.NFSI_VLRBASEICMS, 0),
                   i.NFSI_IPI_VLRIMPOSTO
            from TBNFSAIDAITEM i where i.NFSI_IDNFSAIDA = :PAR_IDNF and i.NFSI_SERIE = :PAR_SERIE
            into :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_OPR, :VL_BC_ICMS, :VL_ICMS, :VL_BC_ICMS_ST,
                 :VL_ICMS_ST, :VL_RED_BC, :VL_IPI
        do
            suspend;
end^

/* C190 of the company's emitted notes of the period: the analytic rows of the outgoing notes
   that C100 lists, the same notes in the same order, each note's lines summed by CST, CFOP and
   rate in the order the generator's sum of SP_SPED_FISCAL_REG_C190 gives. A note is IND_OPER
   (as C100's), SERIE and ID_NF. Each line's value is rounded to the column's two decimals
   before it is summed, as SP_SPED_FISCAL_REG_C190 returns it. The note filter must stay that
   of C100's second branch. (The suppliers' notes are summed by the generator from the lines it
   reads for C170.) */
create procedure SP_SPED_FISCAL_PERIODO_C190 (
    DT_INICIAL date,
    DT_FINAL date)
returns (
    IND_OPER varchar(1),
    SERIE integer,
    ID_NF integer,
    CST_ICMS varchar(3),
    CFOP varchar(4),
    ALIQ_ICMS numeric(9, 2),
    VL_OPR numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    VL_BC_ICMS_ST numeric(18, 2),
    VL_ICMS_ST numeric(18, 2),
    VL_RED_BC numeric(18, 2),
    VL_IPI numeric(18, 2))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DT_FINAL);
    for select iif(n.NFS_TIPO = 'E', '2', '1'), n.NFS_SERIE, n.NFS_IDNFSAIDA
        from TBNFSAIDA n
        where n.NFS_DTEMISSAO >= :DT_INICIAL and n.NFS_DTEMISSAO < :FIM
          and n.NFS_SITUACAO = 'E' and n.NFS_IDTIPODOCUMENTO in ('55', '01')
          and coalesce(n.NFS_SPEDFISCAL, 'S') = 'S'
        order by n.NFS_DTEMISSAO, n.NFS_SERIE, n.NFS_IDNFSAIDA
        into :IND_OPER, :SERIE, :ID_NF
    do
        for select left(coalesce(cast(i.NFSI_IDCSTA as varchar(1)), '0') ||
                        coalesce(trim(i.NFSI_IDCSTB), ''), 3),
                   cast(i.NFSI_IDCFOP as varchar(4)),
                   cast(i.NFSI_VLRALIQUOTA as numeric(9, 2)),
                   sum(cast(i.NFSI_VLRTOTAL - i.NFSI_VLRDESCONTO + i.NFSI_FRETE +
                            i.NFSI_SEGURO + i.NFSI_DESPESAS + i.NFSI_ST_VLRICMS +
                            i.NFSI_IPI_VLRIMPOSTO as numeric(18, 2))),
                   sum(cast(i.NFSI_VLRBASEICMS as numeric(18, 2))),
                   sum(cast(i.NFSI_VLRICMS as numeric(18, 2))),
                   sum(cast(i.NFSI_ST_VLRBASEICMS as numeric(18, 2))),
                   sum(cast(i.NFSI_ST_VLRICMS as numeric(18, 2))),
                   sum(cast(iif(coalesce(i.NFSI_BASEICMS, 100) < 100 and
                                    i.NFSI_VLRBASEICMS > 0,
                                (i.NFSI_VLRTOTAL - i.NFSI_VLRDESCONTO + i.NFSI_FRETE +
                                 i.NFSI_SEGURO + i.NFSI_DESPESAS) - i.NFSI_VLRBASEICMS, 0)
                            as numeric(18, 2))),
                   sum(cast(i.NFSI_IPI_VLRIMPOSTO as numeric(18, 2)))
            from TBNFSAIDAITEM i
            where i.NFSI_IDNFSAIDA = :ID_NF and i.NFSI_SERIE = :SERIE
            group by 1, 2, 3
            order by 1, 2, 3
            into :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_OPR, :VL_BC_ICMS, :VL_ICMS,
                 :VL_BC_ICMS_ST, :VL_ICMS_ST, :VL_RED_BC, :VL_IPI
        do
            suspend;
end^

/* D100: the CT-e the company took as a freight service (closed purchase entries of model 57,
   by entry date). The entry holds no route: the origin is the carrier's city and the
   destination the company's. VL_NT is the service value outside the ICMS base. */
create procedure SP_SPED_FISCAL_REG_D100 (
    DT_INICIAL date,
    DT_FINAL date)
returns (
    NFE_IDNFENTRA integer,
    COD_PART varchar(60),
    SER varchar(3),
    NUM_DOC varchar(9),
    CHV_CTE varchar(44),
    DT_DOC date,
    DT_A_P date,
    VL_DOC numeric(18, 2),
    VL_DESC numeric(18, 2),
    VL_SERV numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    VL_NT numeric(18, 2),
    COD_MUN_ORIG integer,
    COD_MUN_DEST integer)
as
declare variable MUN_EMPRESA integer;
begin
    select first 1 coalesce(FN_NFE_CIDADE_IBGE(EMP_CIDADE, EMP_UF), 0) from TBEMPRESA where EMP_IDEMPRESA = 1
    into :MUN_EMPRESA;
    for select n.NFE_IDNFENTRADA, 'F' || n.NFE_IDFORNECEDOR, left(trim(coalesce(n.NFE_SERIE, '')), 3),
               left(cast(n.NFE_NUMERO as varchar(11)), 9), trim(n.NFE_CHAVE), n.NFE_DTEMISSAO,
               n.NFE_DTENTRADA, n.NFE_VLRNOTAFISCAL, n.NFE_VLRDESCONTO, n.NFE_VLRNOTAFISCAL,
               n.NFE_VLRBASEICMS, n.NFE_VLRICMS,
               iif(n.NFE_VLRNOTAFISCAL > n.NFE_VLRBASEICMS, n.NFE_VLRNOTAFISCAL - n.NFE_VLRBASEICMS, 0),
               coalesce(FN_NFE_CIDADE_IBGE(f.FOR_ENDCIDADE, f.FOR_ENDUF), 0), coalesce(:MUN_EMPRESA, 0)
        from TBNFENTRADA n left join TBFORNECEDOR f on f.FOR_IDFORNECEDOR = n.NFE_IDFORNECEDOR
        where n.NFE_DTENTRADA between :DT_INICIAL and :DT_FINAL and n.NFE_SITUACAO = 'F'
          and coalesce(n.NFE_SPEDFISCAL, 'S') = 'S' and n.NFE_IDTIPODOCUMENTO = '57'
        order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA
        into :NFE_IDNFENTRA, :COD_PART, :SER, :NUM_DOC, :CHV_CTE, :DT_DOC, :DT_A_P, :VL_DOC,
             :VL_DESC, :VL_SERV, :VL_BC_ICMS, :VL_ICMS, :VL_NT, :COD_MUN_ORIG, :COD_MUN_DEST
    do
        suspend;
end^

/* D190: the CT-e entry's lines summed by CST, CFOP and rate. */
create procedure SP_SPED_FISCAL_REG_D190 (
    PAR_IDNFENTRADA integer)
returns (
    CST_ICMS varchar(3),
    CFOP varchar(4),
    ALIQ_ICMS numeric(9, 2),
    VL_OPR numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    VL_RED_BC numeric(18, 2))
as
begin
    for select FN_SPED_CST_ICMS(i.NFEI_IDCSTA, i.NFEI_IDCSTB), cast(i.NFEI_IDCFOP as varchar(4)),
               i.NFEI_VLRALIQUOTA, sum(i.NFEI_VLRTOTAL - i.NFEI_VLRDESCONTO),
               sum(i.NFEI_ICMS_VBC), sum(i.NFEI_ICMS_VICMS),
               sum(iif(coalesce(i.NFEI_BASEICMS, 100) < 100 and i.NFEI_ICMS_VBC > 0,
                       (i.NFEI_VLRTOTAL - i.NFEI_VLRDESCONTO) - i.NFEI_ICMS_VBC, 0))
        from TBNFENTRADAITEM i where i.NFEI_IDNFENTRADA = :PAR_IDNFENTRADA
        group by 1, 2, 3
        into :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_OPR, :VL_BC_ICMS, :VL_ICMS, :VL_RED_BC
    do
        suspend;
end^

/* The ICMS of each line of a coupon (ECF, NFC-e or CF-e SAT), from its product: the net
   value (with its discounts and additions, shared ones included), the base reduced by the
   product's base share and the ICMS at its rate when its tax situation is taxed. */
create procedure SP_SPED_FISCAL_ITENS_CUPOM (
    ID_CPFISCAL integer,
    COM_CANCELADOS smallint = 0)
returns (
    CST_ICMS varchar(3),
    CFOP integer,
    ALIQ_ICMS numeric(9, 2),
    VL_MERC numeric(18, 2),
    VL_DESC numeric(18, 2),
    VL_ACRESCIMO numeric(18, 2),
    VL_OPR numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    ID_ITEM integer,
    ID_PRODUTO integer,
    UNIDADE varchar(6),
    QUANTIDADE numeric(18, 4),
    CODIGO varchar(4),
    ITEM_CANCELADO char(1))
as
declare variable TRIBUTADO char(1);
declare variable BASE_PERC numeric(18, 4);
begin
    for select FN_SPED_CST_ICMS(p.PROD_IDCSTA, p.PROD_IDCSTB), coalesce(i.CFOP, 5102),
               iif(s.SIT_TRIBUTA = 'S' and coalesce(p.PROD_ICMS, 0) > 0, p.PROD_ICMS, 0),
               i.CFI_VLRTOTAL,
               coalesce(i.CFI_VLRDESCONTO, 0) + coalesce(i.CFI_VLRDESCONTO_RATEIO, 0),
               coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0),
               iif(s.SIT_TRIBUTA = 'S' and coalesce(p.PROD_ICMS, 0) > 0, 'S', 'N'),
               coalesce(p.PROD_BASEICMS, 100), i.CFI_IDITEM, i.CFI_IDPRODUTO,
               upper(trim(i.CFI_IDUNIDADE)), i.CFI_QUANTIDADE, upper(trim(i.CFI_SITTRIBUTARIA)),
               coalesce(i.CFI_CANCELADO, 'N')
        from TBCUPOMFISCALITEM i
        left join TBPRODUTO p on p.PROD_IDPRODUTO = i.CFI_IDPRODUTO
        left join TBSITTRIBUTARIA s on s.SIT_IDSITTRIBUTARIA = p.PROD_IDSITTRIBUTARIA
        where i.CFI_IDCPFISCAL = :ID_CPFISCAL
          and (coalesce(:COM_CANCELADOS, 0) = 1 or coalesce(i.CFI_CANCELADO, 'N') = 'N')
        order by i.CFI_IDITEM
        into :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_MERC, :VL_DESC, :VL_ACRESCIMO, :TRIBUTADO,
             :BASE_PERC, :ID_ITEM, :ID_PRODUTO, :UNIDADE, :QUANTIDADE, :CODIGO, :ITEM_CANCELADO
    do
    begin
        VL_OPR = VL_MERC - VL_DESC + VL_ACRESCIMO;
        VL_BC_ICMS = iif(TRIBUTADO = 'S', VL_OPR * BASE_PERC / 100, 0);
        VL_ICMS = VL_BC_ICMS * ALIQ_ICMS / 100;
        suspend;
    end
end^

/* SP_SPED_FISCAL_ITENS_CUPOM for every coupon of the period of the chosen kinds (ECF with no
   model, CF-e SAT 59, NFC-e 65), cancelled coupons included (CUPOM_CANCELADO "S"): their
   non-cancelled lines, each with its coupon ID_CPFISCAL, by issue date, coupon and line. A
   null flag counts as off. The line values are computed as SP_SPED_FISCAL_ITENS_CUPOM does;
   the period's readings take them from here instead of one call per coupon. */
create procedure SP_SPED_FISCAL_ITENS_CUPONS (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_CUPOM smallint,
    PAR_SAT smallint,
    PAR_NFCE smallint)
returns (
    ID_CPFISCAL integer,
    CUPOM_CANCELADO char(1),
    CST_ICMS varchar(3),
    CFOP integer,
    ALIQ_ICMS numeric(9, 2),
    VL_MERC numeric(18, 2),
    VL_DESC numeric(18, 2),
    VL_ACRESCIMO numeric(18, 2),
    VL_OPR numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    ID_ITEM integer,
    ID_PRODUTO integer,
    UNIDADE varchar(6),
    QUANTIDADE numeric(18, 4),
    CODIGO varchar(4))
as
declare variable FIM timestamp;
declare variable TRIBUTADO char(1);
declare variable BASE_PERC numeric(18, 4);
begin
    FIM = dateadd(1 day to DT_FINAL);
    for select c.CUF_IDCPFISCAL, iif(coalesce(c.CUF_CANCELADO, 'N') = 'S', 'S', 'N')
        from TBCUPOMFISCAL c
        where c.CUF_DTEMISSAO >= :DT_INICIAL and c.CUF_DTEMISSAO < :FIM
          and ((coalesce(:PAR_CUPOM, 0) = 1 and c.DFE_MODELO is null)
            or (coalesce(:PAR_SAT, 0) = 1 and c.DFE_MODELO = 59)
            or (coalesce(:PAR_NFCE, 0) = 1 and c.DFE_MODELO = 65))
        order by c.CUF_DTEMISSAO, c.CUF_IDCPFISCAL
        into :ID_CPFISCAL, :CUPOM_CANCELADO
    do
        for select left(coalesce(cast(p.PROD_IDCSTA as varchar(1)), '0') ||
                        coalesce(trim(p.PROD_IDCSTB), ''), 3),
                   coalesce(i.CFOP, 5102),
                   iif(s.SIT_TRIBUTA = 'S' and coalesce(p.PROD_ICMS, 0) > 0, p.PROD_ICMS, 0),
                   i.CFI_VLRTOTAL,
                   coalesce(i.CFI_VLRDESCONTO, 0) + coalesce(i.CFI_VLRDESCONTO_RATEIO, 0),
                   coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0),
                   iif(s.SIT_TRIBUTA = 'S' and coalesce(p.PROD_ICMS, 0) > 0, 'S', 'N'),
                   coalesce(p.PROD_BASEICMS, 100), i.CFI_IDITEM, i.CFI_IDPRODUTO,
                   upper(trim(i.CFI_IDUNIDADE)), i.CFI_QUANTIDADE,
                   upper(trim(i.CFI_SITTRIBUTARIA))
            from TBCUPOMFISCALITEM i
            left join TBPRODUTO p on p.PROD_IDPRODUTO = i.CFI_IDPRODUTO
            left join TBSITTRIBUTARIA s on s.SIT_IDSITTRIBUTARIA = p.PROD_IDSITTRIBUTARIA
            where i.CFI_IDCPFISCAL = :ID_CPFISCAL and coalesce(i.CFI_CANCELADO, 'N') = 'N'
            order by i.CFI_IDITEM
            into :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_MERC, :VL_DESC, :VL_ACRESCIMO, :TRIBUTADO,
                 :BASE_PERC, :ID_ITEM, :ID_PRODUTO, :UNIDADE, :QUANTIDADE, :CODIGO
        do
        begin
            VL_OPR = VL_MERC - VL_DESC + VL_ACRESCIMO;
            VL_BC_ICMS = iif(TRIBUTADO = 'S', VL_OPR * BASE_PERC / 100, 0);
            VL_ICMS = VL_BC_ICMS * ALIQ_ICMS / 100;
            suspend;
        end
end^

/* C100 of the NFC-e (model 65) issued in the period, one row per coupon, with its totals;
   a cancelled one is COD_SIT "02". The totals are the sums of the coupon's lines as
   SP_SPED_FISCAL_ITENS_CUPOM gives them, read in one pass of SP_SPED_FISCAL_ITENS_CUPONS
   beside the coupons (same coupons, same order). */
create procedure SP_SPED_FISCAL_REG_C100_NFCE (
    DT_INICIAL date,
    DT_FINAL date)
returns (
    ID_CPFISCAL integer,
    ID_ECF integer,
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
declare variable L_ID integer;
declare variable L_OPR numeric(18, 2);
declare variable L_DESC numeric(18, 2);
declare variable L_MERC numeric(18, 2);
declare variable L_BC numeric(18, 2);
declare variable L_ICMS numeric(18, 2);
declare variable HA_LINHA smallint;
declare LINHAS cursor for (
    select ID_CPFISCAL, VL_OPR, VL_DESC, VL_MERC, VL_BC_ICMS, VL_ICMS
    from SP_SPED_FISCAL_ITENS_CUPONS(:DT_INICIAL, :DT_FINAL, 0, 0, 1));
begin
    FIM = dateadd(1 day to DT_FINAL);
    open LINHAS;
    fetch LINHAS into :L_ID, :L_OPR, :L_DESC, :L_MERC, :L_BC, :L_ICMS;
    HA_LINHA = row_count;
    for select c.CUF_IDCPFISCAL, c.CUF_ECF, iif(coalesce(c.CUF_CANCELADO, 'N') = 'S', '02', '00'),
               cast(c.DFE_NUMERO as varchar(9)), trim(c.DFE_CHAVE), c.DFE_SERIE,
               cast(c.CUF_DTEMISSAO as date), cast(c.CUF_DTEMISSAO as date)
        from TBCUPOMFISCAL c
        where c.DFE_MODELO = 65 and c.CUF_DTEMISSAO >= :DT_INICIAL and c.CUF_DTEMISSAO < :FIM
        order by c.CUF_DTEMISSAO, c.CUF_IDCPFISCAL
        into :ID_CPFISCAL, :ID_ECF, :COD_SIT, :NUM_DOC, :CHV_NFCE, :SER_NFCE, :DT_DOC, :DT_E_S
    do
    begin
        VL_DOC = 0;
        VL_DESC = 0;
        VL_MERC = 0;
        VL_BC_ICMS = 0;
        VL_ICMS = 0;
        VL_PIS = 0;
        VL_COFINS = 0;
        while (HA_LINHA > 0 and L_ID = ID_CPFISCAL) do
        begin
            VL_DOC = VL_DOC + L_OPR;
            VL_DESC = VL_DESC + L_DESC;
            VL_MERC = VL_MERC + L_MERC;
            VL_BC_ICMS = VL_BC_ICMS + L_BC;
            VL_ICMS = VL_ICMS + L_ICMS;
            fetch LINHAS into :L_ID, :L_OPR, :L_DESC, :L_MERC, :L_BC, :L_ICMS;
            HA_LINHA = row_count;
        end
        suspend;
    end
    close LINHAS;
end^

/* C190 of an NFC-e: its lines summed by CST, CFOP and rate. */
create procedure SP_SPED_FISCAL_REG_C190_NFCE (
    PAR_IDCPFISCAL integer)
returns (
    CST_ICMS varchar(3),
    CFOP varchar(4),
    ALIQ_ICMS numeric(9, 2),
    VL_OPR numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    VL_BC_ICMS_ST numeric(18, 2),
    VL_ICMS_ST numeric(18, 2),
    VL_RED_BC numeric(18, 2),
    VL_IPI numeric(18, 2),
    COD_OBS varchar(6))
as
begin
    for select x.CST_ICMS, cast(x.CFOP as varchar(4)), x.ALIQ_ICMS, sum(x.VL_OPR),
               sum(x.VL_BC_ICMS), sum(x.VL_ICMS), 0, 0,
               sum(iif(x.VL_BC_ICMS > 0 and x.VL_BC_ICMS < x.VL_OPR, x.VL_OPR - x.VL_BC_ICMS, 0)),
               0, ''
        from SP_SPED_FISCAL_ITENS_CUPOM(:PAR_IDCPFISCAL) x
        group by 1, 2, 3
        into :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_OPR, :VL_BC_ICMS, :VL_ICMS, :VL_BC_ICMS_ST,
             :VL_ICMS_ST, :VL_RED_BC, :VL_IPI, :COD_OBS
    do
        suspend;
end^

/* C800: the CF-e SAT (model 59) issued and not cancelled in the period, with their totals;
   NR_SAT is the equipment's serial number carried in the access key. */
create procedure SP_SPED_FISCAL_REG_C800 (
    DT_INICIAL date,
    DT_FINAL date)
returns (
    ID_CPFISCAL bigint,
    REG varchar(4),
    COD_MOD varchar(2),
    COD_SIT integer,
    NUM_CFE integer,
    DT_DOC date,
    VL_CFE numeric(18, 4),
    VL_PIS numeric(18, 4),
    VL_COFINS numeric(18, 4),
    CNPJ_CPF varchar(14),
    NR_SAT varchar(9),
    CHV_CFE varchar(44),
    VL_DESC numeric(18, 4),
    VL_MERC numeric(18, 4),
    VL_OUT_DA numeric(18, 4),
    VL_ICMS double precision,
    VL_PIS_ST numeric(18, 4),
    VL_COFINS_ST numeric(18, 4))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DT_FINAL);
    for select c.CUF_IDCPFISCAL, 'C800', '59', 0, c.DFE_NUMERO, cast(c.CUF_DTEMISSAO as date),
               coalesce((select sum(x.VL_OPR) from SP_SPED_FISCAL_ITENS_CUPOM(c.CUF_IDCPFISCAL) x), 0),
               0, 0, left(FN_NFE_DIGITOS(cl.CLI_CNPJCPF), 14),
               substring(trim(c.DFE_CHAVE) from 23 for 9), trim(c.DFE_CHAVE),
               coalesce((select sum(x.VL_DESC) from SP_SPED_FISCAL_ITENS_CUPOM(c.CUF_IDCPFISCAL) x), 0),
               coalesce((select sum(x.VL_MERC) from SP_SPED_FISCAL_ITENS_CUPOM(c.CUF_IDCPFISCAL) x), 0),
               coalesce((select sum(x.VL_ACRESCIMO) from SP_SPED_FISCAL_ITENS_CUPOM(c.CUF_IDCPFISCAL) x), 0),
               coalesce((select sum(x.VL_ICMS) from SP_SPED_FISCAL_ITENS_CUPOM(c.CUF_IDCPFISCAL) x), 0),
               0, 0
        from TBCUPOMFISCAL c left join TBCLIENTE cl on cl.CLI_IDCLIENTE = c.CUF_IDCLIENTE
        where c.DFE_MODELO = 59 and c.CUF_DTEMISSAO >= :DT_INICIAL and c.CUF_DTEMISSAO < :FIM
          and coalesce(c.CUF_CANCELADO, 'N') = 'N'
        order by c.CUF_DTEMISSAO, c.CUF_IDCPFISCAL
        into :ID_CPFISCAL, :REG, :COD_MOD, :COD_SIT, :NUM_CFE, :DT_DOC, :VL_CFE, :VL_PIS,
             :VL_COFINS, :CNPJ_CPF, :NR_SAT, :CHV_CFE, :VL_DESC, :VL_MERC, :VL_OUT_DA, :VL_ICMS,
             :VL_PIS_ST, :VL_COFINS_ST
    do
        suspend;
end^

/* The cancelled CF-e SAT of the period (C800 with COD_SIT 2 and no values). */
create procedure SP_SPED_FISCAL_REG_C800CANC (
    DT_INICIAL date,
    DT_FINAL date)
returns (
    REG varchar(4),
    COD_MOD varchar(2),
    COD_SIT integer,
    NUM_CFE integer,
    NR_SAT varchar(9),
    CHV_CFE varchar(44))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DT_FINAL);
    for select 'C800', '59', 2, c.DFE_NUMERO, substring(trim(c.DFE_CHAVE) from 23 for 9),
               trim(c.DFE_CHAVE)
        from TBCUPOMFISCAL c
        where c.DFE_MODELO = 59 and c.CUF_DTEMISSAO >= :DT_INICIAL and c.CUF_DTEMISSAO < :FIM
          and c.CUF_CANCELADO = 'S'
        order by c.CUF_DTEMISSAO, c.CUF_IDCPFISCAL
        into :REG, :COD_MOD, :COD_SIT, :NUM_CFE, :NR_SAT, :CHV_CFE
    do
        suspend;
end^

/* C850: a CF-e SAT's lines summed by CST, CFOP and rate. */
create procedure SP_SPED_FISCAL_REG_C850 (
    ID_CPFISCAL bigint)
returns (
    CST_ICMS integer,
    CFOP integer,
    ALIQ_ICMS numeric(9, 2),
    VL_OPR numeric(18, 4),
    VL_BC_ICMS numeric(18, 4),
    VL_ICMS double precision,
    COD_OBS varchar(6))
as
begin
    for select cast(x.CST_ICMS as integer), x.CFOP, x.ALIQ_ICMS, sum(x.VL_OPR), sum(x.VL_BC_ICMS),
               sum(x.VL_ICMS), ''
        from SP_SPED_FISCAL_ITENS_CUPOM(:ID_CPFISCAL) x
        group by 1, 2, 3
        into :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_OPR, :VL_BC_ICMS, :VL_ICMS, :COD_OBS
    do
        suspend;
end^

/* E110: the ICMS assessment of the period from the analytic rows the file carries: debits are
   the ICMS of the lines of CFOP 5, 6 and 7 (the company's regular outgoing notes, and the
   coupons of the chosen kinds), credits that of the lines of CFOP 1, 2 and 3 (suppliers'
   notes and CT-e, the company's own entry notes). Adjustments, reversals, deductions and the
   previous balance have no source here and are 0. */
create procedure SP_SPED_FISCAL_REG_E110 (
    DT_INICIAL date,
    DT_FINAL date,
    PAR_NFENTRADA smallint,
    PAR_NFSAIDA smallint,
    PAR_CUPOM smallint,
    PAR_CUPOMSAT smallint,
    PAR_NFCE smallint)
returns (
    VL_TOT_DEBITOS numeric(18, 2),
    VL_AJ_DEBITOS numeric(18, 2),
    VL_TOT_AJ_DEBITOS numeric(18, 2),
    VL_ESTORNOS_CRED numeric(18, 2),
    VL_TOT_CREDITOS numeric(18, 2),
    VL_AJ_CREDITOS numeric(18, 2),
    VL_TOT_AJ_CREDITOS numeric(18, 2),
    VL_ESTORNOS_DEB numeric(18, 2),
    VL_SLD_CREDOR_ANT numeric(18, 2),
    VL_SLD_APURADO numeric(18, 2),
    VL_TOT_DEB numeric(18, 2),
    VL_ICMS_RECOLHER numeric(18, 2),
    VL_SLD_CREDOR_TRANSPORTAR numeric(18, 2),
    DEB_ESP numeric(18, 2))
as
declare variable FIM timestamp;
declare variable V numeric(18, 2);
declare variable V2 numeric(18, 2);
declare variable PRODUTO integer;
declare variable LINHAS integer;
declare variable L_OPR numeric(18, 2);
declare variable L_ALIQ numeric(9, 2);
declare variable L_TRIBUTADO char(1);
declare variable L_BASE numeric(18, 4);
declare variable L_BC numeric(18, 2);
declare variable L_ICMS numeric(18, 2);
begin
    FIM = dateadd(1 day to DT_FINAL);
    VL_TOT_DEBITOS = 0;
    VL_TOT_CREDITOS = 0;
    if (coalesce(PAR_NFENTRADA, 0) = 1) then
    begin
        select coalesce(sum(i.NFEI_ICMS_VICMS), 0)
        from TBNFENTRADA n join TBNFENTRADAITEM i on i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA
        where n.NFE_DTENTRADA between :DT_INICIAL and :DT_FINAL and n.NFE_SITUACAO = 'F'
          and coalesce(n.NFE_TPEMITENTE, 'T') <> 'P' and coalesce(n.NFE_SPEDFISCAL, 'S') = 'S'
          and n.NFE_IDTIPODOCUMENTO in ('01', '1B', '04', '55', '57')
          and i.NFEI_IDCFOP between 1000 and 3999
        into :V;
        VL_TOT_CREDITOS = VL_TOT_CREDITOS + V;
    end
    if (coalesce(PAR_NFSAIDA, 0) = 1) then
    begin
        select coalesce(sum(iif(i.NFSI_IDCFOP >= 5000, i.NFSI_VLRICMS, 0)), 0),
               coalesce(sum(iif(i.NFSI_IDCFOP < 4000, i.NFSI_VLRICMS, 0)), 0)
        from TBNFSAIDA n join TBNFSAIDAITEM i
          on i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA and i.NFSI_SERIE = n.NFS_SERIE
        where n.NFS_DTEMISSAO >= :DT_INICIAL and n.NFS_DTEMISSAO < :FIM
          and n.NFS_SITUACAO = 'E' and n.NFS_IDTIPODOCUMENTO in ('55', '01')
          and coalesce(n.NFS_SPEDFISCAL, 'S') = 'S'
        into :V, :V2;
        VL_TOT_DEBITOS = VL_TOT_DEBITOS + V;
        VL_TOT_CREDITOS = VL_TOT_CREDITOS + V2;
    end
    if (coalesce(PAR_CUPOM, 0) = 1 or coalesce(PAR_CUPOMSAT, 0) = 1 or coalesce(PAR_NFCE, 0) = 1) then
    begin
        /* The ICMS of each line as SP_SPED_FISCAL_ITENS_CUPOM computes it. Lines of the same
           product and the same value have the same ICMS, so the lines are counted by product
           and value and each product is read once per value, not once per line. */
        V = 0;
        for select i.CFI_IDPRODUTO,
                   cast(i.CFI_VLRTOTAL as numeric(18, 2)) -
                       cast(coalesce(i.CFI_VLRDESCONTO, 0) + coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)
                            as numeric(18, 2)) +
                       cast(coalesce(i.CFI_VLRACRESCIMO, 0) +
                            coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0) as numeric(18, 2)),
                   count(*)
            from TBCUPOMFISCAL c join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL
            where c.CUF_DTEMISSAO >= :DT_INICIAL and c.CUF_DTEMISSAO < :FIM
              and coalesce(c.CUF_CANCELADO, 'N') = 'N' and coalesce(i.CFI_CANCELADO, 'N') = 'N'
              and ((coalesce(:PAR_CUPOM, 0) = 1 and c.DFE_MODELO is null)
                or (coalesce(:PAR_CUPOMSAT, 0) = 1 and c.DFE_MODELO = 59)
                or (coalesce(:PAR_NFCE, 0) = 1 and c.DFE_MODELO = 65))
            group by 1, 2
            into :PRODUTO, :L_OPR, :LINHAS
        do
        begin
            select iif(s.SIT_TRIBUTA = 'S' and coalesce(p.PROD_ICMS, 0) > 0, p.PROD_ICMS, 0),
                   iif(s.SIT_TRIBUTA = 'S' and coalesce(p.PROD_ICMS, 0) > 0, 'S', 'N'),
                   coalesce(p.PROD_BASEICMS, 100)
            from RDB$DATABASE
            left join TBPRODUTO p on p.PROD_IDPRODUTO = :PRODUTO
            left join TBSITTRIBUTARIA s on s.SIT_IDSITTRIBUTARIA = p.PROD_IDSITTRIBUTARIA
            into :L_ALIQ, :L_TRIBUTADO, :L_BASE;
            L_BC = iif(L_TRIBUTADO = 'S', L_OPR * L_BASE / 100, 0);
            L_ICMS = L_BC * L_ALIQ / 100;
            V = V + coalesce(LINHAS * L_ICMS, 0);
        end
        VL_TOT_DEBITOS = VL_TOT_DEBITOS + V;
    end
    VL_AJ_DEBITOS = 0;
    VL_TOT_AJ_DEBITOS = 0;
    VL_ESTORNOS_CRED = 0;
    VL_AJ_CREDITOS = 0;
    VL_TOT_AJ_CREDITOS = 0;
    VL_ESTORNOS_DEB = 0;
    VL_SLD_CREDOR_ANT = 0;
    VL_TOT_DEB = 0;
    DEB_ESP = 0;
    VL_SLD_APURADO = iif(VL_TOT_DEBITOS > VL_TOT_CREDITOS, VL_TOT_DEBITOS - VL_TOT_CREDITOS, 0);
    VL_SLD_CREDOR_TRANSPORTAR =
        iif(VL_TOT_CREDITOS > VL_TOT_DEBITOS, VL_TOT_CREDITOS - VL_TOT_DEBITOS, 0);
    VL_ICMS_RECOLHER = VL_SLD_APURADO;
    suspend;
end^

/* The ECF tax code of a coupon line as the Z reduction's partial totaliser names it: a rate
   ("1800") is "T1800"; the exempt, non-taxed and substitution codes are "I1", "N1", "F1". */
create function FN_SPED_TOTALIZADOR_ECF (CODIGO varchar(4)) returns varchar(7)
as
declare variable C varchar(4);
begin
    C = upper(trim(coalesce(CODIGO, '')));
    if (C in ('F', 'I', 'N')) then
        return C || '1';
    if (C similar to '[0-9]{4}') then
        return 'T' || C;
    return C;
end^

/* C400: the company's fiscal printers with a Z reduction in the period. */
create procedure SP_SPED_FISCAL_REG_C400 (
    DATAINI date,
    DATAFIM date)
returns (
    COD_MOD varchar(2),
    ECF_MOD varchar(20),
    ECF_FAB varchar(21),
    ECF_CX integer)
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFIM);
    for select '2D', trim(e.ECF_MODELO), trim(e.ECF_NUMSERIE), e.ECF_SEQUENCIAL
        from TBEMPRESAECF e
        where exists (select 1 from TBREDUCAOZ r where r.RDZ_NUMSEQUENCIA = e.ECF_SEQUENCIAL
                        and r.RDZ_DTEMISSAO >= :DATAINI and r.RDZ_DTEMISSAO < :FIM)
        order by e.ECF_SEQUENCIAL
        into :COD_MOD, :ECF_MOD, :ECF_FAB, :ECF_CX
    do
        suspend;
end^

/* C405: the Z reductions of one printer in the period, one per day of movement. */
create procedure SP_SPED_FISCAL_REG_C405 (
    IDECF integer,
    DATAINI date,
    DATAFIM date)
returns (
    ID_REDUCAO integer,
    ECF_ID integer,
    DT_DOC date,
    CRO integer,
    CRZ integer,
    NUM_COO_FIN integer,
    GT_FIN numeric(18, 2),
    VL_BRT numeric(18, 2))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFIM);
    for select r.RDZ_IDREDUCAO, r.RDZ_NUMSEQUENCIA, cast(r.RDZ_DTEMISSAO as date),
               r.RDZ_CONTREINICIO, r.RDZ_CONTREDUCAO, r.RDZ_COOFINAL, r.RDZ_GTFINAL,
               r.RDZ_VLRVENDABRUTA
        from TBREDUCAOZ r
        where r.RDZ_NUMSEQUENCIA = :IDECF and r.RDZ_DTEMISSAO >= :DATAINI
          and r.RDZ_DTEMISSAO < :FIM
        order by r.RDZ_DTEMISSAO
        into :ID_REDUCAO, :ECF_ID, :DT_DOC, :CRO, :CRZ, :NUM_COO_FIN, :GT_FIN, :VL_BRT
    do
        suspend;
end^

/* The lines of the ECF coupons of one printer between two dates (coupons without an
   electronic model), cancelled ones included and flagged, with their ICMS. */
create procedure SP_SPED_FISCAL_ITENS_ECF (
    ID_ECF integer,
    DT_INICIAL date,
    DT_FINAL date)
returns (
    ID_CPFISCAL integer,
    COO integer,
    CUPOM_CANCELADO char(1),
    ITEM_CANCELADO char(1),
    ID_PRODUTO integer,
    UNIDADE varchar(6),
    QUANTIDADE numeric(18, 4),
    CODIGO varchar(4),
    CST_ICMS varchar(3),
    CFOP integer,
    ALIQ_ICMS numeric(9, 2),
    VL_OPR numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DT_FINAL);
    for select c.CUF_IDCPFISCAL, c.CUF_COOCUPOM, coalesce(c.CUF_CANCELADO, 'N'),
               x.ITEM_CANCELADO, x.ID_PRODUTO, x.UNIDADE, x.QUANTIDADE, x.CODIGO, x.CST_ICMS,
               x.CFOP, x.ALIQ_ICMS, x.VL_OPR, x.VL_BC_ICMS, x.VL_ICMS
        from TBCUPOMFISCAL c, SP_SPED_FISCAL_ITENS_CUPOM(c.CUF_IDCPFISCAL, 1) x
        where c.DFE_MODELO is null and c.CUF_ECF = :ID_ECF and c.CUF_DTEMISSAO >= :DT_INICIAL
          and c.CUF_DTEMISSAO < :FIM
        order by c.CUF_COOCUPOM, x.ID_ITEM
        into :ID_CPFISCAL, :COO, :CUPOM_CANCELADO, :ITEM_CANCELADO, :ID_PRODUTO, :UNIDADE,
             :QUANTIDADE, :CODIGO, :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_OPR, :VL_BC_ICMS, :VL_ICMS
    do
        suspend;
end^

/* C420: the partial totalisers of a Z reduction, from the coupons of its printer and day:
   the value sold under each tax code, the cancellations ("Can-T"), the discounts ("DT") and
   the additions ("AT"). */
create procedure SP_SPED_FISCAL_REG_C420 (
    ID_REDUCAO integer)
returns (
    COD_TOT_PAR varchar(7),
    VLR_ACUM_TOT numeric(18, 2),
    NR_TOT integer,
    DESCR_NR_TOT varchar(100))
as
declare variable ECF integer;
declare variable DIA date;
declare variable V numeric(18, 2);
declare variable A numeric(18, 2);
begin
    select RDZ_NUMSEQUENCIA, cast(RDZ_DTEMISSAO as date) from TBREDUCAOZ
    where RDZ_IDREDUCAO = :ID_REDUCAO into :ECF, :DIA;
    if (DIA is null) then
        exit;
    for select FN_SPED_TOTALIZADOR_ECF(x.CODIGO), sum(x.VL_OPR)
        from SP_SPED_FISCAL_ITENS_ECF(:ECF, :DIA, :DIA) x
        where x.CUPOM_CANCELADO = 'N' and x.ITEM_CANCELADO = 'N'
        group by 1
        order by 1
        into :COD_TOT_PAR, :VLR_ACUM_TOT
    do
    begin
        NR_TOT = iif(COD_TOT_PAR starting with 'T', 1, null);
        DESCR_NR_TOT = '';
        suspend;
    end
    NR_TOT = null;
    DESCR_NR_TOT = '';
    select coalesce(sum(x.VL_OPR), 0) from SP_SPED_FISCAL_ITENS_ECF(:ECF, :DIA, :DIA) x
    where x.CUPOM_CANCELADO = 'S' or x.ITEM_CANCELADO = 'S' into :V;
    if (V > 0) then
    begin
        COD_TOT_PAR = 'Can-T';
        VLR_ACUM_TOT = V;
        suspend;
    end
    select coalesce(sum(coalesce(i.CFI_VLRDESCONTO, 0) + coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)), 0),
           coalesce(sum(coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0)), 0)
    from TBCUPOMFISCAL c join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL
    where c.DFE_MODELO is null and c.CUF_ECF = :ECF and c.CUF_DTEMISSAO >= :DIA
      and c.CUF_DTEMISSAO < dateadd(1 day to :DIA)
      and coalesce(c.CUF_CANCELADO, 'N') = 'N' and coalesce(i.CFI_CANCELADO, 'N') = 'N'
    into :V, :A;
    if (V > 0) then
    begin
        COD_TOT_PAR = 'DT';
        VLR_ACUM_TOT = V;
        suspend;
    end
    if (A > 0) then
    begin
        COD_TOT_PAR = 'AT';
        VLR_ACUM_TOT = A;
        suspend;
    end
end^

/* C425: the items sold under one tax code by a printer between two dates, summed by product. */
create procedure SP_SPED_FISCAL_REG_C425 (
    ID_ECF integer,
    ID_TRIB varchar(4),
    DT_INICIAL date,
    DT_FINAL date)
returns (
    COD_ITEM varchar(60),
    QTD numeric(18, 3),
    UNID varchar(3),
    VL_ITEM numeric(18, 2),
    VL_PIS numeric(18, 2),
    VL_COFINS numeric(18, 2))
as
begin
    for select cast(x.ID_PRODUTO as varchar(60)), sum(x.QUANTIDADE), left(max(x.UNIDADE), 3),
               sum(x.VL_OPR), 0, 0
        from SP_SPED_FISCAL_ITENS_ECF(:ID_ECF, :DT_INICIAL, :DT_FINAL) x
        where x.CUPOM_CANCELADO = 'N' and x.ITEM_CANCELADO = 'N'
          and x.CODIGO = upper(trim(:ID_TRIB)) and x.ID_PRODUTO is not null
        group by x.ID_PRODUTO
        order by x.ID_PRODUTO
        into :COD_ITEM, :QTD, :UNID, :VL_ITEM, :VL_PIS, :VL_COFINS
    do
        suspend;
end^

/* C460: the ECF coupons of a printer between two dates; a cancelled one is COD_SIT "02". */
create procedure SP_SPED_FISCAL_REG_C460 (
    IDECF integer,
    DATAINI date,
    DATAFIM date)
returns (
    COD_MOD varchar(2),
    COD_SIT varchar(2),
    NUM_DOC integer,
    DT_DOC date,
    VL_DOC numeric(18, 2),
    VL_PIS numeric(18, 2),
    VL_COFINS numeric(18, 2),
    CPF_CNPJ varchar(14),
    NOM_ADQ varchar(60))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFIM);
    for select '2D', iif(coalesce(c.CUF_CANCELADO, 'N') = 'S', '02', '00'), c.CUF_COOCUPOM,
               cast(c.CUF_DTEMISSAO as date),
               coalesce((select sum(x.VL_OPR) from SP_SPED_FISCAL_ITENS_CUPOM(c.CUF_IDCPFISCAL) x), 0),
               0, 0, left(FN_NFE_DIGITOS(cl.CLI_CNPJCPF), 14), left(trim(cl.CLI_RAZAOSOCIAL), 60)
        from TBCUPOMFISCAL c left join TBCLIENTE cl on cl.CLI_IDCLIENTE = c.CUF_IDCLIENTE
        where c.DFE_MODELO is null and c.CUF_ECF = :IDECF and c.CUF_DTEMISSAO >= :DATAINI
          and c.CUF_DTEMISSAO < :FIM
        order by c.CUF_COOCUPOM
        into :COD_MOD, :COD_SIT, :NUM_DOC, :DT_DOC, :VL_DOC, :VL_PIS, :VL_COFINS, :CPF_CNPJ,
             :NOM_ADQ
    do
        suspend;
end^

/* C470: the lines of one ECF coupon (printer and COO), a cancelled line with its quantity as
   cancelled. */
create procedure SP_SPED_FISCAL_REG_C470 (
    IDECF integer,
    NUM_DOC integer)
returns (
    COD_ITEM varchar(60),
    QTD numeric(18, 2),
    QTD_CANC numeric(18, 2),
    UNID varchar(6),
    VL_ITEM numeric(18, 2),
    CST_ICMS varchar(3),
    CFOP integer,
    ALIQ_ICMS numeric(18, 2),
    VL_PIS numeric(18, 2),
    VL_COFINS numeric(18, 2))
as
begin
    for select cast(x.ID_PRODUTO as varchar(60)), x.QUANTIDADE,
               iif(x.ITEM_CANCELADO = 'S', x.QUANTIDADE, 0), x.UNIDADE, x.VL_OPR, x.CST_ICMS,
               x.CFOP, x.ALIQ_ICMS, 0, 0
        from TBCUPOMFISCAL c, SP_SPED_FISCAL_ITENS_CUPOM(c.CUF_IDCPFISCAL, 1) x
        where c.DFE_MODELO is null and c.CUF_ECF = :IDECF and c.CUF_COOCUPOM = :NUM_DOC
        order by x.ID_ITEM
        into :COD_ITEM, :QTD, :QTD_CANC, :UNID, :VL_ITEM, :CST_ICMS, :CFOP, :ALIQ_ICMS, :VL_PIS,
             :VL_COFINS
    do
        suspend;
end^

/* C490: the lines sold under one tax code by a printer between two dates, one row per line
   (the generator sums them by CST, rate, tax code and CFOP). */
create procedure SP_SPED_FISCAL_REG_C490 (
    ID_ECF integer,
    ID_TRIBUTACAO varchar(4),
    DT_INICIAL date,
    DT_FINAL date)
returns (
    CST_ICMS varchar(3),
    ALIQ_ICMS numeric(18, 2),
    ICMS_TIPO varchar(5),
    VL_OPR numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    CFOP integer)
as
begin
    for select x.CST_ICMS, x.ALIQ_ICMS, x.CODIGO, x.VL_OPR, x.VL_BC_ICMS, x.VL_ICMS, x.CFOP
        from SP_SPED_FISCAL_ITENS_ECF(:ID_ECF, :DT_INICIAL, :DT_FINAL) x
        where x.CUPOM_CANCELADO = 'N' and x.ITEM_CANCELADO = 'N'
          and x.CODIGO = upper(trim(:ID_TRIBUTACAO))
        into :CST_ICMS, :ALIQ_ICMS, :ICMS_TIPO, :VL_OPR, :VL_BC_ICMS, :VL_ICMS, :CFOP
    do
        suspend;
end^

set term ; ^
