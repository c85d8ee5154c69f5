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

/* The ANP fuel codes the product record and the outgoing-note items choose from. */
create table TB_CODIGO_ANP (
    ID_CODIGO_ANP integer not null,
    DESCRICAO varchar(200),
    constraint PK_TB_CODIGO_ANP primary key (ID_CODIGO_ANP)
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

/* Tax: how a supplier's codes become the company's on incoming notes: the supplier's CST or
   CSOSN of ICMS into the entry CST and CSOSN, the supplier's CFOP into the entry CFOP, and a
   PIS/COFINS CST into the one the company uses (one row per valid CST, final CST empty until
   set). */

create table TB_CONFIG_CORR_CSTCSOSN (
    CST_CSOSN varchar(3) not null,
    CST varchar(2),
    CSOSN varchar(3),
    constraint PK_TB_CONFIG_CORR_CSTCSOSN primary key (CST_CSOSN)
);

create table TB_CONFIG_CORR_CFOP (
    CFOP_FORNECEDOR integer not null,
    CFOP_ENTRADA integer not null,
    constraint PK_TB_CONFIG_CORR_CFOP primary key (CFOP_FORNECEDOR),
    constraint CK_TB_CONFIG_CORR_CFOP check (CFOP_FORNECEDOR > 0 and CFOP_ENTRADA > 0)
);

create table TB_CONFIG_CORR_PISCOFINS (
    CST_ORIGINAL char(2) not null,
    CST_FINAL char(2),
    constraint PK_TB_CONFIG_CORR_PISCOFINS primary key (CST_ORIGINAL)
);

/* A row per CST of ICMS and per CSOSN ("S" for the CSOSNs), with the entry codes stored for
   it. */
create view VW_CORRESPONDENCIA_FISCAL (CST, DESCRICAO, SIMPLES_NACIONAL, CST_ENTRADA,
    CSOSN_ENTRADA) as
    select trim(b.CSTB_IDCSTB), b.CSTB_DESCRICAO, 'N', c.CST, c.CSOSN
      from TBCSTB b
      left join TB_CONFIG_CORR_CSTCSOSN c on c.CST_CSOSN = trim(b.CSTB_IDCSTB)
    union all
    select trim(s.ID_CSOSN), s.DESCRICAO, 'S', c.CST, c.CSOSN
      from TB_CSOSN s
      left join TB_CONFIG_CORR_CSTCSOSN c on c.CST_CSOSN = trim(s.ID_CSOSN);

/* The valid PIS/COFINS CSTs: 01 to 09, 49 to 56, 60 to 67, 70 to 75, 98 and 99. */
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('01');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('02');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('03');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('04');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('05');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('06');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('07');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('08');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('09');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('49');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('50');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('51');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('52');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('53');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('54');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('55');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('56');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('60');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('61');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('62');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('63');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('64');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('65');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('66');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('67');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('70');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('71');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('72');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('73');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('74');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('75');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('98');
insert into TB_CONFIG_CORR_PISCOFINS (CST_ORIGINAL) values ('99');
