/* CIOT operations: one head row per operation and its child rows keyed by the operation and a
   sequence; the channel configurations; the sending attempts (one event row per attempt and
   per result query) and the reservation that holds an operation while an attempt is in flight
   or still has to be checked. Runs before the manifest tables, whose CIOT lines point to an
   operation. */

create generator GEN_TBCIOT_CONFIG;
create generator GEN_TBCIOT_OPERACAO;
create generator GEN_TBCIOT_EVENTO;

create table TBCIOT_CONFIG (
    ID_CONFIG bigint not null,
    ID_EMPRESA integer not null,
    /* ANTT, EFRETE or PAMCARD; never changed after insert. */
    CANAL varchar(12) not null,
    /* H: homologation, the only environment written and read. */
    AMBIENTE char(1) default 'H' not null,
    ESCOPO_CONTA varchar(80),
    /* A certificate serial number or the name of a stored login; never a password. */
    REF_CREDENCIAL varchar(128),
    ATIVA char(1) default 'N' not null,
    MATRIZ_UNIDADE varchar(80),
    IDENTIFICADOR_INTEGRADOR varchar(80),
    constraint PK_TBCIOT_CONFIG primary key (ID_CONFIG)
);

create table TBCIOT_OPERACAO (
    ID_OPERACAO bigint not null,
    ID_CONFIG bigint,
    /* LOTACAO, FRACIONADA or TAC_AGREGADO. */
    MODALIDADE varchar(20),
    /* RASCUNHO, CONFIRMADO, CANCELADO, ENCERRADO. */
    SITUACAO varchar(12) default 'RASCUNHO' not null,
    /* Optimistic lock: every saved change adds 1. */
    REVISAO integer default 1 not null,
    CRIADO_POR integer,
    CRIADO_EM timestamp default current_timestamp,
    ALTERADO_EM timestamp,
    MDFE_ORIGEM integer,
    SERIE_ORIGEM integer,
    INICIO_PREVISTO timestamp,
    FIM_PREVISTO timestamp,
    NATUREZA_CARGA varchar(10),
    NCM varchar(10),
    PESO_KG numeric(18,4),
    VALOR_FRETE numeric(18,4),
    REF_CONTRATO varchar(60),
    /* Set when the declaration is confirmed. */
    CIOT varchar(12),
    VERIFICADOR varchar(10),
    DOC_GERADOR varchar(14),
    constraint PK_TBCIOT_OPERACAO primary key (ID_OPERACAO)
);

create index IX_TBCIOT_OPERACAO_ORIGEM on TBCIOT_OPERACAO (MDFE_ORIGEM, SERIE_ORIGEM);

/* Sequences: 1 contractor, 2 hired carrier, 4 payee; recipient, additional contractors and
   drivers from 5 upward; 3 is never used. */
create table TBCIOT_PARTE (
    ID_OPERACAO bigint not null,
    SEQUENCIA integer not null,
    /* CONTRATANTE, CONTRATADO, FAVORECIDO, DESTINATARIO, CONTRATANTE_ADICIONAL, MOTORISTA. */
    PAPEL varchar(30) not null,
    DOCUMENTO varchar(20),
    RNTRC varchar(8),
    NOME varchar(60),
    CNH varchar(20),
    constraint PK_TBCIOT_PARTE primary key (ID_OPERACAO, SEQUENCIA),
    constraint FK_TBCIOT_PARTE_OPERACAO foreign key (ID_OPERACAO)
        references TBCIOT_OPERACAO (ID_OPERACAO)
);

create table TBCIOT_DOCUMENTO (
    ID_OPERACAO bigint not null,
    SEQUENCIA integer not null,
    /* NFE, CTE or VIAGEM_EFRETE. */
    TIPO varchar(14) not null,
    /* The access key, or the e-Frete trip document (up to 30 characters). */
    IDENTIFICADOR varchar(44),
    NUMERO varchar(9),
    SERIE varchar(3),
    constraint PK_TBCIOT_DOCUMENTO primary key (ID_OPERACAO, SEQUENCIA),
    constraint FK_TBCIOT_DOCUMENTO_OPERACAO foreign key (ID_OPERACAO)
        references TBCIOT_OPERACAO (ID_OPERACAO)
);

create table TBCIOT_PAGAMENTO (
    ID_OPERACAO bigint not null,
    SEQUENCIA integer not null,
    SEQ_FAVORECIDO integer,
    MEIO varchar(24),
    /* VISTA or PRAZO. */
    CONDICAO varchar(5),
    PARCELA integer,
    VENCIMENTO timestamp,
    VALOR numeric(18,4),
    /* Kept on sequence 1 only. */
    REF_RECEBIMENTO varchar(128),
    constraint PK_TBCIOT_PAGAMENTO primary key (ID_OPERACAO, SEQUENCIA),
    constraint FK_TBCIOT_PAGAMENTO_OPERACAO foreign key (ID_OPERACAO)
        references TBCIOT_OPERACAO (ID_OPERACAO)
);

