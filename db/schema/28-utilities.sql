/* The small utility programs' objects. */

/* The price-query terminals' products (pricecheck): for each active product one row per
   barcode and one with its code as the labels print it in a barcode (at least six digits,
   zeros on the left), ordered by that text. */
create view VW_PRODUTO_TCP (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, PROD_VLRUNITARIO) as
select cast(E.EAN_CODEAN as varchar(15)), P.PROD_DESCRICAO, P.PROD_IDUNIDADE,
       P.PROD_VLRUNITARIO
from TBEAN E
join TBPRODUTO P on P.PROD_IDPRODUTO = E.EAN_IDPRODUTO
where P.PROD_ATIVO = 'S'
union all
select cast(case when char_length(cast(P.PROD_IDPRODUTO as varchar(11))) < 6
                 then lpad(cast(P.PROD_IDPRODUTO as varchar(11)), 6, '0')
                 else cast(P.PROD_IDPRODUTO as varchar(11)) end as varchar(15)),
       P.PROD_DESCRICAO, P.PROD_IDUNIDADE, P.PROD_VLRUNITARIO
from TBPRODUTO P
where P.PROD_ATIVO = 'S'
order by 1;
