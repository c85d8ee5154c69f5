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

/* The IBS/CBS snapshot of a service line (TBNFSERV_RTC), written with every insert or update
   from the classification of its product and the rule in force on the note's emission date:
   the amounts of SP_NFE_RTC_SERVICO (which refuses a classification without a rule) and the
   rule's rates, reductions, deferrals, tax returns, presumed credits and selective tax as the
   product lines store theirs (0 or empty where the rule has none). A service whose product has
   no classification stores no snapshot. */
create trigger TBNFSAIDASERVICO_RTC_AIU for TBNFSAIDASERVICO
active after insert or update position 10
as
declare variable EMISSAO date;
declare variable CLASSE varchar(15);
declare variable BASE numeric(18, 4);
declare variable VL_UF numeric(18, 2);
declare variable VL_MUN numeric(18, 2);
declare variable VL_CB numeric(18, 2);
declare variable ALIQ_UF numeric(15, 4);
declare variable ALIQ_MUN numeric(15, 4);
declare variable ALIQ_CB numeric(15, 4);
declare variable ALIQ_SEL numeric(15, 4);
declare variable RED_UF numeric(15, 4);
declare variable RED_MUN numeric(15, 4);
declare variable RED_CB numeric(15, 4);
declare variable DIF_UF numeric(15, 4);
declare variable DIF_MUN numeric(15, 4);
declare variable DIF_CB numeric(15, 4);
declare variable DEV_UF numeric(15, 4);
declare variable DEV_MUN numeric(15, 4);
declare variable DEV_CB numeric(15, 4);
declare variable CRED_IBS numeric(15, 4);
declare variable CRED_CB numeric(15, 4);
declare variable CST_SEL varchar(3);
declare variable CLASSE_SEL varchar(15);
declare variable CCRED varchar(10);
declare variable CHEIO_UF numeric(18, 2);
declare variable CHEIO_MUN numeric(18, 2);
declare variable CHEIO_CB numeric(18, 2);
declare variable VDEV_UF numeric(18, 2);
declare variable VDEV_MUN numeric(18, 2);
declare variable VDEV_CB numeric(18, 2);
declare variable VCRED_IBS numeric(18, 2);
declare variable VCRED_CB numeric(18, 2);
declare variable VL_SEL numeric(18, 2);
begin
    select trim(coalesce(P.CCLASSTRIB, '')) from TBPRODUTO P
     where P.PROD_IDPRODUTO = new.NFSS_IDPRODUTO
      into :CLASSE;
    if (coalesce(CLASSE, '') = '') then
        exit;
    select cast(N.NFS_DTEMISSAO as date) from TBNFSAIDA N
     where N.NFS_IDNFSAIDA = new.NFSS_IDNFSAIDA and N.NFS_SERIE = new.NFSS_SERIE
      into :EMISSAO;
    EMISSAO = coalesce(EMISSAO, current_date);
    select s.BASE, s.VL_UF, s.VL_MUN, s.VL_CBS
      from SP_NFE_RTC_SERVICO(:CLASSE, :EMISSAO, new.NFSS_VLTOTAL, new.NFSS_ISSQN_VLIMPOSTO,
          new.NFSS_PIS_VLIMPOSTO, new.NFSS_COFINS_VLIMPOSTO) s
      into :BASE, :VL_UF, :VL_MUN, :VL_CB;
    select first 1 coalesce(r.ALIQ_IBSUF, 0), coalesce(r.ALIQ_IBSMUN, 0),
           coalesce(r.ALIQ_CBS, 0), coalesce(r.ALIQ_IS, 0), coalesce(r.P_RED_IBSUF, 0),
           coalesce(r.P_RED_IBSMUN, 0), coalesce(r.P_RED_CBS, 0), coalesce(r.P_DIF_IBSUF, 0),
           coalesce(r.P_DIF_IBSMUN, 0), coalesce(r.P_DIF_CBS, 0), coalesce(r.P_DEVTRIB_IBSUF, 0),
           coalesce(r.P_DEVTRIB_IBSMUN, 0), coalesce(r.P_DEVTRIB_CBS, 0),
           coalesce(r.P_CREDPRES_IBS, 0), coalesce(r.P_CREDPRES_CBS, 0),
           coalesce(trim(r.CST_IS), ''), coalesce(trim(r.CCLASSTRIB_IS), ''),
           coalesce(trim(r.CCREDPRES), '')
      from PR_RTC_REGRA_VIGENTE(:CLASSE, :EMISSAO) r
      into :ALIQ_UF, :ALIQ_MUN, :ALIQ_CB, :ALIQ_SEL, :RED_UF, :RED_MUN, :RED_CB, :DIF_UF,
           :DIF_MUN, :DIF_CB, :DEV_UF, :DEV_MUN, :DEV_CB, :CRED_IBS, :CRED_CB, :CST_SEL,
           :CLASSE_SEL, :CCRED;
    select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_UF, :RED_UF, 0) v into :CHEIO_UF;
    select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_MUN, :RED_MUN, 0) v into :CHEIO_MUN;
    select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_CB, :RED_CB, 0) v into :CHEIO_CB;
    select v.VALOR from SP_RTC_VALOR(:VL_UF, :DEV_UF, 0, 0) v into :VDEV_UF;
    select v.VALOR from SP_RTC_VALOR(:VL_MUN, :DEV_MUN, 0, 0) v into :VDEV_MUN;
    select v.VALOR from SP_RTC_VALOR(:VL_CB, :DEV_CB, 0, 0) v into :VDEV_CB;
    select v.VALOR from SP_RTC_VALOR(:BASE, :CRED_IBS, 0, 0) v into :VCRED_IBS;
    select v.VALOR from SP_RTC_VALOR(:BASE, :CRED_CB, 0, 0) v into :VCRED_CB;
    VL_SEL = 0;
    if (CST_SEL <> '') then
        select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_SEL, 0, 0) v into :VL_SEL;
    update or insert into TBNFSERV_RTC (SERIE, NOTA, SERVICO, CCLASSTRIB, BASE, ALIQ_UF,
        RED_UF, EFET_UF, DIF_UF, VDIF_UF, DEV_UF, VDEV_UF, VL_UF, ALIQ_MUN, RED_MUN, EFET_MUN,
        DIF_MUN, VDIF_MUN, DEV_MUN, VDEV_MUN, VL_MUN, ALIQ_CBS, RED_CBS, EFET_CBS, DIF_CBS,
        VDIF_CBS, DEV_CBS, VDEV_CBS, VL_CBS, CCRED, CRED_IBS, CRED_CBS, VCRED_IBS, VCRED_CBS,
        CLASSE_IS, BASE_IS, CST_IS, ALIQ_IS, VL_IS)
    values (new.NFSS_SERIE, new.NFSS_IDNFSAIDA, new.NFSS_IDNFSSERVICO,
        substring(:CLASSE from 1 for 6), :BASE,
        :ALIQ_UF, :RED_UF, cast(:ALIQ_UF * (100 - :RED_UF) / 100 as numeric(15, 4)), :DIF_UF,
        :CHEIO_UF - :VL_UF, :DEV_UF, :VDEV_UF, :VL_UF,
        :ALIQ_MUN, :RED_MUN, cast(:ALIQ_MUN * (100 - :RED_MUN) / 100 as numeric(15, 4)),
        :DIF_MUN, :CHEIO_MUN - :VL_MUN, :DEV_MUN, :VDEV_MUN, :VL_MUN,
        :ALIQ_CB, :RED_CB, cast(:ALIQ_CB * (100 - :RED_CB) / 100 as numeric(15, 4)), :DIF_CB,
        :CHEIO_CB - :VL_CB, :DEV_CB, :VDEV_CB, :VL_CB,
        substring(:CCRED from 1 for 8), :CRED_IBS, :CRED_CB, :VCRED_IBS, :VCRED_CB,
        substring(:CLASSE_SEL from 1 for 6), iif(:CST_SEL = '', 0, :BASE), :CST_SEL,
        iif(:CST_SEL = '', 0, :ALIQ_SEL), :VL_SEL)
    matching (SERIE, NOTA, SERVICO);
