/* Sales orders: the order numbers, the views the order screens, printouts and reports read,
   and the selection of orders of one stock check. The tables are in 05-sales.sql. */

create sequence SEQ_PEDIDO_ID;

/* The order numbers of one stock check, bound one by one by the caller; gone at the end of
   its transaction. */
create global temporary table TMP_PEDIDO_SELECAO (
    ID_PEDIDO integer not null,
    constraint PK_TMP_PEDIDO_SELECAO primary key (ID_PEDIDO)
) on commit delete rows;

/* One row per order item with the product's description, the gross value of the item
   (unit price x quantity, four decimals) and its total less the discount. */
create view VW_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, PRODUTO_DESCRICAO, ID_UNIDADE,
    QT_PEDIDA, VL_UNITARIO, VL_PRODUTO, VL_DESCONTO, VL_TOTAL, CANCELADO)
as
select I.ID_PEDIDO, I.ID_PEDIDOITEM, I.ID_PRODUTO, P.PROD_DESCRICAO, I.ID_UNIDADE, I.QT_PEDIDA,
       I.VL_UNITARIO, cast(I.VL_UNITARIO * I.QT_PEDIDA as numeric(18, 4)), I.VL_DESCONTO,
       cast(I.VL_UNITARIO * I.QT_PEDIDA - I.VL_DESCONTO as numeric(18, 4)), I.CANCELADO
from TB_PEDIDOITEM I
left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO;

/* One row per order with its seller, its customer and the sum of the items not cancelled.
   No fiscal coupon is linked to an order in this database: CUPOM_COOCUPOM is 0 and the
   coupon's ECF and date are null. TELEFONE is the customer's first phone. */
create view VW_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, USUARIO_APELIDO, ID_TERCEIRO,
    VL_PEDIDO, DT_CADASTRO, OBSERVACAO, CLIENTE_RAZAOSOCIAL, CLIENTE_CNPJCPF, CLIENTE_ENDERECO,
    CLIENTE_ENDNUMERO, CLIENTE_ENDBAIRRO, CLIENTE_ENDCIDADE, CLIENTE_ENDUF, CLIENTE_ENDCEP,
    TELEFONE, CUPOM_ECF, CUPOM_COOCUPOM, CUPOM_DTEMISSAO, CANC_DATA, CANC_USUARIO_APELIDO,
    ID_NFSAIDASERIE, ID_NFSAIDA)
as
select PE.ID_PEDIDO, PE.SITUACAO, PE.ID_CLIENTE, PE.ID_USUARIO, U.USU_APELIDO, PE.ID_TERCEIRO,
       coalesce((select sum(cast(I.VL_UNITARIO * I.QT_PEDIDA - I.VL_DESCONTO as numeric(18, 4)))
                 from TB_PEDIDOITEM I
                 where I.ID_PEDIDO = PE.ID_PEDIDO and I.CANCELADO = 'N'), 0),
       PE.DT_CADASTRO, PE.OBSERVACAO, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, C.CLI_ENDERECO,
       C.CLI_ENDNUMERO, C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDUF, C.CLI_ENDCEP,
       (select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = PE.ID_CLIENTE
        order by F.CLIF_TIPO, F.CLIF_FONE),
       cast(null as integer), cast(0 as integer), cast(null as timestamp),
       PE.CANC_DATA, UC.USU_APELIDO, PE.ID_NFSAIDASERIE, PE.ID_NFSAIDA
from TB_PEDIDO PE
left join TBCLIENTE C on C.CLI_IDCLIENTE = PE.ID_CLIENTE
left join TBUSUARIO U on U.USU_IDUSUARIO = PE.ID_USUARIO
left join TBUSUARIO UC on UC.USU_IDUSUARIO = PE.CANC_USUARIO_ID;

/* Per product asked for by open orders (items not cancelled): the current stock, the
   quantity ordered and what remains available, by product code. */
create view VW_PEDIDO_EST_DISPONIVEL (ID_PRODUTO, PRODUTO_DESCRICAO, VL_UNITARIO,
    MARCA_DESCRICAO, QT_ESTOQUE_ATUAL, QT_PEDIDA, QT_ESTOQUE_DISPONIVEL)
as
select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_VLRUNITARIO, M.MAR_DESCRICAO,
       P.PROD_QTENTRADAS - P.PROD_QTSAIDAS, sum(I.QT_PEDIDA),
       P.PROD_QTENTRADAS - P.PROD_QTSAIDAS - sum(I.QT_PEDIDA)
from TB_PEDIDOITEM I
join TB_PEDIDO PE on PE.ID_PEDIDO = I.ID_PEDIDO
join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
left join TBMARCA M on M.MAR_IDMARCA = P.PROD_IDMARCA
where PE.SITUACAO = 'A' and I.CANCELADO = 'N'
group by P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_VLRUNITARIO, M.MAR_DESCRICAO,
         P.PROD_QTENTRADAS, P.PROD_QTSAIDAS;
