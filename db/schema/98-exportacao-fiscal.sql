/* Accounting-integration file (fiscalexport): the procedures that give a period's Z reductions
   with their totals, rates and coupon items, the entry and exit notes with their lines, the
   people and products the period's documents name, and the CT-e. It runs after the files of
   the notes, coupons, reductions and CT-e it reads.

   The Z reductions' figures come from the coupons of their printer and day, as the EFD's
   totalisers do: a line counts when neither it nor its coupon is cancelled; its value is the
   line total less its discounts plus its additions (shared ones included). The line's tax code
   (CFI_SITTRIBUTARIA) says where it goes: F, I and N (or F1, I1, N1) substitution, exempt and
   not taxed, ISS or a code starting with S the service tax, four digits the ICMS rate x 100.
   The reductions' reads name their plan: the coupons of one printer and day by the index
   below, then their lines by key (left to itself the optimiser may walk every coupon line
   for every reduction). */

create index IDX_TBCUPOMFISCAL_ECF_EMISSAO on TBCUPOMFISCAL (CUF_ECF, CUF_DTEMISSAO);

set term ^ ;

/* The kind of a line's tax code: F, I, N, S (service tax), T (an ICMS rate) or empty. */
create function FN_MRLEXP_TIPO_CODIGO (CODIGO varchar(4)) returns char(1)
as
declare variable C varchar(4);
begin
    C = upper(trim(coalesce(CODIGO, '')));
    /* A rate first, the usual code: four digits (a plain test: a regular expression would be
       compiled on every call). */
    if (substring(C from 1 for 1) between '0' and '9') then
    begin
        if (char_length(C) = 4 and substring(C from 2 for 1) between '0' and '9'
            and substring(C from 3 for 1) between '0' and '9'
            and substring(C from 4 for 1) between '0' and '9') then
            return 'T';
        return '';
    end
    if (C in ('F', 'F1')) then
        return 'F';
    if (C in ('I', 'I1')) then
        return 'I';
    if (C in ('N', 'N1')) then
        return 'N';
    if (C = 'ISS' or C starting with 'S') then
        return 'S';
    return '';
end^

/* The document kind written for a model: NFE (55), NF (01 and other paper models), NFCE (65),
   CTE (57), CFE (59). */
create function FN_MRLEXP_ESPECIE (MODELO varchar(2)) returns varchar(4)
as
begin
    return decode(trim(coalesce(MODELO, '')), '55', 'NFE', '65', 'NFCE', '57', 'CTE', '59', 'CFE', 'NF');
end^

/* A document or postal code in digits and capital letters, as FN_NFE_DIGITOS gives it: the
   usual punctuation taken out at once, the character loop only for what is left otherwise
   (the loop costs about 20 microseconds a row; the masters call this once a note). */
create function FN_MRLEXP_DIGITOS (TEXTO varchar(100)) returns varchar(100)
as
declare variable R varchar(100);
begin
    R = upper(replace(replace(replace(replace(coalesce(TEXTO, ''), '.', ''), '/', ''), '-', ''), ' ', ''));
    if (R similar to '[0-9A-Z]*') then
        return R;
    return FN_NFE_DIGITOS(TEXTO);
end^

/* The taxation kind of a note line by its ICMS situation (table B or the Simples CSOSN):
   T taxed, F substitution, I exempt, N not taxed, D deferred, O other. */
create function FN_MRLEXP_TIPO_TRIBUTACAO (CST varchar(3), CSOSN varchar(3)) returns char(1)
as
declare variable C varchar(3);
begin
    C = trim(coalesce(CST, ''));
    if (C = '') then
    begin
        C = trim(coalesce(CSOSN, ''));
        if (C in ('101', '102', '103')) then
            return 'T';
        if (C in ('201', '202', '203', '500')) then
            return 'F';
        if (C = '300') then
            return 'I';
        if (C = '400') then
            return 'N';
        return 'O';
    end
    if (C in ('00', '20')) then
        return 'T';
    if (C in ('10', '30', '60', '70')) then
        return 'F';
    if (C = '40') then
        return 'I';
    if (C in ('41', '50')) then
        return 'N';
    if (C = '51') then
        return 'D';
    return 'O';
end^

/* The Z reductions of the period, by issue date, with the company's fiscal printer totals
   taken from the coupons of the printer and day. */
create procedure SP_MRLEXP_REDUCAOZ (
    DATAINICIAL date,
    DATAFINAL date)
returns (
    RDZ_IDREDUCAO integer,
    RDZ_DTEMISSAO date,
    RDZ_NUMSERIE varchar(22),
    RDZ_NUMSEQUENCIA integer,
    RDZ_ESPECIE varchar(2),
    RDZ_MODELO varchar(2),
    RDZ_CONTREDUCAO integer,
    RDZ_CONTREINICIO integer,
    RDZ_COOINICIAL integer,
    RDZ_COOFINAL integer,
    RDZ_GTINICIAL numeric(18, 2),
    RDZ_GTFINAL numeric(18, 2),
    RDZ_VLRCONTABIL numeric(18, 2),
    RDZ_VLRVENDABRUTA numeric(18, 2),
    RDZ_VLRDESCONTOS numeric(18, 2),
    RDZ_VLRACRESCIMO numeric(18, 2),
    RDZ_VLRCANCELAMENTOS numeric(18, 2),
    RDZ_VLRSUBSTITUICAO numeric(18, 2),
    RDZ_VLRISENTAS numeric(18, 2),
    RDZ_VLRNTRIBUTADAS numeric(18, 2),
    RDZ_VLRISS numeric(18, 2))
as
declare variable FIM timestamp;
declare variable DIA timestamp;
declare variable VALIDA smallint;
declare variable TIPO char(1);
declare variable DESCONTO numeric(18, 4);
declare variable ACRESCIMO numeric(18, 4);
declare variable BRUTO numeric(18, 4);
declare variable OPR numeric(18, 4);
begin
    FIM = dateadd(1 day to DATAFINAL);
    for select r.RDZ_IDREDUCAO, cast(r.RDZ_DTEMISSAO as date), r.RDZ_NUMSERIE,
               r.RDZ_NUMSEQUENCIA, 'CF', '2D', r.RDZ_CONTREDUCAO, r.RDZ_CONTREINICIO,
               r.RDZ_COOINICIAL, r.RDZ_COOFINAL, r.RDZ_GTINICIAL, r.RDZ_GTFINAL,
               r.RDZ_VLRVENDABRUTA
        from TBREDUCAOZ r
        where r.RDZ_DTEMISSAO >= :DATAINICIAL and r.RDZ_DTEMISSAO < :FIM
        order by r.RDZ_DTEMISSAO, r.RDZ_NUMSEQUENCIA, r.RDZ_IDREDUCAO
        into :RDZ_IDREDUCAO, :RDZ_DTEMISSAO, :RDZ_NUMSERIE, :RDZ_NUMSEQUENCIA, :RDZ_ESPECIE,
             :RDZ_MODELO, :RDZ_CONTREDUCAO, :RDZ_CONTREINICIO, :RDZ_COOINICIAL, :RDZ_COOFINAL,
             :RDZ_GTINICIAL, :RDZ_GTFINAL, :RDZ_VLRVENDABRUTA
    do
    begin
        DIA = RDZ_DTEMISSAO;
        RDZ_VLRCONTABIL = 0;
        RDZ_VLRDESCONTOS = 0;
        RDZ_VLRACRESCIMO = 0;
        RDZ_VLRCANCELAMENTOS = 0;
        RDZ_VLRSUBSTITUICAO = 0;
        RDZ_VLRISENTAS = 0;
        RDZ_VLRNTRIBUTADAS = 0;
        RDZ_VLRISS = 0;
        /* The coupons of the printer and day first, then their lines by key. */
        for select iif(coalesce(c.CUF_CANCELADO, 'N') = 'N' and coalesce(i.CFI_CANCELADO, 'N') = 'N', 1, 0),
                   FN_MRLEXP_TIPO_CODIGO(i.CFI_SITTRIBUTARIA),
                   coalesce(i.CFI_VLRDESCONTO, 0) + coalesce(i.CFI_VLRDESCONTO_RATEIO, 0),
                   coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0),
                   coalesce(i.CFI_VLRTOTAL, 0)
            from TBCUPOMFISCAL c
            join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL
            where c.DFE_MODELO is null and c.CUF_ECF = :RDZ_NUMSEQUENCIA
              and c.CUF_DTEMISSAO >= :DIA and c.CUF_DTEMISSAO < dateadd(1 day to :DIA)
            plan join (c index (IDX_TBCUPOMFISCAL_ECF_EMISSAO), i index (PK_TBCUPOMFISCALITEM))
            into :VALIDA, :TIPO, :DESCONTO, :ACRESCIMO, :BRUTO
        do
        begin
            OPR = BRUTO - DESCONTO + ACRESCIMO;
            if (VALIDA = 1) then
            begin
                RDZ_VLRCONTABIL = RDZ_VLRCONTABIL + OPR;
                RDZ_VLRDESCONTOS = RDZ_VLRDESCONTOS + DESCONTO;
                RDZ_VLRACRESCIMO = RDZ_VLRACRESCIMO + ACRESCIMO;
                if (TIPO = 'F') then
                    RDZ_VLRSUBSTITUICAO = RDZ_VLRSUBSTITUICAO + OPR;
                else if (TIPO = 'I') then
                    RDZ_VLRISENTAS = RDZ_VLRISENTAS + OPR;
                else if (TIPO = 'N') then
                    RDZ_VLRNTRIBUTADAS = RDZ_VLRNTRIBUTADAS + OPR;
                else if (TIPO = 'S') then
                    RDZ_VLRISS = RDZ_VLRISS + OPR;
            end
            else
                RDZ_VLRCANCELAMENTOS = RDZ_VLRCANCELAMENTOS + OPR;
        end
        suspend;
    end
