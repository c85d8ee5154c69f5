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

/* The point of sale's product shortcut buttons (shortcutcfg), read by programs outside the
   suite: caption pattern, colours as texts ("clBtnFace", a number), font and picture. */
create table TB_PRODUTO_ATALHO (
    ID_FAVORITO numeric(15, 0) not null,
    ID_PRODUTO integer,
    DESCRICAO_BOTAO varchar(100),
    BOTAO_COR varchar(20),
    FONTE_NOME varchar(100),
    FONTE_TAMANHO numeric(15, 0),
    FONTE_COR varchar(20),
    IMG blob sub_type binary,
    constraint PK_TB_PRODUTO_ATALHO primary key (ID_FAVORITO)
);
