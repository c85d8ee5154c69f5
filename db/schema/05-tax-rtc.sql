/* Tax: the catalogue of IBS/CBS tax classifications (cClassTrib) the company may use, with the
   rate type, the reductions of IBS and CBS (percent) and the document kinds each one is valid
   for ("1" valid, "0" not). The code is typed by the user; its first three digits are the CST. */

create table TB_RTC_CLASSIFICACAO (
    CCLASSTRIB varchar(6) not null,
    CST_IBSCBS varchar(3) not null,
    DESCRICAO varchar(500),
    TIPO_ALIQUOTA varchar(40),
    P_RED_IBS numeric(15, 4) default 0,
    P_RED_CBS numeric(15, 4) default 0,
    IND_NFE char(1) default '0',
    IND_NFCE char(1) default '0',
    IND_CTE char(1) default '0',
    IND_CTEOS char(1) default '0',
    constraint PK_TB_RTC_CLASSIFICACAO primary key (CCLASSTRIB),
    constraint CK_TB_RTC_CLASSIFICACAO_NFE check (IND_NFE in ('0', '1')),
    constraint CK_TB_RTC_CLASSIFICACAO_NFCE check (IND_NFCE in ('0', '1')),
    constraint CK_TB_RTC_CLASSIFICACAO_CTE check (IND_CTE in ('0', '1')),
    constraint CK_TB_RTC_CLASSIFICACAO_CTEOS check (IND_CTEOS in ('0', '1')),
    constraint CK_TB_RTC_CLASSIFICACAO_RED check (P_RED_IBS between 0 and 100
                                                  and P_RED_CBS between 0 and 100)
);

/* The IBS/CBS rules: per classification and start of validity, the CST, rates, reductions,
   deferrals, refunds, presumed credits, selective-tax data and NFS-e indicators (percentages in
   percent). The rule in force on a date D is the row of the classification whose start is on
   or before D and whose end is empty or on or after D, the latest start first: a new rate is
   recorded as a rule with a later start. Codes may lie outside the catalogue. */
create table TB_RTC_REGRA (
    CCLASSTRIB varchar(15) not null,
    DESCRICAO varchar(250),
    DT_INI_VIGENCIA date not null,
    DT_FIM_VIGENCIA date,
    CST_IBSCBS varchar(3),
    ALIQ_IBSUF numeric(15, 4),
    ALIQ_IBSMUN numeric(15, 4),
    ALIQ_CBS numeric(15, 4),
    ALIQ_IS numeric(15, 4),
    P_RED_IBSUF numeric(15, 4),
    P_RED_IBSMUN numeric(15, 4),
    P_RED_CBS numeric(15, 4),
    P_DIF_IBSUF numeric(15, 4),
    P_DIF_IBSMUN numeric(15, 4),
    P_DIF_CBS numeric(15, 4),
    P_DEVTRIB_IBSUF numeric(15, 4),
    P_DEVTRIB_IBSMUN numeric(15, 4),
    P_DEVTRIB_CBS numeric(15, 4),
    P_CREDPRES_IBS numeric(15, 4),
    P_CREDPRES_CBS numeric(15, 4),
    IND_MONOFASICO varchar(1),
    CST_IS varchar(3),
    CCLASSTRIB_IS varchar(15),
    CCREDPRES varchar(10),
    NFSE_CINDOP varchar(6),
    NFSE_IND_FINAL varchar(1),
    NFSE_IND_DEST varchar(1),
    CBS_PENDENTE varchar(1),
    constraint PK_TB_RTC_REGRA primary key (CCLASSTRIB, DT_INI_VIGENCIA),
    constraint CK_TB_RTC_REGRA_VIGENCIA check (DT_FIM_VIGENCIA is null
                                               or DT_FIM_VIGENCIA >= DT_INI_VIGENCIA)
);

create descending index IX_TB_RTC_REGRA_VIGENCIA on TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA);

/* The monophasic ad-rem amounts per ANP fuel code of a monophasic rule (the rule's key), per
   taxable unit; NULL where not informed. They follow the rule when its key changes and go with
   it when it is deleted. */
