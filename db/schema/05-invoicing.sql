/* Outgoing invoices: the outgoing notes and their items, as far as the product history and
   the items' IBS/CBS preview read them. Definition only; the invoicing subsystem completes them. NFS_SITUACAO "E":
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
    NFSI_IDNFSAIDAITEM integer not null,
    NFSI_IDPRODUTO integer,
    NFSI_QUANTIDADE numeric(18, 4) default 0,
    NFSI_VLRUNITARIO numeric(18, 4) default 0,
    NFSI_VLRDESCONTO numeric(18, 4) default 0,
    NFSI_VLRTOTAL numeric(18, 4) default 0,
    NFSI_FRETE numeric(18, 4) default 0,
    NFSI_SEGURO numeric(18, 4) default 0,
    NFSI_DESPESAS numeric(18, 4) default 0,
    NFSI_II_VLIMPOSTO numeric(18, 4) default 0,
    NFSI_PIS_VLRIMPOSTO numeric(18, 4) default 0,
    NFSI_COFINS_VLRIMPOSTO numeric(18, 4) default 0,
    NFSI_VLRICMS numeric(18, 4) default 0,
    NFSI_V_ICMS_UF_DEST numeric(18, 4) default 0,
    NFSI_V_FCP_UF_DEST numeric(18, 4) default 0,
    NFSI_COMB_CODANP bigint,
    /* The IBS/CBS snapshot stored with the line (P_RED_IBSUF null: none stored). */
    CCLASSTRIB varchar(6),
    VL_BC_IBSCBS numeric(18, 4),
    ALIQ_IBSUF numeric(15, 4),
    VL_IBSUF numeric(18, 4),
    ALIQ_IBSMUN numeric(15, 4),
    VL_IBSMUN numeric(18, 4),
    ALIQ_CBS numeric(15, 4),
    VL_CBS numeric(18, 4),
    P_RED_IBSUF numeric(15, 4),
    constraint PK_TBNFSAIDAITEM primary key (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM),
    constraint FK_TBNFSAIDAITEM_NOTA foreign key (NFSI_IDNFSAIDA, NFSI_SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

create index IDX_TBNFSAIDAITEM_PRODUTO on TBNFSAIDAITEM (NFSI_IDPRODUTO);
