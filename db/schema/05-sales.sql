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

/* Consignments: goods a customer takes away to try. The number is the highest stored one plus
   one, taken under the company-row lock by the save. SITUACAO: "A" open, "F" closed, "C"
   cancelled, "N" imported into an outgoing note, "P" exported to a sales order, "V" settled
   by a sale. ID_NFSAIDASERIE and ID_NFSAIDA: the note it was imported into (cleared when that
   note is deleted while open). */
create table TB_CONDICIONAL (
    ID_CONDICIONAL integer not null,
    SITUACAO char(1) default 'A' not null,
    ID_CLIENTE integer,
    ID_USUARIO integer,
    ID_TERCEIRO integer,
    DT_CADASTRO timestamp,
    DT_VALIDADE timestamp,
    OBSERVACOES varchar(300),
    SINCRONIZADO char(1) default 'N',
    ID_USUARIO_ALTERACAO integer,
    DT_ALTERACAO timestamp,
    DT_FECHAMENTO timestamp,
    UID_MARCACAO varchar(38),
    ID_NFSAIDASERIE integer,
    ID_NFSAIDA integer,
    constraint PK_TB_CONDICIONAL primary key (ID_CONDICIONAL),
    constraint CK_TB_CONDICIONAL_SITUACAO check (SITUACAO in ('A', 'F', 'C', 'N', 'P', 'V'))
);

create index IDX_TB_CONDICIONAL_CLIENTE on TB_CONDICIONAL (ID_CLIENTE);
create index IDX_TB_CONDICIONAL_SITUACAO on TB_CONDICIONAL (SITUACAO);
create index IDX_TB_CONDICIONAL_CADASTRO on TB_CONDICIONAL (DT_CADASTRO);
create index IDX_TB_CONDICIONAL_MARCACAO on TB_CONDICIONAL (UID_MARCACAO);
create index IDX_TB_CONDICIONAL_NFSAIDA on TB_CONDICIONAL (ID_NFSAIDA, ID_NFSAIDASERIE);

/* Items are never deleted; once stored only DEVOLVIDO ("S" returned, "N" kept) changes. The
   item total is not stored. */
create table TB_CONDICIONAL_ITEM (
    ID_CONDICIONAL integer not null,
    ID_CONDICIONAL_ITEM integer not null,
    ID_PRODUTO integer not null,
    UNIDADE varchar(3),
    IMPOSTO_ALIQUOTA numeric(18, 4),
    IMPOSTO_TIPO varchar(1),
    QUANTIDADE numeric(18, 4) default 0 not null,
    VALOR_UNITARIO numeric(18, 4) default 0 not null,
    VALOR_DESCONTO numeric(18, 4) default 0 not null,
    DEVOLVIDO char(1) default 'N' not null,
    TIPO_DESCONTO char(1),
    TAXA_DESCONTO numeric(18, 4),
    constraint PK_TB_CONDICIONAL_ITEM primary key (ID_CONDICIONAL, ID_CONDICIONAL_ITEM),
    constraint FK_TB_CONDICIONAL_ITEM_COND foreign key (ID_CONDICIONAL)
        references TB_CONDICIONAL (ID_CONDICIONAL) on delete cascade,
    constraint CK_TB_CONDICIONAL_ITEM_DEVOLV check (DEVOLVIDO in ('S', 'N'))
);

create index IDX_TB_CONDICIONAL_ITEM_PRODUTO on TB_CONDICIONAL_ITEM (ID_PRODUTO);

/* Only grade lines with a quantity above zero are stored, when their item is first stored. */
create table TB_CONDICIONAL_ITEM_GRADE (
    ID_CONDICIONAL integer not null,
    ID_CONDICIONAL_ITEM integer not null,
    ID_PRODUTO integer not null,
    ID_GRADE bigint not null,
    QUANTIDADE numeric(18, 4) default 0 not null,
    constraint PK_TB_CONDICIONAL_ITEM_GRADE primary key (ID_CONDICIONAL, ID_CONDICIONAL_ITEM,
        ID_GRADE),
    constraint FK_TB_CONDICIONAL_ITEM_GRADE_IT foreign key (ID_CONDICIONAL, ID_CONDICIONAL_ITEM)
        references TB_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM) on delete cascade
);

