/* Products and stock: the product record (TBPRODUTO) with its eight details (barcodes,
   supplier codes, references, grade variations, kit, production recipe, split recipe,
   picture), the stock movements (TBESTOQUE) and the views and procedures that read them.
   Amounts and quantities are NUMERIC(18,4). The tax situations (TBSITTRIBUTARIA) are defined
   in 04-products.sql, before the tax tables that point to them. */

create table TB_TIPO_ITEM (
    ID_TIPO_ITEM char(2) not null,
    DESCRICAO varchar(100) not null,
    constraint PK_TB_TIPO_ITEM primary key (ID_TIPO_ITEM)
);

/* Service types (TB_TIPO_SERVICO, the LC 116/2003 list; codes up to 99 are groups and never
   name a product's service) are defined with the tax pickers in 05-tax-ncm.sql. */

/* Product codes: scale products 1-9,999 (what scales hold), the others from 10,000. */
create sequence GEN_PRODBALANCA_ID;
create sequence GEN_PRODNORMAL_ID start with 9999;

create table TBPRODUTO (
    PROD_IDPRODUTO integer not null,
    PROD_DESCRICAO varchar(100) collate PT_PT,
    PROD_ATIVO char(1) default 'S',
    PROD_SINCRONIZADO char(1) default 'N',
    PROD_IDDEPARTAMENTO integer,
    PROD_IDSECAO integer,
    PROD_IDMARCA integer,
    PROD_IDUNIDADE varchar(3) default 'UN',
    PROD_CONSUMO char(1) default 'N',
    PROD_TERCEIROS char(1) default 'N',
    PROD_UTILIZA3DECIMAIS char(1) default 'N',
    PROD_BALANCA char(1) default 'N',
    PROD_PESADO char(1) default 'N',
    PROD_PROPAGANDA char(1) default 'N',
    PROD_UTILIZA_NUMSERIE char(1) default 'N',
    PROD_FAVORITO char(1) default 'N',
    PROD_IMPRIMECOZINHA char(1) default 'N',
    PROD_IMPRIMECOPA char(1) default 'N',
    PROD_IMPRIME_PIZZARIA char(1) default 'N',
    PROD_PERMITE_KIT char(1) default 'N',
    PROD_DESMEMBRAVEL char(1) default 'N',
    PROD_MEMBRO char(1) default 'N',
    PROD_IPPT char(1) default 'T',
    PROD_COMISSAO char(1) default 'S',
    PROD_REGULAR_DISTRESSED char(1) default 'R',
    PROD_VLRCOMPRA numeric(18, 4) default 0.01,
    PROD_VLRUNITARIO numeric(18, 4) default 0,
    PROD_VLRMARGEM numeric(18, 4) default 0.01,
    PROD_VLRUNITARIO_MAIS_IMPOSTOS numeric(18, 4) default 0,
    PROD_VLUNITARIO_ANT numeric(18, 4),
    PROD_DTALTERAVENDA timestamp,
    PROD_TPIPI char(1) default 'P',
    PROD_VLRIPI numeric(18, 4) default 0,
    PROD_TPDESPESA char(1) default 'P',
    PROD_VLRDESPESA numeric(18, 4) default 0,
    PROD_TPFRETE char(1) default 'P',
    PROD_VLRFRETE numeric(18, 4) default 0,
    PROD_TPENCARGO char(1) default 'P',
    PROD_VLRENCARGO numeric(18, 4) default 0,
    PROD_TPDESCONTO char(1) default 'P',
    PROD_VLRDESCONTO numeric(18, 4) default 0,
    PROD_TPBONIFICACAO char(1) default 'P',
    PROD_VLRBONIFICACAO numeric(18, 4) default 0,
    PROD_VLICMSST numeric(18, 4) default 0,
    PROD_VLDIFAL numeric(18, 4) default 0,
    PROD_VLFCP numeric(18, 4),
    PROD_CODNCM varchar(12),
    PROD_CEST varchar(9),
    PROD_IDCSTA smallint default 0,
    PROD_IDCSTB char(2) default '00',
    PROD_CSOSN char(3),
    PROD_IDSITTRIBUTARIA char(1) default 'T',
    PROD_ICME numeric(18, 4) default 12,
    PROD_ICMS numeric(18, 4) default 12,
    PROD_BASEICMS numeric(18, 4) default 100,
    PROD_VLRISS numeric(18, 4) default 0,
    PROD_IDTIPOSERVICO integer,
    PROD_TIPOITEM char(2) default '00',
    PROD_CFOP integer default 5102,
    PROD_CFOP_DEVOLUCAO integer default 5102,
    PROD_CFG_IPI integer default 1,
    PROD_CFG_PIS integer default 1,
    PROD_CFG_COFINS integer default 1,
    PROD_INCIDEPIS char(1) default 'N',
    PROD_INCIDECOFINS char(1) default 'N',
    PROD_CODLIVRE varchar(20),
    CCLASSTRIB varchar(6) default '000001',
    ALIQ_IBSUF numeric(18, 4) default 0,
    ALIQ_IBSMUN numeric(18, 4) default 0,
    ALIQ_CBS numeric(18, 4) default 0,
    PROD_ESTMINIMO numeric(18, 4) default 0,
    PROD_ESTMAXIMO numeric(18, 4) default 0,
    PROD_QTENTRADAS numeric(18, 4) default 0 not null,
    PROD_QTSAIDAS numeric(18, 4) default 0 not null,
    PROD_ULTIMACOMPRA date,
    PROD_ULTIMAVENDA date,
    PROD_DTCADASTRO timestamp,
    PROD_DTALTERA timestamp,
    PROD_DTALTERACAO timestamp,
    PROD_PESOLIQUIDO numeric(18, 4) default 0,
    PROD_PESOBRUTO numeric(18, 4) default 0,
    PROD_CODANP varchar(9),
    PROD_ALIQ_CIDE numeric(18, 4) default 0,
    PROD_GAS_PGLP numeric(18, 4) default 0,
    PROD_GAS_PGNN numeric(18, 4) default 0,
    PROD_GAS_PGNI numeric(18, 4) default 0,
    PROD_GAS_VPART numeric(18, 4) default 0,
    PROD_TRIB_GTIN varchar(14),
    PROD_TRIB_UNID varchar(6),
    PROD_TRIB_QT numeric(18, 4) default 0,
    PROD_SELOARTE_QUANTEMB integer default 0,
    PROD_SELOARTE_TARAEMB numeric(18, 4) default 0,
    PROD_SELOARTE_TARACAIXA numeric(18, 4) default 0,
    PROD_SELOARTE_ID varchar(20),
    PROD_VALIDOU_GTIN char(1) default 'N',
    PROD_OBSERVACAO blob sub_type text,
    PROD_CODORIGINAL varchar(30),
    PROD_REFERENCIA varchar(30),
    PROD_LOCALIZACAO varchar(30),
    PROD_VALIDADE integer,
    PROD_RECEITA blob sub_type text,
    PROD_IPI_ENQ varchar(3),
    PROD_TECLABALANCA integer default 0,
    constraint PK_TBPRODUTO primary key (PROD_IDPRODUTO)
);

