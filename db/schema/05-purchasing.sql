/* Purchasing: the purchase entries (header, goods and service items, duplicates, grade
   breakdown and firearm serials) and the received NF-e documents of the distribution
   service. The procedures and triggers that read the products', invoicing and finance
   tables are in 12-purchasing.sql, which runs after those files. */

create generator GEN_TBNFENTRADA_ID;

/* One purchase entry. NFE_SITUACAO "A" open, "F" closed, "C" cancelled own issue;
   NFE_TPEMITENTE "P" own issue, "T" supplier; NFE_APRAZO "S" instalments, "N" cash. */
create table TBNFENTRADA (
    NFE_IDNFENTRADA integer not null,
    NFE_APRAZO char(1) default 'N',
    NFE_SITUACAO char(1) default 'A',
    NFE_CANCELADO char(1) default 'N',
    NFE_TPEMITENTE char(1) default 'T',
    NFE_IDTIPODOCUMENTO varchar(2),
    NFE_MODFRETE char(1),
    NFE_BENOPINTERESTADUAIS smallint default 2,
    NFE_IDFORNECEDOR integer,
    NFE_IDCONHECIMENTO integer,
    NFE_DTEMISSAO date,
    NFE_DTENTRADA date,
    NFE_NUMERO integer,
    NFE_NUMEROFIM integer,
    NFE_SERIE varchar(3),
    NFE_SUBSERIE varchar(3),
    NFE_VLRFRETE numeric(18, 4) default 0,
    NFE_VLRSEGURO numeric(18, 4) default 0,
    NFE_VLRDESPESA numeric(18, 4) default 0,
    NFE_VLRDESCONTO numeric(18, 4) default 0,
    NFE_VLRBASEICMSST numeric(18, 4) default 0,
    NFE_VLRICMSST numeric(18, 4) default 0,
    NFE_BSICMSIPI char(1) default 'S',
    NFE_BSICMSFRETE char(1) default 'S',
    NFE_BSICMSDESPESAS char(1) default 'S',
    NFE_BSICMSSEGURO char(1) default 'S',
    NFE_VLRBASEICMS numeric(18, 4) default 0,
    NFE_VLRICMS numeric(18, 4) default 0,
    NFE_VLRPRODUTO numeric(18, 4) default 0,
    NFE_VLRNOTAFISCAL numeric(18, 4) default 0,
    NFE_VLRIPI numeric(18, 4) default 0,
    NFE_NATUREZAOPERACAO varchar(60),
    NFE_CHAVE varchar(44),
    NFE_PROTOCOLO varchar(20),
    NFE_SPEDCONTRIBUICOES char(1) default 'S',
    NFE_SPEDFISCAL char(1) default 'S',
    NFE_XML blob sub_type binary,
    constraint PK_TBNFENTRADA primary key (NFE_IDNFENTRADA)
);

create index IDX_TBNFENTRADA_EMISSAO on TBNFENTRADA (NFE_DTEMISSAO);
create index IDX_TBNFENTRADA_ENTRADA on TBNFENTRADA (NFE_DTENTRADA);
create index IDX_TBNFENTRADA_FORNECEDOR on TBNFENTRADA (NFE_IDFORNECEDOR, NFE_NUMERO);
create index IDX_TBNFENTRADA_CHAVE on TBNFENTRADA (NFE_CHAVE);

/* Goods items: numbered 1, 2, 3 ... within the entry (gaps allowed). Quantities: as typed
   (packages), base units per package and the base quantity; NFEI_VLRUNITARIO is the net
   value per base unit. */