create table TB_RTC_MONO_REGRA (
    CCLASSTRIB varchar(15) not null,
    DT_INI_VIGENCIA date not null,
    COD_ANP integer not null,
    UNIDADE_TRIBUTAVEL varchar(6),
    ADREM_IBS numeric(15, 4),
    ADREM_CBS numeric(15, 4),
    constraint PK_TB_RTC_MONO_REGRA primary key (CCLASSTRIB, DT_INI_VIGENCIA, COD_ANP),
    constraint FK_TB_RTC_MONO_REGRA_REGRA foreign key (CCLASSTRIB, DT_INI_VIGENCIA)
        references TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA) on update cascade on delete cascade
);

create exception EX_RTC_SEM_REGRA 'Nao ha regra RTC vigente para a classificacao na data.';
create exception EX_RTC_VALOR_INVALIDO 'Valor ou percentual RTC invalido.';
create exception EX_RTC_BASE_NEGATIVA 'As exclusoes excedem o valor do item.';

set term ^ ;

/* The rule in force for a classification on a date: one row, or none. Every reader of the
   rules goes through it. */
create procedure PR_RTC_REGRA_VIGENTE (
    CLASSE varchar(15),
    DATA date)
returns (
    CCLASSTRIB varchar(15),
    DESCRICAO varchar(250),
    DT_INI_VIGENCIA date,
    DT_FIM_VIGENCIA date,
    CST_IBSCBS varchar(3),
    ALIQ_IBSUF numeric(15, 4),
    ALIQ_IBSMUN numeric(15, 4),
    ALIQ_CBS numeric(15, 4),
    ALIQ_IS numeric(15, 4),
    P_RED_IBSUF numeric(15, 4),
    P_RED_IBSMUN numeric(15, 4),
    P_RED_CBS numeric(15, 4),
    P_DIF_IBSUF numeric(15, 4),
    P_DIF_IBSMUN numeric(15, 4),
    P_DIF_CBS numeric(15, 4),
    P_DEVTRIB_IBSUF numeric(15, 4),
    P_DEVTRIB_IBSMUN numeric(15, 4),
    P_DEVTRIB_CBS numeric(15, 4),
    P_CREDPRES_IBS numeric(15, 4),
    P_CREDPRES_CBS numeric(15, 4),
    IND_MONOFASICO varchar(1),
    CST_IS varchar(3),
    CCLASSTRIB_IS varchar(15),
    CCREDPRES varchar(10),
    NFSE_CINDOP varchar(6),
    NFSE_IND_FINAL varchar(1),
    NFSE_IND_DEST varchar(1),
    CBS_PENDENTE varchar(1))
as
begin
    for select first 1 r.CCLASSTRIB, r.DESCRICAO, r.DT_INI_VIGENCIA, r.DT_FIM_VIGENCIA,
               r.CST_IBSCBS, r.ALIQ_IBSUF, r.ALIQ_IBSMUN, r.ALIQ_CBS, r.ALIQ_IS, r.P_RED_IBSUF,
               r.P_RED_IBSMUN, r.P_RED_CBS, r.P_DIF_IBSUF, r.P_DIF_IBSMUN, r.P_DIF_CBS,
               r.P_DEVTRIB_IBSUF, r.P_DEVTRIB_IBSMUN, r.P_DEVTRIB_CBS, r.P_CREDPRES_IBS,
               r.P_CREDPRES_CBS, r.IND_MONOFASICO, r.CST_IS, r.CCLASSTRIB_IS, r.CCREDPRES,
               r.NFSE_CINDOP, r.NFSE_IND_FINAL, r.NFSE_IND_DEST, r.CBS_PENDENTE
          from TB_RTC_REGRA r
         where r.CCLASSTRIB = :CLASSE
           and r.DT_INI_VIGENCIA <= :DATA
           and (r.DT_FIM_VIGENCIA is null or r.DT_FIM_VIGENCIA >= :DATA)
         order by r.CCLASSTRIB desc, r.DT_INI_VIGENCIA desc
          into :CCLASSTRIB, :DESCRICAO, :DT_INI_VIGENCIA, :DT_FIM_VIGENCIA, :CST_IBSCBS,
               :ALIQ_IBSUF, :ALIQ_IBSMUN, :ALIQ_CBS, :ALIQ_IS, :P_RED_IBSUF, :P_RED_IBSMUN,
               :P_RED_CBS, :P_DIF_IBSUF, :P_DIF_IBSMUN, :P_DIF_CBS, :P_DEVTRIB_IBSUF,
               :P_DEVTRIB_IBSMUN, :P_DEVTRIB_CBS, :P_CREDPRES_IBS, :P_CREDPRES_CBS,
               :IND_MONOFASICO, :CST_IS, :CCLASSTRIB_IS, :CCREDPRES, :NFSE_CINDOP,
               :NFSE_IND_FINAL, :NFSE_IND_DEST, :CBS_PENDENTE
    do
        suspend;