/* The lists' order (description with the code, in the collation of their paging mark). */
create index IDX_TBPRODUTO_DESCRICAO on TBPRODUTO (PROD_DESCRICAO, PROD_IDPRODUTO);
/* The highest code at once (the complete list spreads its reading by the codes' range). */
create descending index IDX_TBPRODUTO_CODIGO_DESC on TBPRODUTO (PROD_IDPRODUTO);

/* One product per barcode: the barcode is the key. */
create table TBEAN (
    EAN_CODEAN varchar(14) not null,
    EAN_IDPRODUTO integer not null,
    EAN_IDUNIDADE varchar(3) default 'UN',
    EAN_MULTIPLICADOR integer default 1,
    constraint PK_TBEAN primary key (EAN_CODEAN),
    constraint CK_TBEAN_MULTIPLICADOR check (EAN_MULTIPLICADOR is null or EAN_MULTIPLICADOR >= 1),
    constraint FK_TBEAN_PRODUTO foreign key (EAN_IDPRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade
);

create index IDX_TBEAN_PRODUTO on TBEAN (EAN_IDPRODUTO);

create table TBCODFORNECEDOR (
    PRCF_IDPRODUTO integer not null,
    PRCF_IDFORNECEDOR integer not null,
    PRCF_CODIGO varchar(60),
    constraint PK_TBCODFORNECEDOR primary key (PRCF_IDPRODUTO, PRCF_IDFORNECEDOR),
    constraint FK_TBCODFORNECEDOR_PRODUTO foreign key (PRCF_IDPRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade
);

create table TB_PRODUTO_REFERENCIA (
    ID_PRODUTO integer not null,
    REFERENCIA varchar(60) not null,
    constraint PK_TB_PRODUTO_REFERENCIA primary key (ID_PRODUTO, REFERENCIA),
    constraint FK_TB_PRODUTO_REFERENCIA_PROD foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade
);

/* Grade variations (colour and size); the key is filled on insert. The quantities are the
   stock movement's. */
create sequence GEN_TB_PRODUTO_GRADE_ID;

create table TB_PRODUTO_GRADE (
    ID_GRADE bigint not null,
    ID_PRODUTO integer not null,
    COR varchar(30),
    TAMANHO varchar(30),
    QT_ENTRADAS numeric(18, 4) default 0 not null,
    QT_SAIDAS numeric(18, 4) default 0 not null,
    QT_ESTOQUE numeric(18, 4) default 0 not null,
    constraint PK_TB_PRODUTO_GRADE primary key (ID_GRADE),
    constraint FK_TB_PRODUTO_GRADE_PRODUTO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade
);

create index IDX_TB_PRODUTO_GRADE_PRODUTO on TB_PRODUTO_GRADE (ID_PRODUTO);

create table TB_PRODUTO_KIT (
    ID_PRODUTO integer not null,
    ID_PRODUTO_KIT integer not null,
    QUANTIDADE numeric(18, 4) default 1,
    constraint PK_TB_PRODUTO_KIT primary key (ID_PRODUTO, ID_PRODUTO_KIT),
    constraint FK_TB_PRODUTO_KIT_PRODUTO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade,
    constraint FK_TB_PRODUTO_KIT_COMPONENTE foreign key (ID_PRODUTO_KIT)
        references TBPRODUTO (PROD_IDPRODUTO)
);

/* ID_PRODUTO_RECEITA: the product made; ID_PRODUTO: the input. */
create table TB_PRODUTO_RECEITA (
    ID_PRODUTO integer not null,
    ID_PRODUTO_RECEITA integer not null,
    QUANTIDADE numeric(18, 4) default 1,
    constraint PK_TB_PRODUTO_RECEITA primary key (ID_PRODUTO, ID_PRODUTO_RECEITA),
    constraint FK_TB_PRODUTO_RECEITA_PRODUTO foreign key (ID_PRODUTO_RECEITA)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade,
    constraint FK_TB_PRODUTO_RECEITA_INSUMO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO)
);

create index IDX_TB_PRODUTO_RECEITA_PRODUTO on TB_PRODUTO_RECEITA (ID_PRODUTO_RECEITA);

/* ID_PRODUTO_DESMEMBRAVEL_RECEITA: the product that is split; ID_PRODUTO: a member. */
create table TB_PRODUTO_DESMEMBRAVEL_RECEITA (
    ID_PRODUTO integer not null,
    ID_PRODUTO_DESMEMBRAVEL_RECEITA integer not null,
    QUANTIDADE numeric(18, 4) default 1,
    constraint PK_TB_PRODUTO_DESMEMBRAVEL_REC primary key (ID_PRODUTO,
        ID_PRODUTO_DESMEMBRAVEL_RECEITA),
    constraint FK_TB_PRODUTO_DESMEMB_PRODUTO foreign key (ID_PRODUTO_DESMEMBRAVEL_RECEITA)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade,
    constraint FK_TB_PRODUTO_DESMEMB_MEMBRO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO)
);

create index IDX_TB_PRODUTO_DESMEMB_PRODUTO on TB_PRODUTO_DESMEMBRAVEL_RECEITA
    (ID_PRODUTO_DESMEMBRAVEL_RECEITA);

