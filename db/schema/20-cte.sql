/* CT-e: the company's transport documents (model 57) and CT-e OS (model 67), one row per
   document keyed by number and series, with its child row groups, the own PIS/COFINS debits,
   the event history and the event batch numbers. */

create table TB_CTE (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    /* A open, E authorised, D denied, C cancelled. */
    ID_STATUS char(1) default 'A',
    /* 0 CT-e (57), 1 CT-e OS (67). */
    ID_MODELO smallint default 0,
    DT_HORA_EMISSAO timestamp,
    FUNCIO_EMISSOR_CTE varchar(60),
    RNTRC varchar(20),
    ID_MODAL smallint default 0,
    ID_TIPO_SERVICO smallint default 0,
    ID_FINALIDADE_EMISSAO smallint default 0,
    ID_FORMA_EMISSAO smallint default 0,
    ID_FORMA_PAGAMENTO smallint default 0,
    ID_CFOP integer,
    ID_GLOBALIZADO smallint default 1,
    ID_UF_EMISSAO varchar(2),
    ID_IBGE_CIDADE_EMISSAO integer,
    ID_UF_INICIO_PRESTACAO varchar(2),
    ID_IBGE_CIDADE_INICIO_PRESTACAO integer,
    ID_UF_TERMINO_PRESTACAO varchar(2),
    ID_IBGE_CIDADE_TERMINO_PRESTACA integer,
    ID_UF_MUN_ORIGEM_CALC_FRETE varchar(2),
    ID_IBGE_MUN_ORIGEM_CALC_FRETE integer,
    ID_UF_MUN_DESTINO_CALC_FRETE varchar(2),
    ID_IBGE_MUN_DESTINO_CALC_FRETE integer,
    /* 0 sender, 1 shipper, 2 receiver, 3 recipient, 4 other (ID_TOMADOR_OUTROS). */
    ID_TOMADOR_TIPO smallint default 0,
    ID_TOMADOR_OUTROS integer,
    /* Type 0: the party is the customer registration of the next column. */
    ID_REMETENTE_TIPO smallint default 0,
    ID_REMETENTE integer,
    ID_EXPEDIDOR_TIPO smallint default 1,
    ID_EXPEDIDOR integer,
    ID_RECEBEDOR_TIPO smallint default 1,
    ID_RECEBEDOR integer,
    ID_DESTINATARIO_TIPO smallint default 0,
    ID_DESTINATARIO integer,
    ID_ENTREGA_TIPO_DATA smallint default 0,
    ENTREGA_DATA_INICIO date,
    ENTREGA_DATA_FINAL date,
    ID_ENTREGA_TIPO_HORA smallint default 0,
    ENTREGA_HORA_INICIO varchar(8),
    ENTREGA_HORA_FINAL varchar(8),
    RECEBEDOR_RETIRA char(1) default 'N',
    RECEBEDOR_DETALHES varchar(160),
    ENTREGA_DESTINATARIO_OUTRO char(1) default 'N',
    ENTREGA_OUTRO_TIPO_JURIDICA char(1),
    ENTREGA_OUTRO_CPFCNPJ varchar(18),
    ENTREGA_OUTRO_RAZAOSOCIAL varchar(60),
    ENTREGA_OUTRO_LOGRADOURO varchar(60),
    ENTREGA_OUTRO_NUMERO varchar(60),
    ENTREGA_OUTRO_COMPLEMENTO varchar(60),
    ENTREGA_OUTRO_BAIRRO varchar(60),
    ENTREGA_OUTRO_CIDADE_IBGE integer,
    ENTREGA_OUTROUF varchar(2),
    CARAC_AD_TRANS varchar(15),
    CARAC_AD_SERV varchar(30),
    FLUXO_CODIGO_ROTA varchar(10),
    FLUXO_ORIGEM varchar(60),
    FLUXO_DESTINO varchar(60),
    OBS_GERAL varchar(2000),
    INF_ADIC_INT_FISCO varchar(2000),
    CHAVE_CTE_COMPLEMENTAR varchar(44),
    CHAVE_CTE_ANULACAO varchar(44),
    CHAVE_CTE_ANULACAO_DATA_EMISSAO date,
    CHAVE_CTE_SUBSTITUICAO varchar(44),
    CHAVE_CTE_SUBSTITUICAO_EMITIDO varchar(44),
    CHAVE_CTE_SUBSTITUICAO_NFE varchar(44),
    CHAVE_CTE_SUBSTITUICAO_ANULADO varchar(44),
    SUBCONTRATACAO_CNPJ varchar(18),
    SUBCONTRATACAO_IE varchar(20),
    SUBCONTRATACAO_UF varchar(2),
    SUBCONTRATACAO_RAZAOSOCIAL varchar(60),
    SUBCONTRATACAO_CHAVE varchar(44),
    VL_TOTAL_PRETACAO_SERVICO numeric(18, 2) default 0,
    VL_TOTAL_A_RECEBER numeric(18, 2) default 0,
    VL_TOTAL_TRIBUTOS numeric(18, 2) default 0,
    /* ICMS: situation 0, 20, 40, 41, 51, 60, 90, 91 or 99 and its figures. */
    ID_SITUACAO_TRIBUTARIA smallint default 0,
    VL_PERC_REDUCAO_BC numeric(18, 2) default 0,
    VL_BC_ICMS numeric(18, 2) default 0,
    VL_ALIQUOTA_ICMS numeric(18, 2) default 0,
    VL_ICMS numeric(18, 2) default 0,
    VL_CRED_ICMS_OUT_PRES numeric(18, 2) default 0,
    VL_CARGA numeric(18, 2) default 0,
    PRODUTO_PREDOMINANTE varchar(60),
    PRODUTO_OUTRAS_CARACT varchar(30),
    OS_SERV_DESCRICAO varchar(30),
    OS_SERV_QUANTIDADE numeric(18, 4),
    OS_TAF varchar(12),
    OS_NROREGESTADUAL varchar(25),
    DT_PREV_ENTREGA date,
    ID_LOTACAO smallint default 0,
    CIOT varchar(12),
    RTC_CCLASSTRIB varchar(6),
    RTC_VL_BC_IBSCBS numeric(18, 2),
    RTC_ALIQ_IBSUF numeric(18, 4),
    RTC_VL_IBSUF numeric(18, 2),
    RTC_ALIQ_IBSMUN numeric(18, 4),
    RTC_VL_IBSMUN numeric(18, 2),
    RTC_ALIQ_CBS numeric(18, 4),
    RTC_VL_CBS numeric(18, 2),
    RTC_RED_UF numeric(18, 4),
    RTC_RED_MUN numeric(18, 4),
    RTC_RED_CBS numeric(18, 4),
    RTC_EFET_UF numeric(18, 4),
    RTC_EFET_MUN numeric(18, 4),
    RTC_EFET_CBS numeric(18, 4),
    RTC_DIF_UF numeric(18, 4),
    RTC_DIF_MUN numeric(18, 4),
    RTC_DIF_CBS numeric(18, 4),
    RTC_VDIF_UF numeric(18, 2),
    RTC_VDIF_MUN numeric(18, 2),
    RTC_VDIF_CBS numeric(18, 2),
    RTC_DEV_UF numeric(18, 4),
    RTC_DEV_MUN numeric(18, 4),
    RTC_DEV_CBS numeric(18, 4),
    RTC_VDEV_UF numeric(18, 2),
    RTC_VDEV_MUN numeric(18, 2),
    RTC_VDEV_CBS numeric(18, 2),
    AUT_CHAVE varchar(44),
    AUT_XML blob sub_type binary,
    AUT_PROTOCOLO varchar(20),
    AUT_DTHORA timestamp,
    AUT_STCODIGO integer,
    AUT_STDESCRICAO varchar(255),
    AUT_CANCELAMENTO_DTHORA timestamp,
    AUT_CANCELAMENTO_PROTOCOLO varchar(20),
    constraint PK_TB_CTE primary key (ID_CTE, ID_CTE_SERIE)
);