end^

/* The IBS/CBS amount of a base on integers, as the program computes it: the rate reduced to
   four decimals of percent, the tax rounded half up to the cent, less the deferred share rounded
   half up to the cent on its own. The splits by 10^8 and 10^6 keep every product inside 64 bits
   (the engine has no wider integer). */
create procedure SP_RTC_VALOR (
    BASE numeric(18, 4),
    ALIQUOTA numeric(18, 4),
    REDUCAO numeric(18, 4),
    DIFERIMENTO numeric(18, 4))
returns (
    VALOR numeric(18, 2))
as
declare variable B bigint;
declare variable A bigint;
declare variable R bigint;
declare variable D bigint;
declare variable U bigint;
declare variable L bigint;
declare variable Q bigint;
declare variable RESTO bigint;
declare variable M bigint;
declare variable QB bigint;
declare variable F bigint;
declare variable N bigint;
begin
    BASE = coalesce(BASE, 0);
    ALIQUOTA = coalesce(ALIQUOTA, 0);
    REDUCAO = coalesce(REDUCAO, 0);
    DIFERIMENTO = coalesce(DIFERIMENTO, 0);
    if (BASE < 0 or BASE > 99999999999.9999
        or ALIQUOTA < 0 or ALIQUOTA > 100 or REDUCAO < 0 or REDUCAO > 100
        or DIFERIMENTO < 0 or DIFERIMENTO > 100) then
        exception EX_RTC_VALOR_INVALIDO;
    /* The values in ten-thousandths; the whole part apart, so that no intermediate
       NUMERIC(18,4) goes past 64 bits. */
    B = cast(trunc(BASE) as bigint) * 10000 + cast((BASE - trunc(BASE)) * 10000 as bigint);
    A = cast(trunc(ALIQUOTA) as bigint) * 10000
        + cast((ALIQUOTA - trunc(ALIQUOTA)) * 10000 as bigint);
    R = cast(trunc(REDUCAO) as bigint) * 10000 + cast((REDUCAO - trunc(REDUCAO)) * 10000 as bigint);
    D = cast(trunc(DIFERIMENTO) as bigint) * 10000
        + cast((DIFERIMENTO - trunc(DIFERIMENTO)) * 10000 as bigint);
    U = (A * (1000000 - R) + 500000) / 1000000;
    L = mod(B, 100000000);
    Q = (B / 100000000) * U + (L * U) / 100000000;
    RESTO = mod(L * U, 100000000);
    M = Q + iif(RESTO >= 50000000, 1, 0);
    QB = mod(Q, 1000000);
    F = (Q / 1000000) * D + (QB * D) / 1000000;
    N = mod(QB * D, 1000000) * 100000000 + RESTO * D;
    VALOR = cast(M - (F + (N + 50000000000000) / 100000000000000) as numeric(18, 2)) / 100;
    suspend;
end^

/* The IBS/CBS preview of an outgoing-note item: the rule in force for the trimmed
   classification on the date (EX_RTC_SEM_REGRA when there is none or the classification is
   empty), the base built from the item's values and each amount by SP_RTC_VALOR with the rule's
   rate, reduction and deferral. Base: total - discount + freight + insurance + other expenses +
   import tax; from 2026 to 2032 less the ICMS, the destination ICMS and its FCP (each brought to
   the cent, half up); in 2026 also less PIS and COFINS. A negative base is an error. With MONO = 1
   the callers read only the base. */