create table TB_PRODUTO_IMAGEM (
    ID_PRODUTO integer not null,
    IMAGEM blob sub_type binary,
    constraint PK_TB_PRODUTO_IMAGEM primary key (ID_PRODUTO),
    constraint FK_TB_PRODUTO_IMAGEM_PRODUTO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade
);

/* Serial numbers of products controlled by serial number, with the purchase and the sale
   that moved them. */
create table TBPRODUTO_NUMSERIE (
    ID_PRODUTO integer not null,
    NUMERO_SERIE varchar(60) not null,
    ID_NFCOMPRA integer,
    ID_NFVENDA integer,
    ID_NFVENDA_SERIE varchar(3),
    constraint PK_TBPRODUTO_NUMSERIE primary key (ID_PRODUTO, NUMERO_SERIE)
);

/* Stock movements: one row per movement, the quantity always positive, EST_TIPO "E" or
   "S". The product's totals follow from the rows (trigger below). */
create sequence GEN_TBESTOQUE_ID;

create table TBESTOQUE (
    EST_IDESTOQUE bigint not null,
    EST_IDPRODUTO integer not null,
    EST_IDTIPOMOVIMENTO integer,
    EST_DATA date,
    EST_QUANTIDADE numeric(18, 4),
    EST_TIPO char(1),
    EST_USUARIO varchar(60),
    EST_DTLANCAMENTO timestamp,
    EST_TERMINAL varchar(60),
    EST_OBSERVACAO varchar(250),
    /* 'S': the writer added the quantity to the product's totals in its own update of the
       product row, so the trigger below leaves them alone. */
    EST_TOTAIS_LANCADOS char(1),
    constraint PK_TBESTOQUE primary key (EST_IDESTOQUE),
    constraint FK_TBESTOQUE_PRODUTO foreign key (EST_IDPRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO)
);

create index IDX_TBESTOQUE_PRODUTO_DATA on TBESTOQUE (EST_IDPRODUTO, EST_DATA);
create index IDX_TBESTOQUE_DATA on TBESTOQUE (EST_DATA);

set term ^ ;

/* The previous sale price and the moment of its change, kept by the database. */
create trigger TBPRODUTO_BU_PRECO for TBPRODUTO
active before update position 0
as
begin
    if (new.PROD_VLRUNITARIO is distinct from old.PROD_VLRUNITARIO) then
    begin
        new.PROD_VLUNITARIO_ANT = old.PROD_VLRUNITARIO;
        new.PROD_DTALTERAVENDA = current_timestamp;
    end
end^

create trigger TB_PRODUTO_GRADE_BI for TB_PRODUTO_GRADE
active before insert position 0
as
begin
    if (new.ID_GRADE is null) then
        new.ID_GRADE = next value for GEN_TB_PRODUTO_GRADE_ID;
end^

create trigger TBESTOQUE_BI for TBESTOQUE
active before insert position 0
as
begin
    if (new.EST_IDESTOQUE is null) then
        new.EST_IDESTOQUE = next value for GEN_TBESTOQUE_ID;
end^

/* Each movement adds its quantity to the product's entries or exits by a relative update,
   so that writers serialised on the product row never lose one another's quantities. A
   movement whose writer already added it (EST_TOTAIS_LANCADOS 'S') is left out: a row
   changed twice in one transaction costs synchronous page writes. */
create trigger TBESTOQUE_AI_SALDO for TBESTOQUE
active after insert position 0
as
begin
    if (new.EST_TOTAIS_LANCADOS is not distinct from 'S') then
        exit;
    if (new.EST_TIPO = 'E') then
        update TBPRODUTO set PROD_QTENTRADAS = PROD_QTENTRADAS + new.EST_QUANTIDADE
        where PROD_IDPRODUTO = new.EST_IDPRODUTO;
    else if (new.EST_TIPO = 'S') then
        update TBPRODUTO set PROD_QTSAIDAS = PROD_QTSAIDAS + new.EST_QUANTIDADE
        where PROD_IDPRODUTO = new.EST_IDPRODUTO;
end^

/* The balance of a product at the end of a date: entries minus exits of the rows dated up
   to it. */
create procedure SP_PRODUTO_ESTOQUE (PRODUTO integer, DATA_REFERENCIA date)
returns (PROD_QTESTOQUE numeric(18, 4))
as
begin
    select coalesce(sum(case EST_TIPO when 'E' then EST_QUANTIDADE
                                      when 'S' then -EST_QUANTIDADE else 0 end), 0)
    from TBESTOQUE
    where EST_IDPRODUTO = :PRODUTO and EST_DATA <= :DATA_REFERENCIA
    into :PROD_QTESTOQUE;
    suspend;
end^

set term ; ^

/* The product with its descriptions: brand, department, section, tax situation, the
   PIS/COFINS settings' CST and nature of revenue, whether it has a grade. */
create view VWPRODUTO as
select P.*,
       M.MAR_DESCRICAO as PROD_MARCA,
       D.DEP_DESCRICAO as PROD_DEPARTAMENTO,
       S.SEC_DESCRICAO as PROD_SECAO,
       ST.SIT_DESCRICAO as PROD_SITDESCRICAO,
       coalesce(ST.SIT_SERVICO, 'N') as PROD_SITSERVICO,
       P.PROD_ICMS as PROD_VLRALIQUOTA,
       cast(coalesce(P.PROD_IDCSTA, 0) as varchar(1)) || coalesce(P.PROD_IDCSTB, '') as PROD_CST,
       CP.CST as PROD_PIS_CST,
       NP.CODIGO as PROD_PIS_NATUREZA_DA_RECEITA,
       CC.CST as PROD_COFINS_CST,
       NC.CODIGO as PROD_COFINS_NATUREZA_DA_RECEITA,
       case when exists (select 1 from TB_PRODUTO_GRADE G where G.ID_PRODUTO = P.PROD_IDPRODUTO)
            then 'S' else 'N' end as PROD_POSSUIGRADE,
       P.CCLASSTRIB as PROD_CCLASSTRIB
from TBPRODUTO P
left join TBMARCA M on M.MAR_IDMARCA = P.PROD_IDMARCA
left join TBDEPARTAMENTO D on D.DEP_IDDEPARTAMENTO = P.PROD_IDDEPARTAMENTO
left join TBSECAO S on S.SEC_IDDEPARTAMENTO = P.PROD_IDDEPARTAMENTO
    and S.SEC_IDSECAO = P.PROD_IDSECAO