create table TBCIOT_COMPONENTE_FRETE (
    ID_OPERACAO bigint not null,
    SEQUENCIA integer not null,
    /* VALE_PEDAGIO, the only type written. */
    TIPO varchar(20) not null,
    NATUREZA char(1),
    VALOR numeric(15,2),
    constraint PK_TBCIOT_COMPONENTE_FRETE primary key (ID_OPERACAO, SEQUENCIA),
    constraint FK_TBCIOT_COMPONENTE_OPERACAO foreign key (ID_OPERACAO)
        references TBCIOT_OPERACAO (ID_OPERACAO)
);

/* Sequence 1 the tractor; 2, 3, ... the implements in composition order. */
create table TBCIOT_VEICULO (
    ID_OPERACAO bigint not null,
    SEQUENCIA integer not null,
    /* TRACAO or IMPLEMENTO. */
    TIPO_UNIDADE varchar(10) not null,
    PLACA varchar(7),
    EIXOS smallint,
    UF char(2),
    RENAVAM varchar(11),
    RNTRC varchar(8),
    ID_FROTA bigint,
    constraint PK_TBCIOT_VEICULO primary key (ID_OPERACAO, SEQUENCIA),
    constraint FK_TBCIOT_VEICULO_OPERACAO foreign key (ID_OPERACAO)
        references TBCIOT_OPERACAO (ID_OPERACAO)
);

create table TBCIOT_TRECHO (
    ID_OPERACAO bigint not null,
    SEQUENCIA integer not null,
    ORIGEM_MUNICIPIO integer,
    DESTINO_MUNICIPIO integer,
    ORIGEM_CEP varchar(8),
    DESTINO_CEP varchar(8),
    DISTANCIA_KM numeric(18,4),
    ORIGEM_LATITUDE double precision,
    ORIGEM_LONGITUDE double precision,
    DESTINO_LATITUDE double precision,
    DESTINO_LONGITUDE double precision,
    constraint PK_TBCIOT_TRECHO primary key (ID_OPERACAO, SEQUENCIA),
    constraint FK_TBCIOT_TRECHO_OPERACAO foreign key (ID_OPERACAO)
        references TBCIOT_OPERACAO (ID_OPERACAO)
);

create table TBCIOT_EVENTO (
    ID_EVENTO bigint not null,
    ID_OPERACAO bigint not null,
    ID_CONFIG bigint,
    /* DECLARAR, CANCELAR, ENCERRAR; CONSULTAR for result queries; CONFERENCIA for a settlement
       stated by the user. */
    ACAO varchar(12) not null,
    /* RESERVADO, A_CONFERIR, CONFIRMADO, REJEITADO. */
    ESTADO varchar(12) not null,
    REVISAO integer,
    ID_USUARIO integer,
    CRIADO_EM timestamp,
    /* Declarations only: CIOT_BASE or ID_OPERACAO_CLIENTE, and the reference queried. */
    TIPO_REFERENCIA varchar(20),
    REFERENCIA_CONSULTA varchar(60),
    REF_REVISAO_ENVIADA varchar(128),
    ID_TENTATIVA_ORIGEM bigint,
    CONCLUIDO_EM timestamp,
    CODIGO_RETORNO varchar(32),
    /* A confirmed outcome's message with the carrier notice may pass 500 characters. */
    MENSAGEM_RETORNO blob sub_type text,
    PROTOCOLO varchar(120),
    REF_EVIDENCIA_RETORNO varchar(128),
    constraint PK_TBCIOT_EVENTO primary key (ID_EVENTO),
    constraint FK_TBCIOT_EVENTO_OPERACAO foreign key (ID_OPERACAO)
        references TBCIOT_OPERACAO (ID_OPERACAO)
);

create index IX_TBCIOT_EVENTO_OPERACAO on TBCIOT_EVENTO (ID_OPERACAO, ID_EVENTO);

/* At most one attempt per operation. */
create table TBCIOT_RESERVA (
    ID_OPERACAO bigint not null,
    ID_EVENTO bigint not null,
    ACAO varchar(12) not null,
    constraint PK_TBCIOT_RESERVA primary key (ID_OPERACAO),
    constraint FK_TBCIOT_RESERVA_EVENTO foreign key (ID_EVENTO)
        references TBCIOT_EVENTO (ID_EVENTO)
);

/* The CIOT lookups find the payee among the customers and the hired carrier's vehicle by the
   document and plate as typed elsewhere: indexes on the very expressions they compare. */
create index IX_TBCLIENTE_DOCUMENTO_CIOT on TBCLIENTE computed by
    (upper(replace(replace(replace(trim(CLI_CNPJCPF), '.', ''), '-', ''), '/', '')));
create index IX_TBTRANSPCARRO_PLACA_CIOT on TBTRANSPCARRO computed by
    (upper(replace(trim(TCAR_PLACA), '-', '')));
