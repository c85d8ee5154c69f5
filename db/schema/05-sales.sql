/* Sales orders: the order header, its items and the items' quantities per grade. The tables
   come before the products' file, whose pre-sale stock view reads them; the generator, the
   views and the procedures of the orders are in 95-sales.sql. SITUACAO: "A" open, "F" closed,
   "C" cancelled, "N" exported to an outgoing note, "V" exported to a sale. */

create table TB_PEDIDO (
    ID_PEDIDO integer not null,
    SITUACAO char(1) default 'A' not null,
    ID_CLIENTE integer,
    ID_USUARIO integer,
    ID_TERCEIRO integer,
    DT_CADASTRO timestamp,
    OBSERVACAO varchar(250),
    SINCRONIZADO char(1) default 'N',
    CANC_DATA timestamp,
    CANC_USUARIO_ID integer,
    ID_NFSAIDASERIE integer,
    ID_NFSAIDA integer,
    constraint PK_TB_PEDIDO primary key (ID_PEDIDO),
    constraint CK_TB_PEDIDO_SITUACAO check (SITUACAO in ('A', 'F', 'C', 'N', 'V'))
);

create index IDX_TB_PEDIDO_CLIENTE on TB_PEDIDO (ID_CLIENTE);
create index IDX_TB_PEDIDO_SITUACAO on TB_PEDIDO (SITUACAO);
create index IDX_TB_PEDIDO_NFSAIDA on TB_PEDIDO (ID_NFSAIDA, ID_NFSAIDASERIE);

/* The item total (VL_UNITARIO x QT_PEDIDA - VL_DESCONTO) is not stored. */
create table TB_PEDIDOITEM (
    ID_PEDIDO integer not null,
    ID_PEDIDOITEM integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    IMPOSTO_TIPO varchar(1),
    IMPOSTO_ALIQUOTA numeric(18, 4),
    QT_PEDIDA numeric(18, 4) default 0 not null,
    DESCRICAO_COMPLEMENTAR varchar(1000),
    VL_UNITARIO numeric(18, 4) default 0 not null,
    VL_DESCONTO numeric(18, 4) default 0 not null,
    CANCELADO char(1) default 'N' not null,
    TIPO_DESCONTO char(1),
    TAXA_DESCONTO numeric(18, 4),
    constraint PK_TB_PEDIDOITEM primary key (ID_PEDIDO, ID_PEDIDOITEM),
    constraint FK_TB_PEDIDOITEM_PEDIDO foreign key (ID_PEDIDO)
        references TB_PEDIDO (ID_PEDIDO) on delete cascade,
    constraint CK_TB_PEDIDOITEM_CANCELADO check (CANCELADO in ('S', 'N'))
);

create index IDX_TB_PEDIDOITEM_PRODUTO on TB_PEDIDOITEM (ID_PRODUTO);

/* Only grade lines with a quantity above zero are stored. */
create table TB_PEDIDOITEM_GRADE (
    ID_PEDIDO integer not null,
    ID_PEDIDO_ITEM integer not null,
    ID_PRODUTO integer not null,
    ID_GRADE bigint not null,
    QUANTIDADE numeric(18, 4) default 0 not null,
    constraint PK_TB_PEDIDOITEM_GRADE primary key (ID_PEDIDO, ID_PEDIDO_ITEM, ID_GRADE),
    constraint FK_TB_PEDIDOITEM_GRADE_ITEM foreign key (ID_PEDIDO, ID_PEDIDO_ITEM)
        references TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM) on delete cascade
);

/* Consignments, as far as the outgoing notes release them (definition only; the sales
   subsystem completes it). SITUACAO "A" open. */
create table TB_CONDICIONAL (
    ID_CONDICIONAL integer not null,
    ID_CLIENTE integer,
    SITUACAO char(1) default 'A' not null,
    DT_FECHAMENTO timestamp,
    ID_NFSAIDASERIE integer,
    ID_NFSAIDA integer,
    constraint PK_TB_CONDICIONAL primary key (ID_CONDICIONAL)
);

create index IDX_TB_CONDICIONAL_NFSAIDA on TB_CONDICIONAL (ID_NFSAIDA, ID_NFSAIDASERIE);