left join TBSITTRIBUTARIA ST on ST.SIT_IDSITTRIBUTARIA = P.PROD_IDSITTRIBUTARIA
left join TB_CONFIG_PIS CP on CP.ID = P.PROD_CFG_PIS
left join TB_NATUREZA_RECEITA_PIS_COFINS NP on NP.ID_NATUREZA = CP.ID_NATUREZA
left join TB_CONFIG_COFINS CC on CC.ID = P.PROD_CFG_COFINS
left join TB_NATUREZA_RECEITA_PIS_COFINS NC on NC.ID_NATUREZA = CC.ID_NATUREZA;

/* The short product row of the pick lists and component lookups. */
create view VW_PRODUTO_BUSCA (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA,
    PROD_VLRUNITARIO, PROD_ESTOQUE, PROD_ATIVO, PROD_TERCEIROS, PROD_IDSITTRIBUTARIA) as
select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA, PROD_VLRUNITARIO,
       PROD_QTENTRADAS - PROD_QTSAIDAS, PROD_ATIVO, PROD_TERCEIROS, PROD_IDSITTRIBUTARIA
from TBPRODUTO;

/* The same short row for the active services (tax situation "S"), of the shop or of third
   parties. */
create view VW_SERVICO_BUSCA (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA,
    PROD_VLRUNITARIO, PROD_ESTOQUE, PROD_ATIVO, PROD_TERCEIROS, PROD_IDSITTRIBUTARIA) as
select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRCOMPRA, PROD_VLRUNITARIO,
       PROD_ESTOQUE, PROD_ATIVO, PROD_TERCEIROS, PROD_IDSITTRIBUTARIA
from VW_PRODUTO_BUSCA
where PROD_IDSITTRIBUTARIA = 'S' and PROD_ATIVO = 'S';

/* The average cost of a product: its purchase-note items on notes not cancelled, weighted
   by quantity; products never bought have no row. */
create view VW_PRODUTO_CUSTO_MEDIO (PROD_IDPRODUTO, PROD_VLRCUSTOMEDIO) as
select I.NFEI_IDPRODUTO,
       cast(sum(I.NFEI_QUANTIDADE * I.NFEI_VLRUNITARIO) / nullif(sum(I.NFEI_QUANTIDADE), 0)
            as numeric(18, 4))
from TBNFENTRADAITEM I
join TBNFENTRADA N on N.NFE_IDNFENTRADA = I.NFEI_IDNFENTRADA
where N.NFE_CANCELADO = 'N'
group by I.NFEI_IDPRODUTO;

/* The reference codes in use (the product's own and the extra ones of its record), offered
   by the registration tab's reference list. */
create view VW_PRODUTO_REFERENCIA (REFERENCIA) as
select REFERENCIA from TB_PRODUTO_REFERENCIA
union
select PROD_REFERENCIA from TBPRODUTO
where PROD_REFERENCIA is not null and trim(PROD_REFERENCIA) <> '';

/* The list's exact conditions on barcodes and supplier codes compare these expressions. */
create index IDX_TBEAN_BUSCA on TBEAN computed by (upper(trim(EAN_CODEAN)));
create index IDX_TBCODFORNECEDOR_BUSCA on TBCODFORNECEDOR computed by (upper(trim(PRCF_CODIGO)));

/* The fiscal benefit code (cBenef) of a product for an ICMS CST; a row only for a code that
   is not blank. */
create table TB_PRODUTO_CBENEF (
    ID_PRODUTO integer not null,
    CST char(2) not null,
    CBENEF varchar(10) not null,
    constraint PK_TB_PRODUTO_CBENEF primary key (ID_PRODUTO, CST),
    constraint FK_TB_PRODUTO_CBENEF_PRODUTO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade
);

set term ^ ;

/* The products a typed text names, once each: the product's code, its own reference, the
   extra references of its record, its barcodes and the suppliers' codes (only that supplier's
   when FORNECEDOR is given), compared trimmed and ignoring case; without a supplier also the
   products whose description contains the text. */
create procedure SP_TBPRODUTO_PROCURA (REFERENCIA varchar(60), FORNECEDOR integer)
returns (PROD_IDPRODUTO integer, PROD_TERCEIROS char(1), PROD_IDSITTRIBUTARIA char(1))
as
declare variable TEXTO varchar(60);
declare variable CODIGO integer;
begin
    TEXTO = upper(trim(coalesce(REFERENCIA, '')));
    if (TEXTO = '') then
        exit;
    CODIGO = null;
    if (char_length(TEXTO) <= 9 and TEXTO similar to '[0-9]+') then
        CODIGO = cast(TEXTO as integer);
    for select P.PROD_IDPRODUTO, P.PROD_TERCEIROS, P.PROD_IDSITTRIBUTARIA
          from TBPRODUTO P
         where P.PROD_IDPRODUTO = :CODIGO
            or upper(trim(P.PROD_REFERENCIA)) = :TEXTO
            or exists (select 1 from TB_PRODUTO_REFERENCIA R
                        where R.ID_PRODUTO = P.PROD_IDPRODUTO and upper(trim(R.REFERENCIA)) = :TEXTO)
            or exists (select 1 from TBEAN E
                        where E.EAN_IDPRODUTO = P.PROD_IDPRODUTO and upper(trim(E.EAN_CODEAN)) = :TEXTO)
            or exists (select 1 from TBCODFORNECEDOR F
                        where F.PRCF_IDPRODUTO = P.PROD_IDPRODUTO
                          and upper(trim(F.PRCF_CODIGO)) = :TEXTO
                          and (:FORNECEDOR is null or F.PRCF_IDFORNECEDOR = :FORNECEDOR))
            or (:FORNECEDOR is null and P.PROD_DESCRICAO containing :TEXTO)
         order by P.PROD_IDPRODUTO
          into :PROD_IDPRODUTO, :PROD_TERCEIROS, :PROD_IDSITTRIBUTARIA
    do
        suspend;
end^

set term ; ^