end^

/* Each nested set of the file is given for the whole period: a period procedure gives the
   rows of every master row of the period at once, its key in front (CHAVE_ID, and
   CHAVE_SERIE for the notes), in the master procedure's order; one call per master row cost
   the engine most of the run. The per-document procedure gives one master row's rows of the
   same set. fiscalexport itself reads the reductions' coupon lines and the notes' lines once
   each, by plain selects, and derives these rows from them (a row suspended by a procedure
   cost the engine more than the select's); its tests check that both give the same rows. */

/* The ICMS rates of every Z reduction of the period, in SP_MRLEXP_REDUCAOZ's order: per rate
   code of its coupons' lines, the rate, the value sold at it and the tax. */
create procedure SP_MRLEXP_PER_RZ_DETALHE (
    DATAINICIAL date,
    DATAFINAL date)
returns (
    CHAVE_ID integer,
    RDI_ALIQUOTA numeric(9, 2),
    RDI_BASECALCULO numeric(18, 2),
    RDI_IMPOSTO numeric(18, 2))
as
declare variable FIM timestamp;
declare variable CODIGO varchar(4);
begin
    FIM = dateadd(1 day to DATAFINAL);
    for select r.RDZ_IDREDUCAO, upper(trim(i.CFI_SITTRIBUTARIA)),
               sum(coalesce(i.CFI_VLRTOTAL, 0) - coalesce(i.CFI_VLRDESCONTO, 0) - coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)
                   + coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0))
        from TBREDUCAOZ r
        join TBCUPOMFISCAL c on c.CUF_ECF = r.RDZ_NUMSEQUENCIA
             and c.CUF_DTEMISSAO >= cast(cast(r.RDZ_DTEMISSAO as date) as timestamp)
             and c.CUF_DTEMISSAO < dateadd(1 day to cast(cast(r.RDZ_DTEMISSAO as date) as timestamp))
        join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL
        where r.RDZ_DTEMISSAO >= :DATAINICIAL and r.RDZ_DTEMISSAO < :FIM
          and c.DFE_MODELO is null
          and coalesce(c.CUF_CANCELADO, 'N') = 'N' and coalesce(i.CFI_CANCELADO, 'N') = 'N'
          and FN_MRLEXP_TIPO_CODIGO(i.CFI_SITTRIBUTARIA) = 'T'
        group by r.RDZ_DTEMISSAO, r.RDZ_NUMSEQUENCIA, r.RDZ_IDREDUCAO, upper(trim(i.CFI_SITTRIBUTARIA))
        plan sort (join (r index (IDX_TBREDUCAOZ_EMISSAO), c index (IDX_TBCUPOMFISCAL_ECF_EMISSAO),
            i index (PK_TBCUPOMFISCALITEM)))
        order by r.RDZ_DTEMISSAO, r.RDZ_NUMSEQUENCIA, r.RDZ_IDREDUCAO, upper(trim(i.CFI_SITTRIBUTARIA))
        into :CHAVE_ID, :CODIGO, :RDI_BASECALCULO
    do
    begin
        RDI_ALIQUOTA = cast(CODIGO as integer) / 100.00;
        RDI_IMPOSTO = RDI_BASECALCULO * RDI_ALIQUOTA / 100;
        suspend;
    end
end^

/* The ICMS rates of a Z reduction: per rate code of its coupons' lines, the rate, the value
   sold at it and the tax (the reduction's rows of its day's period set). */
create procedure SP_MRLEXP_REDUCAOZ_DETALHE (
    ID_REDUCAO integer)
returns (
    RDI_ALIQUOTA numeric(9, 2),
    RDI_BASECALCULO numeric(18, 2),
    RDI_IMPOSTO numeric(18, 2))
as
declare variable DIA date;
begin
    select cast(RDZ_DTEMISSAO as date) from TBREDUCAOZ where RDZ_IDREDUCAO = :ID_REDUCAO
    into :DIA;
    if (DIA is null) then
        exit;
    for select RDI_ALIQUOTA, RDI_BASECALCULO, RDI_IMPOSTO
        from SP_MRLEXP_PER_RZ_DETALHE(:DIA, :DIA)
        where CHAVE_ID = :ID_REDUCAO
        into :RDI_ALIQUOTA, :RDI_BASECALCULO, :RDI_IMPOSTO
    do
        suspend;
end^

/* The coupon lines of every Z reduction of the period (neither line nor coupon cancelled), in
   SP_MRLEXP_REDUCAOZ's order, then coupon and line order, with their taxes: ICMS at the rate
   of the line's code on its value, the service tax at the product's rate, PIS and COFINS by
   the product's configurations. */
create procedure SP_MRLEXP_PER_RZ_ITEM (
    DATAINICIAL date,
    DATAFINAL date)
returns (
    CHAVE_ID integer,
    COO_CUPOM integer,
    ID_PRODUTO integer,
    QUANTIDADE numeric(18, 4),
    VL_UNITARIO numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    VL_CALCULADO numeric(18, 4),
    VL_DESCONTO numeric(18, 4),
    CST varchar(3),
    CSOSN varchar(4),
    CFOP varchar(4),
    SIT_TRIB varchar(4),
    ICMS_VLBC numeric(18, 4),
    ICMS_PCALIQUOTA numeric(18, 4),
    ICMS_VLIMPOSTO numeric(18, 4),
    ICMSST_VLBC numeric(18, 4),
    ICMSST_PCALIQUOTA numeric(18, 4),
    ICMSST_VLIMPOSTO numeric(18, 4),
    IPI_VLBC numeric(18, 4),
    IPI_PCALIQUOTA numeric(18, 4),
    IPI_VLIMPOSTO numeric(18, 4),
    ISSQN_VLBC numeric(18, 4),
    ISSQN_PCALIQUOTA numeric(18, 4),
    ISSQN_VLIMPOSTO numeric(18, 4),
    MOVIMENTACAO_FISICA char(1),
    PIS_SITUACAO varchar(2),
    PIS_ALIQUOTA numeric(18, 4),
    PIS_BC numeric(18, 4),
    PIS_VALOR numeric(18, 4),
    COFINS_SITUACAO varchar(2),
    COFINS_ALIQUOTA numeric(18, 4),
    COFINS_BC numeric(18, 4),
    COFINS_VALOR numeric(18, 4))
