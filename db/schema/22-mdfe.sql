/* MDF-e: the company's electronic cargo manifests (model 58), one header row keyed by number
   and series and a family of child tables that begin with the same two columns. Every child
   row follows its parent (delete cascade), so that a manifest deleted while open leaves
   nothing behind for the next manifest given its number; the rows that an operation renames
   (an insurer's CNPJ and policy, a transport unit's identification, a cargo unit's identifier)
   carry their children along (update cascade). */

create table TBMDFE (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    DATAHORA_EMISSAO timestamp not null,
    DATAHORA_INICIO_VIAGEM timestamp,
    ID_UF_INICIAL char(8),
    ID_UF_FINAL char(8),
    /* 0 carrier providing transport service (CT-e), 1 carrier of own cargo (NF-e). */
    ID_TIPO_EMITENTE integer,
    /* 0 ETC, 1 TAC, 2 CTC, 9 none. */
    ID_TIPO_TRANSPORTADOR integer,
    /* 0 road, 1 air, 2 waterway, 3 rail. */
    ID_MODALIDADE integer,
    /* 0 normal, 1 contingency. */
    ID_FORMA_EMISSAO integer,
    VEICULO_RNTRC varchar(10),
    VEICULO_COD_AGENDA_PORT varchar(20),
    VEICULO_CODIGO_INTERNO varchar(10),
    VEICULO_TIPO_CARROCERIA integer,
    VEICULO_PLACA varchar(10),
    VEICULO_TARA numeric(18, 2),
    VEICULO_UF char(2),
    VEICULO_RENAVAN varchar(15),
    VEICULO_TIPO_RODADO integer,
    VEICULO_CAPACIDADE_KG numeric(18, 2),
    VEICULO_CAPACIDADE_M3 numeric(18, 2),
    EMI_N_PROP char(1),
    EMI_N_PROP_TIPO integer,
    EMI_N_PROP_UF char(2),
    EMI_N_PROP_RNTRC varchar(10),
    EMI_N_PROP_CPF_CNPJ varchar(20),
    EMI_N_PROP_RZSOCIAL varchar(100),
    EMI_N_PROP_IE varchar(20),
    TOTF_VLR_TOT_MERCADORIA numeric(18, 2),
    /* 0 m3, 1 kg, 2 ton, 3 unit, 4 litres, 5 MMBTU. */
    TOTF_COD_UNIDADE integer,
    TOTF_PES_BRUTO numeric(18, 2),
    INF_ADIC_FISCO blob sub_type text,
    INF_ADIC_CONTRIBUINTE blob sub_type text,
    /* A open, E authorised, F closed, D denied, C cancelled. */
    ID_SITUACAO char(1) default 'A',
    XML_CHAVE char(44),
    /* The signed document and the authority's answers, kept as the bytes signed or received
       (a re-send compares them byte for byte). */
    XML_STRING blob sub_type binary,
    XML_PROTOCOLO varchar(50),
    XML_PROCOCOLO_DATAHORA timestamp,
    XML_STATUS_CODIGO integer,
    XML_XMOTIVO varchar(255),
    XML_STRING_PROTOCOLO blob sub_type binary,
    XML_CANC_DATAHORA timestamp,
    XML_CANC_PROTOCOLO varchar(50),
    XML_CANC_STRING blob sub_type binary,
    PRODPRED_TPCARGA integer,
    PRODPRED_XPROD varchar(100),
    PRODPRED_CEAN varchar(15),
    PRODPRED_NCM varchar(15),
    PRODPRED_CEP_CARR char(10),
    PRODPRED_CEP_DESC char(10),
    constraint PK_TBMDFE primary key (ID_MDFE, ID_SERIE)
);

create index IDX_TBMDFE_EMISSAO on TBMDFE (DATAHORA_EMISSAO);
create index IDX_TBMDFE_CHAVE on TBMDFE (XML_CHAVE);
/* The tractor's plate as the lookups compare it (trimmed, without "-", upper case). */
create index IDX_TBMDFE_PLACA_NORMAL on TBMDFE
    computed by (upper(replace(trim(VEICULO_PLACA), '-', '')));