/* The products whose GTIN still waits for the centralised registry's validation: not yet
   validated, with a barcode of multiplier 1 and at least 8 characters (the lowest such
   barcode is the GTIN queried). */
create view VW_PRODUTO_GTIN (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_GTIN) as
select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, G.GTIN
from TBPRODUTO P
join (select E.EAN_IDPRODUTO as PRODUTO, min(trim(E.EAN_CODEAN)) as GTIN
        from TBEAN E
       where E.EAN_MULTIPLICADOR = 1 and char_length(trim(E.EAN_CODEAN)) >= 8
       group by E.EAN_IDPRODUTO) G on G.PRODUTO = P.PROD_IDPRODUTO
where coalesce(P.PROD_VALIDOU_GTIN, 'N') <> 'S';

/* Batch updates of the product list's utilities, by department and section. */
create exception EX_PRODUTO_PRECO_NEGATIVO
    'A atualização deixaria o preço de venda de um produto abaixo de zero.';

set term ^ ;

/* The margin of every product of the department and section. */
create procedure SP_TBPRODUTO_ATUALIZAR_MARGEM (MARGEM numeric(18, 4), DEPARTAMENTO integer,
    SECAO integer)
as
begin
    update TBPRODUTO
       set PROD_VLRMARGEM = :MARGEM,
           PROD_SINCRONIZADO = 'N',
           PROD_DTALTERA = current_timestamp,
           PROD_DTALTERACAO = current_timestamp
     where PROD_IDDEPARTAMENTO = :DEPARTAMENTO and PROD_IDSECAO = :SECAO;
end^

/* The sale price of every product of the department and section raised ("A") or lowered
   ("D") by the percentage (a negative one turns the direction). The new price is worked out
   exactly on integers and rounded by ABNT NBR 5891 (a tie goes to the even digit) to two
   decimals, or three for products with three decimals. A price that would fall below zero
   changes nothing and raises EX_PRODUTO_PRECO_NEGATIVO. The trigger keeps the old price. */
create procedure SP_TBPRODUTO_ATUALIZAR_PRECO (MARGEM numeric(18, 4), DEPARTAMENTO integer,
    SECAO integer, OPERACAO char(1))
as
declare variable ID integer;
declare variable PRECO numeric(18, 4);
declare variable TRES char(1);
declare variable FATOR bigint;
declare variable EXATO bigint;
declare variable DIVISOR bigint;
declare variable QUOCIENTE bigint;
declare variable RESTO bigint;
begin
    if (OPERACAO is null or OPERACAO not in ('A', 'D')) then
        exception EX_PRODUTO_PRECO_NEGATIVO 'Operação de atualização de preço desconhecida.';
    /* The factor in ten-thousandths of a percent: 100 % plus or minus the change. */
    FATOR = 1000000 + iif(OPERACAO = 'A', 1, -1) * cast(MARGEM * 10000 as bigint);
    for select PROD_IDPRODUTO, coalesce(PROD_VLRUNITARIO, 0), coalesce(PROD_UTILIZA3DECIMAIS, 'N')
          from TBPRODUTO
         where PROD_IDDEPARTAMENTO = :DEPARTAMENTO and PROD_IDSECAO = :SECAO
          into :ID, :PRECO, :TRES
    do
    begin
        /* price (ten-thousandths) x factor (millionths) = the new price in units of 10^-10 */
        EXATO = cast(PRECO * 10000 as bigint) * FATOR;
        if (EXATO < 0) then
            exception EX_PRODUTO_PRECO_NEGATIVO;
        DIVISOR = iif(TRES = 'S', 10000000, 100000000);
        QUOCIENTE = EXATO / DIVISOR;
        RESTO = EXATO - QUOCIENTE * DIVISOR;
        if (2 * RESTO > DIVISOR or (2 * RESTO = DIVISOR and mod(QUOCIENTE, 2) = 1)) then
            QUOCIENTE = QUOCIENTE + 1;
        update TBPRODUTO
           set PROD_VLRUNITARIO = :QUOCIENTE * 1.0000 / iif(:TRES = 'S', 1000, 100),
               PROD_SINCRONIZADO = 'N',
               PROD_DTALTERA = current_timestamp,
               PROD_DTALTERACAO = current_timestamp
         where PROD_IDPRODUTO = :ID;
    end
end^

set term ; ^

/* GS1 logistic labels: one row per box, keyed by the extension digit and the box serial
   (1 to 9999999). Weights and tares in kg, kept with the four decimals the screens hold. */
create table TB_GS1_LOTES (
    EXTENSAO integer not null,
    SERIAL_CAIXA integer not null,
    ID_PRODUTO integer not null,
    DTCADASTRO date not null,
    DTFABRICACAO date,
    DTVALIDADE date not null,
    TARA_CAIXA numeric(18, 4) default 0 not null,
    TARA_EMB numeric(18, 4) default 0 not null,
    PESO_BRUTO numeric(18, 4) default 0 not null,
    PESO_LIQUIDO numeric(18, 4) default 0 not null,
    LOTE integer default 0 not null,
    QT_UND_EMBALAGEM integer default 0 not null,
    IMPRESSO char(1) default 'N' not null,
    constraint PK_TB_GS1_LOTES primary key (EXTENSAO, SERIAL_CAIXA),
    constraint CK_TB_GS1_LOTES_SERIAL check (SERIAL_CAIXA between 1 and 9999999),
    constraint FK_TB_GS1_LOTES_PRODUTO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO)
);

set term ^ ;

/* The GS1 mod-10 check digit of a string of digits (weights 3 and 1 from the right). */
create function FN_GS1_DIGITO (DADOS varchar(20)) returns char(1)
as
declare I integer;
declare SOMA integer = 0;
declare PESO integer = 3;
begin
    I = char_length(DADOS);
    while (I > 0) do
    begin
        SOMA = SOMA + PESO * cast(substring(DADOS from I for 1) as integer);
        PESO = 4 - PESO;
        I = I - 1;
    end
    return cast(mod(10 - mod(SOMA, 10), 10) as char(1));
end^

/* True when the text is made of digits only (and is not empty). */
create function FN_GS1_SO_DIGITOS (TEXTO varchar(40)) returns boolean
as
begin
    return TEXTO is not null and TEXTO <> '' and TEXTO similar to '[0-9]+';