as
declare variable FIM timestamp;
declare variable TIPO char(1);
declare variable ISS numeric(18, 4);
declare variable PIS_PCBC numeric(18, 4);
declare variable COFINS_PCBC numeric(18, 4);
begin
    FIM = dateadd(1 day to DATAFINAL);
    ICMSST_VLBC = 0;
    ICMSST_PCALIQUOTA = 0;
    ICMSST_VLIMPOSTO = 0;
    IPI_VLBC = 0;
    IPI_PCALIQUOTA = 0;
    IPI_VLIMPOSTO = 0;
    for select r.RDZ_IDREDUCAO, c.CUF_COOCUPOM, i.CFI_IDPRODUTO, i.CFI_QUANTIDADE, i.CFI_VLRUNITARIO,
               coalesce(i.CFI_VLRTOTAL, 0) - coalesce(i.CFI_VLRDESCONTO, 0) - coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)
                   + coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0),
               coalesce(i.CFI_VLRTOTAL, 0),
               coalesce(i.CFI_VLRDESCONTO, 0) + coalesce(i.CFI_VLRDESCONTO_RATEIO, 0),
               coalesce(cast(p.PROD_IDCSTA as varchar(1)), '0') || coalesce(p.PROD_IDCSTB, '00'),
               coalesce(trim(p.PROD_CSOSN), ''), cast(coalesce(i.CFOP, 5102) as varchar(4)),
               upper(trim(coalesce(i.CFI_SITTRIBUTARIA, ''))),
               FN_MRLEXP_TIPO_CODIGO(i.CFI_SITTRIBUTARIA), coalesce(p.PROD_VLRISS, 0),
               coalesce(cf.CFOP_MOVIMENTA_ESTOQUE, 'S'),
               coalesce(pis.CST, ''), coalesce(pis.PC_ALIQUOTA, 0), coalesce(pis.PC_BC, 0),
               coalesce(cof.CST, ''), coalesce(cof.PC_ALIQUOTA, 0), coalesce(cof.PC_BC, 0)
        from TBREDUCAOZ r
        join TBCUPOMFISCAL c on c.CUF_ECF = r.RDZ_NUMSEQUENCIA
             and c.CUF_DTEMISSAO >= cast(cast(r.RDZ_DTEMISSAO as date) as timestamp)
             and c.CUF_DTEMISSAO < dateadd(1 day to cast(cast(r.RDZ_DTEMISSAO as date) as timestamp))
        join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL
        left join TBPRODUTO p on p.PROD_IDPRODUTO = i.CFI_IDPRODUTO
        left join TBCFOP cf on cf.CFOP_IDCFOP = coalesce(i.CFOP, 5102)
        left join TB_CONFIG_PIS pis on pis.ID = p.PROD_CFG_PIS
        left join TB_CONFIG_COFINS cof on cof.ID = p.PROD_CFG_COFINS
        where r.RDZ_DTEMISSAO >= :DATAINICIAL and r.RDZ_DTEMISSAO < :FIM
          and c.DFE_MODELO is null
          and coalesce(c.CUF_CANCELADO, 'N') = 'N' and coalesce(i.CFI_CANCELADO, 'N') = 'N'
        plan sort (join (join (join (join (join (join (r index (IDX_TBREDUCAOZ_EMISSAO),
            c index (IDX_TBCUPOMFISCAL_ECF_EMISSAO)), i index (PK_TBCUPOMFISCALITEM)),
            p index (PK_TBPRODUTO)), cf index (PK_TBCFOP)), pis index (PK_TB_CONFIG_PIS)),
            cof index (PK_TB_CONFIG_COFINS)))
        order by r.RDZ_DTEMISSAO, r.RDZ_NUMSEQUENCIA, r.RDZ_IDREDUCAO, c.CUF_COOCUPOM,
                 c.CUF_IDCPFISCAL, i.CFI_IDITEM
        into :CHAVE_ID, :COO_CUPOM, :ID_PRODUTO, :QUANTIDADE, :VL_UNITARIO, :VL_TOTAL,
             :VL_CALCULADO, :VL_DESCONTO, :CST, :CSOSN, :CFOP, :SIT_TRIB, :TIPO, :ISS,
             :MOVIMENTACAO_FISICA, :PIS_SITUACAO, :PIS_ALIQUOTA, :PIS_PCBC, :COFINS_SITUACAO,
             :COFINS_ALIQUOTA, :COFINS_PCBC
    do
    begin
        ICMS_VLBC = 0;
        ICMS_PCALIQUOTA = 0;
        ICMS_VLIMPOSTO = 0;
        ISSQN_VLBC = 0;
        ISSQN_PCALIQUOTA = 0;
        ISSQN_VLIMPOSTO = 0;
        if (TIPO = 'T') then
        begin
            ICMS_VLBC = VL_TOTAL;
            ICMS_PCALIQUOTA = cast(SIT_TRIB as integer) / 100.00;
            ICMS_VLIMPOSTO = ICMS_VLBC * ICMS_PCALIQUOTA / 100;
        end
        else if (TIPO = 'S') then
        begin
            ISSQN_VLBC = VL_TOTAL;
            ISSQN_PCALIQUOTA = ISS;
            ISSQN_VLIMPOSTO = ISSQN_VLBC * ISSQN_PCALIQUOTA / 100;
        end
        PIS_BC = VL_TOTAL * PIS_PCBC / 100;
        PIS_VALOR = PIS_BC * PIS_ALIQUOTA / 100;
        COFINS_BC = VL_TOTAL * COFINS_PCBC / 100;
        COFINS_VALOR = COFINS_BC * COFINS_ALIQUOTA / 100;
        suspend;
    end
end^

/* The coupon lines of a Z reduction (neither line nor coupon cancelled), in coupon and line
   order, with their taxes (the reduction's rows of its day's period set). */
create procedure SP_MRLEXP_REDUCAOZ_ITEM (
    ID_REDUCAO integer)
returns (
    COO_CUPOM integer,
    ID_PRODUTO integer,
    QUANTIDADE numeric(18, 4),
    VL_UNITARIO numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    VL_CALCULADO numeric(18, 4),
    VL_DESCONTO numeric(18, 4),
    CST varchar(3),
    CSOSN varchar(4),
    CFOP varchar(4),
    SIT_TRIB varchar(4),
    ICMS_VLBC numeric(18, 4),
    ICMS_PCALIQUOTA numeric(18, 4),
    ICMS_VLIMPOSTO numeric(18, 4),
    ICMSST_VLBC numeric(18, 4),
    ICMSST_PCALIQUOTA numeric(18, 4),
    ICMSST_VLIMPOSTO numeric(18, 4),
    IPI_VLBC numeric(18, 4),
    IPI_PCALIQUOTA numeric(18, 4),
    IPI_VLIMPOSTO numeric(18, 4),
    ISSQN_VLBC numeric(18, 4),
    ISSQN_PCALIQUOTA numeric(18, 4),
    ISSQN_VLIMPOSTO numeric(18, 4),
    MOVIMENTACAO_FISICA char(1),
    PIS_SITUACAO varchar(2),
    PIS_ALIQUOTA numeric(18, 4),
    PIS_BC numeric(18, 4),
    PIS_VALOR numeric(18, 4),
    COFINS_SITUACAO varchar(2),
    COFINS_ALIQUOTA numeric(18, 4),
    COFINS_BC numeric(18, 4),
    COFINS_VALOR numeric(18, 4))
as
declare variable DIA date;
begin
    select cast(RDZ_DTEMISSAO as date) from TBREDUCAOZ where RDZ_IDREDUCAO = :ID_REDUCAO
    into :DIA;
    if (DIA is null) then
        exit;
    for select COO_CUPOM, ID_PRODUTO, QUANTIDADE, VL_UNITARIO, VL_TOTAL, VL_CALCULADO,
               VL_DESCONTO, CST, CSOSN, CFOP, SIT_TRIB, ICMS_VLBC, ICMS_PCALIQUOTA,
               ICMS_VLIMPOSTO, ICMSST_VLBC, ICMSST_PCALIQUOTA, ICMSST_VLIMPOSTO, IPI_VLBC,
               IPI_PCALIQUOTA, IPI_VLIMPOSTO, ISSQN_VLBC, ISSQN_PCALIQUOTA, ISSQN_VLIMPOSTO,
               MOVIMENTACAO_FISICA, PIS_SITUACAO, PIS_ALIQUOTA, PIS_BC, PIS_VALOR,
               COFINS_SITUACAO, COFINS_ALIQUOTA, COFINS_BC, COFINS_VALOR
        from SP_MRLEXP_PER_RZ_ITEM(:DIA, :DIA)
        where CHAVE_ID = :ID_REDUCAO
        into :COO_CUPOM, :ID_PRODUTO, :QUANTIDADE, :VL_UNITARIO, :VL_TOTAL, :VL_CALCULADO,
             :VL_DESCONTO, :CST, :CSOSN, :CFOP, :SIT_TRIB, :ICMS_VLBC, :ICMS_PCALIQUOTA,
             :ICMS_VLIMPOSTO, :ICMSST_VLBC, :ICMSST_PCALIQUOTA, :ICMSST_VLIMPOSTO, :IPI_VLBC,
             :IPI_PCALIQUOTA, :IPI_VLIMPOSTO, :ISSQN_VLBC, :ISSQN_PCALIQUOTA, :ISSQN_VLIMPOSTO,
             :MOVIMENTACAO_FISICA, :PIS_SITUACAO, :PIS_ALIQUOTA, :PIS_BC, :PIS_VALOR,
             :COFINS_SITUACAO, :COFINS_ALIQUOTA, :COFINS_BC, :COFINS_VALOR
    do
        suspend;
end^

/* The closed purchase entries of the period, by entry date, with the supplier's document and
   state. NFE_TIPO "E" names the entries' table for the line procedures. */
create procedure SP_MRLEXP_NFENTRADA (
    DATAINICIAL date,
    DATAFINAL date)
returns (
    NFE_IDNFENTRADA integer,
    NFE_TIPO char(1),
    NFE_DTEMISSAO date,
    NFE_DTENTRADA date,
    NFE_CNPJCPF varchar(18),
    NFE_ENDUF varchar(2),
    NFE_NUMERO integer,
    NFE_NUMEROFIM integer,
    NFE_IDTIPODOCUMENTO varchar(2),
    NFE_TPEMITENTE char(1),
    NFE_CANCELADO char(1),
    NFE_ESPECIE varchar(4),
    NFE_SERIE varchar(3),
    NFE_SUBSERIE varchar(3),
    NFE_APRAZO char(1),
    NFE_MEEP char(1),
    NFE_BENOPINTERESTADUAIS smallint,
    NFE_VLRFRETE numeric(18, 4),
    NFE_VLRSEGURO numeric(18, 4),
    NFE_VLRDESPESA numeric(18, 4),
    NFE_VLRIPI numeric(18, 4),
    NFE_VLRDESCONTO numeric(18, 4),
    NFE_VLRBASEICMS numeric(18, 4),
    NFE_VLRICMS numeric(18, 4),
    NFE_VLRBASEICMSST numeric(18, 4),
    NFE_VLRICMSST numeric(18, 4),
    NFE_VLRPRODUTO numeric(18, 4),
    NFE_VLRNOTAFISCAL numeric(18, 4),
    NFE_CHAVENFE varchar(44))
