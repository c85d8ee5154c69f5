/* Tax: the ICMS code tables (origin of the goods, CST A; ICMS taxation, CST B; CSOSN of the
   simplified regime; rows in db/seed/05-tax-codigos.sql) and the tax types that bundle an
   ICMS treatment: tax situation, CST A, CST B, the ICMS percentages "ICME" and "ICMS" and the
   percentage of the ICMS base. */

create table TBCSTA (
    CSTA_IDCSTA smallint not null,
    CSTA_DESCRICAO varchar(200),
    constraint PK_TBCSTA primary key (CSTA_IDCSTA)
);

create table TBCSTB (
    CSTB_IDCSTB char(2) not null,
    CSTB_DESCRICAO varchar(200),
    constraint PK_TBCSTB primary key (CSTB_IDCSTB)
);

create table TB_CSOSN (
    ID_CSOSN char(3) not null,
    DESCRICAO varchar(200),
    constraint PK_TB_CSOSN primary key (ID_CSOSN)
);

create table TBTIPOTRIBUTACAO (
    TPT_TIPOTRIBUTACAOID integer not null,
    TPT_DESCRICAO varchar(100),
    TPT_IDSITTRIBUTARIA char(1),
    TPT_IDCSTA smallint,
    TPT_IDCSTB char(2),
    TPT_ICME numeric(15, 4) default 0,
    TPT_ICMS numeric(15, 4) default 0,
    TPT_BASECALCULO numeric(15, 4) default 100,
    constraint PK_TBTIPOTRIBUTACAO primary key (TPT_TIPOTRIBUTACAOID)
);