end^

/* A date as the YYMMDD of the GS1 date identifiers; null for no date. */
create function FN_GS1_DATA (DATA date) returns varchar(6)
as
begin
    if (DATA is null) then
        return null;
    return lpad(cast(mod(extract(year from DATA), 100) as varchar(2)), 2, '0') ||
           lpad(cast(extract(month from DATA) as varchar(2)), 2, '0') ||
           lpad(cast(extract(day from DATA) as varchar(2)), 2, '0');
end^

/* A weight in kg with three decimals as the six digits of (310n)/(330n); null when it is not
   above zero or does not fit. */
create function FN_GS1_PESO (PESO numeric(18, 4)) returns varchar(6)
as
declare GRAMAS bigint;
begin
    if (PESO is null or PESO <= 0) then
        return null;
    GRAMAS = cast(PESO * 1000 as bigint);
    if (GRAMAS < 1 or GRAMAS > 999999) then
        return null;
    return lpad(cast(GRAMAS as varchar(6)), 6, '0');
end^

/* Every element of a label's GS1 codes, as the two print procedures give them. The bar
   codes hold the element strings with their identifiers in parentheses (the form the label
   layouts encode as GS1-128); the DataMatrix the same elements after a leading group
   separator, with a separator after each element of variable length that is not the last.
   A code whose data are missing is empty: bar 1 without a valid GTIN, net and gross weights
   or a count; bar 2 without batch, manufacturing and expiry dates, SIF or processing
   sequence; bar 3 (the SSCC) without a numeric GS1 licence, with an extension above 9, or
   when licence and serial do not fit the 16 digits before the check digit. No row when the
   label does not exist. */
create procedure PR_GS1_ELEMENTOS (EXTENSAO integer, SERIAL_CAIXA integer)
returns (
    COD_BARRA_1 varchar(100), COD_BARRA_2 varchar(100), COD_BARRA_3 varchar(100),
    COD_BARRA_1_LEGIVEL varchar(100), COD_BARRA_2_LEGIVEL varchar(100),
    COD_BARRA_3_LEGIVEL varchar(100), SSCC varchar(18), SIF varchar(20),
    RAZAO_SOCIAL varchar(100), PRODUTO_DESCRICAO varchar(100), GTIN varchar(14),
    LOTE varchar(10), AI_00 varchar(30), AI_01 varchar(30), AI_11 varchar(30),
    AI_15 varchar(30), AI_30 varchar(30), AI_310N varchar(30), AI_330N varchar(30),
    AI_703S varchar(30), COD_DATAMATRIX varchar(500), CARREFOUR_CODBAR_1 varchar(100),
    CARREFOUR_CODBAR_2 varchar(100), CARREFOUR_CODBAR_3 varchar(100),
    CARREFOUR_CODBAR_1_LEG varchar(100), CARREFOUR_CODBAR_2_LEG varchar(100),
    CARREFOUR_CODBAR_3_LEG varchar(100), PESO_LIQUIDO numeric(18, 4),
    PESO_BRUTO numeric(18, 4), TARA_EMBALAGEM numeric(18, 4), TARA_CAIXA numeric(18, 4),
    QT_UND_EMBALAGEM integer, DT_FABRICACAO date, DT_VALIDADE date)