as
begin
    for select n.NFE_IDNFENTRADA, 'E', n.NFE_DTEMISSAO, n.NFE_DTENTRADA,
               FN_MRLEXP_DIGITOS(f.FOR_CNPJCPF), upper(trim(f.FOR_ENDUF)), n.NFE_NUMERO,
               coalesce(n.NFE_NUMEROFIM, n.NFE_NUMERO), trim(n.NFE_IDTIPODOCUMENTO),
               coalesce(n.NFE_TPEMITENTE, 'T'), coalesce(n.NFE_CANCELADO, 'N'),
               FN_MRLEXP_ESPECIE(n.NFE_IDTIPODOCUMENTO), trim(coalesce(n.NFE_SERIE, '')),
               trim(coalesce(n.NFE_SUBSERIE, '')), coalesce(n.NFE_APRAZO, 'N'),
               iif(f.FOR_MEEPP = 'S', 'S', 'N'), coalesce(n.NFE_BENOPINTERESTADUAIS, 2),
               n.NFE_VLRFRETE, n.NFE_VLRSEGURO, n.NFE_VLRDESPESA, n.NFE_VLRIPI, n.NFE_VLRDESCONTO,
               n.NFE_VLRBASEICMS, n.NFE_VLRICMS, n.NFE_VLRBASEICMSST, n.NFE_VLRICMSST,
               n.NFE_VLRPRODUTO, n.NFE_VLRNOTAFISCAL, trim(coalesce(n.NFE_CHAVE, ''))
        from TBNFENTRADA n left join TBFORNECEDOR f on f.FOR_IDFORNECEDOR = n.NFE_IDFORNECEDOR
        where n.NFE_DTENTRADA between :DATAINICIAL and :DATAFINAL and n.NFE_SITUACAO = 'F'
        order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA
        into :NFE_IDNFENTRADA, :NFE_TIPO, :NFE_DTEMISSAO, :NFE_DTENTRADA, :NFE_CNPJCPF,
             :NFE_ENDUF, :NFE_NUMERO, :NFE_NUMEROFIM, :NFE_IDTIPODOCUMENTO, :NFE_TPEMITENTE,
             :NFE_CANCELADO, :NFE_ESPECIE, :NFE_SERIE, :NFE_SUBSERIE, :NFE_APRAZO, :NFE_MEEP,
             :NFE_BENOPINTERESTADUAIS, :NFE_VLRFRETE, :NFE_VLRSEGURO, :NFE_VLRDESPESA,
             :NFE_VLRIPI, :NFE_VLRDESCONTO, :NFE_VLRBASEICMS, :NFE_VLRICMS,
             :NFE_VLRBASEICMSST, :NFE_VLRICMSST, :NFE_VLRPRODUTO, :NFE_VLRNOTAFISCAL,
             :NFE_CHAVENFE
    do
        suspend;
end^

/* The company's emitted and cancelled outgoing notes of the period, by issue date, with the
   customer's document and state. NFS_TIPO "S" names the outgoing notes' table for the line
   procedures; NFS_NFCUPOMFISCAL "S" marks a note issued for a coupon. */
create procedure SP_MRLEXP_NFSAIDA (
    DATAINICIAL date,
    DATAFINAL date)
returns (
    NFS_IDNFSAIDA integer,
    NFS_TIPO char(1),
    NFS_DTEMISSAO date,
    NFS_DTENTRADA date,
    NFS_CNPJCPF varchar(18),
    NFS_ENDUF varchar(2),
    NFS_NUMERO integer,
    NFS_NUMEROFIM integer,
    NFS_IDTIPODOCUMENTO varchar(2),
    NFS_TPEMITENTE char(1),
    NFS_CANCELADO char(1),
    NFS_ESPECIE varchar(4),
    NFS_SERIE varchar(3),
    NFS_SUBSERIE varchar(3),
    NFS_APRAZO char(1),
    NFS_MEEP char(1),
    NFS_BENOPINTERESTADUAIS smallint,
    NFS_VLRFRETE numeric(18, 4),
    NFS_VLRSEGURO numeric(18, 4),
    NFS_VLRDESPESA numeric(18, 4),
    NFS_VLRIPI numeric(18, 4),
    NFS_VLRDESCONTO numeric(18, 4),
    NFS_VLRBASEICMS numeric(18, 4),
    NFS_VLRICMS numeric(18, 4),
    NFS_VLRBASEICMSST numeric(18, 4),
    NFS_VLRICMSST numeric(18, 4),
    NFS_VLRPRODUTO numeric(18, 4),
    NFS_VLRNOTAFISCAL numeric(18, 4),
    NFS_NFCUPOMFISCAL char(1),
    NFS_CHAVENFE varchar(44))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFINAL);
    for select n.NFS_IDNFSAIDA, 'S', cast(n.NFS_DTEMISSAO as date),
               coalesce(n.NFS_DTSAIDA, cast(n.NFS_DTEMISSAO as date)),
               FN_MRLEXP_DIGITOS(c.CLI_CNPJCPF), upper(trim(c.CLI_ENDUF)), n.NFS_IDNFSAIDA,
               n.NFS_IDNFSAIDA, trim(n.NFS_IDTIPODOCUMENTO), 'P',
               iif(n.NFS_SITUACAO = 'C', 'S', 'N'), FN_MRLEXP_ESPECIE(n.NFS_IDTIPODOCUMENTO),
               cast(n.NFS_SERIE as varchar(3)), '', coalesce(n.NFS_APRAZO, 'N'), 'N', 2,
               n.NFS_VLRFRETE, n.NFS_VLRSEGURO, n.NFS_VLRDESPESA, n.NFS_VLRIPI, n.NFS_VLRDESCONTO,
               n.NFS_VLRBASEICMS, n.NFS_VLRICMS, n.NFS_VLRBASEST, n.NFS_VLRST, n.NFS_VLRPRODUTO,
               n.NFS_VLRNOTAFISCAL,
               iif(n.NFS_REF_COO is not null or exists (select 1 from TBNFSAIDAITEM i
                   where i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA and i.NFSI_SERIE = n.NFS_SERIE
                     and i.NFSI_CUPOM_COO is not null), 'S', 'N'),
               trim(coalesce(n.NFS_NFE_CHAVE, ''))
        from TBNFSAIDA n left join TBCLIENTE c on c.CLI_IDCLIENTE = n.NFS_IDCLIENTE
        where n.NFS_DTEMISSAO >= :DATAINICIAL and n.NFS_DTEMISSAO < :FIM
          and n.NFS_SITUACAO in ('E', 'C')
        order by n.NFS_DTEMISSAO, n.NFS_SERIE, n.NFS_IDNFSAIDA
        into :NFS_IDNFSAIDA, :NFS_TIPO, :NFS_DTEMISSAO, :NFS_DTENTRADA, :NFS_CNPJCPF,
             :NFS_ENDUF, :NFS_NUMERO, :NFS_NUMEROFIM, :NFS_IDTIPODOCUMENTO, :NFS_TPEMITENTE,
             :NFS_CANCELADO, :NFS_ESPECIE, :NFS_SERIE, :NFS_SUBSERIE, :NFS_APRAZO, :NFS_MEEP,
             :NFS_BENOPINTERESTADUAIS, :NFS_VLRFRETE, :NFS_VLRSEGURO, :NFS_VLRDESPESA,
             :NFS_VLRIPI, :NFS_VLRDESCONTO, :NFS_VLRBASEICMS, :NFS_VLRICMS,
             :NFS_VLRBASEICMSST, :NFS_VLRICMSST, :NFS_VLRPRODUTO, :NFS_VLRNOTAFISCAL,
             :NFS_NFCUPOMFISCAL, :NFS_CHAVENFE
    do
        suspend;
end^

/* The number of rows SP_MRLEXP_REDUCAOZ (PAR_ORIGEM "Z"), SP_MRLEXP_NFENTRADA ("E") or
   SP_MRLEXP_NFSAIDA ("S") gives for the period, counted on their tables under the same
   conditions, for the progress bar: counting the procedure's own rows would run it twice. */
create procedure SP_MRLEXP_QUANTIDADE (
    PAR_ORIGEM char(1),
    DATAINICIAL date,
    DATAFINAL date)
returns (
    QUANTIDADE integer)
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFINAL);
    if (PAR_ORIGEM = 'Z') then
        select count(*) from TBREDUCAOZ r
        where r.RDZ_DTEMISSAO >= :DATAINICIAL and r.RDZ_DTEMISSAO < :FIM
        into :QUANTIDADE;
    else if (PAR_ORIGEM = 'E') then
        select count(*) from TBNFENTRADA n
        where n.NFE_DTENTRADA between :DATAINICIAL and :DATAFINAL and n.NFE_SITUACAO = 'F'
        into :QUANTIDADE;
    else
        select count(*) from TBNFSAIDA n
        where n.NFS_DTEMISSAO >= :DATAINICIAL and n.NFS_DTEMISSAO < :FIM
          and n.NFS_SITUACAO in ('E', 'C')
        into :QUANTIDADE;
    suspend;
end^

/* The lines of every note of the period (PAR_TIPO "E" the entries of SP_MRLEXP_NFENTRADA, "S"
   the outgoing notes of SP_MRLEXP_NFSAIDA), in the master procedure's order, with their ICMS
   figures. NF_VLRTOTAL is the line's value less its discount; the reduced base is what a base
   reduction leaves out, the deferred amount what CST 51 leaves out. The interstate rate (ICME)
   is the line's rate on interstate and foreign CFOPs, the internal one (ICMS) on the others. */
