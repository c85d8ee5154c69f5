/* Point of sale: the sales that the point-of-sale program records in this database. The
   back office only reads them (a customer's purchases of a month); only the columns it
   reads are declared. */

create generator GEN_TBVENDA_ID;

create table TBVENDA (
    VEN_IDVENDA integer not null,
    VEN_IDCLIENTE integer,
    VEN_IDUSUARIO integer,
    VEN_DATA timestamp,
    VEN_SITUACAO varchar(1),
    constraint PK_TBVENDA primary key (VEN_IDVENDA)
);

create index IDX_TBVENDA_CLIENTE on TBVENDA (VEN_IDCLIENTE, VEN_DATA);

create table TBVENDAITEM (
    VENI_IDVENDA integer not null,
    VENI_ITEM integer not null,
    VENI_VLRTOTAL numeric(15, 4),
    constraint PK_TBVENDAITEM primary key (VENI_IDVENDA, VENI_ITEM),
    constraint FK_TBVENDAITEM_VENDA foreign key (VENI_IDVENDA)
        references TBVENDA (VEN_IDVENDA) on delete cascade
);
