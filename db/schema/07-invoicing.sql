/* Outgoing invoices: the service lines of a note and the IBS/CBS stored with each, the
   monophasic LPG snapshots of the lines, the documents a note may reference, and the IBS/CBS
   of a service line (after the tax-reform rules it reads). */

create table TBNFSAIDASERVICO (
    NFSS_SERIE integer not null,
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
    SERIE integer not null,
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

/* The own monophasic IBS/CBS of an LPG line as computed at its save (rates null when the
   rule has none), and the monophasic tax withheld earlier on a line. */
create table TBNF_RTC_MONO_PRO (
    SERIE integer not null,
    NOTA integer not null,
    ITEM integer not null,
    ANO smallint not null,
    BASE numeric(18, 4),
    QUANTIDADE numeric(18, 4),
    UNIDADE varchar(6),
    ALIQ_UF numeric(18, 4),
    ALIQ_MUN numeric(18, 4),
    ALIQ_CBS numeric(18, 4),
    ADREM_IBS numeric(18, 4),
    ADREM_CBS numeric(18, 4),
    VALOR_IBS numeric(18, 4),
    VALOR_CBS numeric(18, 4),
    constraint PK_TBNF_RTC_MONO_PRO primary key (SERIE, NOTA, ITEM),
    constraint FK_TBNF_RTC_MONO_PRO_ITEM foreign key (NOTA, SERIE, ITEM)
        references TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM)
        on delete cascade
);

create table TBNF_RTC_MONO_RET (
    SERIE integer not null,
    NOTA integer not null,
    ITEM integer not null,
    VL_IBS_RET numeric(18, 4),
    VL_CBS_RET numeric(18, 4),
    constraint PK_TBNF_RTC_MONO_RET primary key (SERIE, NOTA, ITEM),
    constraint FK_TBNF_RTC_MONO_RET_ITEM foreign key (NOTA, SERIE, ITEM)
        references TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM)
        on delete cascade
);

/* The documents a note may reference. "P": the company's own emitted notes (NF-e with their
   key, and paper notes of model 01), the recipient's document, name and state; "T": the closed,
   uncancelled purchase entries, with the supplier's. */
create view VW_NOTAS_REFERENCIAR (TIPO, NUMERO, SERIE, DT_EMISSAO, VL_PRODUTOS, VL_NOTA, CHAVE,
    CNPJ, RAZAO_SOCIAL, MODELO, UF) as
select cast('P' as char(1)), N.NFS_IDNFSAIDA, cast(N.NFS_SERIE as varchar(10)), N.NFS_DTEMISSAO,
    N.NFS_VLRPRODUTO, N.NFS_VLRNOTAFISCAL,
    cast(case when N.NFS_IDTIPODOCUMENTO = '55' then N.NFS_NFE_CHAVE end as varchar(44)),
    C.CLI_CNPJCPF, C.CLI_RAZAOSOCIAL, cast(N.NFS_IDTIPODOCUMENTO as char(2)), C.CLI_ENDUF
from TBNFSAIDA N
left join TBCLIENTE C on C.CLI_IDCLIENTE = N.NFS_IDCLIENTE
where N.NFS_SITUACAO = 'E' and N.NFS_IDTIPODOCUMENTO in ('55', '01')
union all
select cast('T' as char(1)), E.NFE_NUMERO, cast(E.NFE_SERIE as varchar(10)),
    cast(E.NFE_DTEMISSAO as timestamp), E.NFE_VLRPRODUTO, E.NFE_VLRNOTAFISCAL,
    cast(case when E.NFE_IDTIPODOCUMENTO = '55' then E.NFE_CHAVE end as varchar(44)),
    F.FOR_CNPJCPF, F.FOR_RAZAOSOCIAL, cast(E.NFE_IDTIPODOCUMENTO as char(2)), F.FOR_ENDUF
from TBNFENTRADA E
left join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = E.NFE_IDFORNECEDOR
where E.NFE_SITUACAO = 'F' and coalesce(E.NFE_CANCELADO, 'N') = 'N';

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

create exception EX_NFSAIDA_NUMERACAO 'Numeracao de nota de saida indisponivel.';

set term ^ ;

/* An item's IBS/CBS classification set or changed to one without a rule in force on the note's
   emission date is refused (EX_RTC_SEM_REGRA); an empty classification is left to the callers'
   own checks. */
create trigger TBNFSAIDAITEM_RTC_BIU for TBNFSAIDAITEM
active before insert or update position 10
as
declare variable EMISSAO date;
begin
    if (coalesce(trim(new.CCLASSTRIB), '') <> ''
        and (inserting or new.CCLASSTRIB is distinct from old.CCLASSTRIB)) then
    begin
        select cast(N.NFS_DTEMISSAO as date) from TBNFSAIDA N
         where N.NFS_IDNFSAIDA = new.NFSI_IDNFSAIDA and N.NFS_SERIE = new.NFSI_SERIE
          into :EMISSAO;
        if (EMISSAO is null) then
            EMISSAO = current_date;
        if (not exists(select 1 from PR_RTC_REGRA_VIGENTE(trim(new.CCLASSTRIB), :EMISSAO))) then
            exception EX_RTC_SEM_REGRA;
    end
end^

/* The number of the next outgoing note of a series in the current year: the highest note of the
   series plus 1, above the company's last issued number when that is higher, past every
   inutilised range of model 55 it falls into. The company row is locked until the caller's
   transaction ends, which serialises all issuers; every writer of a new note numbers with it. */
create procedure PR_NFSAIDA_PROXIMO_NUMERO (SERIE integer)
returns (NUMERO integer)
as
declare variable ULTIMA integer;
declare variable ACHOU smallint = 0;
declare variable INICIAL integer;
declare variable FINAL integer;
begin
    for select coalesce(E.EMP_NFE_ULTEMITIDA, 0) from TBEMPRESA E where E.EMP_IDEMPRESA = 1
        with lock into :ULTIMA do
        ACHOU = 1;
    if (ACHOU = 0) then
        exception EX_NFSAIDA_NUMERACAO 'Empresa não encontrada para numeração da nota.';
    select coalesce(max(N.NFS_IDNFSAIDA), 0) + 1 from TBNFSAIDA N
     where N.NFS_SERIE = :SERIE
      into :NUMERO;
    if (ULTIMA > NUMERO) then
        NUMERO = ULTIMA + 1;
    for select I.NUMERO_INICIAL, I.NUMERO_FINAL from TB_NFELETRONICA_INUTILIZACAO I
         where I.MODELO = 55 and I.ANO = extract(year from current_date) and I.SERIE = :SERIE
           and I.NUMERO_FINAL >= :NUMERO
         order by I.NUMERO_INICIAL, I.NUMERO_FINAL
          into :INICIAL, :FINAL do
    begin
        if (INICIAL > NUMERO) then
            leave;
        if (FINAL >= NUMERO) then
            NUMERO = FINAL + 1;
    end
    if (NUMERO > 999999999) then
        exception EX_NFSAIDA_NUMERACAO 'Não há numeração disponível para a série informada.';
    suspend;
end^

set term ; ^
