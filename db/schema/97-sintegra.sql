/* SINTEGRA generator (sintegragen): the procedures that give the period's notes with their
   ICMS lines and items, the consumer notes and the inventory. It runs after the files of the
   notes, coupons and stock it reads. */

alter table TB_NFELETRONICA_INUTILIZACAO add DT_CADASTRO timestamp default current_timestamp;

set term ^ ;

/* The notes of the period: closed purchase entries by entry date (NF_TIPO "E") and the
   company's emitted, cancelled or denied outgoing notes by issue date (NF_TIPO "S"), with
   the other party's state, document and state registration. NF_SITUACAO "N" normal, "S"
   cancelled, "D" denied; NF_MODFRETE "C" paid by the issuer, "F" otherwise; NF_TPEMITENTE
   "P" own issue, "T" a third party's. */
create procedure SP_SINTEGRA_NF (
    DATAINI date,
    DATAFIM date)
returns (
    NF_IDNF integer,
    NF_NUMERO integer,
    NF_DTENTRADA date,
    NF_TPDOCUMENTO varchar(2),
    NF_UF varchar(2),
    NF_CNPJCPF varchar(18),
    NF_INSCESTADUAL varchar(20),
    NF_SUBSERIE varchar(3),
    NF_SERIE varchar(3),
    NF_TIPO varchar(1),
    NF_MODFRETE varchar(1),
    NF_TPEMITENTE varchar(1),
    NF_SITUACAO varchar(1),
    NF_VLRFRETE numeric(18, 4),
    NF_VLRSEGURO numeric(18, 4),
    NF_VLRDESPESA numeric(18, 4),
    NF_VLRDESCONTO numeric(18, 4),
    NF_VLRIPI numeric(18, 4))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFIM);
    for select n.NFE_IDNFENTRADA, n.NFE_NUMERO, n.NFE_DTENTRADA,
               trim(n.NFE_IDTIPODOCUMENTO), upper(f.FOR_ENDUF), f.FOR_CNPJCPF,
               f.FOR_INSCESTRG, trim(n.NFE_SUBSERIE), trim(n.NFE_SERIE), 'E',
               iif(n.NFE_MODFRETE = 'C', 'C', 'F'), coalesce(n.NFE_TPEMITENTE, 'T'), 'N',
               n.NFE_VLRFRETE, n.NFE_VLRSEGURO, n.NFE_VLRDESPESA, n.NFE_VLRDESCONTO,
               n.NFE_VLRIPI
        from TBNFENTRADA n left join TBFORNECEDOR f on f.FOR_IDFORNECEDOR = n.NFE_IDFORNECEDOR
        where n.NFE_DTENTRADA between :DATAINI and :DATAFIM and n.NFE_SITUACAO = 'F'
        into :NF_IDNF, :NF_NUMERO, :NF_DTENTRADA, :NF_TPDOCUMENTO, :NF_UF, :NF_CNPJCPF,
             :NF_INSCESTADUAL, :NF_SUBSERIE, :NF_SERIE, :NF_TIPO, :NF_MODFRETE, :NF_TPEMITENTE,
             :NF_SITUACAO, :NF_VLRFRETE, :NF_VLRSEGURO, :NF_VLRDESPESA, :NF_VLRDESCONTO,
             :NF_VLRIPI
    do
        suspend;
    for select n.NFS_IDNFSAIDA, n.NFS_IDNFSAIDA, cast(n.NFS_DTEMISSAO as date),
               n.NFS_IDTIPODOCUMENTO, upper(c.CLI_ENDUF), c.CLI_CNPJCPF, c.CLI_INSCESTRG, '',
               cast(n.NFS_SERIE as varchar(3)), 'S', iif(n.NFS_TPFRETE = '1', 'C', 'F'), 'P',
               decode(n.NFS_SITUACAO, 'E', 'N', 'D', 'D', 'S'), n.NFS_VLRFRETE,
               n.NFS_VLRSEGURO, n.NFS_VLRDESPESA, n.NFS_VLRDESCONTO, n.NFS_VLRIPI
        from TBNFSAIDA n left join TBCLIENTE c on c.CLI_IDCLIENTE = n.NFS_IDCLIENTE
        where n.NFS_DTEMISSAO >= :DATAINI and n.NFS_DTEMISSAO < :FIM
          and n.NFS_SITUACAO in ('E', 'C', 'D')
        into :NF_IDNF, :NF_NUMERO, :NF_DTENTRADA, :NF_TPDOCUMENTO, :NF_UF, :NF_CNPJCPF,
             :NF_INSCESTADUAL, :NF_SUBSERIE, :NF_SERIE, :NF_TIPO, :NF_MODFRETE, :NF_TPEMITENTE,
             :NF_SITUACAO, :NF_VLRFRETE, :NF_VLRSEGURO, :NF_VLRDESPESA, :NF_VLRDESCONTO,
             :NF_VLRIPI
    do
        suspend;