create procedure SP_NFE_RTC_ITEM_PREVIA (
    CLASSE varchar(15),
    DATA date,
    QTD numeric(18, 4),
    UNITARIO numeric(18, 4),
    TOTAL numeric(18, 4),
    DESCONTO numeric(18, 4),
    FRETE numeric(18, 4),
    SEGURO numeric(18, 4),
    DESPESA numeric(18, 4),
    II numeric(18, 4),
    PIS numeric(18, 4),
    COFINS numeric(18, 4),
    ICMS numeric(18, 4),
    DEST numeric(18, 4),
    FCP numeric(18, 4),
    ANP bigint,
    MONO integer)
returns (
    VL_BC_IBSCBS numeric(18, 4),
    VL_IBSUF numeric(18, 2),
    VL_IBSMUN numeric(18, 2),
    VL_CBS numeric(18, 2),
    ALIQ_IBSUF numeric(15, 4),
    ALIQ_IBSMUN numeric(15, 4),
    ALIQ_CBS numeric(15, 4))
as
declare variable ACHOU smallint = 0;
declare variable ANO integer;
declare variable RED_IBSUF numeric(15, 4);
declare variable RED_IBSMUN numeric(15, 4);
declare variable RED_CBS numeric(15, 4);
declare variable DIF_IBSUF numeric(15, 4);
declare variable DIF_IBSMUN numeric(15, 4);
declare variable DIF_CBS numeric(15, 4);
begin
    CLASSE = trim(coalesce(CLASSE, ''));
    if (CLASSE <> '' and DATA is not null) then
        select first 1 1, r.ALIQ_IBSUF, r.ALIQ_IBSMUN, r.ALIQ_CBS, r.P_RED_IBSUF, r.P_RED_IBSMUN,
               r.P_RED_CBS, r.P_DIF_IBSUF, r.P_DIF_IBSMUN, r.P_DIF_CBS
          from PR_RTC_REGRA_VIGENTE(:CLASSE, :DATA) r
          into :ACHOU, :ALIQ_IBSUF, :ALIQ_IBSMUN, :ALIQ_CBS, :RED_IBSUF, :RED_IBSMUN, :RED_CBS,
               :DIF_IBSUF, :DIF_IBSMUN, :DIF_CBS;
    if (ACHOU = 0) then
        exception EX_RTC_SEM_REGRA 'EX_RTC_SEM_REGRA: nao ha regra RTC vigente para a '
            || 'classificacao ' || CLASSE || ' em ' || coalesce(cast(DATA as varchar(10)), '') || '.';
    ALIQ_IBSUF = coalesce(ALIQ_IBSUF, 0);
    ALIQ_IBSMUN = coalesce(ALIQ_IBSMUN, 0);
    ALIQ_CBS = coalesce(ALIQ_CBS, 0);
    VL_BC_IBSCBS = coalesce(TOTAL, 0) - coalesce(DESCONTO, 0) + coalesce(FRETE, 0)
        + coalesce(SEGURO, 0) + coalesce(DESPESA, 0) + coalesce(II, 0);
    ANO = extract(year from DATA);
    if (ANO between 2026 and 2032) then
        VL_BC_IBSCBS = VL_BC_IBSCBS
            - cast(floor(coalesce(ICMS, 0) * 100 + 0.5) as numeric(18, 4)) / 100
            - cast(floor(coalesce(DEST, 0) * 100 + 0.5) as numeric(18, 4)) / 100
            - cast(floor(coalesce(FCP, 0) * 100 + 0.5) as numeric(18, 4)) / 100;
    if (ANO = 2026) then
        VL_BC_IBSCBS = VL_BC_IBSCBS - coalesce(PIS, 0) - coalesce(COFINS, 0);
    if (VL_BC_IBSCBS < 0) then
        exception EX_RTC_BASE_NEGATIVA;
    select VALOR from SP_RTC_VALOR(:VL_BC_IBSCBS, :ALIQ_IBSUF, :RED_IBSUF, :DIF_IBSUF)
      into :VL_IBSUF;
    select VALOR from SP_RTC_VALOR(:VL_BC_IBSCBS, :ALIQ_IBSMUN, :RED_IBSMUN, :DIF_IBSMUN)
      into :VL_IBSMUN;
    select VALOR from SP_RTC_VALOR(:VL_BC_IBSCBS, :ALIQ_CBS, :RED_CBS, :DIF_CBS)
      into :VL_CBS;
    suspend;
end^

set term ; ^