/* Quotes: the header, its items, the items' quantities per grade and the instalments. The
   number comes from SEQ_ORCAMENTO_ID in a before-insert trigger (95-sales.sql), the insert
   returning it. ORC_SITUACAO: "A" open, "F" closed, "N" exported to an outgoing note, "P"
   exported to a sales order, "C" cancelled. ORC_NUMCUPOM: a coupon number the quotes never
   write. */
create table TBORCAMENTO (
    ORC_IDORCAMENTO integer not null,
    ORC_SITUACAO char(1) default 'A' not null,
    ORC_IDCLIENTE integer,
    ORC_IDUSUARIO integer,
    ORC_IDPARCELAMENTO integer,
    ORC_DTCADASTRO date,
    ORC_DTVALIDADE date,
    ORC_PLACA varchar(8),
    ORC_OBSERVACAO blob sub_type text,
    ORC_TPDESCONTO char(1),
    ORC_VLRDESCONTO numeric(18, 4) default 0,
    ORC_NUMCUPOM integer,
    constraint PK_TBORCAMENTO primary key (ORC_IDORCAMENTO),
    constraint CK_TBORCAMENTO_SITUACAO check (ORC_SITUACAO in ('A', 'F', 'N', 'P', 'C'))
);

create index IDX_TBORCAMENTO_CLIENTE on TBORCAMENTO (ORC_IDCLIENTE);
create index IDX_TBORCAMENTO_CADASTRO on TBORCAMENTO (ORC_DTCADASTRO);
create index IDX_TBORCAMENTO_VALIDADE on TBORCAMENTO (ORC_DTVALIDADE);
create index IDX_TBORCAMENTO_PLACA on TBORCAMENTO (ORC_PLACA);

/* Items are never deleted; once stored only CANCELADO and ORCI_VLRDESCONTO change. The item
   total is not stored. */
create table TBORCAMENTOITEM (
    ORCI_IDORCAMENTO integer not null,
    ORCI_IDITEM integer not null,
    ORCI_IDPRODUTO integer not null,
    ORCI_QUANTIDADE numeric(18, 4) default 0 not null,
    ORCI_VLRUNITARIO numeric(18, 4) default 0 not null,
    ORCI_TPDESCONTO char(1),
    ORCI_VLRDESCONTO numeric(18, 4) default 0 not null,
    CANCELADO char(1) default 'N' not null,
    ORCI_TAXADESCONTO numeric(18, 4),
    constraint PK_TBORCAMENTOITEM primary key (ORCI_IDORCAMENTO, ORCI_IDITEM),
    constraint FK_TBORCAMENTOITEM_ORCAMENTO foreign key (ORCI_IDORCAMENTO)
        references TBORCAMENTO (ORC_IDORCAMENTO) on delete cascade,
    constraint CK_TBORCAMENTOITEM_CANCELADO check (CANCELADO in ('S', 'N'))
);

create index IDX_TBORCAMENTOITEM_PRODUTO on TBORCAMENTOITEM (ORCI_IDPRODUTO);

/* Only grade lines with a quantity above zero are stored, when their item is first stored. */
create table TBORCAMENTOITEM_GRADE (
    ID_ORCAMENTO integer not null,
    ID_ORCAMENTO_ITEM integer not null,
    ID_PRODUTO integer not null,
    ID_GRADE bigint not null,
    QUANTIDADE numeric(18, 4) default 0 not null,
    constraint PK_TBORCAMENTOITEM_GRADE primary key (ID_ORCAMENTO, ID_ORCAMENTO_ITEM, ID_GRADE),
    constraint FK_TBORCAMENTOITEM_GRADE_ITEM foreign key (ID_ORCAMENTO, ID_ORCAMENTO_ITEM)
        references TBORCAMENTOITEM (ORCI_IDORCAMENTO, ORCI_IDITEM) on delete cascade
);