end^

/* The ICMS lines of a note (NF_TIPO "E" a purchase entry, "S" the company's note of the
   series NF_SERIE): its lines summed by CFOP and rate. NF_VLRTOTAL is the lines' value less
   their discounts; the exempt and other amounts are what the ICMS base leaves out, by the
   line's tax situation. */
create procedure SP_SINTEGRA_NF_ICMS (
    NF_IDNF integer,
    NF_SERIE varchar(3),
    NF_TIPO varchar(1))
returns (
    NF_IDCFOP integer,
    NF_VLRALIQUOTA numeric(18, 4),
    NF_VLRTOTAL numeric(18, 4),
    NF_VLRBASEICMS numeric(18, 4),
    NF_VLRICMS numeric(18, 4),
    NF_VLRISENTAS numeric(18, 4),
    NF_VLROUTRAS numeric(18, 4),
    NF_VLRBASEICMSST numeric(18, 4),
    NF_VLRICMSST numeric(18, 4),
    NF_VLRFCPST numeric(18, 4))
as
begin
    if (NF_TIPO = 'S') then
        for select i.NFSI_IDCFOP, i.NFSI_VLRALIQUOTA, sum(i.NFSI_VLRTOTAL - i.NFSI_VLRDESCONTO),
                   sum(i.NFSI_VLRBASEICMS), sum(i.NFSI_VLRICMS),
                   sum(iif(i.NFSI_IDCSTB in ('30', '40', '41'),
                           i.NFSI_VLRTOTAL - i.NFSI_VLRDESCONTO - i.NFSI_VLRBASEICMS, 0)),
                   sum(iif(i.NFSI_IDCSTB in ('30', '40', '41'), 0,
                           i.NFSI_VLRTOTAL - i.NFSI_VLRDESCONTO - i.NFSI_VLRBASEICMS)),
                   sum(i.NFSI_ST_VLRBASEICMS), sum(i.NFSI_ST_VLRICMS), 0
            from TBNFSAIDAITEM i
            where i.NFSI_IDNFSAIDA = :NF_IDNF and i.NFSI_SERIE = cast(:NF_SERIE as integer)
            group by 1, 2
            order by 1, 2
            into :NF_IDCFOP, :NF_VLRALIQUOTA, :NF_VLRTOTAL, :NF_VLRBASEICMS, :NF_VLRICMS,
                 :NF_VLRISENTAS, :NF_VLROUTRAS, :NF_VLRBASEICMSST, :NF_VLRICMSST, :NF_VLRFCPST
        do
            suspend;
    else
        for select i.NFEI_IDCFOP, i.NFEI_VLRALIQUOTA, sum(i.NFEI_VLRTOTAL - i.NFEI_VLRDESCONTO),
                   sum(i.NFEI_ICMS_VBC), sum(i.NFEI_ICMS_VICMS),
                   sum(i.NFEI_VLRISENTASNTRIBUTADA), sum(i.NFEI_VLROUTRAS),
                   sum(i.NFEI_VLRBASEICMSST), sum(i.NFEI_VLRICMSST), sum(i.NFEI_ICMS_VFCPST)
            from TBNFENTRADAITEM i
            where i.NFEI_IDNFENTRADA = :NF_IDNF
            group by 1, 2
            order by 1, 2
            into :NF_IDCFOP, :NF_VLRALIQUOTA, :NF_VLRTOTAL, :NF_VLRBASEICMS, :NF_VLRICMS,
                 :NF_VLRISENTAS, :NF_VLROUTRAS, :NF_VLRBASEICMSST, :NF_VLRICMSST, :NF_VLRFCPST
        do
            suspend;
end^

/* The product lines of a note, in line order. NF_CST is the origin and table B of the line;
   VLR_DESPESAS_GERAL its freight, insurance and other expenses. */
create procedure SP_SINTEGRA_NF_ITEM (
    NF_IDNF integer,
    NF_SERIE varchar(3),
    NF_TIPO varchar(1))