as
declare PRODUTO integer;
declare NUMERO_LOTE integer;
declare LICENCA varchar(20);
declare SEQUENCIA smallint;
declare GTIN14 varchar(14);
declare DIGITOS varchar(20);
declare SERIAL varchar(10);
declare GS char(1);
declare N_LIQ varchar(6);
declare N_BRUTO varchar(6);
declare D_FAB varchar(6);
declare D_VAL varchar(6);
declare AI_10 varchar(30);
begin
    GS = ascii_char(29);
    select ID_PRODUTO, DTFABRICACAO, DTVALIDADE, TARA_CAIXA, TARA_EMB, PESO_BRUTO,
           PESO_LIQUIDO, LOTE, QT_UND_EMBALAGEM
      from TB_GS1_LOTES
     where EXTENSAO = :EXTENSAO and SERIAL_CAIXA = :SERIAL_CAIXA
      into :PRODUTO, :DT_FABRICACAO, :DT_VALIDADE, :TARA_CAIXA, :TARA_EMBALAGEM, :PESO_BRUTO,
           :PESO_LIQUIDO, :NUMERO_LOTE, :QT_UND_EMBALAGEM;
    if (row_count = 0) then
        exit;

    select first 1 trim(EMP_RAZAOSOCIAL), trim(GS1_LICENCA), trim(GS1_SIF), GS1_SEQ_PROCESSADOR
      from TBEMPRESA order by EMP_IDEMPRESA
      into :RAZAO_SOCIAL, :LICENCA, :SIF, :SEQUENCIA;
    select PROD_DESCRICAO from TBPRODUTO where PROD_IDPRODUTO = :PRODUTO
      into :PRODUTO_DESCRICAO;
    /* The product's GTIN: its first barcode of multiplier 1 that is a valid GTIN. */
    for select trim(EAN_CODEAN) from TBEAN
         where EAN_IDPRODUTO = :PRODUTO and coalesce(EAN_MULTIPLICADOR, 1) = 1
         order by trim(EAN_CODEAN)
          into :DIGITOS
    do
    begin
        if (char_length(DIGITOS) in (8, 12, 13, 14) and FN_GS1_SO_DIGITOS(DIGITOS)) then
            if (right(DIGITOS, 1) = FN_GS1_DIGITO(left(DIGITOS, char_length(DIGITOS) - 1)))
            then
            begin
                GTIN = DIGITOS;
                leave;
            end
    end
    if (GTIN is not null) then
    begin
        GTIN14 = lpad(GTIN, 14, '0');
        AI_01 = '(01)' || GTIN14;
    end

    if (NUMERO_LOTE > 0) then
    begin
        LOTE = NUMERO_LOTE;
        AI_10 = '(10)' || LOTE;
    end
    D_FAB = FN_GS1_DATA(DT_FABRICACAO);
    D_VAL = FN_GS1_DATA(DT_VALIDADE);
    if (D_FAB is not null) then AI_11 = '(11)' || D_FAB;
    if (D_VAL is not null) then AI_15 = '(15)' || D_VAL;
    if (QT_UND_EMBALAGEM between 1 and 99999999) then AI_30 = '(30)' || QT_UND_EMBALAGEM;
    N_LIQ = FN_GS1_PESO(PESO_LIQUIDO);
    N_BRUTO = FN_GS1_PESO(PESO_BRUTO);
    if (N_LIQ is not null) then AI_310N = '(3103)' || N_LIQ;
    if (N_BRUTO is not null) then AI_330N = '(3303)' || N_BRUTO;
    /* Processor approval: the sequence as s, Brazil's ISO code 076 before the SIF number. */
    if (SIF <> '' and SEQUENCIA between 0 and 9) then
        AI_703S = '(703' || SEQUENCIA || ')076' || SIF;

    /* SSCC: extension digit, company prefix, serial filling 17 digits, check digit. */
    SERIAL = SERIAL_CAIXA;
    if (FN_GS1_SO_DIGITOS(LICENCA) and EXTENSAO between 0 and 9
        and char_length(LICENCA) + char_length(SERIAL) <= 16) then
    begin
        DIGITOS = EXTENSAO || LICENCA || lpad(SERIAL, 16 - char_length(LICENCA), '0');
        SSCC = DIGITOS || FN_GS1_DIGITO(DIGITOS);
        AI_00 = '(00)' || SSCC;
    end

    if (AI_01 is not null and AI_310N is not null and AI_330N is not null
        and AI_30 is not null) then
        COD_BARRA_1 = AI_01 || AI_310N || AI_330N || AI_30;
    if (AI_10 is not null and AI_11 is not null and AI_15 is not null
        and AI_703S is not null) then
        COD_BARRA_2 = AI_11 || AI_15 || AI_10 || AI_703S;
    COD_BARRA_3 = AI_00;
    COD_BARRA_1_LEGIVEL = COD_BARRA_1;
    COD_BARRA_2_LEGIVEL = COD_BARRA_2;
    COD_BARRA_3_LEGIVEL = COD_BARRA_3;

    /* Traceability: one DataMatrix of the trade item's elements (the SSCC stays in its own
       bar); the Carrefour model's three bars: item and quantity, dates, batch and processor,
       and the SSCC. */
    if (COD_BARRA_1 is not null and COD_BARRA_2 is not null) then
        COD_DATAMATRIX = GS || '01' || GTIN14 || '3103' || N_LIQ || '3303' || N_BRUTO ||
                         '11' || D_FAB || '15' || D_VAL || '10' || LOTE || GS ||
                         '30' || QT_UND_EMBALAGEM || GS ||
                         '703' || SEQUENCIA || '076' || SIF;
    if (AI_01 is not null and AI_310N is not null and AI_30 is not null) then
        CARREFOUR_CODBAR_1 = AI_01 || AI_310N || AI_30;
    CARREFOUR_CODBAR_2 = COD_BARRA_2;
    CARREFOUR_CODBAR_3 = AI_00;
    CARREFOUR_CODBAR_1_LEG = CARREFOUR_CODBAR_1;
    CARREFOUR_CODBAR_2_LEG = CARREFOUR_CODBAR_2;
    CARREFOUR_CODBAR_3_LEG = CARREFOUR_CODBAR_3;
    suspend;
end^

/* The print data of the standard label models. */
create procedure PR_GS1_ETIQUETA (EXTENSAO integer, SERIAL_CAIXA integer)
returns (
    COD_BARRA_1 varchar(100), COD_BARRA_2 varchar(100), COD_BARRA_3 varchar(100),
    COD_BARRA_1_LEGIVEL varchar(100), COD_BARRA_2_LEGIVEL varchar(100),
    COD_BARRA_3_LEGIVEL varchar(100), SSCC varchar(18), SIF varchar(20),
    RAZAO_SOCIAL varchar(100), PRODUTO_DESCRICAO varchar(100), GTIN varchar(14),
    LOTE varchar(10), AI_00 varchar(30), AI_01 varchar(30), AI_11 varchar(30),
    AI_15 varchar(30), AI_30 varchar(30), AI_310N varchar(30), AI_330N varchar(30),
    AI_703S varchar(30), PESO_LIQUIDO numeric(18, 4), PESO_BRUTO numeric(18, 4),
    TARA_EMBALAGEM numeric(18, 4), TARA_CAIXA numeric(18, 4), QT_UND_EMBALAGEM integer,
    DT_FABRICACAO date, DT_VALIDADE date)
as
begin
    for select COD_BARRA_1, COD_BARRA_2, COD_BARRA_3, COD_BARRA_1_LEGIVEL,
               COD_BARRA_2_LEGIVEL, COD_BARRA_3_LEGIVEL, SSCC, SIF, RAZAO_SOCIAL,
               PRODUTO_DESCRICAO, GTIN, LOTE, AI_00, AI_01, AI_11, AI_15, AI_30, AI_310N,
               AI_330N, AI_703S, PESO_LIQUIDO, PESO_BRUTO, TARA_EMBALAGEM, TARA_CAIXA,
               QT_UND_EMBALAGEM, DT_FABRICACAO, DT_VALIDADE
          from PR_GS1_ELEMENTOS(:EXTENSAO, :SERIAL_CAIXA)
          into :COD_BARRA_1, :COD_BARRA_2, :COD_BARRA_3, :COD_BARRA_1_LEGIVEL,
               :COD_BARRA_2_LEGIVEL, :COD_BARRA_3_LEGIVEL, :SSCC, :SIF, :RAZAO_SOCIAL,
               :PRODUTO_DESCRICAO, :GTIN, :LOTE, :AI_00, :AI_01, :AI_11, :AI_15, :AI_30,
               :AI_310N, :AI_330N, :AI_703S, :PESO_LIQUIDO, :PESO_BRUTO, :TARA_EMBALAGEM,
               :TARA_CAIXA, :QT_UND_EMBALAGEM, :DT_FABRICACAO, :DT_VALIDADE
    do
        suspend;
end^