create table TBNFENTRADAITEM (
    NFEI_IDNFENTRADA integer not null,
    NFEI_IDNFENTRADAITEM integer not null,
    NFEI_IDPRODUTO integer,
    NFEI_IDCFOP integer,
    NFEI_IDCSTA integer,
    NFEI_IDCSTB varchar(3),
    NFEI_IDCSOSN varchar(3),
    NFEI_QUANTDIGITADA numeric(18, 4) default 0,
    NFEI_IDUNIDADE varchar(3),
    NFEI_QUANTEMBALAGEM numeric(18, 4) default 1,
    NFEI_QUANTIDADE numeric(18, 4) default 0,
    NFEI_VLRALIQUOTA numeric(18, 4) default 0,
    NFEI_BASEICMS numeric(18, 4) default 100,
    NFEI_VLRUNITARIO numeric(18, 4) default 0,
    NFEI_VLRDESCONTO numeric(18, 4) default 0,
    NFEI_VLRIPI numeric(18, 4) default 0,
    NFEI_VLRBASEICMSST numeric(18, 4) default 0,
    NFEI_VLRICMSST numeric(18, 4) default 0,
    NFEI_VLRISENTASNTRIBUTADA numeric(18, 4) default 0,
    NFEI_VLROUTRAS numeric(18, 4) default 0,
    NFEI_VLRSEMAPROVCREDITO numeric(18, 4) default 0,
    NFEI_VLRTOTAL numeric(18, 4) default 0,
    NFEI_NCM varchar(12),
    NFEI_PIS_CST varchar(2),
    NFEI_PIS_ALIQUOTA numeric(18, 4) default 0,
    NFEI_PIS_BC numeric(18, 4) default 0,
    NFEI_PIS_VALOR numeric(18, 4) default 0,
    NFEI_COFINS_CST varchar(2),
    NFEI_COFINS_ALIQUOTA numeric(18, 4) default 0,
    NFEI_COFINS_BC numeric(18, 4) default 0,
    NFEI_COFINS_VALOR numeric(18, 4) default 0,
    NFEI_DTVENCIMENTO date,
    NFEI_PIS_IDNATUREZA_RECEITA integer,
    NFEI_COFINS_IDNATUREZA_RECEITA integer,
    NFEI_VLRUNITARIO_MAIS_IMPOSTOS numeric(18, 4) default 0,
    NFEI_PCALIQUOTAICMSST numeric(18, 4) default 0,
    NFEI_ICMS_MODBC smallint,
    NFEI_ICMS_PREDBC numeric(18, 4) default 0,
    NFEI_ICMS_VICMSDESON numeric(18, 4) default 0,
    NFEI_ICMS_MOTDESICMS smallint,
    NFEI_CEST varchar(9),
    NFEI_ICMS_VBCFCPST numeric(18, 4) default 0,
    NFEI_ICMS_PFCPST numeric(18, 4) default 0,
    NFEI_ICMS_VFCPST numeric(18, 4) default 0,
    NFEI_ICMS_VBC numeric(18, 4) default 0,
    NFEI_ICMS_VICMS numeric(18, 4) default 0,
    NFEI_ICMSST_PMVAST numeric(18, 4) default 0,
    NFEI_ICMSST_PICMSST numeric(18, 4) default 0,
    constraint PK_TBNFENTRADAITEM primary key (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM),
    constraint FK_TBNFENTRADAITEM_NOTA foreign key (NFEI_IDNFENTRADA)
        references TBNFENTRADA (NFE_IDNFENTRADA) on delete cascade
);

create index IDX_TBNFENTRADAITEM_PRODUTO on TBNFENTRADAITEM (NFEI_IDPRODUTO);

/* Service items of the entry. */
create table TBNFENTRADASERVICO (
    NFES_IDNFENTRADA integer not null,
    NFES_IDITEM integer not null,
    NFES_CODCIDADE integer,
    NFES_COFINS_VLBASE numeric(18, 4) default 0,
    NFES_COFINS_VLIMPOSTO numeric(18, 4) default 0,
    NFES_IDCFOP integer,
    NFES_IDPRODUTO integer,
    NFES_ISSQN_PCIMPOSTO numeric(18, 4) default 0,
    NFES_ISSQN_VLBC numeric(18, 4) default 0,
    NFES_ISSQN_VLIMPOSTO numeric(18, 4) default 0,
    NFES_PIS_VLBASE numeric(18, 4) default 0,
    NFES_PIS_VLIMPOSTO numeric(18, 4) default 0,
    NFES_QUANTIDADE numeric(18, 4) default 1,
    NFES_TIPOSERVICO smallint,
    NFES_TPTRIBUTACAO char(1),
    NFES_UNIDADE char(3),
    NFES_VLTOTAL numeric(18, 4) default 0,
    NFES_VLUNITARIO numeric(18, 4) default 0,
    constraint PK_TBNFENTRADASERVICO primary key (NFES_IDNFENTRADA, NFES_IDITEM),
    constraint FK_TBNFENTRADASERVICO_NOTA foreign key (NFES_IDNFENTRADA)
        references TBNFENTRADA (NFE_IDNFENTRADA) on delete cascade
);

