/* The product reports: the contribution margin of each product. The replacement cost is the
   unit value with taxes; the margin is (price - cost) / price x 100, null for a price of 0. */

set term ^ ;

create procedure PR_PRODUTO_MARGEMCONTRIBUICAO
returns (ID_PRODUTO integer, DESCRICAO varchar(100), ID_DEPARTAMENTO integer,
    VL_COMPRA numeric(18, 4), VL_UNITARIO numeric(18, 4), VL_CUSTOREPOSICAO numeric(18, 4),
    VL_MGCONTRIBUICAO numeric(18, 4))
as
begin
    for select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDDEPARTAMENTO, PROD_VLRCOMPRA,
               PROD_VLRUNITARIO, PROD_VLRUNITARIO_MAIS_IMPOSTOS
        from TBPRODUTO
        order by PROD_DESCRICAO, PROD_IDPRODUTO
        into :ID_PRODUTO, :DESCRICAO, :ID_DEPARTAMENTO, :VL_COMPRA, :VL_UNITARIO,
             :VL_CUSTOREPOSICAO
    do
    begin
        VL_MGCONTRIBUICAO = null;
        if (coalesce(VL_UNITARIO, 0) <> 0) then
            /* In double precision: the exact quotient of two 4-decimal values overflows 64 bits
               for large prices. */
            VL_MGCONTRIBUICAO = cast((VL_UNITARIO - coalesce(VL_CUSTOREPOSICAO, 0)) * 100e0
                / VL_UNITARIO as numeric(18, 4));
        suspend;
    end
end^

set term ; ^