/* The print data of the traceability and Carrefour models. */
create procedure PR_GS1_ETIQUETA_RASTREABILIDADE (EXTENSAO integer, SERIAL_CAIXA integer)
returns (
    COD_BARRA_1 varchar(100), COD_BARRA_2 varchar(100), COD_BARRA_3 varchar(100),
    COD_BARRA_1_LEGIVEL varchar(100), COD_BARRA_2_LEGIVEL varchar(100),
    COD_BARRA_3_LEGIVEL varchar(100), SSCC varchar(18), SIF varchar(20),
    RAZAO_SOCIAL varchar(100), PRODUTO_DESCRICAO varchar(100), GTIN varchar(14),
    LOTE varchar(10), AI_00 varchar(30), AI_01 varchar(30), AI_11 varchar(30),
    AI_30 varchar(30), AI_310N varchar(30), AI_330N varchar(30), AI_703S varchar(30),
    COD_DATAMATRIX varchar(500), CARREFOUR_CODBAR_1 varchar(100),
    CARREFOUR_CODBAR_2 varchar(100), CARREFOUR_CODBAR_3 varchar(100),
    CARREFOUR_CODBAR_1_LEG varchar(100), CARREFOUR_CODBAR_2_LEG varchar(100),
    CARREFOUR_CODBAR_3_LEG varchar(100), PESO_LIQUIDO numeric(18, 4),
    PESO_BRUTO numeric(18, 4), TARA_EMBALAGEM numeric(18, 4), TARA_CAIXA numeric(18, 4),
    QT_UND_EMBALAGEM integer, DT_FABRICACAO date, DT_VALIDADE date)
as
begin
    for select COD_BARRA_1, COD_BARRA_2, COD_BARRA_3, COD_BARRA_1_LEGIVEL,
               COD_BARRA_2_LEGIVEL, COD_BARRA_3_LEGIVEL, SSCC, SIF, RAZAO_SOCIAL,
               PRODUTO_DESCRICAO, GTIN, LOTE, AI_00, AI_01, AI_11, AI_30, AI_310N, AI_330N,
               AI_703S, COD_DATAMATRIX, CARREFOUR_CODBAR_1, CARREFOUR_CODBAR_2,
               CARREFOUR_CODBAR_3, CARREFOUR_CODBAR_1_LEG, CARREFOUR_CODBAR_2_LEG,
               CARREFOUR_CODBAR_3_LEG, PESO_LIQUIDO, PESO_BRUTO, TARA_EMBALAGEM, TARA_CAIXA,
               QT_UND_EMBALAGEM, DT_FABRICACAO, DT_VALIDADE
          from PR_GS1_ELEMENTOS(:EXTENSAO, :SERIAL_CAIXA)
          into :COD_BARRA_1, :COD_BARRA_2, :COD_BARRA_3, :COD_BARRA_1_LEGIVEL,
               :COD_BARRA_2_LEGIVEL, :COD_BARRA_3_LEGIVEL, :SSCC, :SIF, :RAZAO_SOCIAL,
               :PRODUTO_DESCRICAO, :GTIN, :LOTE, :AI_00, :AI_01, :AI_11, :AI_30, :AI_310N,
               :AI_330N, :AI_703S, :COD_DATAMATRIX, :CARREFOUR_CODBAR_1, :CARREFOUR_CODBAR_2,
               :CARREFOUR_CODBAR_3, :CARREFOUR_CODBAR_1_LEG, :CARREFOUR_CODBAR_2_LEG,
               :CARREFOUR_CODBAR_3_LEG, :PESO_LIQUIDO, :PESO_BRUTO, :TARA_EMBALAGEM,
               :TARA_CAIXA, :QT_UND_EMBALAGEM, :DT_FABRICACAO, :DT_VALIDADE
    do
        suspend;
end^

set term ; ^

/* Nutrition facts of scale products, one row per product at most, with the code tables of
   the portion unit, the fraction of the household measure and the household measure (the
   codes the scale load writes). */
create table TB_NUTR_PORCAO (
    ID_PORCAO integer not null,
    DESCRICAO varchar(40) not null,
    constraint PK_TB_NUTR_PORCAO primary key (ID_PORCAO)
);

create table TB_NUTR_PARTEDECIMAL (
    ID_PARTEDECIMAL integer not null,
    DESCRICAO varchar(40) not null,
    constraint PK_TB_NUTR_PARTEDECIMAL primary key (ID_PARTEDECIMAL)
);

create table TB_NUTR_MEDIDA (
    ID_MEDIDA integer not null,
    DESCRICAO varchar(40) not null,
    constraint PK_TB_NUTR_MEDIDA primary key (ID_MEDIDA)
);

create table TB_PRODUTO_NUTRICIONAL (
    ID_PRODUTO integer not null,
    NUTR_PORCAO integer,
    NUTR_PORCAO_UN integer,
    NUTR_PART_INTEIRA integer,
    NUTR_PART_DECIMAL integer,
    NUTR_MED_CASEIRA integer,
    NUTR_VALOR_ENERGETICO integer,
    NUTR_CARBOIDRATO numeric(18, 4),
    NUTR_PROTEINA numeric(18, 4),
    NUTR_GORDURA_TOTAL numeric(18, 4),
    NUTR_GORDURA_SATURADA numeric(18, 4),
    NUTR_GORDURA_TRANS numeric(18, 4),
    NUTR_FIBRA numeric(18, 4),
    NUTR_SODIO numeric(18, 4),
    NUTR_OBS varchar(100),
    constraint PK_TB_PRODUTO_NUTRICIONAL primary key (ID_PRODUTO),
    constraint FK_TB_PRODUTO_NUTRICIONAL_PROD foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade
);

/* The product mix written to the order workbook, shared by every user. */
create table TB_MIX_EXCEL (
    ID_PRODUTO integer not null,
    constraint UNQ_TB_MIX_EXCEL unique (ID_PRODUTO),
    constraint FK_TB_MIX_EXCEL_PRODUTO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO) on delete cascade
);

create view VW_MIX_EXCEL (ID_PRODUTO, DESCRICAO, UNIDADE) as
select M.ID_PRODUTO, P.PROD_DESCRICAO, P.PROD_IDUNIDADE
from TB_MIX_EXCEL M
join TBPRODUTO P on P.PROD_IDPRODUTO = M.ID_PRODUTO;
