/* Purchasing: the purchase notes and their items, as far as the product history and the
   average cost read them. Definition only; the purchase entries complete them. */

create table TBNFENTRADA (
    NFE_IDNFENTRADA integer not null,
    NFE_NUMERO integer,
    NFE_SERIE varchar(3),
    NFE_IDTIPODOCUMENTO varchar(2),
    NFE_IDFORNECEDOR integer,
    NFE_DTEMISSAO date,
    NFE_CANCELADO char(1) default 'N',
    NFE_SITUACAO char(1),
    NFE_VLRPRODUTO numeric(18, 4) default 0,
    NFE_VLRNOTAFISCAL numeric(18, 4) default 0,
    NFE_CHAVE varchar(44),
    NFE_XML blob sub_type binary,
    constraint PK_TBNFENTRADA primary key (NFE_IDNFENTRADA)
);

create index IDX_TBNFENTRADA_EMISSAO on TBNFENTRADA (NFE_DTEMISSAO);

create table TBNFENTRADAITEM (
    NFEI_IDNFENTRADA integer not null,
    NFEI_IDNFENTRADAITEM integer not null,
    NFEI_IDPRODUTO integer,
    NFEI_IDUNIDADE varchar(3),
    NFEI_IDCFOP integer,
    NFEI_QUANTIDADE numeric(18, 4) default 0,
    NFEI_VLRUNITARIO numeric(18, 4) default 0,
    NFEI_VLRTOTAL numeric(18, 4) default 0,
    constraint PK_TBNFENTRADAITEM primary key (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM),
    constraint FK_TBNFENTRADAITEM_NOTA foreign key (NFEI_IDNFENTRADA)
        references TBNFENTRADA (NFE_IDNFENTRADA) on delete cascade
);

create index IDX_TBNFENTRADAITEM_PRODUTO on TBNFENTRADAITEM (NFEI_IDPRODUTO);

/* The purchase note with its supplier's name and document. */
create view VWNFENTRADA as
select NF.*, F.FOR_RAZAOSOCIAL as NFE_FORRAZAOSOCIAL, F.FOR_CNPJCPF as NFE_FORCNPJCPF
from TBNFENTRADA NF
left join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = NF.NFE_IDFORNECEDOR;