end^

/* The rest of the IBS/CBS snapshot of a classified line, from the rule in force on the note's
   emission date, written with every insert or update so that the NF-e is filled from what held
   when the line was saved: reductions, deferrals, tax returns and presumed credits of the rule
   (0 where it has none), the effective rates (rate less its reduction, to four decimals), the
   deferred amounts (the tax without deferral less the tax with it, each by SP_RTC_VALOR on the
   line's IBS/CBS base as SP_NFE_RTC_ITEM_PREVIA builds it), the tax returned (the share of the
   tax due), the presumed credits (their rates on the base) and the selective tax of the rule
   (its rate on the base; texts empty, amounts 0 when the rule has no selective tax). A line
   without classification, or without a rule in force, is left as it is. */
create trigger TBNFSAIDAITEM_RTC_FOTO_BIU for TBNFSAIDAITEM
active before insert or update position 30
as
declare variable EMISSAO date;
declare variable ACHOU smallint = 0;
declare variable BASE numeric(18, 4);
declare variable ALIQ_UF numeric(15, 4);
declare variable ALIQ_MUN numeric(15, 4);
declare variable ALIQ_CB numeric(15, 4);
declare variable ALIQ_SEL numeric(15, 4);
declare variable RED_UF numeric(15, 4);
declare variable RED_MUN numeric(15, 4);
declare variable RED_CB numeric(15, 4);
declare variable DIF_UF numeric(15, 4);
declare variable DIF_MUN numeric(15, 4);
declare variable DIF_CB numeric(15, 4);
declare variable DEV_UF numeric(15, 4);
declare variable DEV_MUN numeric(15, 4);
declare variable DEV_CB numeric(15, 4);
declare variable CRED_IBS numeric(15, 4);
declare variable CRED_CB numeric(15, 4);
declare variable CST_SEL varchar(3);
declare variable CLASSE_SEL varchar(15);
declare variable CCRED varchar(10);
declare variable CHEIO numeric(18, 2);
declare variable DEVIDO numeric(18, 2);
begin
    if (coalesce(trim(new.CCLASSTRIB), '') = '') then
        exit;
    select cast(N.NFS_DTEMISSAO as date) from TBNFSAIDA N
     where N.NFS_IDNFSAIDA = new.NFSI_IDNFSAIDA and N.NFS_SERIE = new.NFSI_SERIE
      into :EMISSAO;
    EMISSAO = coalesce(EMISSAO, current_date);
    select first 1 1, coalesce(r.ALIQ_IBSUF, 0), coalesce(r.ALIQ_IBSMUN, 0),
           coalesce(r.ALIQ_CBS, 0), coalesce(r.ALIQ_IS, 0), coalesce(r.P_RED_IBSUF, 0),
           coalesce(r.P_RED_IBSMUN, 0), coalesce(r.P_RED_CBS, 0), coalesce(r.P_DIF_IBSUF, 0),
           coalesce(r.P_DIF_IBSMUN, 0), coalesce(r.P_DIF_CBS, 0), coalesce(r.P_DEVTRIB_IBSUF, 0),
           coalesce(r.P_DEVTRIB_IBSMUN, 0), coalesce(r.P_DEVTRIB_CBS, 0),
           coalesce(r.P_CREDPRES_IBS, 0), coalesce(r.P_CREDPRES_CBS, 0),
           coalesce(trim(r.CST_IS), ''), coalesce(trim(r.CCLASSTRIB_IS), ''),
           coalesce(trim(r.CCREDPRES), '')
      from PR_RTC_REGRA_VIGENTE(trim(new.CCLASSTRIB), :EMISSAO) r
      into :ACHOU, :ALIQ_UF, :ALIQ_MUN, :ALIQ_CB, :ALIQ_SEL, :RED_UF, :RED_MUN, :RED_CB,
           :DIF_UF, :DIF_MUN, :DIF_CB, :DEV_UF, :DEV_MUN, :DEV_CB, :CRED_IBS, :CRED_CB,
           :CST_SEL, :CLASSE_SEL, :CCRED;
    if (ACHOU = 0) then
        exit;
    select p.VL_BC_IBSCBS
      from SP_NFE_RTC_ITEM_PREVIA(trim(new.CCLASSTRIB), :EMISSAO, new.NFSI_QUANTIDADE,
          new.NFSI_VLRUNITARIO, new.NFSI_VLRTOTAL, new.NFSI_VLRDESCONTO, new.NFSI_FRETE,
          new.NFSI_SEGURO, new.NFSI_DESPESAS, new.NFSI_II_VLIMPOSTO, new.NFSI_PIS_VLRIMPOSTO,
          new.NFSI_COFINS_VLRIMPOSTO, new.NFSI_VLRICMS, new.NFSI_V_ICMS_UF_DEST,
          new.NFSI_V_FCP_UF_DEST, new.NFSI_COMB_CODANP, 0) p
      into :BASE;
    BASE = coalesce(BASE, 0);

    new.P_RED_IBSUF = RED_UF;
    new.P_RED_IBSMUN = RED_MUN;
    new.P_RED_CBS = RED_CB;
    new.P_DIF_IBSUF = DIF_UF;
    new.P_DIF_IBSMUN = DIF_MUN;
    new.P_DIF_CBS = DIF_CB;
    new.P_ALIQEFET_IBSUF = cast(ALIQ_UF * (100 - RED_UF) / 100 as numeric(18, 4));
    new.P_ALIQEFET_IBSMUN = cast(ALIQ_MUN * (100 - RED_MUN) / 100 as numeric(18, 4));
    new.P_ALIQEFET_CBS = cast(ALIQ_CB * (100 - RED_CB) / 100 as numeric(18, 4));

    select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_UF, :RED_UF, 0) v into :CHEIO;
    select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_UF, :RED_UF, :DIF_UF) v into :DEVIDO;
    new.VL_DIF_IBSUF = CHEIO - DEVIDO;
    new.P_DEVTRIB_IBSUF = DEV_UF;
    select v.VALOR from SP_RTC_VALOR(:DEVIDO, :DEV_UF, 0, 0) v into :DEVIDO;
    new.VL_DEVTRIB_IBSUF = DEVIDO;

    select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_MUN, :RED_MUN, 0) v into :CHEIO;
    select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_MUN, :RED_MUN, :DIF_MUN) v into :DEVIDO;
    new.VL_DIF_IBSMUN = CHEIO - DEVIDO;
    new.P_DEVTRIB_IBSMUN = DEV_MUN;
    select v.VALOR from SP_RTC_VALOR(:DEVIDO, :DEV_MUN, 0, 0) v into :DEVIDO;
    new.VL_DEVTRIB_IBSMUN = DEVIDO;

    select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_CB, :RED_CB, 0) v into :CHEIO;
    select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_CB, :RED_CB, :DIF_CB) v into :DEVIDO;
    new.VL_DIF_CBS = CHEIO - DEVIDO;
    new.P_DEVTRIB_CBS = DEV_CB;
    select v.VALOR from SP_RTC_VALOR(:DEVIDO, :DEV_CB, 0, 0) v into :DEVIDO;
    new.VL_DEVTRIB_CBS = DEVIDO;

    new.CCREDPRES = substring(CCRED from 1 for 8);
    new.P_CREDPRES_IBS = CRED_IBS;
    new.P_CREDPRES_CBS = CRED_CB;
    select v.VALOR from SP_RTC_VALOR(:BASE, :CRED_IBS, 0, 0) v into :CHEIO;
    new.VL_CREDPRES_IBS = CHEIO;
    select v.VALOR from SP_RTC_VALOR(:BASE, :CRED_CB, 0, 0) v into :CHEIO;
    new.VL_CREDPRES_CBS = CHEIO;

    new.CST_IS = CST_SEL;
    new.CCLASSTRIB_IS = substring(CLASSE_SEL from 1 for 6);
    if (CST_SEL = '') then
    begin
        new.VL_BC_IS = 0;
        new.ALIQ_IS = 0;
        new.VL_IS = 0;
    end
    else
    begin
        new.VL_BC_IS = BASE;
        new.ALIQ_IS = ALIQ_SEL;
        select v.VALOR from SP_RTC_VALOR(:BASE, :ALIQ_SEL, 0, 0) v into :CHEIO;
        new.VL_IS = CHEIO;
    end
