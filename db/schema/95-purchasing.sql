/* Purchasing: what the purchase quotations read of the point-of-sale and invoicing tables, so
   it runs after their files. */

set term ^ ;

/* The product's three latest sale lines from the sources its history counts as sales (sales
   and point-of-sale coupons, items not cancelled, and emitted outgoing notes; cancelled
   documents left out), newest first. Each source is read from the product's items on (the
   outer joins keep that order; the conditions on the documents drop the unmatched rows). */
create procedure PR_PRODUTO_ULTIMAS3VENDAS (PRODUTO integer)
returns (DT_EMISSAO date, QT_VENDIDA numeric(18, 4), VL_UNITARIO numeric(18, 4))
as
begin
    for select first 3 X.EMISSAO, X.QUANTIDADE, X.UNITARIO
        from (
            select V.VEN_DATA as EMISSAO, I.VENI_QUANTIDADE as QUANTIDADE,
                   I.VENI_VLRVENDA as UNITARIO
            from TBVENDAITEM I
            left join TBVENDA V on V.VEN_IDVENDA = I.VENI_IDVENDA
            where I.VENI_IDPRODUTO = :PRODUTO and I.VENI_CANCELADO = 'N'
              and coalesce(V.VEN_SITUACAO, '') <> 'C'
            union all
            select CF.CUF_DTEMISSAO, I.CFI_QUANTIDADE, I.CFI_VLRUNITARIO
            from TBCUPOMFISCALITEM I
            left join TBCUPOMFISCAL CF on CF.CUF_IDCPFISCAL = I.CFI_IDCPFISCAL
            where I.CFI_IDPRODUTO = :PRODUTO and I.CFI_CANCELADO = 'N'
              and CF.CUF_CANCELADO = 'N'
            union all
            select NS.NFS_DTEMISSAO, NI.NFSI_QUANTIDADE, NI.NFSI_VLRUNITARIO
            from TBNFSAIDAITEM NI
            left join TBNFSAIDA NS on NS.NFS_IDNFSAIDA = NI.NFSI_IDNFSAIDA
                and NS.NFS_SERIE = NI.NFSI_SERIE
            where NI.NFSI_IDPRODUTO = :PRODUTO and NS.NFS_SITUACAO = 'E') X
        order by X.EMISSAO desc
        into :DT_EMISSAO, :QT_VENDIDA, :VL_UNITARIO
    do
        suspend;
end^

set term ; ^