returns (
    NF_IDCFOP integer,
    NF_CST varchar(3),
    NF_IDPRODUTO integer,
    NF_QUANTIDADE numeric(18, 4),
    NF_VLRPRODUTO numeric(18, 4),
    NF_VLRDESCONTO numeric(18, 4),
    NF_VLRALIQUOTA numeric(18, 4),
    NF_VLRBASEICMS numeric(18, 4),
    NF_VLRBASEICMSST numeric(18, 4),
    NF_VLRIPI numeric(18, 4),
    VLR_DESPESAS_GERAL numeric(18, 4),
    NF_VLRFCPST numeric(18, 4))
as
begin
    if (NF_TIPO = 'S') then
        for select i.NFSI_IDCFOP,
                   left(coalesce(cast(i.NFSI_IDCSTA as varchar(1)), '0') || coalesce(i.NFSI_IDCSTB, ''), 3),
                   i.NFSI_IDPRODUTO, i.NFSI_QUANTIDADE, i.NFSI_VLRTOTAL, i.NFSI_VLRDESCONTO,
                   i.NFSI_VLRALIQUOTA, i.NFSI_VLRBASEICMS, i.NFSI_ST_VLRBASEICMS,
                   i.NFSI_IPI_VLRIMPOSTO, i.NFSI_FRETE + i.NFSI_SEGURO + i.NFSI_DESPESAS, 0
            from TBNFSAIDAITEM i
            where i.NFSI_IDNFSAIDA = :NF_IDNF and i.NFSI_SERIE = cast(:NF_SERIE as integer)
            order by i.NFSI_IDNFSAIDAITEM
            into :NF_IDCFOP, :NF_CST, :NF_IDPRODUTO, :NF_QUANTIDADE, :NF_VLRPRODUTO,
                 :NF_VLRDESCONTO, :NF_VLRALIQUOTA, :NF_VLRBASEICMS, :NF_VLRBASEICMSST,
                 :NF_VLRIPI, :VLR_DESPESAS_GERAL, :NF_VLRFCPST
        do
            suspend;
    else
        for select i.NFEI_IDCFOP,
                   left(coalesce(cast(i.NFEI_IDCSTA as varchar(1)), '0') || coalesce(i.NFEI_IDCSTB, ''), 3),
                   i.NFEI_IDPRODUTO, i.NFEI_QUANTIDADE, i.NFEI_VLRTOTAL, i.NFEI_VLRDESCONTO,
                   i.NFEI_VLRALIQUOTA, i.NFEI_ICMS_VBC, i.NFEI_VLRBASEICMSST, i.NFEI_VLRIPI, 0,
                   i.NFEI_ICMS_VFCPST
            from TBNFENTRADAITEM i
            where i.NFEI_IDNFENTRADA = :NF_IDNF
            order by i.NFEI_IDNFENTRADAITEM
            into :NF_IDCFOP, :NF_CST, :NF_IDPRODUTO, :NF_QUANTIDADE, :NF_VLRPRODUTO,
                 :NF_VLRDESCONTO, :NF_VLRALIQUOTA, :NF_VLRBASEICMS, :NF_VLRBASEICMSST,
                 :NF_VLRIPI, :VLR_DESPESAS_GERAL, :NF_VLRFCPST
        do
            suspend;
end^

/* The issued NFC-e of the period summed per day and ICMS rate, with the range of their
   numbers (record 61). The base is the lines taxed at the rate; exempt and other lines go
   to the other columns by the product's tax situation. */
create procedure SP_SINTEGRA_NFCE (
    DATAINI date,
    DATAFIM date)
returns (
    DATAEMISSAO date,
    NUMINICIAL integer,
    NUMFINAL integer,
    VALORTOTAL numeric(18, 4),
    BASEICMS numeric(18, 4),
    ISENTASNTRIB numeric(18, 4),
    OUTRAS numeric(18, 4),
    ALIQUOTA numeric(18, 4))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFIM);
    for select cast(c.CUF_DTEMISSAO as date), min(c.DFE_NUMERO), max(c.DFE_NUMERO),
               sum(i.CFI_VLRTOTAL - coalesce(i.CFI_VLRDESCONTO, 0) - coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)
                   + coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0)),
               sum(iif(coalesce(p.PROD_ICMS, 0) > 0 and coalesce(s.SIT_TRIBUTA, 'S') = 'S',
                       (i.CFI_VLRTOTAL - coalesce(i.CFI_VLRDESCONTO, 0) - coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)
                        + coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0))
                       * coalesce(p.PROD_BASEICMS, 100) / 100, 0)),
               sum(iif(coalesce(p.PROD_ICMS, 0) > 0 and coalesce(s.SIT_TRIBUTA, 'S') = 'S', 0,
                       i.CFI_VLRTOTAL - coalesce(i.CFI_VLRDESCONTO, 0) - coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)
                       + coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0))),
               0, iif(coalesce(s.SIT_TRIBUTA, 'S') = 'S', coalesce(p.PROD_ICMS, 0), 0)
        from TBCUPOMFISCAL c
        join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL
        left join TBPRODUTO p on p.PROD_IDPRODUTO = i.CFI_IDPRODUTO
        left join TBSITTRIBUTARIA s on s.SIT_IDSITTRIBUTARIA = p.PROD_IDSITTRIBUTARIA
        where c.DFE_MODELO = 65 and c.CUF_DTEMISSAO >= :DATAINI and c.CUF_DTEMISSAO < :FIM
          and coalesce(c.CUF_CANCELADO, 'N') = 'N' and coalesce(i.CFI_CANCELADO, 'N') = 'N'
        group by 1, 8
        order by 1, 8
        into :DATAEMISSAO, :NUMINICIAL, :NUMFINAL, :VALORTOTAL, :BASEICMS, :ISENTASNTRIB,
             :OUTRAS, :ALIQUOTA
    do
        suspend;