end^

/* The monophasic tax withheld earlier on an LPG line (ANP 210203001, classification 620006)
   with both withheld amounts: a new line stores its row; a changed line replaces it only when
   the save confirmed the withholding (RTC_GLP_CONFIRMA = '1' in the transaction), so that an
   unconfirmed change keeps what was stored. */
create trigger TBNFSAIDAITEM_MONO_RET_AIU for TBNFSAIDAITEM
active after insert or update position 20
as
begin
    if (new.NFSI_COMB_CODANP = 210203001 and trim(coalesce(new.CCLASSTRIB, '')) = '620006'
        and new.RTC_MONO_IBS_RET is not null and new.RTC_MONO_CBS_RET is not null
        and (inserting or rdb$get_context('USER_TRANSACTION', 'RTC_GLP_CONFIRMA') = '1')) then
        update or insert into TBNF_RTC_MONO_RET (SERIE, NOTA, ITEM, VL_IBS_RET, VL_CBS_RET)
        values (new.NFSI_SERIE, new.NFSI_IDNFSAIDA, new.NFSI_IDNFSAIDAITEM,
            new.RTC_MONO_IBS_RET, new.RTC_MONO_CBS_RET)
        matching (SERIE, NOTA, ITEM);
end^

/* The number of the next outgoing note of a series in a year (the current one when null): the
   highest note of the series plus 1; in the company's own series (EMP_NFSERIE) above its last
   issued number EMP_NFE_ULTEMITIDA when that is higher, or equal and AVANCAR is set, which counts
   for no other series; then past every inutilised range of model 55 of that year and series it
   falls into. The company row is locked for every series until the caller's transaction ends,
   which serialises all issuers; every writer of a new note numbers with it. */
