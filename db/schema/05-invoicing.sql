/* Outgoing invoices: the outgoing notes and their items, as far as the product history
   reads them. Definition only; the invoicing subsystem completes them. NFS_SITUACAO "E":
   issued. A note made from a sale (NFS_MODULO_ORIGEM 'VENDA', NFS_IDORIGEM the sale) may
   reference a coupon by its access key or by ECF and COO. */

create table TBNFSAIDA (
    NFS_IDNFSAIDA integer not null,
    NFS_SERIE varchar(3) not null,
    NFS_IDCLIENTE integer,
    NFS_DTEMISSAO timestamp,
    NFS_SITUACAO char(1),
    NFS_MODULO_ORIGEM varchar(20),
    NFS_IDORIGEM integer,
    NFS_REF_CHAVE varchar(44),
    NFS_REF_ECF integer,
    NFS_REF_COO integer,
    constraint PK_TBNFSAIDA primary key (NFS_IDNFSAIDA, NFS_SERIE)
);

create table TBNFSAIDAITEM (
    NFSI_IDNFSAIDA integer not null,
    NFSI_SERIE varchar(3) not null,
    NFSI_ITEM integer not null,
    NFSI_IDPRODUTO integer,
    NFSI_QUANTIDADE numeric(18, 4) default 0,
    NFSI_VLRUNITARIO numeric(18, 4) default 0,
    NFSI_VLRDESCONTO numeric(18, 4) default 0,
    NFSI_VLRTOTAL numeric(18, 4) default 0,
    constraint PK_TBNFSAIDAITEM primary key (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_ITEM),
    constraint FK_TBNFSAIDAITEM_NOTA foreign key (NFSI_IDNFSAIDA, NFSI_SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

create index IDX_TBNFSAIDAITEM_PRODUTO on TBNFSAIDAITEM (NFSI_IDPRODUTO);