create index IDX_TB_CTE_EMISSAO on TB_CTE (DT_HORA_EMISSAO);

/* The series' numbers are taken as the highest plus one under the company-row lock. */
create descending index IDX_TB_CTE_SERIE_NUMERO on TB_CTE (ID_CTE_SERIE, ID_CTE);

/* The child row groups of a CT-e, each keyed by the CT-e and the column the editor updates by.
   Deleting the header (only an open CT-e without key) takes its children with it. */
create table TB_CTE_FLUXO_PASSAGENS (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    PASSAGEM varchar(15) not null,
    constraint PK_TB_CTE_FLUXO_PASSAGENS primary key (ID_CTE, ID_CTE_SERIE, PASSAGEM),
    constraint FK_TB_CTE_FLUXO_PASSAGENS_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

create table TB_CTE_NFE (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    NFE_CHAVE varchar(44) not null,
    NFE_PIN varchar(9),
    constraint PK_TB_CTE_NFE primary key (ID_CTE, ID_CTE_SERIE, NFE_CHAVE),
    constraint FK_TB_CTE_NFE_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

create table TB_CTE_COMPONENTES (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    NOME varchar(15) not null,
    VALOR numeric(18, 2) default 0,
    constraint PK_TB_CTE_COMPONENTES primary key (ID_CTE, ID_CTE_SERIE, NOME),
    constraint FK_TB_CTE_COMPONENTES_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

/* ID_UNIDADE_MEDIDA: 1 m3, 2 kg, 3 ton, 4 unit, 5 litres, 6 MMBTU. */
create table TB_CTE_CARGA_QUANTIDADES (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    ID_UNIDADE_MEDIDA smallint not null,
    TIPO_MEDIDA varchar(20),
    QUANTIDADE numeric(18, 4) default 0,
    constraint PK_TB_CTE_CARGA_QUANTIDADES primary key (ID_CTE, ID_CTE_SERIE, ID_UNIDADE_MEDIDA),
    constraint FK_TB_CTE_CARGA_QUANTIDADES_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

/* ID_RESP_SEGURO: 1 sender, 2 shipper, 3 receiver, 4 recipient, 5 issuer, 6 taker. */
create table TB_CTE_SEGURADORA (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    ID_RESP_SEGURO smallint not null,
    NOME_SEGURADORA varchar(60),
    NUMERO_APOLICE varchar(20),
    NUMERO_AVERBACAO varchar(20),
    VALOR_MERCADORIA_AVERBADA numeric(18, 2) default 0,
    constraint PK_TB_CTE_SEGURADORA primary key (ID_CTE, ID_CTE_SERIE, ID_RESP_SEGURO),
    constraint FK_TB_CTE_SEGURADORA_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

create table TB_CTE_OBS_CONTRIBUINTE (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    IDENTIFICADOR_CAMPO varchar(20) not null,
    OBSERVACAO varchar(160),
    constraint PK_TB_CTE_OBS_CONTRIBUINTE primary key (ID_CTE, ID_CTE_SERIE, IDENTIFICADOR_CAMPO),
    constraint FK_TB_CTE_OBS_CONTRIBUINTE_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

create table TB_CTE_OBS_FISCO (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    IDENTIFICADOR_CAMPO varchar(20) not null,
    OBSERVACAO varchar(60),
    constraint PK_TB_CTE_OBS_FISCO primary key (ID_CTE, ID_CTE_SERIE, IDENTIFICADOR_CAMPO),
    constraint FK_TB_CTE_OBS_FISCO_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

create table TB_CTE_LACRE (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    LACRE varchar(20) not null,
    constraint PK_TB_CTE_LACRE primary key (ID_CTE, ID_CTE_SERIE, LACRE),
    constraint FK_TB_CTE_LACRE_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

create table TB_CTE_ORDEM_COLETA (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    NUMERO integer not null,
    SERIE varchar(3) not null,
    DT_EMISSAO date,
    CNPJ varchar(18),
    IE varchar(20),
    ID_UF varchar(2),
    TELEFONE varchar(14),
    COD_INT_TRANS varchar(10),
    constraint PK_TB_CTE_ORDEM_COLETA primary key (ID_CTE, ID_CTE_SERIE, NUMERO, SERIE),
    constraint FK_TB_CTE_ORDEM_COLETA_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

/* ID_MOTORISTA: the driver's customer registration; TCAR_PLACA the vehicle's plate. */
create table TB_CTE_MOTORISTA (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    ID_MOTORISTA integer not null,
    CPF_CNPJ varchar(18),
    TCAR_PLACA varchar(8),
    constraint PK_TB_CTE_MOTORISTA primary key (ID_CTE, ID_CTE_SERIE, ID_MOTORISTA),
    constraint FK_TB_CTE_MOTORISTA_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

/* Paper notes (ID_MODELO 1 "01", 4 "04"). */
create table TB_CTE_NF (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    NUMERO varchar(20) not null,
    SERIE varchar(3) not null,
    NUMERO_ROMANEIO varchar(20),
    NUMERO_PEDIDO varchar(20),
    DT_EMISSAO date,
    ID_CFOP integer,
    ID_MODELO smallint,
    VL_BASE_CALCULO_ICMS numeric(18, 2) default 0,
    VL_ICMS numeric(18, 2) default 0,
    VL_BASE_CALCULO_ICMS_ST numeric(18, 2) default 0,
    VL_ICMS_ST numeric(18, 2) default 0,
    VL_PRODUTOS numeric(18, 2) default 0,
    VL_NF numeric(18, 2) default 0,
    PESO_TOTAL_EM_KG numeric(18, 4) default 0,
    PIN varchar(9),
    constraint PK_TB_CTE_NF primary key (ID_CTE, ID_CTE_SERIE, NUMERO, SERIE),
    constraint FK_TB_CTE_NF_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

/* The company's own PIS and COFINS debits of a CT-e with a tax-reform classification. */
create table TB_CTE_RTC_FEDERAL (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    PIS_PROPRIO numeric(18, 2) default 0,
    COFINS_PROPRIO numeric(18, 2) default 0,
    constraint PK_TB_CTE_RTC_FEDERAL primary key (ID_CTE, ID_CTE_SERIE),
    constraint FK_TB_CTE_RTC_FEDERAL_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

/* The history of a CT-e's events, numbered per CT-e from 1: CANC cancellation, CCE accepted
   correction letter, CCR refused correction letter, CONS situation query. XML is the reply's
   UTF-8 bytes. */
create table TB_CTE_EVENTO (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    ID_EVENTO integer not null,
    TIPO varchar(4) not null,
    DESCRICAO varchar(60),
    SEQUENCIA integer default 0,
    DTHR_EVENTO timestamp,
    LOTE varchar(20),
    DTHR_PROTOCOLO timestamp,
    NUMERO_PROTOCOLO varchar(20),
    STATUS integer,
    MOTIVO varchar(255),
    OBSERVACAO blob sub_type text,
    XML blob sub_type binary,
    constraint PK_TB_CTE_EVENTO primary key (ID_CTE, ID_CTE_SERIE, ID_EVENTO),
    constraint FK_TB_CTE_EVENTO_CTE foreign key (ID_CTE, ID_CTE_SERIE)
        references TB_CTE (ID_CTE, ID_CTE_SERIE) on delete cascade
);

/* The corrected fields of a correction letter, ID_ITEM keeping the order they were sent in. */
create table TB_CTE_EVENTO_CCE_ITENS (
    ID_CTE integer not null,
    ID_CTE_SERIE integer not null,
    ID_EVENTO integer not null,
    ID_ITEM integer not null,
    CAMPO_COLUNA integer,
    CAMPO_GRUPO varchar(20),
    CAMPO_CAMPO varchar(20),
    CAMPO_DESCRICAO varchar(100),
    CAMPO_CONTEUDO varchar(200),
    constraint PK_TB_CTE_EVENTO_CCE_ITENS primary key (ID_CTE, ID_CTE_SERIE, ID_EVENTO, ID_ITEM),
    constraint FK_TB_CTE_EVENTO_CCE_ITENS_EVT foreign key (ID_CTE, ID_CTE_SERIE, ID_EVENTO)
        references TB_CTE_EVENTO (ID_CTE, ID_CTE_SERIE, ID_EVENTO) on delete cascade
);

/* Event batch numbers, counted per issuer CNPJ from 1. */
create table TB_CTE_EVENTO_LOTE (
    LOTE integer not null,
    CNPJ varchar(18) not null,
    DT_HORA timestamp,
    constraint PK_TB_CTE_EVENTO_LOTE primary key (CNPJ, LOTE)
);

/* The correctable CT-e fields offered by the correction letter. */
create table TB_CTE_LAYOUT_MOC (
    ID_COLUNA integer not null,
    GRUPO varchar(20),
    CAMPO varchar(20),
    DESCRICAO varchar(100),
    GRUPO_DESCRICAO varchar(100),
    constraint PK_TB_CTE_LAYOUT_MOC primary key (ID_COLUNA)
);

create exception EX_CTE_CLONE_SEM_ORIGEM 'O CT-e selecionado para copia nao foi localizado.';
create exception EX_CTE_CLONE_SEM_EMPRESA 'Erro com os parametros da Empresa.';

set term ^ ;

/* The IBS/CBS figures of a CT-e from the rule in force on its emission day (EX_RTC_SEM_REGRA
   when there is none or the classification is empty). Base: the service value, from 2026 to
   2032 less the ICMS (brought to the cent, half up), in 2026 also less the own PIS and COFINS
   (their last year); a negative base is an error. Each amount by SP_RTC_VALOR with the rule's
   rate, reduction and deferral; the effective rate is the rate reduced, to four decimals of
   percent, as SP_RTC_VALOR applies it; the deferred amount is what the deferral takes off the
   tax; the refund percentage is the rule's and its amount that share of the tax due. */
create procedure SP_CTE_RTC_FIGURAS (
    CLASSE varchar(15),
    EMISSAO timestamp,
    PRESTACAO numeric(18, 4),
    ICMS numeric(18, 4),
    PIS numeric(18, 4),
    COFINS numeric(18, 4))
returns (
    RTC_VL_BC_IBSCBS numeric(18, 2),
    RTC_ALIQ_IBSUF numeric(18, 4),
    RTC_VL_IBSUF numeric(18, 2),
    RTC_ALIQ_IBSMUN numeric(18, 4),
    RTC_VL_IBSMUN numeric(18, 2),
    RTC_ALIQ_CBS numeric(18, 4),
    RTC_VL_CBS numeric(18, 2),
    RTC_RED_UF numeric(18, 4),
    RTC_RED_MUN numeric(18, 4),
    RTC_RED_CBS numeric(18, 4),
    RTC_EFET_UF numeric(18, 4),
    RTC_EFET_MUN numeric(18, 4),
    RTC_EFET_CBS numeric(18, 4),
    RTC_DIF_UF numeric(18, 4),
    RTC_DIF_MUN numeric(18, 4),
    RTC_DIF_CBS numeric(18, 4),
    RTC_VDIF_UF numeric(18, 2),
    RTC_VDIF_MUN numeric(18, 2),
    RTC_VDIF_CBS numeric(18, 2),
    RTC_DEV_UF numeric(18, 4),
    RTC_DEV_MUN numeric(18, 4),
    RTC_DEV_CBS numeric(18, 4),
    RTC_VDEV_UF numeric(18, 2),
    RTC_VDEV_MUN numeric(18, 2),
    RTC_VDEV_CBS numeric(18, 2))
as
declare variable ACHOU smallint = 0;
declare variable DIA date;
declare variable ANO integer;
declare variable BASE numeric(18, 4);
declare variable CHEIO numeric(18, 2);
begin
    CLASSE = trim(coalesce(CLASSE, ''));
    DIA = cast(EMISSAO as date);
    if (CLASSE <> '' and DIA is not null) then
        select first 1 1, r.ALIQ_IBSUF, r.ALIQ_IBSMUN, r.ALIQ_CBS, r.P_RED_IBSUF, r.P_RED_IBSMUN,
               r.P_RED_CBS, r.P_DIF_IBSUF, r.P_DIF_IBSMUN, r.P_DIF_CBS, r.P_DEVTRIB_IBSUF,
               r.P_DEVTRIB_IBSMUN, r.P_DEVTRIB_CBS
          from PR_RTC_REGRA_VIGENTE(:CLASSE, :DIA) r
          into :ACHOU, :RTC_ALIQ_IBSUF, :RTC_ALIQ_IBSMUN, :RTC_ALIQ_CBS, :RTC_RED_UF,
               :RTC_RED_MUN, :RTC_RED_CBS, :RTC_DIF_UF, :RTC_DIF_MUN, :RTC_DIF_CBS, :RTC_DEV_UF,
               :RTC_DEV_MUN, :RTC_DEV_CBS;
    if (ACHOU = 0) then
        exception EX_RTC_SEM_REGRA 'EX_RTC_SEM_REGRA: nao ha regra RTC vigente para a '
            || 'classificacao ' || CLASSE || ' em '
            || coalesce(cast(DIA as varchar(10)), '') || '.';
    RTC_ALIQ_IBSUF = coalesce(RTC_ALIQ_IBSUF, 0);
    RTC_ALIQ_IBSMUN = coalesce(RTC_ALIQ_IBSMUN, 0);
    RTC_ALIQ_CBS = coalesce(RTC_ALIQ_CBS, 0);
    RTC_RED_UF = coalesce(RTC_RED_UF, 0);
    RTC_RED_MUN = coalesce(RTC_RED_MUN, 0);
    RTC_RED_CBS = coalesce(RTC_RED_CBS, 0);
    RTC_DIF_UF = coalesce(RTC_DIF_UF, 0);
    RTC_DIF_MUN = coalesce(RTC_DIF_MUN, 0);
    RTC_DIF_CBS = coalesce(RTC_DIF_CBS, 0);
    RTC_DEV_UF = coalesce(RTC_DEV_UF, 0);
    RTC_DEV_MUN = coalesce(RTC_DEV_MUN, 0);
    RTC_DEV_CBS = coalesce(RTC_DEV_CBS, 0);
    BASE = coalesce(PRESTACAO, 0);
    ANO = extract(year from DIA);
    if (ANO between 2026 and 2032) then
        BASE = BASE - cast(floor(coalesce(ICMS, 0) * 100 + 0.5) as numeric(18, 4)) / 100;
    if (ANO = 2026) then
        BASE = BASE - coalesce(PIS, 0) - coalesce(COFINS, 0);
    if (BASE < 0) then
        exception EX_RTC_BASE_NEGATIVA;
    RTC_VL_BC_IBSCBS = BASE;
    /* The reduced rate in ten-thousandths of percent, rounded half up as SP_RTC_VALOR does. */
    RTC_EFET_UF = cast((cast(RTC_ALIQ_IBSUF * 10000 as bigint)
                        * (1000000 - cast(RTC_RED_UF * 10000 as bigint)) + 500000) / 1000000
                       as numeric(18, 4)) / 10000;
    RTC_EFET_MUN = cast((cast(RTC_ALIQ_IBSMUN * 10000 as bigint)
                         * (1000000 - cast(RTC_RED_MUN * 10000 as bigint)) + 500000) / 1000000
                        as numeric(18, 4)) / 10000;
    RTC_EFET_CBS = cast((cast(RTC_ALIQ_CBS * 10000 as bigint)
                         * (1000000 - cast(RTC_RED_CBS * 10000 as bigint)) + 500000) / 1000000
                        as numeric(18, 4)) / 10000;
    select VALOR from SP_RTC_VALOR(:BASE, :RTC_ALIQ_IBSUF, :RTC_RED_UF, 0) into :CHEIO;
    select VALOR from SP_RTC_VALOR(:BASE, :RTC_ALIQ_IBSUF, :RTC_RED_UF, :RTC_DIF_UF)
      into :RTC_VL_IBSUF;
    RTC_VDIF_UF = CHEIO - RTC_VL_IBSUF;
    select VALOR from SP_RTC_VALOR(:BASE, :RTC_ALIQ_IBSMUN, :RTC_RED_MUN, 0) into :CHEIO;
    select VALOR from SP_RTC_VALOR(:BASE, :RTC_ALIQ_IBSMUN, :RTC_RED_MUN, :RTC_DIF_MUN)
      into :RTC_VL_IBSMUN;
    RTC_VDIF_MUN = CHEIO - RTC_VL_IBSMUN;
    select VALOR from SP_RTC_VALOR(:BASE, :RTC_ALIQ_CBS, :RTC_RED_CBS, 0) into :CHEIO;
    select VALOR from SP_RTC_VALOR(:BASE, :RTC_ALIQ_CBS, :RTC_RED_CBS, :RTC_DIF_CBS)
      into :RTC_VL_CBS;
    RTC_VDIF_CBS = CHEIO - RTC_VL_CBS;
    select VALOR from SP_RTC_VALOR(:RTC_VL_IBSUF, :RTC_DEV_UF, 0, 0) into :RTC_VDEV_UF;
    select VALOR from SP_RTC_VALOR(:RTC_VL_IBSMUN, :RTC_DEV_MUN, 0, 0) into :RTC_VDEV_MUN;
    select VALOR from SP_RTC_VALOR(:RTC_VL_CBS, :RTC_DEV_CBS, 0, 0) into :RTC_VDEV_CBS;
    suspend;
end^

/* The editor's preview: the base and the three amounts the save would store, written nowhere.
   The model does not change the computation. */
create procedure SP_CTE_RTC_PREVIA (
    CLASSE varchar(15),
    MODELO integer,
    EMISSAO timestamp,
    PRESTACAO numeric(18, 4),
    ICMS numeric(18, 4),
    PIS numeric(18, 4),
    COFINS numeric(18, 4))
returns (
    RTC_VL_BC_IBSCBS numeric(18, 2),
    RTC_VL_IBSUF numeric(18, 2),
    RTC_VL_IBSMUN numeric(18, 2),
    RTC_VL_CBS numeric(18, 2))
as
begin
    select f.RTC_VL_BC_IBSCBS, f.RTC_VL_IBSUF, f.RTC_VL_IBSMUN, f.RTC_VL_CBS
      from SP_CTE_RTC_FIGURAS(:CLASSE, :EMISSAO, :PRESTACAO, :ICMS, :PIS, :COFINS) f
      into :RTC_VL_BC_IBSCBS, :RTC_VL_IBSUF, :RTC_VL_IBSMUN, :RTC_VL_CBS;
    suspend;
end^

/* Stores the IBS/CBS figures on the CT-e header from its classification, emission, service
   value, ICMS and own debits (TB_CTE_RTC_FEDERAL, none read as 0); a blank classification
   empties them. Run by the editor's save after the own debits, in its transaction. */
create procedure PR_CTE_RTC_CALCULAR (
    NUMERO integer,
    SERIE integer)
as
declare variable CLASSE varchar(15);
declare variable EMISSAO timestamp;
declare variable PRESTACAO numeric(18, 4);
declare variable ICMS numeric(18, 4);
declare variable PIS numeric(18, 4) = 0;
declare variable COFINS numeric(18, 4) = 0;
declare variable RTC_VL_BC_IBSCBS numeric(18, 2);
declare variable RTC_ALIQ_IBSUF numeric(18, 4);
declare variable RTC_VL_IBSUF numeric(18, 2);
declare variable RTC_ALIQ_IBSMUN numeric(18, 4);
declare variable RTC_VL_IBSMUN numeric(18, 2);
declare variable RTC_ALIQ_CBS numeric(18, 4);
declare variable RTC_VL_CBS numeric(18, 2);
declare variable RTC_RED_UF numeric(18, 4);
declare variable RTC_RED_MUN numeric(18, 4);
declare variable RTC_RED_CBS numeric(18, 4);
declare variable RTC_EFET_UF numeric(18, 4);
declare variable RTC_EFET_MUN numeric(18, 4);
declare variable RTC_EFET_CBS numeric(18, 4);
declare variable RTC_DIF_UF numeric(18, 4);
declare variable RTC_DIF_MUN numeric(18, 4);
declare variable RTC_DIF_CBS numeric(18, 4);
declare variable RTC_VDIF_UF numeric(18, 2);
declare variable RTC_VDIF_MUN numeric(18, 2);
declare variable RTC_VDIF_CBS numeric(18, 2);
declare variable RTC_DEV_UF numeric(18, 4);
declare variable RTC_DEV_MUN numeric(18, 4);
declare variable RTC_DEV_CBS numeric(18, 4);
declare variable RTC_VDEV_UF numeric(18, 2);
declare variable RTC_VDEV_MUN numeric(18, 2);
declare variable RTC_VDEV_CBS numeric(18, 2);
begin
    select trim(coalesce(RTC_CCLASSTRIB, '')), DT_HORA_EMISSAO, VL_TOTAL_PRETACAO_SERVICO, VL_ICMS
      from TB_CTE where ID_CTE = :NUMERO and ID_CTE_SERIE = :SERIE
      into :CLASSE, :EMISSAO, :PRESTACAO, :ICMS;
    if (row_count = 0) then
        exit;
    if (CLASSE = '') then
    begin
        update TB_CTE set RTC_VL_BC_IBSCBS = null, RTC_ALIQ_IBSUF = null, RTC_VL_IBSUF = null,
               RTC_ALIQ_IBSMUN = null, RTC_VL_IBSMUN = null, RTC_ALIQ_CBS = null,
               RTC_VL_CBS = null, RTC_RED_UF = null, RTC_RED_MUN = null, RTC_RED_CBS = null,
               RTC_EFET_UF = null, RTC_EFET_MUN = null, RTC_EFET_CBS = null, RTC_DIF_UF = null,
               RTC_DIF_MUN = null, RTC_DIF_CBS = null, RTC_VDIF_UF = null, RTC_VDIF_MUN = null,
               RTC_VDIF_CBS = null, RTC_DEV_UF = null, RTC_DEV_MUN = null, RTC_DEV_CBS = null,
               RTC_VDEV_UF = null, RTC_VDEV_MUN = null, RTC_VDEV_CBS = null
         where ID_CTE = :NUMERO and ID_CTE_SERIE = :SERIE;
        exit;
    end
    select coalesce(PIS_PROPRIO, 0), coalesce(COFINS_PROPRIO, 0) from TB_CTE_RTC_FEDERAL
     where ID_CTE = :NUMERO and ID_CTE_SERIE = :SERIE
      into :PIS, :COFINS;
    select f.RTC_VL_BC_IBSCBS, f.RTC_ALIQ_IBSUF, f.RTC_VL_IBSUF, f.RTC_ALIQ_IBSMUN,
           f.RTC_VL_IBSMUN, f.RTC_ALIQ_CBS, f.RTC_VL_CBS, f.RTC_RED_UF, f.RTC_RED_MUN,
           f.RTC_RED_CBS, f.RTC_EFET_UF, f.RTC_EFET_MUN, f.RTC_EFET_CBS, f.RTC_DIF_UF,
           f.RTC_DIF_MUN, f.RTC_DIF_CBS, f.RTC_VDIF_UF, f.RTC_VDIF_MUN, f.RTC_VDIF_CBS,
           f.RTC_DEV_UF, f.RTC_DEV_MUN, f.RTC_DEV_CBS, f.RTC_VDEV_UF, f.RTC_VDEV_MUN,
           f.RTC_VDEV_CBS
      from SP_CTE_RTC_FIGURAS(:CLASSE, :EMISSAO, :PRESTACAO, :ICMS, :PIS, :COFINS) f
      into :RTC_VL_BC_IBSCBS, :RTC_ALIQ_IBSUF, :RTC_VL_IBSUF, :RTC_ALIQ_IBSMUN, :RTC_VL_IBSMUN,
           :RTC_ALIQ_CBS, :RTC_VL_CBS, :RTC_RED_UF, :RTC_RED_MUN, :RTC_RED_CBS, :RTC_EFET_UF,
           :RTC_EFET_MUN, :RTC_EFET_CBS, :RTC_DIF_UF, :RTC_DIF_MUN, :RTC_DIF_CBS, :RTC_VDIF_UF,
           :RTC_VDIF_MUN, :RTC_VDIF_CBS, :RTC_DEV_UF, :RTC_DEV_MUN, :RTC_DEV_CBS, :RTC_VDEV_UF,
           :RTC_VDEV_MUN, :RTC_VDEV_CBS;
    update TB_CTE set RTC_VL_BC_IBSCBS = :RTC_VL_BC_IBSCBS, RTC_ALIQ_IBSUF = :RTC_ALIQ_IBSUF,
           RTC_VL_IBSUF = :RTC_VL_IBSUF, RTC_ALIQ_IBSMUN = :RTC_ALIQ_IBSMUN,
           RTC_VL_IBSMUN = :RTC_VL_IBSMUN, RTC_ALIQ_CBS = :RTC_ALIQ_CBS,
           RTC_VL_CBS = :RTC_VL_CBS, RTC_RED_UF = :RTC_RED_UF, RTC_RED_MUN = :RTC_RED_MUN,
           RTC_RED_CBS = :RTC_RED_CBS, RTC_EFET_UF = :RTC_EFET_UF,
           RTC_EFET_MUN = :RTC_EFET_MUN, RTC_EFET_CBS = :RTC_EFET_CBS,
           RTC_DIF_UF = :RTC_DIF_UF, RTC_DIF_MUN = :RTC_DIF_MUN, RTC_DIF_CBS = :RTC_DIF_CBS,
           RTC_VDIF_UF = :RTC_VDIF_UF, RTC_VDIF_MUN = :RTC_VDIF_MUN,
           RTC_VDIF_CBS = :RTC_VDIF_CBS, RTC_DEV_UF = :RTC_DEV_UF, RTC_DEV_MUN = :RTC_DEV_MUN,
           RTC_DEV_CBS = :RTC_DEV_CBS, RTC_VDEV_UF = :RTC_VDEV_UF,
           RTC_VDEV_MUN = :RTC_VDEV_MUN, RTC_VDEV_CBS = :RTC_VDEV_CBS
     where ID_CTE = :NUMERO and ID_CTE_SERIE = :SERIE;
end^

/* A copy of a CT-e under the next number of the company's series, taken under the same
   company-row lock as a new CT-e (so that a copy and a creation never share a number): the
   header open, issued now, without key, protocol or cancellation, its child row groups and own
   debits; the events stay with the original. The header's IBS/CBS figures follow the new
   emission day. Returns the copy's number and series. */
create procedure PR_CTE_CRIAR_CLONE (
    ORIGEM_SERIE integer,
    ORIGEM_NUMERO integer)
returns (
    NOVO_NUMERO integer,
    NOVA_SERIE integer)
as
begin
    if (not exists(select 1 from TB_CTE
                    where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE)) then
        exception EX_CTE_CLONE_SEM_ORIGEM;
    /* The company row is locked by the write: a creation or another copy waits for nothing and
       fails at once under its "nowait" transaction. */
    update TBEMPRESA set EMP_CTEULTNUMERO = EMP_CTEULTNUMERO where EMP_IDEMPRESA = 1;
    if (row_count <> 1) then
        exception EX_CTE_CLONE_SEM_EMPRESA;
    select coalesce(EMP_CTESERIE, 0) from TBEMPRESA where EMP_IDEMPRESA = 1 into :NOVA_SERIE;
    select coalesce(max(ID_CTE), 0) + 1 from TB_CTE where ID_CTE_SERIE = :NOVA_SERIE
      into :NOVO_NUMERO;
    insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, DT_HORA_EMISSAO,
        ID_MODELO, FUNCIO_EMISSOR_CTE, RNTRC, ID_MODAL, ID_TIPO_SERVICO, ID_FINALIDADE_EMISSAO,
        ID_FORMA_EMISSAO, ID_FORMA_PAGAMENTO, ID_CFOP, ID_GLOBALIZADO, ID_UF_EMISSAO,
        ID_IBGE_CIDADE_EMISSAO, ID_UF_INICIO_PRESTACAO, ID_IBGE_CIDADE_INICIO_PRESTACAO,
        ID_UF_TERMINO_PRESTACAO, ID_IBGE_CIDADE_TERMINO_PRESTACA, ID_UF_MUN_ORIGEM_CALC_FRETE,
        ID_IBGE_MUN_ORIGEM_CALC_FRETE, ID_UF_MUN_DESTINO_CALC_FRETE,
        ID_IBGE_MUN_DESTINO_CALC_FRETE, ID_TOMADOR_TIPO, ID_TOMADOR_OUTROS, ID_REMETENTE_TIPO,
        ID_REMETENTE, ID_EXPEDIDOR_TIPO, ID_EXPEDIDOR, ID_RECEBEDOR_TIPO, ID_RECEBEDOR,
        ID_DESTINATARIO_TIPO, ID_DESTINATARIO, ID_ENTREGA_TIPO_DATA, ENTREGA_DATA_INICIO,
        ENTREGA_DATA_FINAL, ID_ENTREGA_TIPO_HORA, ENTREGA_HORA_INICIO, ENTREGA_HORA_FINAL,
        RECEBEDOR_RETIRA, RECEBEDOR_DETALHES, ENTREGA_DESTINATARIO_OUTRO,
        ENTREGA_OUTRO_TIPO_JURIDICA, ENTREGA_OUTRO_CPFCNPJ, ENTREGA_OUTRO_RAZAOSOCIAL,
        ENTREGA_OUTRO_LOGRADOURO, ENTREGA_OUTRO_NUMERO, ENTREGA_OUTRO_COMPLEMENTO,
        ENTREGA_OUTRO_BAIRRO, ENTREGA_OUTRO_CIDADE_IBGE, ENTREGA_OUTROUF, CARAC_AD_TRANS,
        CARAC_AD_SERV, FLUXO_CODIGO_ROTA, FLUXO_ORIGEM, FLUXO_DESTINO, OBS_GERAL,
        INF_ADIC_INT_FISCO, CHAVE_CTE_COMPLEMENTAR, CHAVE_CTE_ANULACAO,
        CHAVE_CTE_ANULACAO_DATA_EMISSAO, CHAVE_CTE_SUBSTITUICAO,
        CHAVE_CTE_SUBSTITUICAO_EMITIDO, CHAVE_CTE_SUBSTITUICAO_NFE,
        CHAVE_CTE_SUBSTITUICAO_ANULADO, SUBCONTRATACAO_CNPJ, SUBCONTRATACAO_IE,
        SUBCONTRATACAO_UF, SUBCONTRATACAO_RAZAOSOCIAL, SUBCONTRATACAO_CHAVE,
        VL_TOTAL_PRETACAO_SERVICO, VL_TOTAL_A_RECEBER, VL_TOTAL_TRIBUTOS,
        ID_SITUACAO_TRIBUTARIA, VL_PERC_REDUCAO_BC, VL_BC_ICMS, VL_ALIQUOTA_ICMS, VL_ICMS,
        VL_CRED_ICMS_OUT_PRES, VL_CARGA, PRODUTO_PREDOMINANTE, PRODUTO_OUTRAS_CARACT,
        OS_SERV_DESCRICAO, OS_SERV_QUANTIDADE, OS_TAF, OS_NROREGESTADUAL, DT_PREV_ENTREGA,
        ID_LOTACAO, CIOT, RTC_CCLASSTRIB, RTC_VL_BC_IBSCBS, RTC_ALIQ_IBSUF, RTC_VL_IBSUF,
        RTC_ALIQ_IBSMUN, RTC_VL_IBSMUN, RTC_ALIQ_CBS, RTC_VL_CBS, RTC_RED_UF, RTC_RED_MUN,
        RTC_RED_CBS, RTC_EFET_UF, RTC_EFET_MUN, RTC_EFET_CBS, RTC_DIF_UF, RTC_DIF_MUN,
        RTC_DIF_CBS, RTC_VDIF_UF, RTC_VDIF_MUN, RTC_VDIF_CBS, RTC_DEV_UF, RTC_DEV_MUN,
        RTC_DEV_CBS, RTC_VDEV_UF, RTC_VDEV_MUN, RTC_VDEV_CBS)
    select :NOVO_NUMERO, :NOVA_SERIE, 'A', localtimestamp,
        c.ID_MODELO, c.FUNCIO_EMISSOR_CTE, c.RNTRC, c.ID_MODAL, c.ID_TIPO_SERVICO,
        c.ID_FINALIDADE_EMISSAO, c.ID_FORMA_EMISSAO, c.ID_FORMA_PAGAMENTO, c.ID_CFOP,
        c.ID_GLOBALIZADO, c.ID_UF_EMISSAO, c.ID_IBGE_CIDADE_EMISSAO, c.ID_UF_INICIO_PRESTACAO,
        c.ID_IBGE_CIDADE_INICIO_PRESTACAO, c.ID_UF_TERMINO_PRESTACAO,
        c.ID_IBGE_CIDADE_TERMINO_PRESTACA, c.ID_UF_MUN_ORIGEM_CALC_FRETE,
        c.ID_IBGE_MUN_ORIGEM_CALC_FRETE, c.ID_UF_MUN_DESTINO_CALC_FRETE,
        c.ID_IBGE_MUN_DESTINO_CALC_FRETE, c.ID_TOMADOR_TIPO, c.ID_TOMADOR_OUTROS,
        c.ID_REMETENTE_TIPO, c.ID_REMETENTE, c.ID_EXPEDIDOR_TIPO, c.ID_EXPEDIDOR,
        c.ID_RECEBEDOR_TIPO, c.ID_RECEBEDOR, c.ID_DESTINATARIO_TIPO, c.ID_DESTINATARIO,
        c.ID_ENTREGA_TIPO_DATA, c.ENTREGA_DATA_INICIO, c.ENTREGA_DATA_FINAL,
        c.ID_ENTREGA_TIPO_HORA, c.ENTREGA_HORA_INICIO, c.ENTREGA_HORA_FINAL,
        c.RECEBEDOR_RETIRA, c.RECEBEDOR_DETALHES, c.ENTREGA_DESTINATARIO_OUTRO,
        c.ENTREGA_OUTRO_TIPO_JURIDICA, c.ENTREGA_OUTRO_CPFCNPJ, c.ENTREGA_OUTRO_RAZAOSOCIAL,
        c.ENTREGA_OUTRO_LOGRADOURO, c.ENTREGA_OUTRO_NUMERO, c.ENTREGA_OUTRO_COMPLEMENTO,
        c.ENTREGA_OUTRO_BAIRRO, c.ENTREGA_OUTRO_CIDADE_IBGE, c.ENTREGA_OUTROUF,
        c.CARAC_AD_TRANS, c.CARAC_AD_SERV, c.FLUXO_CODIGO_ROTA, c.FLUXO_ORIGEM,
        c.FLUXO_DESTINO, c.OBS_GERAL, c.INF_ADIC_INT_FISCO, c.CHAVE_CTE_COMPLEMENTAR,
        c.CHAVE_CTE_ANULACAO, c.CHAVE_CTE_ANULACAO_DATA_EMISSAO, c.CHAVE_CTE_SUBSTITUICAO,
        c.CHAVE_CTE_SUBSTITUICAO_EMITIDO, c.CHAVE_CTE_SUBSTITUICAO_NFE,
        c.CHAVE_CTE_SUBSTITUICAO_ANULADO, c.SUBCONTRATACAO_CNPJ, c.SUBCONTRATACAO_IE,
        c.SUBCONTRATACAO_UF, c.SUBCONTRATACAO_RAZAOSOCIAL, c.SUBCONTRATACAO_CHAVE,
        c.VL_TOTAL_PRETACAO_SERVICO, c.VL_TOTAL_A_RECEBER, c.VL_TOTAL_TRIBUTOS,
        c.ID_SITUACAO_TRIBUTARIA, c.VL_PERC_REDUCAO_BC, c.VL_BC_ICMS, c.VL_ALIQUOTA_ICMS,
        c.VL_ICMS, c.VL_CRED_ICMS_OUT_PRES, c.VL_CARGA, c.PRODUTO_PREDOMINANTE,
        c.PRODUTO_OUTRAS_CARACT, c.OS_SERV_DESCRICAO, c.OS_SERV_QUANTIDADE, c.OS_TAF,
        c.OS_NROREGESTADUAL, c.DT_PREV_ENTREGA, c.ID_LOTACAO, c.CIOT, c.RTC_CCLASSTRIB,
        c.RTC_VL_BC_IBSCBS, c.RTC_ALIQ_IBSUF, c.RTC_VL_IBSUF, c.RTC_ALIQ_IBSMUN,
        c.RTC_VL_IBSMUN, c.RTC_ALIQ_CBS, c.RTC_VL_CBS, c.RTC_RED_UF, c.RTC_RED_MUN,
        c.RTC_RED_CBS, c.RTC_EFET_UF, c.RTC_EFET_MUN, c.RTC_EFET_CBS, c.RTC_DIF_UF,
        c.RTC_DIF_MUN, c.RTC_DIF_CBS, c.RTC_VDIF_UF, c.RTC_VDIF_MUN, c.RTC_VDIF_CBS,
        c.RTC_DEV_UF, c.RTC_DEV_MUN, c.RTC_DEV_CBS, c.RTC_VDEV_UF, c.RTC_VDEV_MUN,
        c.RTC_VDEV_CBS
      from TB_CTE c where c.ID_CTE = :ORIGEM_NUMERO and c.ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_FLUXO_PASSAGENS (ID_CTE, ID_CTE_SERIE, PASSAGEM)
    select :NOVO_NUMERO, :NOVA_SERIE, PASSAGEM
      from TB_CTE_FLUXO_PASSAGENS where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_NFE (ID_CTE, ID_CTE_SERIE, NFE_CHAVE, NFE_PIN)
    select :NOVO_NUMERO, :NOVA_SERIE, NFE_CHAVE, NFE_PIN
      from TB_CTE_NFE where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_COMPONENTES (ID_CTE, ID_CTE_SERIE, NOME, VALOR)
    select :NOVO_NUMERO, :NOVA_SERIE, NOME, VALOR
      from TB_CTE_COMPONENTES where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_CARGA_QUANTIDADES (
        ID_CTE, ID_CTE_SERIE, ID_UNIDADE_MEDIDA, TIPO_MEDIDA, QUANTIDADE)
    select :NOVO_NUMERO, :NOVA_SERIE, ID_UNIDADE_MEDIDA, TIPO_MEDIDA, QUANTIDADE
      from TB_CTE_CARGA_QUANTIDADES where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_SEGURADORA (
        ID_CTE, ID_CTE_SERIE, ID_RESP_SEGURO, NOME_SEGURADORA, NUMERO_APOLICE,
        NUMERO_AVERBACAO, VALOR_MERCADORIA_AVERBADA)
    select :NOVO_NUMERO, :NOVA_SERIE, ID_RESP_SEGURO, NOME_SEGURADORA, NUMERO_APOLICE,
        NUMERO_AVERBACAO, VALOR_MERCADORIA_AVERBADA
      from TB_CTE_SEGURADORA where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_OBS_CONTRIBUINTE (ID_CTE, ID_CTE_SERIE, IDENTIFICADOR_CAMPO, OBSERVACAO)
    select :NOVO_NUMERO, :NOVA_SERIE, IDENTIFICADOR_CAMPO, OBSERVACAO
      from TB_CTE_OBS_CONTRIBUINTE where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_OBS_FISCO (ID_CTE, ID_CTE_SERIE, IDENTIFICADOR_CAMPO, OBSERVACAO)
    select :NOVO_NUMERO, :NOVA_SERIE, IDENTIFICADOR_CAMPO, OBSERVACAO
      from TB_CTE_OBS_FISCO where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_LACRE (ID_CTE, ID_CTE_SERIE, LACRE)
    select :NOVO_NUMERO, :NOVA_SERIE, LACRE
      from TB_CTE_LACRE where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_ORDEM_COLETA (
        ID_CTE, ID_CTE_SERIE, NUMERO, SERIE, DT_EMISSAO, CNPJ, IE, ID_UF, TELEFONE,
        COD_INT_TRANS)
    select :NOVO_NUMERO, :NOVA_SERIE, NUMERO, SERIE, DT_EMISSAO, CNPJ, IE, ID_UF, TELEFONE,
        COD_INT_TRANS
      from TB_CTE_ORDEM_COLETA where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_MOTORISTA (ID_CTE, ID_CTE_SERIE, ID_MOTORISTA, CPF_CNPJ, TCAR_PLACA)
    select :NOVO_NUMERO, :NOVA_SERIE, ID_MOTORISTA, CPF_CNPJ, TCAR_PLACA
      from TB_CTE_MOTORISTA where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_NF (
        ID_CTE, ID_CTE_SERIE, NUMERO, SERIE, NUMERO_ROMANEIO, NUMERO_PEDIDO, DT_EMISSAO,
        ID_CFOP, ID_MODELO, VL_BASE_CALCULO_ICMS, VL_ICMS, VL_BASE_CALCULO_ICMS_ST, VL_ICMS_ST,
        VL_PRODUTOS, VL_NF, PESO_TOTAL_EM_KG, PIN)
    select :NOVO_NUMERO, :NOVA_SERIE, NUMERO, SERIE, NUMERO_ROMANEIO, NUMERO_PEDIDO,
        DT_EMISSAO, ID_CFOP, ID_MODELO, VL_BASE_CALCULO_ICMS, VL_ICMS, VL_BASE_CALCULO_ICMS_ST,
        VL_ICMS_ST, VL_PRODUTOS, VL_NF, PESO_TOTAL_EM_KG, PIN
      from TB_CTE_NF where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    insert into TB_CTE_RTC_FEDERAL (ID_CTE, ID_CTE_SERIE, PIS_PROPRIO, COFINS_PROPRIO)
    select :NOVO_NUMERO, :NOVA_SERIE, PIS_PROPRIO, COFINS_PROPRIO
      from TB_CTE_RTC_FEDERAL where ID_CTE = :ORIGEM_NUMERO and ID_CTE_SERIE = :ORIGEM_SERIE;
    update TBEMPRESA set EMP_CTEULTNUMERO = :NOVO_NUMERO where EMP_IDEMPRESA = 1;
    execute procedure PR_CTE_RTC_CALCULAR(:NOVO_NUMERO, :NOVA_SERIE);
    suspend;
end^


set term ; ^

/* The issued-CT-e report: one row per authorised or cancelled CT-e and NF-e key it carries (a
   CT-e without NF-e keys gives one row with a null key); the driver and plate of the lowest
   driver registration; the tonnage from the ton row, else the kilogram row over 1000, else
   null; the start city's name; the recipient when the CT-e has one. */
create view VW_CTE (ID_CTE, ID_CTE_SERIE, DT_HORA_EMISSAO, VALOR_CTE, CTE_CHAVE, PLACA,
    MOTORISTA, QTDE, CIDADE_NOME, NFE_CHAVE, SITUACAO, SITUACAO_DESCR,
    ID_IBGE_CIDADE_INICIO_PRESTACAO, PRODUTO_PREDOMINANTE, ID_DESTINATARIO,
    DESTINATARIO_RAZAOSOCIAL) as
select c.ID_CTE, c.ID_CTE_SERIE, c.DT_HORA_EMISSAO, c.VL_TOTAL_PRETACAO_SERVICO, c.AUT_CHAVE,
    m.TCAR_PLACA, mc.CLI_RAZAOSOCIAL,
    cast(coalesce(
        (select t.QUANTIDADE from TB_CTE_CARGA_QUANTIDADES t where t.ID_CTE = c.ID_CTE and
            t.ID_CTE_SERIE = c.ID_CTE_SERIE and t.ID_UNIDADE_MEDIDA = 3),
        (select k.QUANTIDADE / 1000.0 from TB_CTE_CARGA_QUANTIDADES k where k.ID_CTE = c.ID_CTE
            and k.ID_CTE_SERIE = c.ID_CTE_SERIE and k.ID_UNIDADE_MEDIDA = 2))
        as double precision),
    cid.CID_DESCRICAO, n.NFE_CHAVE, c.ID_STATUS,
    cast(decode(c.ID_STATUS, 'C', 'CANCELADO', 'EMITIDO') as varchar(10)),
    c.ID_IBGE_CIDADE_INICIO_PRESTACAO, c.PRODUTO_PREDOMINANTE,
    iif(c.ID_DESTINATARIO_TIPO = 0, c.ID_DESTINATARIO, null), d.CLI_RAZAOSOCIAL
from TB_CTE c
left join TB_CTE_MOTORISTA m on m.ID_CTE = c.ID_CTE and m.ID_CTE_SERIE = c.ID_CTE_SERIE and
    m.ID_MOTORISTA = (select min(m2.ID_MOTORISTA) from TB_CTE_MOTORISTA m2 where
        m2.ID_CTE = c.ID_CTE and m2.ID_CTE_SERIE = c.ID_CTE_SERIE)
left join TBCLIENTE mc on mc.CLI_IDCLIENTE = m.ID_MOTORISTA
left join TBCIDADE cid on cid.CID_CODIBGE = c.ID_IBGE_CIDADE_INICIO_PRESTACAO
left join TBCLIENTE d on d.CLI_IDCLIENTE = c.ID_DESTINATARIO and c.ID_DESTINATARIO_TIPO = 0
left join TB_CTE_NFE n on n.ID_CTE = c.ID_CTE and n.ID_CTE_SERIE = c.ID_CTE_SERIE
where c.ID_STATUS in ('E', 'C');
