/* The product reports: the stock held by open sales documents, and the contribution margin
   of each product. The replacement cost is the unit value with taxes; the margin is
   (price - cost) / price x 100, null for a price of 0. */

/* The stock held by the open sales documents of each product: the items not cancelled of open
   sales orders, the kept items of open consignments and the items not cancelled of open quotes,
   and the balance less the three. Brand, department and section are there for the report's
   filters. */
create view VW_ESTOQUE_PREVENDA (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDMARCA,
    PROD_IDDEPARTAMENTO, PROD_IDSECAO, PROD_ESTOQUE, PROD_QUANT_PEDIDOS, PROD_QUANT_CONDICIONAL,
    PROD_QUANT_ORCAMENTO, PRD_QUANT_CALCULADA)
as
select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_IDMARCA, P.PROD_IDDEPARTAMENTO, P.PROD_IDSECAO,
       P.PROD_QTENTRADAS - P.PROD_QTSAIDAS, coalesce(PE.QUANTIDADE, 0),
       coalesce(CO.QUANTIDADE, 0), coalesce(ORC.QUANTIDADE, 0),
       P.PROD_QTENTRADAS - P.PROD_QTSAIDAS - coalesce(PE.QUANTIDADE, 0)
           - coalesce(CO.QUANTIDADE, 0) - coalesce(ORC.QUANTIDADE, 0)
from TBPRODUTO P
left join (select I.ID_PRODUTO, sum(I.QT_PEDIDA) as QUANTIDADE
           from TB_PEDIDOITEM I
           join TB_PEDIDO D on D.ID_PEDIDO = I.ID_PEDIDO
           where D.SITUACAO = 'A' and I.CANCELADO = 'N'
           group by I.ID_PRODUTO) PE on PE.ID_PRODUTO = P.PROD_IDPRODUTO
left join (select I.ID_PRODUTO, sum(I.QUANTIDADE) as QUANTIDADE
           from TB_CONDICIONAL_ITEM I
           join TB_CONDICIONAL D on D.ID_CONDICIONAL = I.ID_CONDICIONAL
           where D.SITUACAO = 'A' and I.DEVOLVIDO = 'N'
           group by I.ID_PRODUTO) CO on CO.ID_PRODUTO = P.PROD_IDPRODUTO
left join (select I.ORCI_IDPRODUTO as ID_PRODUTO, sum(I.ORCI_QUANTIDADE) as QUANTIDADE
           from TBORCAMENTOITEM I
           join TBORCAMENTO D on D.ORC_IDORCAMENTO = I.ORCI_IDORCAMENTO
           where D.ORC_SITUACAO = 'A' and I.CANCELADO = 'N'
           group by I.ORCI_IDPRODUTO) ORC on ORC.ID_PRODUTO = P.PROD_IDPRODUTO;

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
