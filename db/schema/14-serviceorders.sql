/* General service orders: the head, its product lines and its service lines (the columns the
   back office reads so far). Numbered by the highest plus one under a table reservation. */
create table TB_OSGERAL (
    ID_OSGERAL integer not null,
    ID_CLIENTE integer,
    ID_USUARIO integer,
    ID_TECNICO integer,
    ID_PARCELAMENTO integer,
    SITUACAO char(1) default 'A' not null,
    APRAZO char(1),
    OBSERVACAO blob sub_type text,
    DT_CADASTRO timestamp,
    DT_ENTRADA timestamp,
    DT_FECHAMENTO timestamp,
    DT_ENTREGA timestamp,
    DT_CANCELAMENTO timestamp,
    ID_USUARIO_CANCELAMENTO integer,
    constraint PK_TB_OSGERAL primary key (ID_OSGERAL)
);

create index IDX_TB_OSGERAL_CLIENTE on TB_OSGERAL (ID_CLIENTE, DT_ENTRADA);

create table TB_OSGERAL_ITEM (
    ID_OSGERAL integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE integer,
    ID_USUARIO integer,
    QUANTIDADE numeric(18, 4),
    VL_UNITARIO numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    TIPO_DESCONTO char(1),
    TAXA_DESCONTO numeric(18, 4),
    VL_DESCONTO numeric(18, 4),
    constraint PK_TB_OSGERAL_ITEM primary key (ID_OSGERAL, ID_PRODUTO),
    constraint FK_TB_OSGERAL_ITEM_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

create table TB_OSGERAL_SERVICO (
    ID_OSGERAL integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE integer,
    ID_USUARIO integer,
    QUANTIDADE numeric(18, 4),
    VL_UNITARIO numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    constraint PK_TB_OSGERAL_SERVICO primary key (ID_OSGERAL, ID_PRODUTO),
    constraint FK_TB_OSGERAL_SERVICO_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

/* Workshop service orders: the head of each order and its vehicle (the plate stored without
   "-"). */
create table TB_ORDEMSERVICO (
    ID_ORDEMSERVICO integer not null,
    FL_SITUACAO varchar(1),
    REQUISICAO varchar(30),
    ID_CLIENTE integer,
    ID_MECANICO integer,
    DT_ENTRADA timestamp,
    DT_CADASTRO timestamp,
    DT_ENTREGA timestamp,
    DT_FECHAMENTO timestamp,
    OBSERVACAO blob sub_type text,
    constraint PK_TB_ORDEMSERVICO primary key (ID_ORDEMSERVICO)
);

create table TB_OS_CARRO (
    ID_ORDEMSERVICO integer not null,
    PLACA varchar(8),
    QUILOMETRAGEM integer,
    COMBUSTIVEL integer,
    constraint PK_TB_OS_CARRO primary key (ID_ORDEMSERVICO),
    constraint FK_TB_OS_CARRO_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);

create index IDX_TB_OS_CARRO_PLACA on TB_OS_CARRO (PLACA);

/* One row per registered vehicle and customer of its workshop orders. */
create view VW_CARROCLIENTE (PLACA, COR, MARCA, MODELO, ANO_FABRICACAO, ANO_MODELO, ID_CLIENTE,
    RAZAO_SOCIAL, CNPJ_CPF)
as
select distinct V.PLACA, V.CARRO_COR, V.CARRO_MARCA, V.CARRO_MODELO, V.ANO_FABRICACAO,
       V.ANO_MODELO, CLI.CLI_IDCLIENTE, CLI.CLI_RAZAOSOCIAL, CLI.CLI_CNPJCPF
from TB_OS_CARRO OC
join TB_ORDEMSERVICO OS on OS.ID_ORDEMSERVICO = OC.ID_ORDEMSERVICO
join TBCLIENTE CLI on CLI.CLI_IDCLIENTE = OS.ID_CLIENTE
join VW_CARRO V on replace(V.PLACA, '-', '') = replace(OC.PLACA, '-', '');

/* The four item sections of a workshop order (goods, services, goods and services of third
   parties): a product at most once per section of an order. */
create table TB_OSITEM (
    ID_ORDEMSERVICO integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    QUANTIDADE numeric(18, 4) default 0 not null,
    VL_UNITARIO numeric(18, 4) default 0 not null,
    constraint PK_TB_OSITEM primary key (ID_ORDEMSERVICO, ID_PRODUTO),
    constraint FK_TB_OSITEM_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);

create table TB_OSSERVICO (
    ID_ORDEMSERVICO integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    QUANTIDADE numeric(18, 4) default 0 not null,
    VL_UNITARIO numeric(18, 4) default 0 not null,
    constraint PK_TB_OSSERVICO primary key (ID_ORDEMSERVICO, ID_PRODUTO),
    constraint FK_TB_OSSERVICO_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);

create table TB_OSITEMTERCEIRO (
    ID_ORDEMSERVICO integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    QUANTIDADE numeric(18, 4) default 0 not null,
    VL_UNITARIO numeric(18, 4) default 0 not null,
    constraint PK_TB_OSITEMTERCEIRO primary key (ID_ORDEMSERVICO, ID_PRODUTO),
    constraint FK_TB_OSITEMTERCEIRO_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);

create table TB_OSSERVICOTERCEIRO (
    ID_ORDEMSERVICO integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    QUANTIDADE numeric(18, 4) default 0 not null,
    VL_UNITARIO numeric(18, 4) default 0 not null,
    constraint PK_TB_OSSERVICOTERCEIRO primary key (ID_ORDEMSERVICO, ID_PRODUTO),
    constraint FK_TB_OSSERVICOTERCEIRO_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);
