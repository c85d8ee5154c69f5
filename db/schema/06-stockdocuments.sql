/* Production orders and butcher routines: documents that move stock on their own. Numbers are
   the highest stored plus one, given by the save; the items go with their document. Amounts and
   quantities in four decimals. The movement types 90 to 93 ship with the seed. */

/* A production order: QUANT_PRODUZIDA whole units of ID_PRODUTO made from the items; open
   while DT_FECHAMENTO is null. */
create table TB_PRODUCAO (
    ID_PRODUCAO integer not null,
    DT_CADASTRO timestamp not null,
    DT_FABRICACAO timestamp,
    DT_FECHAMENTO timestamp,
    ID_PRODUTO integer not null,
    QUANT_PRODUZIDA numeric(18, 4) default 1 not null,
    OBSERVACAO varchar(1000),
    constraint PK_TB_PRODUCAO primary key (ID_PRODUCAO),
    constraint FK_TB_PRODUCAO_PRODUTO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO)
);

/* The components: QUANTIDADE is what the whole order consumes. */
create table TB_PRODUCAO_ITEM (
    ID_PRODUCAO integer not null,
    ID_PRODUTO integer not null,
    QUANTIDADE numeric(18, 4) default 1 not null,
    constraint FK_TB_PRODUCAO_ITEM_PRODUCAO foreign key (ID_PRODUCAO)
        references TB_PRODUCAO (ID_PRODUCAO) on delete cascade,
    constraint FK_TB_PRODUCAO_ITEM_PRODUTO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO)
);

create index IDX_TB_PRODUCAO_ITEM_PRODUCAO on TB_PRODUCAO_ITEM (ID_PRODUCAO, ID_PRODUTO);

/* A butcher routine: the whole piece ID_PRODUTO of QUANT_TOTAL kg and CUSTO_TOTAL cut into the
   items; QUANT_PERCA the weight lost, CUSTO_UNIT the cost per kg. DT_FABRICACAO is the day
   the cutting was done. */
create table TB_PRODUTO_DESMEMBRAVEL (
    ID_PRODUTO_DESMEMBRAVEL integer not null,
    DT_CADASTRO timestamp not null,
    DT_FABRICACAO timestamp,
    DT_FECHAMENTO timestamp,
    ID_PRODUTO integer not null,
    QUANT_PRODUZIDA numeric(18, 4) default 1 not null,
    QUANT_PERCA numeric(18, 4) default 0 not null,
    QUANT_TOTAL numeric(18, 4) default 0 not null,
    CUSTO_TOTAL numeric(18, 4) default 0 not null,
    CUSTO_UNIT numeric(18, 4) default 0 not null,
    OBSERVACAO varchar(1000),
    constraint PK_TB_PRODUTO_DESMEMBRAVEL primary key (ID_PRODUTO_DESMEMBRAVEL),
    constraint FK_TB_PRODUTO_DESMEMBRAVEL_PROD foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO)
);

/* The cuts, in kg. */
create table TB_PRODUTO_DESMEMBRAVEL_ITEM (
    ID_PRODUTO_DESMEMBRAVEL integer not null,
    ID_PRODUTO integer not null,
    QUANTIDADE numeric(18, 4) default 0 not null,
    constraint FK_TB_PRODUTO_DESMEMB_ITEM_ROT foreign key (ID_PRODUTO_DESMEMBRAVEL)
        references TB_PRODUTO_DESMEMBRAVEL (ID_PRODUTO_DESMEMBRAVEL) on delete cascade,
    constraint FK_TB_PRODUTO_DESMEMB_ITEM_PROD foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO)
);

create index IDX_TB_PRODUTO_DESMEMB_ITEM_ROT on TB_PRODUTO_DESMEMBRAVEL_ITEM
    (ID_PRODUTO_DESMEMBRAVEL, ID_PRODUTO);

set term ^ ;

/* A value of six decimals rounded to two by ABNT NBR 5891: below half the kept digit stays,
   above it rises, and an exact half goes to the even digit. */