/* Rewritten wholly by every save. */
create table TBORCAMENTOPARCELA (
    ORCP_IDORCAMENTO integer not null,
    ORCP_IDPARCELA integer not null,
    ORCP_VALOR numeric(18, 4) default 0 not null,
    ORCP_DTVENCIMENTO date,
    constraint PK_TBORCAMENTOPARCELA primary key (ORCP_IDORCAMENTO, ORCP_IDPARCELA),
    constraint FK_TBORCAMENTOPARCELA_ORCAMENTO foreign key (ORCP_IDORCAMENTO)
        references TBORCAMENTO (ORC_IDORCAMENTO) on delete cascade
);

/* Delivery orders: the goods of sales orders or of consignments taken to the customer.
   ID_STATUS: "A" open, "F" finished (every document delivered), "C" cancelled (none
   delivered). ID_TIPO: "A" for a delivery order made for a document ("M" only while a blank
   new row is being filled). The key comes from GEN_TB_ORDEMENTREGA_ID when the row is
   written. */
create generator GEN_TB_ORDEMENTREGA_ID;
create generator GEN_TB_ORDEMENTREGA_PEDIDO;
create generator GEN_TB_ORDEMENTREGA_CONDICIONAL;

create table TB_ORDEMENTREGA (
    ID_TB_ORDEMENTREGA bigint not null,
    ID_TIPO char(1) default 'A' not null,
    ID_CLIENTE integer,
    ID_STATUS char(1) default 'A' not null,
    DTHR_EMISSAO timestamp,
    USER_EMISSAO integer,
    DTHR_ENTREGA timestamp,
    USER_ENTREGA integer,
    DTHR_FECHAMENTO timestamp,
    USER_FECHAMENTO integer,
    DTHR_CANCELAMENTO timestamp,
    USER_CANCELAMENTO integer,
    OBS varchar(3000),
    OBS_ENTREGA varchar(3000),
    OBS_CANCELAMENTO varchar(3000),
    constraint PK_TB_ORDEMENTREGA primary key (ID_TB_ORDEMENTREGA),
    constraint CK_TB_ORDEMENTREGA_STATUS check (ID_STATUS in ('A', 'F', 'C')),
    constraint CK_TB_ORDEMENTREGA_TIPO check (ID_TIPO in ('A', 'M'))
);

create index IDX_TB_ORDEMENTREGA_ENTREGA on TB_ORDEMENTREGA (DTHR_ENTREGA);
create index IDX_TB_ORDEMENTREGA_CLIENTE on TB_ORDEMENTREGA (ID_CLIENTE);

/* The sales orders of a delivery order; ENTREGUE "S" delivered, "N" not. */
create table TB_ORDEMENTREGA_PEDIDO (
    ID_TB_ORDEMENTREGA_PEDIDO bigint not null,
    ID_TB_ORDEMENTREGA bigint not null,
    ID_PEDIDO integer not null,
    ENTREGUE char(1) default 'N' not null,
    constraint PK_TB_ORDEMENTREGA_PEDIDO primary key (ID_TB_ORDEMENTREGA_PEDIDO),
    constraint FK_TB_ORDEMENTREGA_PEDIDO_ORDEM foreign key (ID_TB_ORDEMENTREGA)
        references TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA) on delete cascade,
    constraint CK_TB_ORDEMENTREGA_PEDIDO_ENT check (ENTREGUE in ('S', 'N'))
);

create index IDX_TB_ORDEMENTREGA_PEDIDO_DOC on TB_ORDEMENTREGA_PEDIDO (ID_PEDIDO);

/* The consignments of a delivery order; ENTREGUE as above. */
create table TB_ORDEMENTREGA_CONDICIONAL (
    ID_TB_ORDEMENTREGA_CONDICIONAL bigint not null,
    ID_TB_ORDEMENTREGA bigint not null,
    ID_CONDICIONAL integer not null,
    ENTREGUE char(1) default 'N' not null,
    constraint PK_TB_ORDEMENTREGA_CONDICIONAL primary key (ID_TB_ORDEMENTREGA_CONDICIONAL),
    constraint FK_TB_ORDEMENTREGA_COND_ORDEM foreign key (ID_TB_ORDEMENTREGA)
        references TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA) on delete cascade,
    constraint CK_TB_ORDEMENTREGA_COND_ENT check (ENTREGUE in ('S', 'N'))
);

create index IDX_TB_ORDEMENTREGA_COND_DOC on TB_ORDEMENTREGA_CONDICIONAL (ID_CONDICIONAL);