end^

/* The NFC-e lines of the period summed per month and product (record 61R). */
create procedure SP_SINTEGRA_NFCE_60R (
    DATAINI date,
    DATAFIM date)
returns (
    MES smallint,
    ANO smallint,
    ID_PRODUTO integer,
    QUANT numeric(18, 4),
    VLR_BRUTO numeric(18, 4),
    VLR_BICMS numeric(18, 4),
    ALIQ_ICMS numeric(18, 4))
as
declare variable FIM timestamp;
begin
    FIM = dateadd(1 day to DATAFIM);
    for select extract(month from c.CUF_DTEMISSAO), extract(year from c.CUF_DTEMISSAO),
               i.CFI_IDPRODUTO, sum(i.CFI_QUANTIDADE), sum(i.CFI_VLRTOTAL),
               sum(iif(coalesce(p.PROD_ICMS, 0) > 0 and coalesce(s.SIT_TRIBUTA, 'S') = 'S',
                       (i.CFI_VLRTOTAL - coalesce(i.CFI_VLRDESCONTO, 0) - coalesce(i.CFI_VLRDESCONTO_RATEIO, 0)
                        + coalesce(i.CFI_VLRACRESCIMO, 0) + coalesce(i.CFI_VLRACRESCIMO_RATEIO, 0))
                       * coalesce(p.PROD_BASEICMS, 100) / 100, 0)),
               iif(coalesce(s.SIT_TRIBUTA, 'S') = 'S', coalesce(p.PROD_ICMS, 0), 0)
        from TBCUPOMFISCAL c
        join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = c.CUF_IDCPFISCAL
        left join TBPRODUTO p on p.PROD_IDPRODUTO = i.CFI_IDPRODUTO
        left join TBSITTRIBUTARIA s on s.SIT_IDSITTRIBUTARIA = p.PROD_IDSITTRIBUTARIA
        where c.DFE_MODELO = 65 and c.CUF_DTEMISSAO >= :DATAINI and c.CUF_DTEMISSAO < :FIM
          and coalesce(c.CUF_CANCELADO, 'N') = 'N' and coalesce(i.CFI_CANCELADO, 'N') = 'N'
          and i.CFI_IDPRODUTO is not null
        group by 1, 2, 3, 7
        order by 2, 1, 3
        into :MES, :ANO, :ID_PRODUTO, :QUANT, :VLR_BRUTO, :VLR_BICMS, :ALIQ_ICMS
    do
        suspend;
end^

/* The stock of every own product at the end of a date, valued at its purchase cost
   (record 74). */
create procedure SP_PRODUTO_INVENTARIO (
    DATA_REFERENCIA date)
returns (
    IDPRODUTO integer,
    QT_ESTOQUE numeric(18, 4),
    VLR_ESTOQUE_CUSTO numeric(18, 4))
as
begin
    for select p.PROD_IDPRODUTO, e.PROD_QTESTOQUE,
               cast(e.PROD_QTESTOQUE * coalesce(p.PROD_VLRCOMPRA, 0) as numeric(18, 4))
        from TBPRODUTO p
        left join SP_PRODUTO_ESTOQUE(p.PROD_IDPRODUTO, :DATA_REFERENCIA) e on 1 = 1
        where coalesce(p.PROD_TERCEIROS, 'N') = 'N'
        order by p.PROD_IDPRODUTO
        into :IDPRODUTO, :QT_ESTOQUE, :VLR_ESTOQUE_CUSTO
    do
        suspend;
end^

set term ; ^
