/* Tax: the validity of the approximate-tax (IBPT) table last imported. The table holds exactly
   one row, ID = 1, which every import updates; its dates stay empty until the first import. */

create table TB_IBPT_TABELA (
    ID integer not null,
    VIGENCIA_INICIO date,
    VIGENCIA_FIM date,
    CHAVE varchar(60),
    VERSAO varchar(20),
    FONTE varchar(100),
    constraint PK_TB_IBPT_TABELA primary key (ID),
    constraint CK_TB_IBPT_TABELA_ID check (ID = 1)
);

insert into TB_IBPT_TABELA (ID) values (1);

/* The approximate-tax rows, one per NCM code (dotted "99.99.99.9.9"), kind of code (TABELA, 0
   for NCM) and exception (EX, '' for none, never null: the outgoing notes read EX = ''), with
   the row's CEST, FCP flag and the CFOPs of its operations (NULL for none). */
create table TB_IBPT (
    CODIGO varchar(12) not null,
    TABELA smallint default 0 not null,
    EX varchar(10) default '' not null,
    ALI_NACIONAL numeric(15, 4) default 0,
    ALI_IMPORTADO numeric(15, 4) default 0,
    ALI_ESTADUAL numeric(15, 4) default 0,
    ALI_MUNICIPAL numeric(15, 4) default 0,
    CEST varchar(7),
    DESCRICAO blob sub_type text,
    ATIVO char(1) default 'S',
    INCIDE_FCP char(1) default 'N',
    CFOP_SAI_CF integer,
    CFOP_SAI_DE integer,
    CFOP_SAI_FE integer,
    CFOP_SAI_EX integer,
    CFOP_ENT_DE integer,
    CFOP_ENT_FE integer,
    CFOP_ENT_EX integer,
    CFOP_DEV_DE integer,
    CFOP_DEV_FE integer,
    CFOP_DEV_EX integer,
    constraint PK_TB_IBPT primary key (CODIGO, TABELA, EX)
);