create procedure PR_NFSAIDA_PROXIMO_NUMERO (SERIE integer, ANO integer = null,
    AVANCAR smallint = 0)
returns (NUMERO integer)
as
declare variable ULTIMA integer;
declare variable SERIE_EMPRESA integer;
declare variable ACHOU smallint = 0;
declare variable INICIAL integer;
declare variable FINAL integer;
begin
    for select coalesce(E.EMP_NFE_ULTEMITIDA, 0),
               cast(coalesce(nullif(trim(E.EMP_NFSERIE), ''), '0') as integer)
          from TBEMPRESA E where E.EMP_IDEMPRESA = 1
          with lock into :ULTIMA, :SERIE_EMPRESA do
        ACHOU = 1;
    if (ACHOU = 0) then
        exception EX_NFSAIDA_NUMERACAO 'Empresa não encontrada para numeração da nota.';
    ANO = coalesce(ANO, extract(year from current_date));
    select coalesce(max(N.NFS_IDNFSAIDA), 0) + 1 from TBNFSAIDA N
     where N.NFS_SERIE = :SERIE
      into :NUMERO;
    if (SERIE = SERIE_EMPRESA and
        (ULTIMA > NUMERO or (coalesce(AVANCAR, 0) = 1 and ULTIMA = NUMERO))) then
        NUMERO = ULTIMA + 1;
    for select I.NUMERO_INICIAL, I.NUMERO_FINAL from TB_NFELETRONICA_INUTILIZACAO I
         where I.MODELO = 55 and I.ANO = :ANO and I.SERIE = :SERIE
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

/* An inutilised range recorded with its protocol (the numbering skips it), and the ranges of a
   year. */
create procedure PR_NFELETRONICA_INUTILIZAR (ANO integer, NUMERO_INICIAL integer,
    NUMERO_FINAL integer, SERIE integer, PROTOCOLO varchar(20), DT_RECEBIMENTO timestamp,
    JUSTIFICATIVA blob sub_type text)
as
begin
    insert into TB_NFELETRONICA_INUTILIZACAO (MODELO, ANO, SERIE, NUMERO_INICIAL, NUMERO_FINAL,
        PROTOCOLO, DT_RECEBIMENTO, JUSTIFICATIVA)
    values (55, :ANO, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, :PROTOCOLO, :DT_RECEBIMENTO,
        :JUSTIFICATIVA);
end^

create procedure PR_NFELETRONICA_INUTILIZAR_CONS (ANO integer)
returns (ID integer, MODELO integer, SERIE integer, NUMERO_INICIAL integer,
    NUMERO_FINAL integer, PROTOCOLO varchar(20), DT_RECEBIMENTO timestamp,
    JUSTIFICATIVA blob sub_type text)
as
begin
    for select I.ID, I.MODELO, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, I.PROTOCOLO,
               I.DT_RECEBIMENTO, I.JUSTIFICATIVA
          from TB_NFELETRONICA_INUTILIZACAO I where I.ANO = :ANO
         order by I.SERIE, I.NUMERO_INICIAL
          into :ID, :MODELO, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, :PROTOCOLO,
               :DT_RECEBIMENTO, :JUSTIFICATIVA do
        suspend;
end^

/* A copy of a note as a new open note of the same series, numbered past the last issued number
   (AVANCAR): today's dates, no origin module, no key, lot, protocol, status, XML or events, a
   numeric code of 0 (a new one is drawn before its first send); the lines without firearm
   serial, the details and service lines without serial numbers or IBS/CBS snapshots. */
