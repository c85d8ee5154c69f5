/* Tax: the fiscal operation codes (CFOP) with their direction ("E" entry, "S" exit), scope
   ("D" inside the state, "F" other state, "E" abroad, "X" indifferent), the flags other
   modules read ("S"/"N"), the accounting account and the corresponding CFOPs of the other
   scopes and of returns (the exit CFOP inside the state is the row's own code). A blank short
   description means the CFOP is not released for use. */

create table TBCFOP (
    CFOP_IDCFOP integer not null,
    CFOP_DESCRESUMIDA varchar(30),
    CFOP_DESCRICAO blob sub_type text,
    CFOP_TIPO char(1),
    CFOP_OPERACAO char(1),
    CFOP_MOVIMENTA_ESTOQUE char(1),
    CFOP_IPI_SOMA_BC_ICMS char(1),
    ID_CONTA_CONTABIL integer,
    SPED_CONTRIBUICOES char(1),
    SPED_FISCAL char(1),
    CFOP_SAI_FE integer,
    CFOP_SAI_EX integer,
    CFOP_ENT_DE integer,
    CFOP_ENT_FE integer,
    CFOP_ENT_EX integer,
    CFOP_DEV_DE integer,
    CFOP_DEV_FE integer,
    CFOP_DEV_EX integer,
    GERA_COMISSAO char(1),
    CFOP_CONSIDERA_VENDA char(1),
    constraint PK_TBCFOP primary key (CFOP_IDCFOP)
);

/* The CFOP pick lists of the registries and documents. */
create view VWCFOP (CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO, CFOP_OPERACAO) as
    select CFOP_IDCFOP, CFOP_DESCRESUMIDA, CFOP_TIPO, CFOP_OPERACAO from TBCFOP;
