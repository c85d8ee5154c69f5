/* Outgoing invoices: the service lines of a note and the IBS/CBS stored with each, and the
   IBS/CBS of a service line (after the tax-reform rules it reads). */

create table TBNFSAIDASERVICO (
    NFSS_SERIE varchar(3) not null,
    NFSS_IDNFSAIDA integer not null,
    NFSS_IDNFSSERVICO integer not null,
    NFSS_IDPRODUTO integer,
    NFSS_VLTOTAL numeric(18, 4) default 0,
    NFSS_ISSQN_VLBC numeric(18, 4) default 0,
    NFSS_ISSQN_VLIMPOSTO numeric(18, 4) default 0,
    NFSS_PIS_VLIMPOSTO numeric(18, 4) default 0,
    NFSS_COFINS_VLIMPOSTO numeric(18, 4) default 0,
    constraint PK_TBNFSAIDASERVICO primary key (NFSS_SERIE, NFSS_IDNFSAIDA, NFSS_IDNFSSERVICO),
    constraint FK_TBNFSAIDASERVICO_NOTA foreign key (NFSS_IDNFSAIDA, NFSS_SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* The IBS/CBS snapshot of a service line (SERVICO = NFSS_IDNFSSERVICO). */
create table TBNFSERV_RTC (
    SERIE varchar(3) not null,
    NOTA integer not null,
    SERVICO integer not null,
    CCLASSTRIB varchar(6),
    BASE numeric(18, 4),
    ALIQ_UF numeric(15, 4),
    RED_UF numeric(15, 4),
    EFET_UF numeric(15, 4),
    DIF_UF numeric(15, 4),
    VDIF_UF numeric(18, 4),
    DEV_UF numeric(15, 4),
    VDEV_UF numeric(18, 4),
    VL_UF numeric(18, 4),
    ALIQ_MUN numeric(15, 4),
    RED_MUN numeric(15, 4),
    EFET_MUN numeric(15, 4),
    DIF_MUN numeric(15, 4),
    VDIF_MUN numeric(18, 4),
    DEV_MUN numeric(15, 4),
    VDEV_MUN numeric(18, 4),
    VL_MUN numeric(18, 4),
    ALIQ_CBS numeric(15, 4),
    RED_CBS numeric(15, 4),
    EFET_CBS numeric(15, 4),
    DIF_CBS numeric(15, 4),
    VDIF_CBS numeric(18, 4),
    DEV_CBS numeric(15, 4),
    VDEV_CBS numeric(18, 4),
    VL_CBS numeric(18, 4),
    CCRED varchar(8),
    CRED_IBS numeric(15, 4),
    CRED_CBS numeric(15, 4),
    VCRED_IBS numeric(18, 4),
    VCRED_CBS numeric(18, 4),
    CLASSE_IS varchar(6),
    BASE_IS numeric(18, 4),
    CST_IS varchar(3),
    ALIQ_IS numeric(15, 4),
    VL_IS numeric(18, 4),
    constraint PK_TBNFSERV_RTC primary key (SERIE, NOTA, SERVICO),
    constraint FK_TBNFSERV_RTC_SERVICO foreign key (SERIE, NOTA, SERVICO)
        references TBNFSAIDASERVICO (NFSS_SERIE, NFSS_IDNFSAIDA, NFSS_IDNFSSERVICO)
        on delete cascade
);

create exception EX_RTC_SERVICO_NEGATIVO 'Valores da base RTC nao podem ser negativos.';
create exception EX_RTC_SERVICO_EXCLUSOES 'As exclusoes excedem o valor dos servicos.';

set term ^ ;

/* The IBS/CBS of a service line: the rule in force for the trimmed classification on the date
   (EX_RTC_SEM_REGRA when there is none or the classification is empty); the base is the line
   total, from 2026 to 2032 less the ISS brought to the cent (half up), in 2026 also less PIS and
   COFINS; negative values or exclusions above the total are errors. Each amount by
   SP_RTC_VALOR with the rule's rate, reduction and deferral; no selective tax (VL_IS 0). */
create procedure SP_NFE_RTC_SERVICO (
    CLASSE varchar(15),
    DATA date,
    VALOR numeric(18, 4),
    ISS numeric(18, 4),
    PIS numeric(18, 4),
    COFINS numeric(18, 4))
returns (
    BASE numeric(18, 4),
    VL_UF numeric(18, 2),
    VL_MUN numeric(18, 2),
    VL_CBS numeric(18, 2),
    VL_IS numeric(18, 2))
as
declare variable ACHOU smallint = 0;
declare variable ANO integer;
declare variable ALIQ_IBSUF numeric(15, 4);
declare variable ALIQ_IBSMUN numeric(15, 4);
declare variable ALIQ_CBS numeric(15, 4);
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
    VALOR = coalesce(VALOR, 0);
    ISS = coalesce(ISS, 0);
    PIS = coalesce(PIS, 0);
    COFINS = coalesce(COFINS, 0);
    if (VALOR < 0 or ISS < 0 or PIS < 0 or COFINS < 0) then
        exception EX_RTC_SERVICO_NEGATIVO;
    BASE = VALOR;
    ANO = extract(year from DATA);
    if (ANO between 2026 and 2032) then
        BASE = BASE - cast(floor(ISS * 100 + 0.5) as numeric(18, 4)) / 100;
    if (ANO = 2026) then
        BASE = BASE - PIS - COFINS;
    if (BASE < 0) then
        exception EX_RTC_SERVICO_EXCLUSOES;
    select v.VALOR from SP_RTC_VALOR(:BASE, coalesce(:ALIQ_IBSUF, 0), :RED_IBSUF, :DIF_IBSUF) v
      into :VL_UF;
    select v.VALOR from SP_RTC_VALOR(:BASE, coalesce(:ALIQ_IBSMUN, 0), :RED_IBSMUN, :DIF_IBSMUN) v
      into :VL_MUN;
    select v.VALOR from SP_RTC_VALOR(:BASE, coalesce(:ALIQ_CBS, 0), :RED_CBS, :DIF_CBS) v
      into :VL_CBS;
    VL_IS = 0;
    suspend;
end^

set term ; ^