create function FN_DESMEMBRAMENTO_ARREDONDAR (VALOR numeric(18, 6))
returns numeric(18, 2)
as
declare variable MICROS bigint;
declare variable QUOCIENTE bigint;
declare variable RESTO bigint;
declare variable SINAL integer;
begin
    if (VALOR is null) then
        return null;
    SINAL = iif(VALOR < 0, -1, 1);
    MICROS = cast(abs(VALOR) * 1000000 as bigint);
    QUOCIENTE = MICROS / 10000;
    RESTO = MICROS - QUOCIENTE * 10000;
    if (RESTO > 5000 or (RESTO = 5000 and mod(QUOCIENTE, 2) = 1)) then
        QUOCIENTE = QUOCIENTE + 1;
    return SINAL * QUOCIENTE / 100.00;
end^

/* The routine's cuts with the whole piece's cost shared among them in proportion to each cut's
   sale value (quantity x the cut's sale price), or to its weight when the cuts have no sale
   value; amounts rounded to two decimals by ABNT NBR 5891. MARGEM_VALOR and MARGEM_KG are each
   cut's share, in percent, of the cuts' sale value and of their weight. Cuts in product code
   order. */
create procedure PR_RECEITA_PRODUTO_DESMEMBRAVEL (CODIGO integer)
returns (ID_PRODUTO integer, DESCRICAO varchar(100), QUANTIDADE numeric(18, 4),
    VLR_CUSTO_UNITARIO numeric(18, 4), VLR_CUSTO_TOTAL numeric(18, 4),
    VLR_VENDA_UNITARIO numeric(18, 4), VLR_VENDA_TOTAL numeric(18, 4),
    MARGEM_KG numeric(18, 4), MARGEM_VALOR numeric(18, 4))
as
declare variable CUSTO numeric(18, 4);
declare variable PESO_CORTES double precision;
declare variable VENDA_CORTES double precision;
declare variable PARTE double precision;
begin
    select CUSTO_TOTAL from TB_PRODUTO_DESMEMBRAVEL where ID_PRODUTO_DESMEMBRAVEL = :CODIGO
      into :CUSTO;
    if (CUSTO is null) then
        exit;
    select coalesce(sum(I.QUANTIDADE), 0),
           coalesce(sum(I.QUANTIDADE * 1e0 * coalesce(P.PROD_VLRUNITARIO, 0)), 0)
      from TB_PRODUTO_DESMEMBRAVEL_ITEM I
      join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
     where I.ID_PRODUTO_DESMEMBRAVEL = :CODIGO
      into :PESO_CORTES, :VENDA_CORTES;
    for select I.ID_PRODUTO, P.PROD_DESCRICAO, I.QUANTIDADE, coalesce(P.PROD_VLRUNITARIO, 0)
          from TB_PRODUTO_DESMEMBRAVEL_ITEM I
          join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
         where I.ID_PRODUTO_DESMEMBRAVEL = :CODIGO
         order by I.ID_PRODUTO, I.QUANTIDADE
          into :ID_PRODUTO, :DESCRICAO, :QUANTIDADE, :VLR_VENDA_UNITARIO
    do
    begin
        VLR_VENDA_TOTAL = FN_DESMEMBRAMENTO_ARREDONDAR(QUANTIDADE * VLR_VENDA_UNITARIO);
        /* Double precision for the shares: the exact products of two four-decimal values
           overflow 64 bits for a large piece. */
        if (VENDA_CORTES > 0) then
            PARTE = QUANTIDADE * 1e0 * VLR_VENDA_UNITARIO / VENDA_CORTES;
        else if (PESO_CORTES > 0) then
            PARTE = QUANTIDADE * 1e0 / PESO_CORTES;
        else
            PARTE = 0;
        VLR_CUSTO_TOTAL = FN_DESMEMBRAMENTO_ARREDONDAR(cast(CUSTO * PARTE as numeric(18, 6)));
        VLR_CUSTO_UNITARIO = iif(QUANTIDADE > 0,
            FN_DESMEMBRAMENTO_ARREDONDAR(cast(CUSTO * PARTE / QUANTIDADE as numeric(18, 6))), 0);
        MARGEM_VALOR = iif(VENDA_CORTES > 0, FN_DESMEMBRAMENTO_ARREDONDAR(cast(QUANTIDADE * 1e0
            * VLR_VENDA_UNITARIO * 100 / VENDA_CORTES as numeric(18, 6))), 0);
        MARGEM_KG = iif(PESO_CORTES > 0, FN_DESMEMBRAMENTO_ARREDONDAR(cast(QUANTIDADE * 100e0
            / PESO_CORTES as numeric(18, 6))), 0);
        suspend;
    end
end^

set term ; ^