/* The payable instalments of an instalment purchase; the closing turns each into one
   payable title. An imported note's number is "NN/" and the layout's nDup (up to 60). */
create table TBNFENTRADADUPLICATA (
    ID_NFENTRADA integer not null,
    NUMERO_DOCUMENTO varchar(64) not null,
    DT_VENCIMENTO date,
    VALOR numeric(18, 4) default 0,
    constraint PK_TBNFENTRADADUPLICATA primary key (ID_NFENTRADA, NUMERO_DOCUMENTO),
    constraint FK_TBNFENTRADADUPLICATA_NOTA foreign key (ID_NFENTRADA)
        references TBNFENTRADA (NFE_IDNFENTRADA) on delete cascade
);

/* Quantity of each colour/size grade entry within an item. */
create table TBNFENTRADA_GRADE (
    ID_NF integer not null,
    ID_ITEM integer not null,
    ID_GRADE bigint not null,
    QUANTIDADE numeric(18, 4) default 0,
    constraint PK_TBNFENTRADA_GRADE primary key (ID_NF, ID_ITEM, ID_GRADE),
    constraint FK_TBNFENTRADA_GRADE_NOTA foreign key (ID_NF)
        references TBNFENTRADA (NFE_IDNFENTRADA) on delete cascade
);

/* Firearm serials of an item (type, barrel, description). */
create table TBNFENTRADA_ARMASSERIE (
    NFEI_IDNFENTRADA integer not null,
    NFEI_IDNFENTRADAITEM integer not null,
    NSERIE varchar(60) not null,
    TPARMA varchar(20),
    CANO varchar(20),
    DESCRICAO varchar(100),
    constraint PK_TBNFENTRADA_ARMASSERIE primary key (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM,
        NSERIE),
    constraint FK_TBNFENTRADA_ARMASSERIE_NOTA foreign key (NFEI_IDNFENTRADA)
        references TBNFENTRADA (NFE_IDNFENTRADA) on delete cascade
);

/* The received NF-e documents, one row per access key, merged from the distribution
   service. MANIFESTADO and IMPORTADO read "N" until the manifestation or the closing of a
   purchase entry sets them. */
create table TB_DOCDFE (
    DOCCHAVE varchar(44) not null,
    NSU integer,
    SITUACAO char(1),
    MANIFESTADO char(1) default 'N',
    IMPORTADO char(1) default 'N',
    MODELO integer,
    SERIE integer,
    NUMERO integer,
    CNPJCPF varchar(14),
    IERG varchar(20),
    RAZAOSOCIAL varchar(100),
    OPERACAO char(1),
    EMISSAO timestamp,
    VALOR double precision,
    DOCXML blob sub_type 0,
    MANIF_DHREGEVENTO timestamp,
    MANIF_NPROT varchar(20),
    MANIF_CSTAT integer,
    MANIF_XMOTIVO varchar(255),
    MANIF_XML blob sub_type 0,
    /* Why the last full XML received was not trusted (signature or schema); NULL once one is. */
    DOCXML_RECUSA varchar(255),
    constraint PK_TB_DOCDFE primary key (DOCCHAVE)
);

create index IDX_TB_DOCDFE_NSU on TB_DOCDFE (NSU);

set term ^ ;

create trigger TBNFENTRADA_BI for TBNFENTRADA active before insert position 0
as
begin
    if (new.NFE_IDNFENTRADA is null) then
        new.NFE_IDNFENTRADA = gen_id(GEN_TBNFENTRADA_ID, 1);
end^

set term ; ^

/* One row per entry with its supplier's name and document. */
create view VWNFENTRADA as
select NF.*, F.FOR_RAZAOSOCIAL as NFE_FORRAZAOSOCIAL, F.FOR_CNPJCPF as NFE_FORCNPJCPF
from TBNFENTRADA NF
left join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = NF.NFE_IDFORNECEDOR;