create procedure SP_MRLEXP_PER_NF_DETALHE (
    PAR_TIPO char(1),
    DATAINICIAL date,
    DATAFINAL date)
returns (
    CHAVE_ID integer,
    CHAVE_SERIE varchar(3),
    NF_IDNF integer,
    NF_TIPO char(1),
    NF_NUMERO integer,
    NF_IDCFOP integer,
    NF_TIPOTRIBUTACAO char(1),
    NF_ALIQUOTAICME numeric(18, 4),
    NF_ALIQUOTAICMS numeric(18, 4),
    NF_VLRTOTAL numeric(18, 4),
    NF_VLRBASEREDUZIDA numeric(18, 4),
    NF_VLRBASEICMS numeric(18, 4),
    NF_VLRICMS numeric(18, 4),
    NF_VLRBASEICMSST numeric(18, 4),
    NF_VLRICMSST numeric(18, 4),
    NF_VLRISENTAS numeric(18, 4),
    NF_VLROUTRAS numeric(18, 4),
    NF_VLRDIFERIMENTO numeric(18, 4),
    NF_VLRDESCONTO numeric(18, 4),
    NF_VLRSEMAPROVCREDITO numeric(18, 4))
as
declare variable FIM timestamp;
declare variable CST varchar(3);
declare variable CSOSN varchar(3);
declare variable ALIQUOTA numeric(18, 4);
declare variable PCBASE numeric(18, 4);
begin
    FIM = dateadd(1 day to DATAFINAL);
    NF_TIPO = PAR_TIPO;
    if (PAR_TIPO = 'S') then
        for select n.NFS_IDNFSAIDA, cast(n.NFS_SERIE as varchar(3)), i.NFSI_IDNFSAIDA,
                   i.NFSI_IDCFOP, trim(i.NFSI_IDCSTB), trim(i.NFSI_SN_CSOSN),
                   coalesce(i.NFSI_VLRALIQUOTA, 0), coalesce(i.NFSI_BASEICMS, 0),
                   coalesce(i.NFSI_VLRTOTAL, 0) - coalesce(i.NFSI_VLRDESCONTO, 0),
                   coalesce(i.NFSI_VLRBASEICMS, 0), coalesce(i.NFSI_VLRICMS, 0),
                   coalesce(i.NFSI_ST_VLRBASEICMS, 0), coalesce(i.NFSI_ST_VLRICMS, 0),
                   coalesce(i.NFSI_VLRDESCONTO, 0), 0
            from TBNFSAIDA n
            join TBNFSAIDAITEM i on i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA and i.NFSI_SERIE = n.NFS_SERIE
            where n.NFS_DTEMISSAO >= :DATAINICIAL and n.NFS_DTEMISSAO < :FIM
              and n.NFS_SITUACAO in ('E', 'C')
            order by n.NFS_DTEMISSAO, n.NFS_SERIE, n.NFS_IDNFSAIDA, i.NFSI_IDNFSAIDAITEM
            into :CHAVE_ID, :CHAVE_SERIE, :NF_NUMERO, :NF_IDCFOP, :CST, :CSOSN, :ALIQUOTA,
                 :PCBASE, :NF_VLRTOTAL, :NF_VLRBASEICMS, :NF_VLRICMS, :NF_VLRBASEICMSST,
                 :NF_VLRICMSST, :NF_VLRDESCONTO, :NF_VLRSEMAPROVCREDITO
        do
        begin
            NF_IDNF = CHAVE_ID;
            NF_TIPOTRIBUTACAO = FN_MRLEXP_TIPO_TRIBUTACAO(CST, CSOSN);
            NF_ALIQUOTAICME = iif(left(cast(NF_IDCFOP as varchar(4)), 1) in ('2', '3', '6', '7'), ALIQUOTA, 0);
            NF_ALIQUOTAICMS = iif(NF_ALIQUOTAICME = 0, ALIQUOTA, 0);
            NF_VLRBASEREDUZIDA = iif(PCBASE > 0 and PCBASE < 100 and NF_VLRBASEICMS > 0,
                                     NF_VLRTOTAL - NF_VLRBASEICMS, 0);
            NF_VLRDIFERIMENTO = iif(NF_TIPOTRIBUTACAO = 'D', NF_VLRTOTAL - NF_VLRBASEICMS, 0);
            NF_VLRISENTAS = iif(NF_TIPOTRIBUTACAO in ('I', 'N'), NF_VLRTOTAL - NF_VLRBASEICMS, 0);
            NF_VLROUTRAS = iif(NF_TIPOTRIBUTACAO in ('I', 'N', 'D'), 0,
                               NF_VLRTOTAL - NF_VLRBASEICMS - NF_VLRBASEREDUZIDA);
            suspend;
        end
    else
        for select n.NFE_IDNFENTRADA, trim(coalesce(n.NFE_SERIE, '')), n.NFE_NUMERO,
                   i.NFEI_IDCFOP, trim(i.NFEI_IDCSTB), trim(i.NFEI_IDCSOSN),
                   coalesce(i.NFEI_VLRALIQUOTA, 0), coalesce(i.NFEI_BASEICMS, 100),
                   coalesce(i.NFEI_VLRTOTAL, 0) - coalesce(i.NFEI_VLRDESCONTO, 0),
                   coalesce(i.NFEI_ICMS_VBC, 0), coalesce(i.NFEI_ICMS_VICMS, 0),
                   coalesce(i.NFEI_VLRBASEICMSST, 0), coalesce(i.NFEI_VLRICMSST, 0),
                   coalesce(i.NFEI_VLRISENTASNTRIBUTADA, 0), coalesce(i.NFEI_VLROUTRAS, 0),
                   coalesce(i.NFEI_VLRDESCONTO, 0), coalesce(i.NFEI_VLRSEMAPROVCREDITO, 0)
            from TBNFENTRADA n
            join TBNFENTRADAITEM i on i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA
            where n.NFE_DTENTRADA between :DATAINICIAL and :DATAFINAL and n.NFE_SITUACAO = 'F'
            order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA, i.NFEI_IDNFENTRADAITEM
            into :CHAVE_ID, :CHAVE_SERIE, :NF_NUMERO, :NF_IDCFOP, :CST, :CSOSN, :ALIQUOTA,
                 :PCBASE, :NF_VLRTOTAL, :NF_VLRBASEICMS, :NF_VLRICMS, :NF_VLRBASEICMSST,
                 :NF_VLRICMSST, :NF_VLRISENTAS, :NF_VLROUTRAS, :NF_VLRDESCONTO,
                 :NF_VLRSEMAPROVCREDITO
        do
        begin
            NF_IDNF = CHAVE_ID;
            NF_TIPOTRIBUTACAO = FN_MRLEXP_TIPO_TRIBUTACAO(CST, CSOSN);
            NF_ALIQUOTAICME = iif(left(cast(NF_IDCFOP as varchar(4)), 1) in ('2', '3', '6', '7'), ALIQUOTA, 0);
            NF_ALIQUOTAICMS = iif(NF_ALIQUOTAICME = 0, ALIQUOTA, 0);
            NF_VLRBASEREDUZIDA = iif(PCBASE > 0 and PCBASE < 100 and NF_VLRBASEICMS > 0,
                                     NF_VLRTOTAL - NF_VLRBASEICMS, 0);
            NF_VLRDIFERIMENTO = iif(NF_TIPOTRIBUTACAO = 'D', NF_VLRTOTAL - NF_VLRBASEICMS, 0);
            suspend;
        end
end^

/* The lines of a note of the file (PAR_TIPO "E" a closed purchase entry, "S" an emitted or
   cancelled outgoing note of the series PAR_SERIE) with their ICMS figures, one row per line
   for the program to sum by CFOP, taxation kind and rates: the note's rows of its day's
   period set. */
create procedure SP_MRLEXP_NF_DETALHE (
    PAR_IDNF integer,
    PAR_SERIE varchar(3),
    PAR_TIPO char(1))
returns (
    NF_IDNF integer,
    NF_TIPO char(1),
    NF_NUMERO integer,
    NF_IDCFOP integer,
    NF_TIPOTRIBUTACAO char(1),
    NF_ALIQUOTAICME numeric(18, 4),
    NF_ALIQUOTAICMS numeric(18, 4),
    NF_VLRTOTAL numeric(18, 4),
    NF_VLRBASEREDUZIDA numeric(18, 4),
    NF_VLRBASEICMS numeric(18, 4),
    NF_VLRICMS numeric(18, 4),
    NF_VLRBASEICMSST numeric(18, 4),
    NF_VLRICMSST numeric(18, 4),
    NF_VLRISENTAS numeric(18, 4),
    NF_VLROUTRAS numeric(18, 4),
    NF_VLRDIFERIMENTO numeric(18, 4),
    NF_VLRDESCONTO numeric(18, 4),
    NF_VLRSEMAPROVCREDITO numeric(18, 4))