create procedure PR_NFSAIDA_CRIAR_CLONE (SERIE integer, ORIGEM integer)
returns (NUMERO integer)
as
begin
    if (not exists(select 1 from TBNFSAIDA where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :ORIGEM))
    then
        exception EX_NFSAIDA_NUMERACAO 'A nota selecionada não foi encontrada.';
    select P.NUMERO from PR_NFSAIDA_PROXIMO_NUMERO(:SERIE, null, 1) P into :NUMERO;
    insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_DTEMISSAO, NFS_DTSAIDA,
        NFS_NFE_CNF,
        NFS_TIPO, NFS_IDTIPODOCUMENTO, NFS_APRAZO, NFS_FINALIDADE, NFS_NATUREZAOPERACAO,
        NFS_IDCLIENTE, NFS_HRSAIDA, NFS_BSICMSIPI, NFS_BSICMSFRETE, NFS_BSICMSDESPESAS,
        NFS_BSICMSSEGURO, NFS_VLRBASEICMS, NFS_VLRICMS, NFS_VLRBASEST, NFS_VLRST, NFS_VLRIPI,
        NFS_VLRPIS, NFS_VLRCOFINS, NFS_IRRF_ALIQUOTA, NFS_IRRF_BC, NFS_IRRF_VLIMPOSTO,
        NFS_ISSQN_VLBC, NFS_ISSQN_VLSERVICO, NFS_ISSQN_VLISS, NFS_ISSQN_VLPIS, NFS_ISSQN_VLCOFINS,
        NFS_VLRFRETE, NFS_VLRSEGURO, NFS_VLRDESPESA, NFS_VLRDESCONTO, NFS_VLRPRODUTO,
        NFS_VLRNOTAFISCAL, NFS_DTVENCFATURA, NFS_IDTRANSPORTADORA, NFS_TPFRETE, NFS_TCARPLACA,
        NFS_VOLQUANTIDADE, NFS_VOLESPECIE, NFS_VOLMARCA, NFS_VOLNUMERO, NFS_VOLPESOBRUTO,
        NFS_VOLPESOBRUUNID, NFS_VOLPESOLIQUIDO, NFS_VOLPESOLIQUNID, NFS_COMPLEMENTO,
        NFS_OBSERVACAO, NFS_IDPARCELAMENTO, NFS_NFE_TIPOEMISSAO, NFS_NFE_SCAN_DTHR,
        NFS_NFE_SCAN_JUSTIF, NFS_VL_CREDITO_SN, NFS_IDVENDEDOR, NFS_VLRII, NFS_DI_NUMERO,
        NFS_DI_DT_REGISTRO, NFS_DI_DESEMBARACO_LOCAL, NFS_DI_DESEMBARACO_UF,
        NFS_DI_DESEMBARACO_DATA, NFS_DI_CODIGO_EXPORTADOR, NFS_GERA_FINANCEIRO,
        NFS_CONSUMIDORFINAL, NFS_VLRFCP, NFS_VLRICMSUFDEST, NFS_VLRICMSUFREMET, NFS_SPEDFISCAL,
        NFS_SPEDCONTRIBUICOES, NFS_IPI_VDEVOL, NFS_EXPORTA_UF_EMBARQUE,
        NFS_EXPORTA_LOCAL_EMBARQUE, NFS_DESTINO, NFS_INDPRESENCA, ENTREGA_RAZAOSOCIAL,
        ENTREGA_CNPJCPF, ENTREGA_INSCESTRG, ENTREGA_ENDERECO, ENTREGA_NUMERO, ENTREGA_COMPLEMENTO,
        ENTREGA_BAIRRO, ENTREGA_CIDADE, ENTREGA_UF, ENTREGA_CEP, ENTREGA_FONE, ENTREGA_EMAIL,
        RETIRADA_RAZAOSOCIAL, RETIRADA_CNPJCPF, RETIRADA_INSCESTRG, RETIRADA_ENDERECO,
        RETIRADA_NUMERO, RETIRADA_COMPLEMENTO, RETIRADA_BAIRRO, RETIRADA_CIDADE, RETIRADA_UF,
        RETIRADA_CEP, RETIRADA_FONE, RETIRADA_EMAIL, NF_VL_ICMS_DESON, VL_BC_IBSCBS, VL_IBSUF,
        VL_IBSMUN, VL_CBS)
    select :NUMERO, :SERIE, 'A', current_timestamp, current_date, 0,
        NFS_TIPO, NFS_IDTIPODOCUMENTO, NFS_APRAZO, NFS_FINALIDADE, NFS_NATUREZAOPERACAO,
        NFS_IDCLIENTE, NFS_HRSAIDA, NFS_BSICMSIPI, NFS_BSICMSFRETE, NFS_BSICMSDESPESAS,
        NFS_BSICMSSEGURO, NFS_VLRBASEICMS, NFS_VLRICMS, NFS_VLRBASEST, NFS_VLRST, NFS_VLRIPI,
        NFS_VLRPIS, NFS_VLRCOFINS, NFS_IRRF_ALIQUOTA, NFS_IRRF_BC, NFS_IRRF_VLIMPOSTO,
        NFS_ISSQN_VLBC, NFS_ISSQN_VLSERVICO, NFS_ISSQN_VLISS, NFS_ISSQN_VLPIS, NFS_ISSQN_VLCOFINS,
        NFS_VLRFRETE, NFS_VLRSEGURO, NFS_VLRDESPESA, NFS_VLRDESCONTO, NFS_VLRPRODUTO,
        NFS_VLRNOTAFISCAL, NFS_DTVENCFATURA, NFS_IDTRANSPORTADORA, NFS_TPFRETE, NFS_TCARPLACA,
        NFS_VOLQUANTIDADE, NFS_VOLESPECIE, NFS_VOLMARCA, NFS_VOLNUMERO, NFS_VOLPESOBRUTO,
        NFS_VOLPESOBRUUNID, NFS_VOLPESOLIQUIDO, NFS_VOLPESOLIQUNID, NFS_COMPLEMENTO,
        NFS_OBSERVACAO, NFS_IDPARCELAMENTO, NFS_NFE_TIPOEMISSAO, NFS_NFE_SCAN_DTHR,
        NFS_NFE_SCAN_JUSTIF, NFS_VL_CREDITO_SN, NFS_IDVENDEDOR, NFS_VLRII, NFS_DI_NUMERO,
        NFS_DI_DT_REGISTRO, NFS_DI_DESEMBARACO_LOCAL, NFS_DI_DESEMBARACO_UF,
        NFS_DI_DESEMBARACO_DATA, NFS_DI_CODIGO_EXPORTADOR, NFS_GERA_FINANCEIRO,
        NFS_CONSUMIDORFINAL, NFS_VLRFCP, NFS_VLRICMSUFDEST, NFS_VLRICMSUFREMET, NFS_SPEDFISCAL,
        NFS_SPEDCONTRIBUICOES, NFS_IPI_VDEVOL, NFS_EXPORTA_UF_EMBARQUE,
        NFS_EXPORTA_LOCAL_EMBARQUE, NFS_DESTINO, NFS_INDPRESENCA, ENTREGA_RAZAOSOCIAL,
        ENTREGA_CNPJCPF, ENTREGA_INSCESTRG, ENTREGA_ENDERECO, ENTREGA_NUMERO, ENTREGA_COMPLEMENTO,
        ENTREGA_BAIRRO, ENTREGA_CIDADE, ENTREGA_UF, ENTREGA_CEP, ENTREGA_FONE, ENTREGA_EMAIL,
        RETIRADA_RAZAOSOCIAL, RETIRADA_CNPJCPF, RETIRADA_INSCESTRG, RETIRADA_ENDERECO,
        RETIRADA_NUMERO, RETIRADA_COMPLEMENTO, RETIRADA_BAIRRO, RETIRADA_CIDADE, RETIRADA_UF,
        RETIRADA_CEP, RETIRADA_FONE, RETIRADA_EMAIL, NF_VL_ICMS_DESON, VL_BC_IBSCBS, VL_IBSUF,
        VL_IBSMUN, VL_CBS
      from TBNFSAIDA where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :ORIGEM;
    insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM,
        NFSI_ITEM_ORIGEM_DEV, NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO,
        NFSI_VLRDESCONTO, NFSI_FRETE, NFSI_SEGURO, NFSI_DESPESAS, NFSI_VLRTOTAL, NFSI_IDCFOP,
        NFSI_IDCSTA, NFSI_IDCSTB, NFSI_VLRALIQUOTA, NFSI_BASEICMS, NFSI_VLRBASEICMS, NFSI_VLRICMS,
        NFSI_SN_CSOSN, NFSI_SN_ALIQCREDITO, NFSI_SN_VLRCREDITO, NFSI_ST_ALIQUOTA, NFSI_ST_PCMVA,
        NFSI_ST_PCADICIONADO, NFSI_ST_BASECALC, NFSI_ST_VLRBASEICMS, NFSI_ST_VLRICMS,
        NFSI_IPI_SITUACAO, NFSI_IPI_ALIQUOTA, NFSI_IPI_VLRBASE, NFSI_IPI_VLRIMPOSTO,
        NFSI_PIS_SITUACAO, NFSI_PIS_ALIQUOTA, NFSI_PIS_VLRBASE, NFSI_PIS_VLRIMPOSTO,
        NFSI_COFINS_SITUACAO, NFSI_COFINS_ALIQUOTA, NFSI_COFINS_VLRBASE, NFSI_COFINS_VLRIMPOSTO,
        NFSI_OBSERVACAO, NFS_PEDIDO_NUMERO, NFS_PEDIDO_ITEM, NFSI_PIS_IDNATUREZA_RECEITA,
        NFSI_COFINS_IDNATUREZA_RECEITA, NFSI_II_VLBASECALCULO, NFSI_II_VLDESPESAS,
        NFSI_II_VLIMPOSTO, NFSI_II_VLIOF, NFSI_COMB_CODANP, NFSI_COMB_CODIF, NFSI_COMB_QTFATURADA,
        NFSI_COMB_UFCONSUMO, NFSI_COMB_CIDE_BC, NFSI_COMB_CIDE_ALIQUOTA, NFSI_COMB_CIDE_IMPOSTO,
        NFSI_CUPOM_ECF, NFSI_CUPOM_COO, NFSI_CEST, NFSI_V_BC_UF_DEST, NFSI_P_FCP_UF_DEST,
        NFSI_P_ICMS_UF_DEST, NFSI_P_ICMS_INTER, NFSI_P_ICMS_INTER_PART, NFSI_V_FCP_UF_DEST,
        NFSI_V_ICMS_UF_DEST, NFSI_V_ICMS_UF_REMET, NFSI_PESOLIQUIDO, NFSI_PESOBRUTO,
        NFSI_IPI_BASE, NFSI_PIS_BASE, NFSI_COFINS_BASE, NFSI_GAS_PGLP, NFSI_GAS_PGNN,
        NFSI_GAS_PGNI, NFSI_GAS_VPART, NFSI_TRIB_GTIN, NFSI_TRIB_UNID, NFSI_TRIB_QT,
        NFSI_TRIB_VLUNITARIO, NFSI_VBCSTRET, NFSI_VICMSSTRET, NFSI_VBCSTDEST, NFSI_VICMSSTDEST,
        NFSI_PST, NFSI_VICMSSUBSTITUTO, NFSI_IPI_VDEVOL, NFSI_IPI_PDEVOL, NFSI_ARMA_TIPO,
        NFSI_ARMA_CANO, NFSI_ARMA_DESCR, NFSI_CBENEF, NFSI_VICMSDESON, NFSI_MOTDESICMS,
        CCLASSTRIB, VL_BC_IBSCBS, ALIQ_IBSUF, VL_IBSUF, ALIQ_IBSMUN, VL_IBSMUN, ALIQ_CBS, VL_CBS,
        RTC_MONO_IBS_RET, RTC_MONO_CBS_RET)
    select :SERIE, :NUMERO, NFSI_IDNFSAIDAITEM,
        NFSI_ITEM_ORIGEM_DEV, NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO,
        NFSI_VLRDESCONTO, NFSI_FRETE, NFSI_SEGURO, NFSI_DESPESAS, NFSI_VLRTOTAL, NFSI_IDCFOP,
        NFSI_IDCSTA, NFSI_IDCSTB, NFSI_VLRALIQUOTA, NFSI_BASEICMS, NFSI_VLRBASEICMS, NFSI_VLRICMS,
        NFSI_SN_CSOSN, NFSI_SN_ALIQCREDITO, NFSI_SN_VLRCREDITO, NFSI_ST_ALIQUOTA, NFSI_ST_PCMVA,
        NFSI_ST_PCADICIONADO, NFSI_ST_BASECALC, NFSI_ST_VLRBASEICMS, NFSI_ST_VLRICMS,
        NFSI_IPI_SITUACAO, NFSI_IPI_ALIQUOTA, NFSI_IPI_VLRBASE, NFSI_IPI_VLRIMPOSTO,
        NFSI_PIS_SITUACAO, NFSI_PIS_ALIQUOTA, NFSI_PIS_VLRBASE, NFSI_PIS_VLRIMPOSTO,
        NFSI_COFINS_SITUACAO, NFSI_COFINS_ALIQUOTA, NFSI_COFINS_VLRBASE, NFSI_COFINS_VLRIMPOSTO,
        NFSI_OBSERVACAO, NFS_PEDIDO_NUMERO, NFS_PEDIDO_ITEM, NFSI_PIS_IDNATUREZA_RECEITA,
        NFSI_COFINS_IDNATUREZA_RECEITA, NFSI_II_VLBASECALCULO, NFSI_II_VLDESPESAS,
        NFSI_II_VLIMPOSTO, NFSI_II_VLIOF, NFSI_COMB_CODANP, NFSI_COMB_CODIF, NFSI_COMB_QTFATURADA,
        NFSI_COMB_UFCONSUMO, NFSI_COMB_CIDE_BC, NFSI_COMB_CIDE_ALIQUOTA, NFSI_COMB_CIDE_IMPOSTO,
        NFSI_CUPOM_ECF, NFSI_CUPOM_COO, NFSI_CEST, NFSI_V_BC_UF_DEST, NFSI_P_FCP_UF_DEST,
        NFSI_P_ICMS_UF_DEST, NFSI_P_ICMS_INTER, NFSI_P_ICMS_INTER_PART, NFSI_V_FCP_UF_DEST,
        NFSI_V_ICMS_UF_DEST, NFSI_V_ICMS_UF_REMET, NFSI_PESOLIQUIDO, NFSI_PESOBRUTO,
        NFSI_IPI_BASE, NFSI_PIS_BASE, NFSI_COFINS_BASE, NFSI_GAS_PGLP, NFSI_GAS_PGNN,
        NFSI_GAS_PGNI, NFSI_GAS_VPART, NFSI_TRIB_GTIN, NFSI_TRIB_UNID, NFSI_TRIB_QT,
        NFSI_TRIB_VLUNITARIO, NFSI_VBCSTRET, NFSI_VICMSSTRET, NFSI_VBCSTDEST, NFSI_VICMSSTDEST,
        NFSI_PST, NFSI_VICMSSUBSTITUTO, NFSI_IPI_VDEVOL, NFSI_IPI_PDEVOL, NFSI_ARMA_TIPO,
        NFSI_ARMA_CANO, NFSI_ARMA_DESCR, NFSI_CBENEF, NFSI_VICMSDESON, NFSI_MOTDESICMS,
        CCLASSTRIB, VL_BC_IBSCBS, ALIQ_IBSUF, VL_IBSUF, ALIQ_IBSMUN, VL_IBSMUN, ALIQ_CBS, VL_CBS,
        RTC_MONO_IBS_RET, RTC_MONO_CBS_RET
      from TBNFSAIDAITEM where NFSI_SERIE = :SERIE and NFSI_IDNFSAIDA = :ORIGEM;
    insert into TBNFSAIDADUPLICATA (SERIE, ID_NFSAIDA,
        NUMERO_DOCUMENTO, DT_VENCIMENTO, VALOR)
    select :SERIE, :NUMERO,
        NUMERO_DOCUMENTO, DT_VENCIMENTO, VALOR
      from TBNFSAIDADUPLICATA where SERIE = :SERIE and ID_NFSAIDA = :ORIGEM;
    insert into TBNFSAIDACARTAO (SERIE, ID_NFSAIDA,
        CTC_PARCNUMERO, CTC_AUTORIZACAO, CTC_DTVENCIMENTO, CTC_IDCARTAO, CTC_NSU, CTC_VALOR)
    select :SERIE, :NUMERO,
        CTC_PARCNUMERO, CTC_AUTORIZACAO, CTC_DTVENCIMENTO, CTC_IDCARTAO, CTC_NSU, CTC_VALOR
      from TBNFSAIDACARTAO where SERIE = :SERIE and ID_NFSAIDA = :ORIGEM;
    insert into TBNFSAIDACHEQUE (SERIE, ID_NFSAIDA,
        CHR_AGENCIA, CHR_CONTA, CHR_IDBANCO, CHR_NUMCHEQUE, CHR_DTVENCIMENTO, CHR_OBSERVACAO,
        CHR_VALOR)
    select :SERIE, :NUMERO,
        CHR_AGENCIA, CHR_CONTA, CHR_IDBANCO, CHR_NUMCHEQUE, CHR_DTVENCIMENTO, CHR_OBSERVACAO,
        CHR_VALOR
      from TBNFSAIDACHEQUE where SERIE = :SERIE and ID_NFSAIDA = :ORIGEM;
    insert into TBNFSAIDAPAGAMENTO (SERIE, ID_NF,
        ID_FORMA_PAGAMENTO, VALOR)
    select :SERIE, :NUMERO,
        ID_FORMA_PAGAMENTO, VALOR
      from TBNFSAIDAPAGAMENTO where SERIE = :SERIE and ID_NF = :ORIGEM;
    insert into TBNFSAIDA_CUPOM (SERIE, ID_NFSAIDA,
        ECF, COO)
    select :SERIE, :NUMERO,
        ECF, COO
      from TBNFSAIDA_CUPOM where SERIE = :SERIE and ID_NFSAIDA = :ORIGEM;
    insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA,
        CHAVE, SITUACAO, FINALIDADE)
    select :SERIE, :NUMERO,
        CHAVE, SITUACAO, FINALIDADE
      from TBNFSAIDA_NFEREFERENCIADA where SERIE = :SERIE and ID_NFSAIDA = :ORIGEM;
    insert into TBNFSAIDA_NFEREFERENCIADA_M (NFS_SERIE, NFS_IDNFSAIDA,
        SERIE, NUMERO, DT_EMISSAO, UF, CNPJ)
    select :SERIE, :NUMERO,
        SERIE, NUMERO, DT_EMISSAO, UF, CNPJ
      from TBNFSAIDA_NFEREFERENCIADA_M where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :ORIGEM;
    insert into TBNFSAIDA_CPFCNPJ_AUTORIZADOS (SERIE, ID_NFSAIDA,
        CPF_CNPJ)
    select :SERIE, :NUMERO,
        CPF_CNPJ
      from TBNFSAIDA_CPFCNPJ_AUTORIZADOS where SERIE = :SERIE and ID_NFSAIDA = :ORIGEM;
    insert into TBNFSAIDA_DI_ADICOES (NF_SERIE, NF_ID,
        NUMERO_ADICAO, SEQUENCIAL, CODIGO_FABRICANTE, NUMERO_ITEM_PEDIDO, NUMERO_PEDIDO,
        VL_DESCONTO)
    select :SERIE, :NUMERO,
        NUMERO_ADICAO, SEQUENCIAL, CODIGO_FABRICANTE, NUMERO_ITEM_PEDIDO, NUMERO_PEDIDO,
        VL_DESCONTO
      from TBNFSAIDA_DI_ADICOES where NF_SERIE = :SERIE and NF_ID = :ORIGEM;
    insert into TBNFSAIDA_GRADE (SERIE_NF, ID_NF,
        ID_ITEM, ID_GRADE, QUANTIDADE)
    select :SERIE, :NUMERO,
        ID_ITEM, ID_GRADE, QUANTIDADE
      from TBNFSAIDA_GRADE where SERIE_NF = :SERIE and ID_NF = :ORIGEM;
    insert into TBNFSAIDASERVICO (NFSS_SERIE, NFSS_IDNFSAIDA,
        NFSS_IDNFSSERVICO, NFSS_IDPRODUTO, NFSS_VLTOTAL, NFSS_ISSQN_VLBC, NFSS_ISSQN_VLIMPOSTO,
        NFSS_PIS_VLIMPOSTO, NFSS_COFINS_VLIMPOSTO)
    select :SERIE, :NUMERO,
        NFSS_IDNFSSERVICO, NFSS_IDPRODUTO, NFSS_VLTOTAL, NFSS_ISSQN_VLBC, NFSS_ISSQN_VLIMPOSTO,
        NFSS_PIS_VLIMPOSTO, NFSS_COFINS_VLIMPOSTO
      from TBNFSAIDASERVICO where NFSS_SERIE = :SERIE and NFSS_IDNFSAIDA = :ORIGEM;
    suspend;
end^

set term ; ^
