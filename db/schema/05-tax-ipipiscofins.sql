/* Tax: the CST tables of IPI, PIS and COFINS (rows in db/seed/05-tax-codigos.sql), the
   natures of revenue of PIS and COFINS (official table, code and the CSTs it applies to as
   two-digit codes joined by ",": "04,06"; no rows ship) and the named IPI, PIS and COFINS
   settings that products point to (CST, base percentage and rate; PIS and COFINS with the
   nature of revenue used with CSTs 02 to 07). */

create table TB_TIPO_IPI (
    ID_TIPO_IPI char(2) not null,
    DESCRICAO varchar(200),
    constraint PK_TB_TIPO_IPI primary key (ID_TIPO_IPI)
);

create table TB_TIPO_PIS (
    ID_TIPO_PIS char(2) not null,
    DESCRICAO varchar(200),
    constraint PK_TB_TIPO_PIS primary key (ID_TIPO_PIS)
);

create table TB_TIPO_COFINS (
    ID_TIPO_COFINS char(2) not null,
    DESCRICAO varchar(200),
    constraint PK_TB_TIPO_COFINS primary key (ID_TIPO_COFINS)
);

create table TB_NATUREZA_RECEITA_PIS_COFINS (
    ID_NATUREZA integer not null,
    TABELA varchar(10),
    CODIGO varchar(3),
    DESCRICAO varchar(500),
    CST varchar(30),
    constraint PK_TB_NATUREZA_RECEITA primary key (ID_NATUREZA)
);

create table TB_CONFIG_IPI (
    ID integer not null,
    DESCRICAO varchar(50),
    CST char(2),
    PC_BC numeric(15, 4) default 0,
    PC_ALIQUOTA numeric(15, 4) default 0,
    constraint PK_TB_CONFIG_IPI primary key (ID)
);

create table TB_CONFIG_PIS (
    ID integer not null,
    DESCRICAO varchar(50),
    CST char(2),
    PC_BC numeric(15, 4) default 0,
    PC_ALIQUOTA numeric(15, 4) default 0,
    ID_NATUREZA integer,
    constraint PK_TB_CONFIG_PIS primary key (ID),
    constraint FK_TB_CONFIG_PIS_NATUREZA foreign key (ID_NATUREZA)
        references TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA)
);

create table TB_CONFIG_COFINS (
    ID integer not null,
    DESCRICAO varchar(50),
    CST char(2),
    PC_BC numeric(15, 4) default 0,
    PC_ALIQUOTA numeric(15, 4) default 0,
    ID_NATUREZA integer,
    constraint PK_TB_CONFIG_COFINS primary key (ID),
    constraint FK_TB_CONFIG_COFINS_NATUREZA foreign key (ID_NATUREZA)
        references TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA)
);
