/* Registrations: the customer groups. */

create generator GEN_TB_CLIENTE_GRUPO_ID;

create table TB_CLIENTE_GRUPO (
    ID integer not null,
    DESCRICAO varchar(100) not null,
    OBSERVACAO blob sub_type text,
    constraint PK_TB_CLIENTE_GRUPO primary key (ID)
);

/* ---- Auxiliary registries (code and description lookups) ---- */

create generator GEN_TBMARCA_ID;

create table TBMARCA (
    MAR_IDMARCA integer not null,
    MAR_DESCRICAO varchar(50) not null,
    constraint PK_TBMARCA primary key (MAR_IDMARCA)
);

create table TBUNIDADE (
    UNI_IDUNIDADE varchar(3) not null,
    UNI_DESCRICAO varchar(20) not null,
    constraint PK_TBUNIDADE primary key (UNI_IDUNIDADE)
);

create generator GEN_TBDEPARTAMENTO_ID;

create table TBDEPARTAMENTO (
    DEP_IDDEPARTAMENTO integer not null,
    DEP_DESCRICAO varchar(50) not null,
    constraint PK_TBDEPARTAMENTO primary key (DEP_IDDEPARTAMENTO)
);

/* Countries by their BACEN code. */
create table TB_PAIS (
    COD_BACEN integer not null,
    DESCRICAO varchar(60) not null,
    constraint PK_TB_PAIS primary key (COD_BACEN)
);

/* INTERNO = 'S': a row the system relies on (may be edited, never deleted). */
create table TB_TIPO_DOCUMENTO (
    ID_TIPO_DOCUMENTO integer not null,
    DESCRICAO varchar(50) not null,
    INTERNO char(1) default 'N' not null,
    constraint PK_TB_TIPO_DOCUMENTO primary key (ID_TIPO_DOCUMENTO)
);

create generator GEN_TB_CARROCOR_ID;

create table TB_CARROCOR (
    ID_CARROCOR integer not null,
    DESCRICAO varchar(50) not null,
    constraint PK_TB_CARROCOR primary key (ID_CARROCOR)
);

create generator GEN_TB_CARROMARCA_ID;

create table TB_CARROMARCA (
    ID_CARROMARCA integer not null,
    DESCRICAO varchar(50) not null,
    constraint PK_TB_CARROMARCA primary key (ID_CARROMARCA)
);

create generator GEN_TB_COMBUSTIVEL_ID;

create table TB_COMBUSTIVEL (
    ID_COMBUSTIVEL integer not null,
    DESCRICAO varchar(50) not null,
    constraint PK_TB_COMBUSTIVEL primary key (ID_COMBUSTIVEL)
);

create generator GEN_TB_MECANICO_ID;

create table TB_MECANICO (
    ID_MECANICO integer not null,
    DESCRICAO varchar(50) not null,
    constraint PK_TB_MECANICO primary key (ID_MECANICO)
);

/* ---- Auxiliary registries: movement types and sections ---- */

/* TPM_TIPO: 'E' entry, 'S' exit, 'A' adjustment; TPM_SISTEMA = 'S': internal row. */
create generator GEN_TBTIPOMOVIMENTO_ID;

create table TBTIPOMOVIMENTO (
    TPM_IDTIPOMOVIMENTO integer not null,
    TPM_DESCRICAO varchar(50) not null,
    TPM_TIPO char(1),
    TPM_SISTEMA char(1) default 'N' not null,
    constraint PK_TBTIPOMOVIMENTO primary key (TPM_IDTIPOMOVIMENTO)
);

/* Sections belong to a department for good; the key keeps the per-department numbers of
   migrated rows valid beside the generated ones. */
create generator GEN_TBSECAO_ID;

create table TBSECAO (
    SEC_IDDEPARTAMENTO integer not null,
    SEC_IDSECAO integer not null,
    SEC_DESCRICAO varchar(50) not null,
    SEC_MENSAGEM varchar(250),
    constraint PK_TBSECAO primary key (SEC_IDDEPARTAMENTO, SEC_IDSECAO),
    constraint FK_TBSECAO_DEPARTAMENTO foreign key (SEC_IDDEPARTAMENTO)
        references TBDEPARTAMENTO (DEP_IDDEPARTAMENTO)
);

/* ---- Auxiliary registries: professions (shared with the customer card) ---- */

create generator GEN_TBPROFISSAO_ID;

create table TBPROFISSAO (
    PRO_IDPROFISSAO integer not null,
    PRO_DESCRICAO varchar(50) not null,
    constraint PK_TBPROFISSAO primary key (PRO_IDPROFISSAO)
);