/* The route's states, in the order of DTHR. */
create table TBMDFE_UF_PERCURSO (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_UF char(2) not null,
    DTHR timestamp,
    constraint PK_TBMDFE_UF_PERCURSO primary key (ID_MDFE, ID_SERIE, ID_UF),
    constraint FK_TBMDFE_UF_PERCURSO foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

create table TBMDFE_LOCAL_CARREGAMENTO (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_UF char(2),
    ID_MUNICIPIO integer not null,
    DTHR timestamp,
    constraint PK_TBMDFE_LOCAL_CARREGAMENTO primary key (ID_MDFE, ID_SERIE, ID_MUNICIPIO),
    constraint FK_TBMDFE_LOCAL_CARREGAMENTO foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

create table TBMDFE_LOCAL_DESCARREGAMENTO (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CIDADES_UF char(2) not null,
    ID_CIDADES_IBGE integer not null,
    constraint PK_TBMDFE_LOCAL_DESCARREGAMENTO
        primary key (ID_MDFE, ID_SERIE, ID_CIDADES_UF, ID_CIDADES_IBGE),
    constraint FK_TBMDFE_LOCAL_DESCARREGAMENTO foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

create table TBMDFE_CONDUTORES (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CPF varchar(14) not null,
    NOME varchar(100) not null,
    constraint PK_TBMDFE_CONDUTORES primary key (ID_MDFE, ID_SERIE, ID_CPF),
    constraint FK_TBMDFE_CONDUTORES foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

/* The driver's name proposed from earlier manifests is looked up by CPF. */
create index IDX_TBMDFE_CONDUTORES_CPF on TBMDFE_CONDUTORES (ID_CPF);

/* ID_TIPO_RODADO of a trailer holds its body type (0..5). */
create table TBMDFE_REBOQUE (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    PLACA varchar(10) not null,
    INTT varchar(10),
    ID_TIPO_RODADO integer,
    UF char(2),
    CAPKG numeric(18, 2),
    CAPM3 numeric(18, 2),
    TARA numeric(18, 2),
    RENAVAN varchar(15),
    constraint PK_TBMDFE_REBOQUE primary key (ID_MDFE, ID_SERIE, PLACA),
    constraint FK_TBMDFE_REBOQUE foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

/* CNPJ: the CPF or (alphanumeric) CNPJ of who generated the CIOT; ID_OPERACAO_CIOT: the
   system's CIOT operation of a managed link, empty for a code typed by hand. */
create table TBMDFE_CIOT (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    CIOT varchar(12) not null,
    CNPJ varchar(14),
    ID_OPERACAO_CIOT bigint,
    constraint PK_TBMDFE_CIOT primary key (ID_MDFE, ID_SERIE, CIOT),
    constraint FK_TBMDFE_CIOT foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

create index IDX_TBMDFE_CIOT_OPERACAO on TBMDFE_CIOT (ID_OPERACAO_CIOT);

/* A manifest may have several contractors: each row is its own by its document. */
create table TBMDFE_CONTRATANTES (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    CNPJ varchar(14) not null,
    constraint PK_TBMDFE_CONTRATANTES primary key (ID_MDFE, ID_SERIE, CNPJ),
    constraint FK_TBMDFE_CONTRATANTES foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

create table TBMDFE_VALEPEDAGIO (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    CNPJFORN varchar(14) not null,
    CNPJPG varchar(14),
    NCOMPRA varchar(20) not null,
    VALOR numeric(18, 2),
    constraint PK_TBMDFE_VALEPEDAGIO primary key (ID_MDFE, ID_SERIE, CNPJFORN, NCOMPRA),
    constraint FK_TBMDFE_VALEPEDAGIO foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

create table TBMDFE_LACRE (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    LACRE varchar(50) not null,
    constraint PK_TBMDFE_LACRE primary key (ID_MDFE, ID_SERIE, LACRE),
    constraint FK_TBMDFE_LACRE foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

create table TBMDFE_AUT_DOWNLOAD (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    N_DOC varchar(14) not null,
    constraint PK_TBMDFE_AUT_DOWNLOAD primary key (ID_MDFE, ID_SERIE, N_DOC),
    constraint FK_TBMDFE_AUT_DOWNLOAD foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

/* The documents carried, each in one unloading place (and gone with it). */
create table TBMDFE_CTE (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_IND_REENTREGA char(1) default 'N',
    ID_CIDADES_UF char(2) not null,
    ID_CIDADES_IBGE integer not null,
    constraint PK_TBMDFE_CTE primary key (ID_MDFE, ID_SERIE, ID_CHAVE),
    constraint FK_TBMDFE_CTE_DESCARREGAMENTO
        foreign key (ID_MDFE, ID_SERIE, ID_CIDADES_UF, ID_CIDADES_IBGE)
        references TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF,
            ID_CIDADES_IBGE) on delete cascade on update cascade
);

create table TBMDFE_NFE (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_IND_REENTREGA char(1) default 'N',
    ID_CIDADES_UF char(2) not null,
    ID_CIDADES_IBGE integer not null,
    constraint PK_TBMDFE_NFE primary key (ID_MDFE, ID_SERIE, ID_CHAVE),
    constraint FK_TBMDFE_NFE_DESCARREGAMENTO
        foreign key (ID_MDFE, ID_SERIE, ID_CIDADES_UF, ID_CIDADES_IBGE)
        references TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF,
            ID_CIDADES_IBGE) on delete cascade on update cascade
);

/* Transport units of a document, their seals, the cargo units inside each and their seals. */
create table TBMDFE_CTE_UNIDTRANS (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_TIPO integer,
    ID_IDENTIFICACAO varchar(20) not null,
    QUANTIDADE numeric(18, 2),
    constraint PK_TBMDFE_CTE_UNIDTRANS primary key (ID_MDFE, ID_SERIE, ID_CHAVE,
        ID_IDENTIFICACAO),
    constraint FK_TBMDFE_CTE_UNIDTRANS foreign key (ID_MDFE, ID_SERIE, ID_CHAVE)
        references TBMDFE_CTE (ID_MDFE, ID_SERIE, ID_CHAVE) on delete cascade on update cascade
);

create table TBMDFE_CTE_UNIDTRANS_LACRE (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_IDENTIFICACAO varchar(20) not null,
    ID_LACRE varchar(20) not null,
    constraint PK_TBMDFE_CTE_UNIDTRANS_LACRE primary key (ID_MDFE, ID_SERIE, ID_CHAVE,
        ID_IDENTIFICACAO, ID_LACRE),
    constraint FK_TBMDFE_CTE_UNIDTRANS_LACRE
        foreign key (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO)
        references TBMDFE_CTE_UNIDTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO)
        on delete cascade on update cascade
);

create table TBMDFE_CTE_CARGTRANS (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_IDENTIFICACAO varchar(20) not null,
    ID_IDENTIFICADOR varchar(20) not null,
    ID_TIPO integer,
    QUANTIDADE numeric(18, 2),
    constraint PK_TBMDFE_CTE_CARGTRANS primary key (ID_MDFE, ID_SERIE, ID_CHAVE,
        ID_IDENTIFICACAO, ID_IDENTIFICADOR),
    constraint FK_TBMDFE_CTE_CARGTRANS
        foreign key (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO)
        references TBMDFE_CTE_UNIDTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO)
        on delete cascade on update cascade
);

create table TBMDFE_CTE_CARGTRANS_LACRE (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_IDENTIFICACAO varchar(20) not null,
    ID_IDENTIFICADOR varchar(20) not null,
    ID_LACRE varchar(20) not null,
    constraint PK_TBMDFE_CTE_CARGTRANS_LACRE primary key (ID_MDFE, ID_SERIE, ID_CHAVE,
        ID_IDENTIFICACAO, ID_IDENTIFICADOR, ID_LACRE),
    constraint FK_TBMDFE_CTE_CARGTRANS_LACRE
        foreign key (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, ID_IDENTIFICADOR)
        references TBMDFE_CTE_CARGTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO,
            ID_IDENTIFICADOR) on delete cascade on update cascade
);

create table TBMDFE_NFE_UNIDTRANS (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_TIPO integer,
    ID_IDENTIFICACAO varchar(20) not null,
    QUANTIDADE numeric(18, 2),
    constraint PK_TBMDFE_NFE_UNIDTRANS primary key (ID_MDFE, ID_SERIE, ID_CHAVE,
        ID_IDENTIFICACAO),
    constraint FK_TBMDFE_NFE_UNIDTRANS foreign key (ID_MDFE, ID_SERIE, ID_CHAVE)
        references TBMDFE_NFE (ID_MDFE, ID_SERIE, ID_CHAVE) on delete cascade on update cascade
);

create table TBMDFE_NFE_UNIDTRANS_LACRE (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_IDENTIFICACAO varchar(20) not null,
    ID_LACRE varchar(20) not null,
    constraint PK_TBMDFE_NFE_UNIDTRANS_LACRE primary key (ID_MDFE, ID_SERIE, ID_CHAVE,
        ID_IDENTIFICACAO, ID_LACRE),
    constraint FK_TBMDFE_NFE_UNIDTRANS_LACRE
        foreign key (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO)
        references TBMDFE_NFE_UNIDTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO)
        on delete cascade on update cascade
);

/* The cargo units of NF-e documents have numeric identifiers. */
create table TBMDFE_NFE_CARGTRANS (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_IDENTIFICACAO varchar(20) not null,
    ID_IDENTIFICADOR integer not null,
    ID_TIPO integer,
    QUANTIDADE numeric(18, 2),
    constraint PK_TBMDFE_NFE_CARGTRANS primary key (ID_MDFE, ID_SERIE, ID_CHAVE,
        ID_IDENTIFICACAO, ID_IDENTIFICADOR),
    constraint FK_TBMDFE_NFE_CARGTRANS
        foreign key (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO)
        references TBMDFE_NFE_UNIDTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO)
        on delete cascade on update cascade
);

create table TBMDFE_NFE_CARGTRANS_LACRE (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_CHAVE varchar(50) not null,
    ID_IDENTIFICACAO varchar(20) not null,
    ID_IDENTIFICADOR integer not null,
    ID_LACRE varchar(20) not null,
    constraint PK_TBMDFE_NFE_CARGTRANS_LACRE primary key (ID_MDFE, ID_SERIE, ID_CHAVE,
        ID_IDENTIFICACAO, ID_IDENTIFICADOR, ID_LACRE),
    constraint FK_TBMDFE_NFE_CARGTRANS_LACRE
        foreign key (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, ID_IDENTIFICADOR)
        references TBMDFE_NFE_CARGTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO,
            ID_IDENTIFICADOR) on delete cascade on update cascade
);

/* Cargo insurers (0 emitter, 1 contracting party responsible) and their endorsements. */
create table TBMDFE_SEGUROS (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_RESPONSAVEL integer,
    ID_CNPJCPF varchar(14),
    NOME varchar(100),
    CNPJ varchar(14) not null,
    APOLICE varchar(20) not null,
    constraint PK_TBMDFE_SEGUROS primary key (ID_MDFE, ID_SERIE, CNPJ, APOLICE),
    constraint FK_TBMDFE_SEGUROS foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

create table TBMDFE_SEGUROS_AVERBACAO (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    CNPJ varchar(14) not null,
    APOLICE varchar(20) not null,
    NAVER varchar(50) not null,
    constraint PK_TBMDFE_SEGUROS_AVERBACAO primary key (ID_MDFE, ID_SERIE, CNPJ, APOLICE,
        NAVER),
    constraint FK_TBMDFE_SEGUROS_AVERBACAO foreign key (ID_MDFE, ID_SERIE, CNPJ, APOLICE)
        references TBMDFE_SEGUROS (ID_MDFE, ID_SERIE, CNPJ, APOLICE)
        on delete cascade on update cascade
);

/* Closing and cancellation events; OBSERVACAO and XML hold ISO-8859-1 text. */
create table TBMDFE_EVENTO (
    ID_MDFE integer not null,
    ID_SERIE integer not null,
    ID_MDFE_EVENTO integer not null,
    TIPO varchar(4),
    ID_SEQUENCIA integer,
    DTHR_EVENTO timestamp,
    LOTE bigint,
    DTHR_PROTOCOLO timestamp,
    NUMERO_PROTOCOLO varchar(50),
    STATUS integer,
    MOTIVO varchar(255),
    OBSERVACAO blob sub_type text character set ISO8859_1,
    XML blob sub_type text character set ISO8859_1,
    constraint PK_TBMDFE_EVENTO primary key (ID_MDFE, ID_SERIE, ID_MDFE_EVENTO),
    constraint FK_TBMDFE_EVENTO foreign key (ID_MDFE, ID_SERIE)
        references TBMDFE (ID_MDFE, ID_SERIE) on delete cascade on update cascade
);

set term ^ ;

/* A copy of the manifest as a new open one of the same series, numbered one above the
   highest of the series: the header without key, XML, protocol, status or cancellation and
   emitted now, and every child row except the events. A CIOT line of the copy never keeps the
   link to a CIOT operation. Returns the copy's number. */
create procedure PR_MDFE_CLONAR (SERIE integer, NUMERO integer)
returns (COPIA integer)
as
begin
    select coalesce(max(ID_MDFE), 0) + 1 from TBMDFE where ID_SERIE = :SERIE into :COPIA;

    insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, DATAHORA_INICIO_VIAGEM,
        ID_UF_INICIAL, ID_UF_FINAL, ID_TIPO_EMITENTE, ID_TIPO_TRANSPORTADOR, ID_MODALIDADE,
        ID_FORMA_EMISSAO, VEICULO_RNTRC, VEICULO_COD_AGENDA_PORT, VEICULO_CODIGO_INTERNO,
        VEICULO_TIPO_CARROCERIA, VEICULO_PLACA, VEICULO_TARA, VEICULO_UF, VEICULO_RENAVAN,
        VEICULO_TIPO_RODADO, VEICULO_CAPACIDADE_KG, VEICULO_CAPACIDADE_M3, EMI_N_PROP,
        EMI_N_PROP_TIPO, EMI_N_PROP_UF, EMI_N_PROP_RNTRC, EMI_N_PROP_CPF_CNPJ,
        EMI_N_PROP_RZSOCIAL, EMI_N_PROP_IE, TOTF_VLR_TOT_MERCADORIA, TOTF_COD_UNIDADE,
        TOTF_PES_BRUTO, INF_ADIC_FISCO, INF_ADIC_CONTRIBUINTE, ID_SITUACAO, PRODPRED_TPCARGA,
        PRODPRED_XPROD, PRODPRED_CEAN, PRODPRED_NCM, PRODPRED_CEP_CARR, PRODPRED_CEP_DESC)
    select :COPIA, ID_SERIE, current_timestamp, DATAHORA_INICIO_VIAGEM,
        ID_UF_INICIAL, ID_UF_FINAL, ID_TIPO_EMITENTE, ID_TIPO_TRANSPORTADOR, ID_MODALIDADE,
        ID_FORMA_EMISSAO, VEICULO_RNTRC, VEICULO_COD_AGENDA_PORT, VEICULO_CODIGO_INTERNO,
        VEICULO_TIPO_CARROCERIA, VEICULO_PLACA, VEICULO_TARA, VEICULO_UF, VEICULO_RENAVAN,
        VEICULO_TIPO_RODADO, VEICULO_CAPACIDADE_KG, VEICULO_CAPACIDADE_M3, EMI_N_PROP,
        EMI_N_PROP_TIPO, EMI_N_PROP_UF, EMI_N_PROP_RNTRC, EMI_N_PROP_CPF_CNPJ,
        EMI_N_PROP_RZSOCIAL, EMI_N_PROP_IE, TOTF_VLR_TOT_MERCADORIA, TOTF_COD_UNIDADE,
        TOTF_PES_BRUTO, INF_ADIC_FISCO, INF_ADIC_CONTRIBUINTE, 'A', PRODPRED_TPCARGA,
        PRODPRED_XPROD, PRODPRED_CEAN, PRODPRED_NCM, PRODPRED_CEP_CARR, PRODPRED_CEP_DESC
    from TBMDFE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;

    insert into TBMDFE_UF_PERCURSO (ID_MDFE, ID_SERIE, ID_UF, DTHR)
    select :COPIA, ID_SERIE, ID_UF, DTHR from TBMDFE_UF_PERCURSO
    where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, ID_MUNICIPIO, DTHR)
    select :COPIA, ID_SERIE, ID_UF, ID_MUNICIPIO, DTHR from TBMDFE_LOCAL_CARREGAMENTO
    where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF, ID_CIDADES_IBGE)
    select :COPIA, ID_SERIE, ID_CIDADES_UF, ID_CIDADES_IBGE from TBMDFE_LOCAL_DESCARREGAMENTO
    where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME)
    select :COPIA, ID_SERIE, ID_CPF, NOME from TBMDFE_CONDUTORES
    where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_REBOQUE (ID_MDFE, ID_SERIE, PLACA, INTT, ID_TIPO_RODADO, UF, CAPKG,
        CAPM3, TARA, RENAVAN)
    select :COPIA, ID_SERIE, PLACA, INTT, ID_TIPO_RODADO, UF, CAPKG, CAPM3, TARA, RENAVAN
    from TBMDFE_REBOQUE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ, ID_OPERACAO_CIOT)
    select :COPIA, ID_SERIE, CIOT, CNPJ, null from TBMDFE_CIOT
    where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_CONTRATANTES (ID_MDFE, ID_SERIE, CNPJ)
    select :COPIA, ID_SERIE, CNPJ from TBMDFE_CONTRATANTES
    where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_VALEPEDAGIO (ID_MDFE, ID_SERIE, CNPJFORN, CNPJPG, NCOMPRA, VALOR)
    select :COPIA, ID_SERIE, CNPJFORN, CNPJPG, NCOMPRA, VALOR from TBMDFE_VALEPEDAGIO
    where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_LACRE (ID_MDFE, ID_SERIE, LACRE)
    select :COPIA, ID_SERIE, LACRE from TBMDFE_LACRE
    where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_AUT_DOWNLOAD (ID_MDFE, ID_SERIE, N_DOC)
    select :COPIA, ID_SERIE, N_DOC from TBMDFE_AUT_DOWNLOAD
    where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;

    insert into TBMDFE_CTE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IND_REENTREGA, ID_CIDADES_UF,
        ID_CIDADES_IBGE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_IND_REENTREGA, ID_CIDADES_UF, ID_CIDADES_IBGE
    from TBMDFE_CTE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_CTE_UNIDTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_TIPO, ID_IDENTIFICACAO,
        QUANTIDADE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_TIPO, ID_IDENTIFICACAO, QUANTIDADE
    from TBMDFE_CTE_UNIDTRANS where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_CTE_UNIDTRANS_LACRE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO,
        ID_LACRE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, ID_LACRE
    from TBMDFE_CTE_UNIDTRANS_LACRE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_CTE_CARGTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO,
        ID_IDENTIFICADOR, ID_TIPO, QUANTIDADE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, ID_IDENTIFICADOR, ID_TIPO, QUANTIDADE
    from TBMDFE_CTE_CARGTRANS where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_CTE_CARGTRANS_LACRE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO,
        ID_IDENTIFICADOR, ID_LACRE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, ID_IDENTIFICADOR, ID_LACRE
    from TBMDFE_CTE_CARGTRANS_LACRE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;

    insert into TBMDFE_NFE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IND_REENTREGA, ID_CIDADES_UF,
        ID_CIDADES_IBGE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_IND_REENTREGA, ID_CIDADES_UF, ID_CIDADES_IBGE
    from TBMDFE_NFE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_NFE_UNIDTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_TIPO, ID_IDENTIFICACAO,
        QUANTIDADE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_TIPO, ID_IDENTIFICACAO, QUANTIDADE
    from TBMDFE_NFE_UNIDTRANS where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_NFE_UNIDTRANS_LACRE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO,
        ID_LACRE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, ID_LACRE
    from TBMDFE_NFE_UNIDTRANS_LACRE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_NFE_CARGTRANS (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO,
        ID_IDENTIFICADOR, ID_TIPO, QUANTIDADE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, ID_IDENTIFICADOR, ID_TIPO, QUANTIDADE
    from TBMDFE_NFE_CARGTRANS where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_NFE_CARGTRANS_LACRE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO,
        ID_IDENTIFICADOR, ID_LACRE)
    select :COPIA, ID_SERIE, ID_CHAVE, ID_IDENTIFICACAO, ID_IDENTIFICADOR, ID_LACRE
    from TBMDFE_NFE_CARGTRANS_LACRE where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;

    insert into TBMDFE_SEGUROS (ID_MDFE, ID_SERIE, ID_RESPONSAVEL, ID_CNPJCPF, NOME, CNPJ,
        APOLICE)
    select :COPIA, ID_SERIE, ID_RESPONSAVEL, ID_CNPJCPF, NOME, CNPJ, APOLICE
    from TBMDFE_SEGUROS where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
    insert into TBMDFE_SEGUROS_AVERBACAO (ID_MDFE, ID_SERIE, CNPJ, APOLICE, NAVER)
    select :COPIA, ID_SERIE, CNPJ, APOLICE, NAVER
    from TBMDFE_SEGUROS_AVERBACAO where ID_MDFE = :NUMERO and ID_SERIE = :SERIE;
end^

set term ; ^