as
declare variable DIA date;
begin
    if (PAR_TIPO = 'S') then
        select cast(NFS_DTEMISSAO as date) from TBNFSAIDA
        where NFS_IDNFSAIDA = :PAR_IDNF and NFS_SERIE = cast(:PAR_SERIE as integer) into :DIA;
    else
        select NFE_DTENTRADA from TBNFENTRADA where NFE_IDNFENTRADA = :PAR_IDNF into :DIA;
    if (DIA is null) then
        exit;
    for select NF_IDNF, NF_TIPO, NF_NUMERO, NF_IDCFOP, NF_TIPOTRIBUTACAO, NF_ALIQUOTAICME,
               NF_ALIQUOTAICMS, NF_VLRTOTAL, NF_VLRBASEREDUZIDA, NF_VLRBASEICMS, NF_VLRICMS,
               NF_VLRBASEICMSST, NF_VLRICMSST, NF_VLRISENTAS, NF_VLROUTRAS, NF_VLRDIFERIMENTO,
               NF_VLRDESCONTO, NF_VLRSEMAPROVCREDITO
        from SP_MRLEXP_PER_NF_DETALHE(:PAR_TIPO, :DIA, :DIA)
        where CHAVE_ID = :PAR_IDNF and CHAVE_SERIE = :PAR_SERIE
        into :NF_IDNF, :NF_TIPO, :NF_NUMERO, :NF_IDCFOP, :NF_TIPOTRIBUTACAO, :NF_ALIQUOTAICME,
             :NF_ALIQUOTAICMS, :NF_VLRTOTAL, :NF_VLRBASEREDUZIDA, :NF_VLRBASEICMS, :NF_VLRICMS,
             :NF_VLRBASEICMSST, :NF_VLRICMSST, :NF_VLRISENTAS, :NF_VLROUTRAS, :NF_VLRDIFERIMENTO,
             :NF_VLRDESCONTO, :NF_VLRSEMAPROVCREDITO
    do
        suspend;
end^

/* The product lines of every note of the period (PAR_TIPO as SP_MRLEXP_PER_NF_DETALHE
   takes it), in the master procedure's order, with their taxes. MOVIMENTACAO_FISICA is the
   CFOP's stock flag ("S" when the CFOP is not registered). */
create procedure SP_MRLEXP_PER_NF_ITEM (
    PAR_TIPO char(1),
    DATAINICIAL date,
    DATAFINAL date)
returns (
    CHAVE_ID integer,
    CHAVE_SERIE varchar(3),
    ID_PRODUTO integer,
    QUANTIDADE numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    VL_DESCONTO numeric(18, 4),
    CST varchar(3),
    CSOSN varchar(4),
    CFOP varchar(4),
    ICMS_VLBC numeric(18, 4),
    ICMS_PCALIQUOTA numeric(18, 4),
    ICMS_VLIMPOSTO numeric(18, 4),
    ICMSST_VLBC numeric(18, 4),
    ICMSST_PCALIQUOTA numeric(18, 4),
    ICMSST_VLIMPOSTO numeric(18, 4),
    IPI_VLBC numeric(18, 4),
    IPI_PCALIQUOTA numeric(18, 4),
    IPI_VLIMPOSTO numeric(18, 4),
    ISSQN_VLBC numeric(18, 4),
    ISSQN_PCALIQUOTA numeric(18, 4),
    ISSQN_VLIMPOSTO numeric(18, 4),
    MOVIMENTACAO_FISICA char(1),
    NF_PIS_SITUACAO varchar(2),
    NF_PIS_ALIQUOTA numeric(18, 4),
    NF_PIS_BC numeric(18, 4),
    NF_PIS_VALOR numeric(18, 4),
    NF_COFINS_SITUACAO varchar(2),
    NF_COFINS_ALIQUOTA numeric(18, 4),
    NF_COFINS_BC numeric(18, 4),
    NF_COFINS_VALOR numeric(18, 4))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFINAL);
    ISSQN_VLBC = 0;
    ISSQN_PCALIQUOTA = 0;
    ISSQN_VLIMPOSTO = 0;
    if (PAR_TIPO = 'S') then
        for select n.NFS_IDNFSAIDA, cast(n.NFS_SERIE as varchar(3)), i.NFSI_IDPRODUTO,
                   i.NFSI_QUANTIDADE, i.NFSI_VLRTOTAL, i.NFSI_VLRDESCONTO,
                   coalesce(cast(i.NFSI_IDCSTA as varchar(1)), '0') || coalesce(trim(i.NFSI_IDCSTB), ''),
                   coalesce(trim(i.NFSI_SN_CSOSN), ''), cast(i.NFSI_IDCFOP as varchar(4)),
                   i.NFSI_VLRBASEICMS, i.NFSI_VLRALIQUOTA, i.NFSI_VLRICMS,
                   i.NFSI_ST_VLRBASEICMS, i.NFSI_ST_ALIQUOTA, i.NFSI_ST_VLRICMS,
                   i.NFSI_IPI_VLRBASE, i.NFSI_IPI_ALIQUOTA, i.NFSI_IPI_VLRIMPOSTO,
                   coalesce(cf.CFOP_MOVIMENTA_ESTOQUE, 'S'),
                   coalesce(trim(i.NFSI_PIS_SITUACAO), ''), i.NFSI_PIS_ALIQUOTA,
                   i.NFSI_PIS_VLRBASE, i.NFSI_PIS_VLRIMPOSTO,
                   coalesce(trim(i.NFSI_COFINS_SITUACAO), ''), i.NFSI_COFINS_ALIQUOTA,
                   i.NFSI_COFINS_VLRBASE, i.NFSI_COFINS_VLRIMPOSTO
            from TBNFSAIDA n
            join TBNFSAIDAITEM i on i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA and i.NFSI_SERIE = n.NFS_SERIE
            left join TBCFOP cf on cf.CFOP_IDCFOP = i.NFSI_IDCFOP
            where n.NFS_DTEMISSAO >= :DATAINICIAL and n.NFS_DTEMISSAO < :FIM
              and n.NFS_SITUACAO in ('E', 'C')
            order by n.NFS_DTEMISSAO, n.NFS_SERIE, n.NFS_IDNFSAIDA, i.NFSI_IDNFSAIDAITEM
            into :CHAVE_ID, :CHAVE_SERIE, :ID_PRODUTO, :QUANTIDADE, :VL_TOTAL, :VL_DESCONTO,
                 :CST, :CSOSN, :CFOP, :ICMS_VLBC, :ICMS_PCALIQUOTA, :ICMS_VLIMPOSTO,
                 :ICMSST_VLBC, :ICMSST_PCALIQUOTA, :ICMSST_VLIMPOSTO, :IPI_VLBC,
                 :IPI_PCALIQUOTA, :IPI_VLIMPOSTO, :MOVIMENTACAO_FISICA, :NF_PIS_SITUACAO,
                 :NF_PIS_ALIQUOTA, :NF_PIS_BC, :NF_PIS_VALOR, :NF_COFINS_SITUACAO,
                 :NF_COFINS_ALIQUOTA, :NF_COFINS_BC, :NF_COFINS_VALOR
        do
            suspend;
    else
        for select n.NFE_IDNFENTRADA, trim(coalesce(n.NFE_SERIE, '')), i.NFEI_IDPRODUTO,
                   i.NFEI_QUANTIDADE, i.NFEI_VLRTOTAL, i.NFEI_VLRDESCONTO,
                   coalesce(cast(i.NFEI_IDCSTA as varchar(1)), '0') || coalesce(trim(i.NFEI_IDCSTB), ''),
                   coalesce(trim(i.NFEI_IDCSOSN), ''), cast(i.NFEI_IDCFOP as varchar(4)),
                   i.NFEI_ICMS_VBC, i.NFEI_VLRALIQUOTA, i.NFEI_ICMS_VICMS,
                   i.NFEI_VLRBASEICMSST, i.NFEI_ICMSST_PICMSST, i.NFEI_VLRICMSST,
                   iif(coalesce(i.NFEI_VLRIPI, 0) > 0, i.NFEI_VLRTOTAL - coalesce(i.NFEI_VLRDESCONTO, 0), 0),
                   iif(coalesce(i.NFEI_VLRIPI, 0) > 0 and i.NFEI_VLRTOTAL - coalesce(i.NFEI_VLRDESCONTO, 0) > 0,
                       i.NFEI_VLRIPI * 100 / (i.NFEI_VLRTOTAL - coalesce(i.NFEI_VLRDESCONTO, 0)), 0),
                   coalesce(i.NFEI_VLRIPI, 0),
                   coalesce(cf.CFOP_MOVIMENTA_ESTOQUE, 'S'),
                   coalesce(trim(i.NFEI_PIS_CST), ''), i.NFEI_PIS_ALIQUOTA, i.NFEI_PIS_BC,
                   i.NFEI_PIS_VALOR, coalesce(trim(i.NFEI_COFINS_CST), ''),
                   i.NFEI_COFINS_ALIQUOTA, i.NFEI_COFINS_BC, i.NFEI_COFINS_VALOR
            from TBNFENTRADA n
            join TBNFENTRADAITEM i on i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA
            left join TBCFOP cf on cf.CFOP_IDCFOP = i.NFEI_IDCFOP
            where n.NFE_DTENTRADA between :DATAINICIAL and :DATAFINAL and n.NFE_SITUACAO = 'F'
            order by n.NFE_DTENTRADA, n.NFE_IDNFENTRADA, i.NFEI_IDNFENTRADAITEM
            into :CHAVE_ID, :CHAVE_SERIE, :ID_PRODUTO, :QUANTIDADE, :VL_TOTAL, :VL_DESCONTO,
                 :CST, :CSOSN, :CFOP, :ICMS_VLBC, :ICMS_PCALIQUOTA, :ICMS_VLIMPOSTO,
                 :ICMSST_VLBC, :ICMSST_PCALIQUOTA, :ICMSST_VLIMPOSTO, :IPI_VLBC,
                 :IPI_PCALIQUOTA, :IPI_VLIMPOSTO, :MOVIMENTACAO_FISICA, :NF_PIS_SITUACAO,
                 :NF_PIS_ALIQUOTA, :NF_PIS_BC, :NF_PIS_VALOR, :NF_COFINS_SITUACAO,
                 :NF_COFINS_ALIQUOTA, :NF_COFINS_BC, :NF_COFINS_VALOR
        do
            suspend;
