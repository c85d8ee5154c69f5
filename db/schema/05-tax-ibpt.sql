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