end^

/* The product lines of a note of the file (as SP_MRLEXP_NF_DETALHE takes it), in line order,
   with their taxes: the note's rows of its day's period set. */
create procedure SP_MRLEXP_NF_ITEM (
    NF_IDNF integer,
    NF_SERIE varchar(3),
    NF_TIPO char(1))
returns (
    ID_PRODUTO integer,
    QUANTIDADE numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    VL_DESCONTO numeric(18, 4),
    CST varchar(3),
    CSOSN varchar(4),
    CFOP varchar(4),
    ICMS_VLBC numeric(18, 4),
    ICMS_PCALIQUOTA numeric(18, 4),
    ICMS_VLIMPOSTO numeric(18, 4),
    ICMSST_VLBC numeric(18, 4),
    ICMSST_PCALIQUOTA numeric(18, 4),
    ICMSST_VLIMPOSTO numeric(18, 4),
    IPI_VLBC numeric(18, 4),
    IPI_PCALIQUOTA numeric(18, 4),
    IPI_VLIMPOSTO numeric(18, 4),
    ISSQN_VLBC numeric(18, 4),
    ISSQN_PCALIQUOTA numeric(18, 4),
    ISSQN_VLIMPOSTO numeric(18, 4),
    MOVIMENTACAO_FISICA char(1),
    NF_PIS_SITUACAO varchar(2),
    NF_PIS_ALIQUOTA numeric(18, 4),
    NF_PIS_BC numeric(18, 4),
    NF_PIS_VALOR numeric(18, 4),
    NF_COFINS_SITUACAO varchar(2),
    NF_COFINS_ALIQUOTA numeric(18, 4),
    NF_COFINS_BC numeric(18, 4),
    NF_COFINS_VALOR numeric(18, 4))
as
declare variable DIA date;
begin
    if (NF_TIPO = 'S') then
        select cast(NFS_DTEMISSAO as date) from TBNFSAIDA
        where NFS_IDNFSAIDA = :NF_IDNF and NFS_SERIE = cast(:NF_SERIE as integer) into :DIA;
    else
        select NFE_DTENTRADA from TBNFENTRADA where NFE_IDNFENTRADA = :NF_IDNF into :DIA;
    if (DIA is null) then
        exit;
    for select ID_PRODUTO, QUANTIDADE, VL_TOTAL, VL_DESCONTO, CST, CSOSN, CFOP, ICMS_VLBC,
               ICMS_PCALIQUOTA, ICMS_VLIMPOSTO, ICMSST_VLBC, ICMSST_PCALIQUOTA, ICMSST_VLIMPOSTO,
               IPI_VLBC, IPI_PCALIQUOTA, IPI_VLIMPOSTO, ISSQN_VLBC, ISSQN_PCALIQUOTA,
               ISSQN_VLIMPOSTO, MOVIMENTACAO_FISICA, NF_PIS_SITUACAO, NF_PIS_ALIQUOTA, NF_PIS_BC,
               NF_PIS_VALOR, NF_COFINS_SITUACAO, NF_COFINS_ALIQUOTA, NF_COFINS_BC,
               NF_COFINS_VALOR
        from SP_MRLEXP_PER_NF_ITEM(:NF_TIPO, :DIA, :DIA)
        where CHAVE_ID = :NF_IDNF and CHAVE_SERIE = :NF_SERIE
        into :ID_PRODUTO, :QUANTIDADE, :VL_TOTAL, :VL_DESCONTO, :CST, :CSOSN, :CFOP, :ICMS_VLBC,
             :ICMS_PCALIQUOTA, :ICMS_VLIMPOSTO, :ICMSST_VLBC, :ICMSST_PCALIQUOTA,
             :ICMSST_VLIMPOSTO, :IPI_VLBC, :IPI_PCALIQUOTA, :IPI_VLIMPOSTO, :ISSQN_VLBC,
             :ISSQN_PCALIQUOTA, :ISSQN_VLIMPOSTO, :MOVIMENTACAO_FISICA, :NF_PIS_SITUACAO,
             :NF_PIS_ALIQUOTA, :NF_PIS_BC, :NF_PIS_VALOR, :NF_COFINS_SITUACAO,
             :NF_COFINS_ALIQUOTA, :NF_COFINS_BC, :NF_COFINS_VALOR
    do
        suspend;
end^

/* The people the period's documents name, each once: the suppliers of the closed entries, the
   customers and carriers of the emitted and cancelled outgoing notes, and the parties
   (sender, shipper, receiver, recipient, other taker) of the authorised CT-e; suppliers, then
   customers, then carriers, each by code. Documents and postal codes in digits. */
create procedure SP_MRLEXP_CAD_PESSOA (
    DATAINICIAL date,
    DATAFINAL date)
returns (
    RAZAOSOCIAL varchar(60),
    TIPO_PESSOA char(1),
    CNPJ_CPF varchar(18),
    INSCEST_RG varchar(20),
    ENDERECO varchar(60),
    END_NUMERO varchar(10),
    END_BAIRRO varchar(60),
    END_CIDADE varchar(60),
    COD_CIDADE integer,
    END_UF varchar(2),
    END_CEP varchar(8))
as
declare variable FIM timestamp;
declare variable ORIGEM char(1);
declare variable CODIGO integer;
begin
    FIM = dateadd(1 day to DATAFINAL);
    for select x.ORIGEM, x.CODIGO from (
            select 'F' ORIGEM, n.NFE_IDFORNECEDOR CODIGO from TBNFENTRADA n
            where n.NFE_DTENTRADA between :DATAINICIAL and :DATAFINAL and n.NFE_SITUACAO = 'F'
              and n.NFE_IDFORNECEDOR is not null
            union
            select 'C', n.NFS_IDCLIENTE from TBNFSAIDA n
            where n.NFS_DTEMISSAO >= :DATAINICIAL and n.NFS_DTEMISSAO < :FIM
              and n.NFS_SITUACAO in ('E', 'C') and n.NFS_IDCLIENTE is not null
            union
            select 'T', n.NFS_IDTRANSPORTADORA from TBNFSAIDA n
            where n.NFS_DTEMISSAO >= :DATAINICIAL and n.NFS_DTEMISSAO < :FIM
              and n.NFS_SITUACAO in ('E', 'C') and n.NFS_IDTRANSPORTADORA is not null
            union
            select 'C', decode(p.PAPEL, 1, t.ID_REMETENTE, 2, t.ID_EXPEDIDOR, 3, t.ID_RECEBEDOR,
                               4, t.ID_DESTINATARIO, t.ID_TOMADOR_OUTROS)
            from TB_CTE t
            cross join (select 1 PAPEL from RDB$DATABASE union all select 2 from RDB$DATABASE
                        union all select 3 from RDB$DATABASE union all select 4 from RDB$DATABASE
                        union all select 5 from RDB$DATABASE) p
            where t.DT_HORA_EMISSAO >= :DATAINICIAL and t.DT_HORA_EMISSAO < :FIM
              and t.ID_STATUS = 'E'
              and decode(p.PAPEL, 1, t.ID_REMETENTE_TIPO, 2, t.ID_EXPEDIDOR_TIPO,
                         3, t.ID_RECEBEDOR_TIPO, 4, t.ID_DESTINATARIO_TIPO,
                         iif(t.ID_TOMADOR_TIPO = 4, 0, 1)) = 0
              and decode(p.PAPEL, 1, t.ID_REMETENTE, 2, t.ID_EXPEDIDOR, 3, t.ID_RECEBEDOR,
                         4, t.ID_DESTINATARIO, t.ID_TOMADOR_OUTROS) is not null) x
        order by decode(x.ORIGEM, 'F', 1, 'C', 2, 3), x.CODIGO
        into :ORIGEM, :CODIGO
    do
    begin
        RAZAOSOCIAL = null;
        if (ORIGEM = 'F') then
            select FOR_RAZAOSOCIAL, FOR_TPPESSOA, FN_MRLEXP_DIGITOS(FOR_CNPJCPF), FOR_INSCESTRG,
                   FOR_ENDERECO, FOR_ENDNUMERO, FOR_ENDBAIRRO, FOR_ENDCIDADE,
                   FN_NFE_CIDADE_IBGE(FOR_ENDCIDADE, FOR_ENDUF), upper(FOR_ENDUF),
                   FN_MRLEXP_DIGITOS(FOR_ENDCEP)
            from TBFORNECEDOR where FOR_IDFORNECEDOR = :CODIGO
            into :RAZAOSOCIAL, :TIPO_PESSOA, :CNPJ_CPF, :INSCEST_RG, :ENDERECO, :END_NUMERO,
                 :END_BAIRRO, :END_CIDADE, :COD_CIDADE, :END_UF, :END_CEP;
        else if (ORIGEM = 'C') then
            select CLI_RAZAOSOCIAL, CLI_TPPESSOA, FN_MRLEXP_DIGITOS(CLI_CNPJCPF), CLI_INSCESTRG,
                   CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE,
                   FN_NFE_CIDADE_IBGE(CLI_ENDCIDADE, CLI_ENDUF), upper(CLI_ENDUF),
                   FN_MRLEXP_DIGITOS(CLI_ENDCEP)
            from TBCLIENTE where CLI_IDCLIENTE = :CODIGO
            into :RAZAOSOCIAL, :TIPO_PESSOA, :CNPJ_CPF, :INSCEST_RG, :ENDERECO, :END_NUMERO,
                 :END_BAIRRO, :END_CIDADE, :COD_CIDADE, :END_UF, :END_CEP;
        else
            select TRA_RAZAOSOCIAL, TRA_TPPESSOA, FN_MRLEXP_DIGITOS(TRA_CNPJCPF), TRA_INSCESTRG,
                   TRA_ENDERECO, TRA_ENDNUMERO, TRA_ENDBAIRRO, TRA_ENDCIDADE,
                   FN_NFE_CIDADE_IBGE(TRA_ENDCIDADE, TRA_ENDUF), upper(TRA_ENDUF),
                   FN_MRLEXP_DIGITOS(TRA_ENDCEP)
            from TBTRANSPORTADORA where TRA_IDTRANSPORTADORA = :CODIGO
            into :RAZAOSOCIAL, :TIPO_PESSOA, :CNPJ_CPF, :INSCEST_RG, :ENDERECO, :END_NUMERO,
                 :END_BAIRRO, :END_CIDADE, :COD_CIDADE, :END_UF, :END_CEP;
        if (RAZAOSOCIAL is not null) then
            suspend;
    end
end^

/* The products and services of the period's documents, each once by code: the lines of the
   closed entries, of the emitted and cancelled outgoing notes and of the coupons (ECF, NFC-e
   and CF-e). SITUACAO_TRIBUTARIA is the product's tax situation name at 13 characters;
   PC_REDUCAO_BC what the ICMS base leaves out of 100 %. The registry holds no substitution
   base, so VL_BASE_ST is 0. */
create procedure SP_MRLEXP_CAD_PRODUTO (
    DATAINICIAL date,
    DATAFINAL date)
returns (
    ID_PRODUTO integer,
    DESCRICAO varchar(100),
    NCM varchar(12),
    UNIDADE varchar(6),
    SITUACAO_TRIBUTARIA char(13),
    PC_REDUCAO_BC numeric(18, 4),
    PC_ALIQUOTA_ICMS numeric(18, 4),
    PC_ALIQUOTA_IPI numeric(18, 4),
    VL_BASE_ST numeric(18, 4))
as
declare variable FIM timestamp;
declare variable CODIGO integer;
begin
    FIM = dateadd(1 day to DATAFINAL);
    /* The codes come from the documents of the period (each read through its date: left to
       itself the optimiser walks every coupon line ever sold for the coupons), then each
       product by its key. */
    for select x.CODIGO from (
            select i.NFEI_IDPRODUTO CODIGO from TBNFENTRADA n
            join TBNFENTRADAITEM i on i.NFEI_IDNFENTRADA = n.NFE_IDNFENTRADA
            where n.NFE_DTENTRADA between :DATAINICIAL and :DATAFINAL and n.NFE_SITUACAO = 'F'
            union
            select i.NFSI_IDPRODUTO from TBNFSAIDA n
            join TBNFSAIDAITEM i on i.NFSI_IDNFSAIDA = n.NFS_IDNFSAIDA and i.NFSI_SERIE = n.NFS_SERIE
            where n.NFS_DTEMISSAO >= :DATAINICIAL and n.NFS_DTEMISSAO < :FIM
              and n.NFS_SITUACAO in ('E', 'C')
            union
            select i.CFI_IDPRODUTO from TBCUPOMFISCAL c
            join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL
            where c.CUF_DTEMISSAO >= :DATAINICIAL and c.CUF_DTEMISSAO < :FIM
            plan join (c index (IDX_TBCUPOMFISCAL_EMISSAO), i index (PK_TBCUPOMFISCALITEM))) x
        where x.CODIGO is not null
        order by 1
        into :CODIGO
    do
    begin
        ID_PRODUTO = null;
        select p.PROD_IDPRODUTO, p.PROD_DESCRICAO, trim(coalesce(p.PROD_CODNCM, '')),
               trim(coalesce(p.PROD_IDUNIDADE, '')),
               cast(left(coalesce(s.SIT_DESCRICAO, ''), 13) as char(13)),
               iif(coalesce(p.PROD_BASEICMS, 100) < 100, 100 - coalesce(p.PROD_BASEICMS, 100), 0),
               coalesce(p.PROD_ICMS, 0), coalesce(ipi.PC_ALIQUOTA, 0), 0
        from TBPRODUTO p
        left join TBSITTRIBUTARIA s on s.SIT_IDSITTRIBUTARIA = p.PROD_IDSITTRIBUTARIA
        left join TB_CONFIG_IPI ipi on ipi.ID = p.PROD_CFG_IPI
        where p.PROD_IDPRODUTO = :CODIGO
        into :ID_PRODUTO, :DESCRICAO, :NCM, :UNIDADE, :SITUACAO_TRIBUTARIA, :PC_REDUCAO_BC,
             :PC_ALIQUOTA_ICMS, :PC_ALIQUOTA_IPI, :VL_BASE_ST;
        if (ID_PRODUTO is not null) then
            suspend;
    end
end^

/* The company's authorised CT-e of the period, by issue date and number, with the recipient's
   document (digits) when the recipient is a registration. */
create procedure SP_MRLEXP_CTE (
    DATAINICIAL date,
    DATAFINAL date)
returns (
    ID_CTE integer,
    ID_SERIE varchar(3),
    DT_EMISSAO date,
    ID_DESTINATARIO_TIPO varchar(2),
    ID_DESTINATARIO_CNPJ varchar(18),
    ID_CFOP varchar(4),
    ID_SITUACAO_TRIBUTARIA varchar(2),
    VL_TOTAL_PRESTACAO numeric(18, 2),
    VL_PERC_REDUCAO_BC numeric(18, 2),
    VL_BC_ICMS numeric(18, 2),
    VL_ALIQUOTA_ICMS numeric(18, 2),
    VL_ICMS numeric(18, 2),
    VL_CRED_ICMS_OUT_PRES numeric(18, 2),
    AUT_CHAVE varchar(44),
    AUT_PROTOCOLO varchar(20),
    AUT_DATA date)
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFINAL);
    for select t.ID_CTE, cast(t.ID_CTE_SERIE as varchar(3)), cast(t.DT_HORA_EMISSAO as date),
               cast(coalesce(t.ID_DESTINATARIO_TIPO, 0) as varchar(2)),
               iif(coalesce(t.ID_DESTINATARIO_TIPO, 0) = 0, coalesce(FN_MRLEXP_DIGITOS(c.CLI_CNPJCPF), ''), ''),
               cast(t.ID_CFOP as varchar(4)),
               lpad(cast(coalesce(t.ID_SITUACAO_TRIBUTARIA, 0) as varchar(2)), 2, '0'),
               t.VL_TOTAL_PRETACAO_SERVICO, t.VL_PERC_REDUCAO_BC, t.VL_BC_ICMS, t.VL_ALIQUOTA_ICMS,
               t.VL_ICMS, t.VL_CRED_ICMS_OUT_PRES, trim(coalesce(t.AUT_CHAVE, '')),
               trim(coalesce(t.AUT_PROTOCOLO, '')), cast(t.AUT_DTHORA as date)
        from TB_CTE t left join TBCLIENTE c on c.CLI_IDCLIENTE = t.ID_DESTINATARIO
        where t.DT_HORA_EMISSAO >= :DATAINICIAL and t.DT_HORA_EMISSAO < :FIM
          and t.ID_STATUS = 'E'
        order by t.DT_HORA_EMISSAO, t.ID_CTE_SERIE, t.ID_CTE
        into :ID_CTE, :ID_SERIE, :DT_EMISSAO, :ID_DESTINATARIO_TIPO, :ID_DESTINATARIO_CNPJ,
             :ID_CFOP, :ID_SITUACAO_TRIBUTARIA, :VL_TOTAL_PRESTACAO, :VL_PERC_REDUCAO_BC,
             :VL_BC_ICMS, :VL_ALIQUOTA_ICMS, :VL_ICMS, :VL_CRED_ICMS_OUT_PRES, :AUT_CHAVE,
             :AUT_PROTOCOLO, :AUT_DATA
    do
        suspend;
end^

set term ; ^
