/* Reports and analytics: what the later reports read of the sales. Named to run after the
   files whose tables it reads. */

/* The sales as the management dashboard counts them, without a period: one row per item sold
   from the coupons not cancelled ('CP'), the finished sales not already counted through their
   coupon ('VD': their note, by the sale's columns or by the note's origin, refers to a valid
   coupon by access key or by an ECF and COO naming one coupon) and the independent sales notes
   ('NF': issued, normal, with a CFOP that counts as a sale, neither made from a finished sale
   nor referring to a valid coupon). The same sources and rules as the dashboard's sales base. */
create view VW_VENDA_GERAL (ORIGEM, SERIE, DOCUMENTO, EMISSAO, DATA_EMISSAO, CLIENTE, VENDEDOR,
    PRODUTO, QUANTIDADE, VL_TOTAL_ITEM, DESCONTO) as
select cast('CP' as varchar(2)), 0, cast(C.CUF_IDCPFISCAL as bigint), C.CUF_DTEMISSAO,
    cast(C.CUF_DTEMISSAO as date), C.CUF_IDCLIENTE, C.CUF_IDVENDEDOR, I.CFI_IDPRODUTO,
    I.CFI_QUANTIDADE, I.CFI_VLRTOTAL, coalesce(I.CFI_VLRDESCONTO, 0)
from TBCUPOMFISCAL C
inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL
where C.CUF_CANCELADO = 'N' and I.CFI_CANCELADO = 'N'
union all
select cast('VD' as varchar(2)), 0, cast(V.VEN_IDVENDA as bigint), V.VEN_DATA,
    cast(V.VEN_DATA as date), V.VEN_IDCLIENTE, V.VEN_IDUSUARIO, I.VENI_IDPRODUTO,
    I.VENI_QUANTIDADE, I.VENI_VLRTOTAL, coalesce(I.VENI_VLRDESCONTO, 0)
from TBVENDA V
inner join TBVENDAITEM I on I.VENI_IDVENDA = V.VEN_IDVENDA
where V.VEN_SITUACAO = 'F' and I.VENI_CANCELADO = 'N'
  and not (exists (select 1 from TBNFSAIDA N_V1 where N_V1.NFS_IDNFSAIDA = V.VEN_IDNFSAIDA and N_V1.NFS_SERIE = V.VEN_IDNFSAIDASERIE and N_V1.NFS_MODULO_ORIGEM = 'VENDA' and
  (exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = N_V1.NFS_SERIE and R_V1.ID_NFSAIDA = N_V1.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(N_V1.NFS_REF_CHAVE, '')) <> '' and C_V1.DFE_CHAVE = N_V1.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = N_V1.NFS_SERIE and R_V1.ID_NFSAIDA = N_V1.NFS_IDNFSAIDA and R_V1.ECF > 0 and R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where N_V1.NFS_REF_ECF > 0 and N_V1.NFS_REF_COO > 0 and C_V1.CUF_ECF = N_V1.NFS_REF_ECF and C_V1.CUF_COOCUPOM = N_V1.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = N_V1.NFS_REF_ECF and D_V1.CUF_COOCUPOM = N_V1.NFS_REF_COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))))
  or exists (select 1 from TBNFSAIDA N_V2 where N_V2.NFS_IDORIGEM = V.VEN_IDVENDA and N_V2.NFS_MODULO_ORIGEM = 'VENDA' and
  (exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = N_V2.NFS_SERIE and R_V1.ID_NFSAIDA = N_V2.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(N_V2.NFS_REF_CHAVE, '')) <> '' and C_V1.DFE_CHAVE = N_V2.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = N_V2.NFS_SERIE and R_V1.ID_NFSAIDA = N_V2.NFS_IDNFSAIDA and R_V1.ECF > 0 and R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where N_V2.NFS_REF_ECF > 0 and N_V2.NFS_REF_COO > 0 and C_V1.CUF_ECF = N_V2.NFS_REF_ECF and C_V1.CUF_COOCUPOM = N_V2.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = N_V2.NFS_REF_ECF and D_V1.CUF_COOCUPOM = N_V2.NFS_REF_COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N')))))
union all
select cast('NF' as varchar(2)), N.NFS_SERIE, cast(N.NFS_IDNFSAIDA as bigint),
    cast(N.NFS_DTEMISSAO as timestamp), cast(N.NFS_DTEMISSAO as date), N.NFS_IDCLIENTE,
    N.NFS_IDVENDEDOR, I.NFSI_IDPRODUTO, I.NFSI_QUANTIDADE, I.NFSI_VLRTOTAL,
    coalesce(I.NFSI_VLRDESCONTO, 0)
from TBNFSAIDA N
inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA
inner join TBCFOP F on F.CFOP_IDCFOP = I.NFSI_IDCFOP and F.CFOP_CONSIDERA_VENDA = 'S'
where N.NFS_TIPO = 'S' and N.NFS_SITUACAO = 'E' and N.NFS_FINALIDADE = 'N'
  and not (exists (select 1 from TBVENDA V_V1 where V_V1.VEN_IDNFSAIDA = N.NFS_IDNFSAIDA
      and V_V1.VEN_IDNFSAIDASERIE = N.NFS_SERIE and V_V1.VEN_SITUACAO = 'F' and exists (select 1
      from TBVENDAITEM W_V1 where W_V1.VENI_IDVENDA = V_V1.VEN_IDVENDA and W_V1.VENI_CANCELADO = 'N'))
    or exists (select 1 from TBVENDA V_V1 where N.NFS_MODULO_ORIGEM = 'VENDA'
      and V_V1.VEN_IDVENDA = N.NFS_IDORIGEM and V_V1.VEN_SITUACAO = 'F' and exists (select 1
      from TBVENDAITEM W_V1 where W_V1.VENI_IDVENDA = V_V1.VEN_IDVENDA and W_V1.VENI_CANCELADO = 'N')))
  and not (exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = N.NFS_SERIE and R_V1.ID_NFSAIDA = N.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(N.NFS_REF_CHAVE, '')) <> '' and C_V1.DFE_CHAVE = N.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = N.NFS_SERIE and R_V1.ID_NFSAIDA = N.NFS_IDNFSAIDA and R_V1.ECF > 0 and R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where N.NFS_REF_ECF > 0 and N.NFS_REF_COO > 0 and C_V1.CUF_ECF = N.NFS_REF_ECF and C_V1.CUF_COOCUPOM = N.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = N.NFS_REF_ECF and D_V1.CUF_COOCUPOM = N.NFS_REF_COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N')));

/* The management dashboard's working rows of one page read, gone with its transaction (the
   read's snapshot is read-only and rolled back; these tables are written all the same): each
   active or sold product's last sale in the history with its period's quantity and value, each
   identified customer's documents of the history and each customer's figures, so that the
   page's statements read the history once. */
create global temporary table TMP_CENTRAL_PRODUTO (
    PRODUTO integer,
    ULTIMA date,
    QUANTIDADE numeric(18, 4),
    VALOR numeric(18, 4)
) on commit delete rows;

create global temporary table TMP_CENTRAL_DOCUMENTO (
    CLIENTE integer not null,
    ORIGEM varchar(2) character set none not null,
    SERIE integer not null,
    DOCUMENTO bigint not null,
    EMISSAO timestamp,
    VALOR numeric(18, 4)
) on commit delete rows;

create global temporary table TMP_CENTRAL_CLIENTE (
    CLIENTE integer not null,
    PRIMEIRA date,
    ULTIMA date,
    VALOR numeric(18, 4),
    DIAS_COMPRA bigint,
    VALOR_ULTIMA numeric(18, 4)
) on commit delete rows;

/* The sales staff's commission of a period (whole days), from the sales base so that a sale
   counts once. One row per seller, kind of document (TIPO: 'NF' note, 'CP' coupon, 'VD' sale)
   and document (NOTA_NUMERO, the base's document number): notes fill the NF_ columns, coupons
   and sales the VENDAS_ ones. A note is a term sale when NFS_APRAZO is 'S'; a coupon or a sale
   when one of its payment lines uses a form of kind '5' (Crediario) or '6' (Convenio). The base
   is the items' value; the commission the base x the seller's cash (USU_COMISSAOAV) or term
   (USU_COMISSAOAP) rate / 100. Documents without a seller are left out; the amounts that do not
   apply are 0, never null. */
set term ^ ;

create procedure PR_COMISSAO_ANALITICO (INICIO date, FIM date)
returns (
    ID_VENDEDOR integer,
    NOME varchar(50),
    TIPO varchar(2),
    NOTA_NUMERO integer,
    NF_BASE_AVISTA numeric(18, 4),
    NF_COMISAO_AVISTA numeric(18, 4),
    NF_BASE_APRAZO numeric(18, 4),
    NF_COMISAO_APRAZO numeric(18, 4),
    VENDAS_BASE_AVISTA numeric(18, 4),
    VENDAS_COMISSAO_AVISTA numeric(18, 4),
    VENDAS_BASE_APRAZO numeric(18, 4),
    VENDAS_COMISSAO_APRAZO numeric(18, 4))
as
declare variable SERIE integer;
declare variable BASE numeric(18, 4);
declare variable TAXA_AVISTA numeric(9, 2);
declare variable TAXA_APRAZO numeric(9, 2);
declare variable APRAZO smallint;
begin
    for select U.USU_IDUSUARIO, U.USU_NOME, G.ORIGEM, G.SERIE, G.DOCUMENTO,
               coalesce(sum(G.VL_TOTAL_ITEM), 0), coalesce(U.USU_COMISSAOAV, 0),
               coalesce(U.USU_COMISSAOAP, 0)
        from VW_VENDA_GERAL G
        inner join TBUSUARIO U on U.USU_IDUSUARIO = G.VENDEDOR
        where G.DATA_EMISSAO between :INICIO and :FIM
        group by U.USU_IDUSUARIO, U.USU_NOME, G.ORIGEM, G.SERIE, G.DOCUMENTO, U.USU_COMISSAOAV,
                 U.USU_COMISSAOAP
        into :ID_VENDEDOR, :NOME, :TIPO, :SERIE, :NOTA_NUMERO, :BASE, :TAXA_AVISTA, :TAXA_APRAZO
    do begin
        APRAZO = 0;
        if (TIPO = 'NF') then
        begin
            if (exists (select 1 from TBNFSAIDA N where N.NFS_SERIE = :SERIE
                        and N.NFS_IDNFSAIDA = :NOTA_NUMERO and N.NFS_APRAZO = 'S')) then
                APRAZO = 1;
        end
        else if (TIPO = 'CP') then
        begin
            if (exists (select 1 from TBCUPOMFISCALFINALIZADORA P
                        inner join TBFINALIZADORA F on F.FIN_IDFINALIZADORA = P.CFF_IDFINALIZADORA
                        where P.CFF_IDCPFISCAL = :NOTA_NUMERO and F.FIN_TIPO in ('5', '6'))) then
                APRAZO = 1;
        end
        else if (exists (select 1 from TBVENDAPAGAMENTO_FINALIZADORA P
                         inner join TBFINALIZADORA F on F.FIN_IDFINALIZADORA = P.ID_FINALIZADORA
                         where P.ID_VENDA = :NOTA_NUMERO and F.FIN_TIPO in ('5', '6'))) then
            APRAZO = 1;
        NF_BASE_AVISTA = 0;
        NF_COMISAO_AVISTA = 0;
        NF_BASE_APRAZO = 0;
        NF_COMISAO_APRAZO = 0;
        VENDAS_BASE_AVISTA = 0;
        VENDAS_COMISSAO_AVISTA = 0;
        VENDAS_BASE_APRAZO = 0;
        VENDAS_COMISSAO_APRAZO = 0;
        if (TIPO = 'NF' and APRAZO = 0) then
        begin
            NF_BASE_AVISTA = BASE;
            NF_COMISAO_AVISTA = BASE * TAXA_AVISTA / 100;
        end
        else if (TIPO = 'NF') then
        begin
            NF_BASE_APRAZO = BASE;
            NF_COMISAO_APRAZO = BASE * TAXA_APRAZO / 100;
        end
        else if (APRAZO = 0) then
        begin
            VENDAS_BASE_AVISTA = BASE;
            VENDAS_COMISSAO_AVISTA = BASE * TAXA_AVISTA / 100;
        end
        else
        begin
            VENDAS_BASE_APRAZO = BASE;
            VENDAS_COMISSAO_APRAZO = BASE * TAXA_APRAZO / 100;
        end
        suspend;
    end
end^

/* The same per seller and kind of document: the bases summed, the commissions worked out on
   the sums at the seller's rates; NOTA_NUMERO is null. */
create procedure PR_COMISSAO (INICIO date, FIM date)
returns (
    ID_VENDEDOR integer,
    NOME varchar(50),
    TIPO varchar(2),
    NOTA_NUMERO integer,
    NF_BASE_AVISTA numeric(18, 4),
    NF_COMISAO_AVISTA numeric(18, 4),
    NF_BASE_APRAZO numeric(18, 4),
    NF_COMISAO_APRAZO numeric(18, 4),
    VENDAS_BASE_AVISTA numeric(18, 4),
    VENDAS_COMISSAO_AVISTA numeric(18, 4),
    VENDAS_BASE_APRAZO numeric(18, 4),
    VENDAS_COMISSAO_APRAZO numeric(18, 4))
as
declare variable TAXA_AVISTA numeric(9, 2);
declare variable TAXA_APRAZO numeric(9, 2);
begin
    NOTA_NUMERO = null;
    for select A.ID_VENDEDOR, A.NOME, A.TIPO, sum(A.NF_BASE_AVISTA), sum(A.NF_BASE_APRAZO),
               sum(A.VENDAS_BASE_AVISTA), sum(A.VENDAS_BASE_APRAZO),
               coalesce(U.USU_COMISSAOAV, 0), coalesce(U.USU_COMISSAOAP, 0)
        from PR_COMISSAO_ANALITICO(:INICIO, :FIM) A
        inner join TBUSUARIO U on U.USU_IDUSUARIO = A.ID_VENDEDOR
        group by A.ID_VENDEDOR, A.NOME, A.TIPO, U.USU_COMISSAOAV, U.USU_COMISSAOAP
        into :ID_VENDEDOR, :NOME, :TIPO, :NF_BASE_AVISTA, :NF_BASE_APRAZO, :VENDAS_BASE_AVISTA,
             :VENDAS_BASE_APRAZO, :TAXA_AVISTA, :TAXA_APRAZO
    do begin
        NF_COMISAO_AVISTA = NF_BASE_AVISTA * TAXA_AVISTA / 100;
        NF_COMISAO_APRAZO = NF_BASE_APRAZO * TAXA_APRAZO / 100;
        VENDAS_COMISSAO_AVISTA = VENDAS_BASE_AVISTA * TAXA_AVISTA / 100;
        VENDAS_COMISSAO_APRAZO = VENDAS_BASE_APRAZO * TAXA_APRAZO / 100;
        suspend;
    end
end^

/* The receivable instalments settled ('L') with their payment date in the period that belong
   to an outgoing note issued on or after EMISSAO, unless the title says REC_GERA_COMISSAO 'N':
   the note's number, seller and value and the title's number of instalments (never below 1,
   since the term commission divides by it). */
create procedure PR_COMISSAO_CONTAR (EMISSAO date, INICIO date, FIM date)
returns (
    DATA_QUITACAO date,
    NOTA_SAIDA integer,
    ID_VENDEDOR integer,
    VALOR numeric(18, 4),
    PARCELAS integer)
as
begin
    for select R.REC_DTRECEBIMENTO, N.NFS_IDNFSAIDA, N.NFS_IDVENDEDOR,
               coalesce(N.NFS_VLRNOTAFISCAL, 0), R.REC_PARCQUANTIDADE
        from TBCONTAR R
        inner join TBNFSAIDA N on N.NFS_IDNFSAIDA = R.REC_IDNFSAIDA
            and N.NFS_SERIE = R.REC_NFSERIE
        where R.REC_SITUACAO = 'L' and R.REC_DTRECEBIMENTO between :INICIO and :FIM
          and cast(N.NFS_DTEMISSAO as date) >= :EMISSAO
          and coalesce(R.REC_GERA_COMISSAO, '') <> 'N'
        into :DATA_QUITACAO, :NOTA_SAIDA, :ID_VENDEDOR, :VALOR, :PARCELAS
    do begin
        if (PARCELAS is null or PARCELAS < 1) then
            PARCELAS = 1;
        suspend;
    end
end^

set term ; ^

/* Purchases against sales of a period (whole days): one row per product bought or sold, with
   the quantity and value of the items of the closed, not cancelled purchase entries entered
   in the period, the quantity and value sold (the sales base, each sale once), the current
   balance and the product's department, brand and section (0 without section). */
set term ^ ;

create procedure PR_ENTRADAS_X_VENDAS (INICIO date, FIM date)
returns (
    ID_PRODUTO integer,
    DESCRICAO varchar(120),
    QUANT_COMPRA numeric(18, 4),
    VALOR_CUSTO numeric(18, 4),
    QUANT_VENDA numeric(18, 4),
    VALOR_VENDA numeric(18, 4),
    EST_ATUAL numeric(18, 4),
    ID_DEPARTAMENTO integer,
    ID_MARCA integer,
    ID_SECAO integer)
as
begin
    for select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, coalesce(C.QUANTIDADE, 0),
               coalesce(C.VALOR, 0), coalesce(V.QUANTIDADE, 0), coalesce(V.VALOR, 0),
               coalesce(P.PROD_QTENTRADAS, 0) - coalesce(P.PROD_QTSAIDAS, 0),
               P.PROD_IDDEPARTAMENTO, P.PROD_IDMARCA, coalesce(P.PROD_IDSECAO, 0)
        from TBPRODUTO P
        left join (select I.NFEI_IDPRODUTO PRODUTO, sum(I.NFEI_QUANTIDADE) QUANTIDADE,
                          sum(I.NFEI_VLRTOTAL) VALOR
                   from TBNFENTRADA N
                   inner join TBNFENTRADAITEM I on I.NFEI_IDNFENTRADA = N.NFE_IDNFENTRADA
                   where N.NFE_SITUACAO = 'F' and coalesce(N.NFE_CANCELADO, 'N') = 'N'
                     and N.NFE_DTENTRADA between :INICIO and :FIM
                   group by I.NFEI_IDPRODUTO) C on C.PRODUTO = P.PROD_IDPRODUTO
        left join (select G.PRODUTO, sum(G.QUANTIDADE) QUANTIDADE, sum(G.VL_TOTAL_ITEM) VALOR
                   from VW_VENDA_GERAL G
                   where G.DATA_EMISSAO between :INICIO and :FIM
                   group by G.PRODUTO) V on V.PRODUTO = P.PROD_IDPRODUTO
        where C.PRODUTO is not null or V.PRODUTO is not null
        order by P.PROD_DESCRICAO, P.PROD_IDPRODUTO
        into :ID_PRODUTO, :DESCRICAO, :QUANT_COMPRA, :VALOR_CUSTO, :QUANT_VENDA, :VALOR_VENDA,
             :EST_ATUAL, :ID_DEPARTAMENTO, :ID_MARCA, :ID_SECAO
    do
        suspend;
end^

set term ; ^

/* The payment lines of the sales base one by one, as paid less the change given back: the
   coupons not cancelled and the finished sales not already counted through their coupon (the
   same rule as VW_VENDA_GERAL). DT_EMISSAO is the document's day, EMISSAO its moment. */
create view VW_FORMAS_PAGAMENTO_DATA (DT_EMISSAO, FINALIZADORA, VALOR, ID_FINALIZADORA,
    EMISSAO) as
select cast(C.CUF_DTEMISSAO as date), F.FIN_DESCRICAO,
    coalesce(P.CFF_VALOR, 0) - coalesce(P.CFF_TROCO, 0), P.CFF_IDFINALIZADORA, C.CUF_DTEMISSAO
from TBCUPOMFISCAL C
inner join TBCUPOMFISCALFINALIZADORA P on P.CFF_IDCPFISCAL = C.CUF_IDCPFISCAL
left join TBFINALIZADORA F on F.FIN_IDFINALIZADORA = P.CFF_IDFINALIZADORA
where C.CUF_CANCELADO = 'N'
union all
select cast(V.VEN_DATA as date), F.FIN_DESCRICAO,
    coalesce(P.VALOR_PAGTO, 0) - coalesce(P.VALOR_TROCO, 0), P.ID_FINALIZADORA, V.VEN_DATA
from TBVENDA V
inner join TBVENDAPAGAMENTO_FINALIZADORA P on P.ID_VENDA = V.VEN_IDVENDA
left join TBFINALIZADORA F on F.FIN_IDFINALIZADORA = P.ID_FINALIZADORA
where V.VEN_SITUACAO = 'F'
  and not (exists (select 1 from TBNFSAIDA N_V1 where N_V1.NFS_IDNFSAIDA = V.VEN_IDNFSAIDA and N_V1.NFS_SERIE = V.VEN_IDNFSAIDASERIE and N_V1.NFS_MODULO_ORIGEM = 'VENDA' and
  (exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = N_V1.NFS_SERIE and R_V1.ID_NFSAIDA = N_V1.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(N_V1.NFS_REF_CHAVE, '')) <> '' and C_V1.DFE_CHAVE = N_V1.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = N_V1.NFS_SERIE and R_V1.ID_NFSAIDA = N_V1.NFS_IDNFSAIDA and R_V1.ECF > 0 and R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where N_V1.NFS_REF_ECF > 0 and N_V1.NFS_REF_COO > 0 and C_V1.CUF_ECF = N_V1.NFS_REF_ECF and C_V1.CUF_COOCUPOM = N_V1.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = N_V1.NFS_REF_ECF and D_V1.CUF_COOCUPOM = N_V1.NFS_REF_COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))))
  or exists (select 1 from TBNFSAIDA N_V2 where N_V2.NFS_IDORIGEM = V.VEN_IDVENDA and N_V2.NFS_MODULO_ORIGEM = 'VENDA' and
  (exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = N_V2.NFS_SERIE and R_V1.ID_NFSAIDA = N_V2.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(N_V2.NFS_REF_CHAVE, '')) <> '' and C_V1.DFE_CHAVE = N_V2.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = N_V2.NFS_SERIE and R_V1.ID_NFSAIDA = N_V2.NFS_IDNFSAIDA and R_V1.ECF > 0 and R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where N_V2.NFS_REF_ECF > 0 and N_V2.NFS_REF_COO > 0 and C_V1.CUF_ECF = N_V2.NFS_REF_ECF and C_V1.CUF_COOCUPOM = N_V2.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = N_V2.NFS_REF_ECF and D_V1.CUF_COOCUPOM = N_V2.NFS_REF_COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N')))));

set term ^ ;

/* The period's receipts per payment form, from the day of DATAI to the end of the day of
   DATAF whatever their times (a typed end date at 00:00 covers its day). */
create procedure SP_VENDA_POR_FINALIZADORA (DATAI timestamp, DATAF timestamp)
returns (
    ID_FINALIZADORA integer,
    DESCRICAO varchar(15),
    VALOR_TOTAL numeric(18, 4))
as
declare variable INICIO date;
declare variable FIM date;
begin
    INICIO = cast(DATAI as date);
    FIM = cast(DATAF as date);
    for select V.ID_FINALIZADORA, max(V.FINALIZADORA), sum(V.VALOR)
        from VW_FORMAS_PAGAMENTO_DATA V
        where V.EMISSAO >= :INICIO and V.EMISSAO < dateadd(1 day to :FIM)
        group by V.ID_FINALIZADORA
        order by 2, 1
        into :ID_FINALIZADORA, :DESCRICAO, :VALOR_TOTAL
    do
        suspend;
end^

/* The card receivables not cancelled with their transaction date in the period, by card, day
   and transaction: the card's description (trimmed), its financial company and kind, and each
   fee as the value x the card's rate of that fee / 100, the net value less the three fees. */
create procedure PR_VENDACARTAO (DT_INICIAL date, DT_FINAL date)
returns (
    CTC_CARTAO varchar(50),
    CTC_FINANCEIRA varchar(100),
    CTC_CARTIPO varchar(50),
    CTC_DTTRANSACAO date,
    CTC_VALOR numeric(18, 4),
    CTC_CARVLRTXADMINISTRATIVA numeric(18, 4),
    CTC_CARVLRTXMENSAL numeric(18, 4),
    CTC_CARVLRTXOUTRAS numeric(18, 4),
    CTC_VLRLIQUIDO numeric(18, 4))
as
declare variable TX_ADM numeric(18, 4);
declare variable TX_MENSAL numeric(18, 4);
declare variable TX_OUTRAS numeric(18, 4);
begin
    for select trim(K.CRT_DESCRICAO), F.NOME, K.CRT_TIPO, C.CTC_DTTRANSACAO,
               coalesce(C.CTC_VALOR, 0), coalesce(K.CRT_VLRTXADMINISTRATIVA, 0),
               coalesce(K.CRT_VLRTXMENSAL, 0), coalesce(K.CRT_VLRTXOUTRAS, 0)
        from TBCARTAOCONTROLE C
        inner join TBCARTAO K on K.CRT_IDCARTAO = C.CTC_IDCARTAO
        left join TBCARTAOFINANCEIRA F on F.ID = K.CRT_IDFINANCEIRA
        where C.CTC_SITUACAO <> 'C' and C.CTC_DTTRANSACAO between :DT_INICIAL and :DT_FINAL
        order by K.CRT_DESCRICAO, K.CRT_IDCARTAO, C.CTC_DTTRANSACAO, C.CTC_IDCARTAOCONTROLE
        into :CTC_CARTAO, :CTC_FINANCEIRA, :CTC_CARTIPO, :CTC_DTTRANSACAO, :CTC_VALOR, :TX_ADM,
             :TX_MENSAL, :TX_OUTRAS
    do begin
        CTC_CARVLRTXADMINISTRATIVA = CTC_VALOR * TX_ADM / 100;
        CTC_CARVLRTXMENSAL = CTC_VALOR * TX_MENSAL / 100;
        CTC_CARVLRTXOUTRAS = CTC_VALOR * TX_OUTRAS / 100;
        CTC_VLRLIQUIDO = CTC_VALOR - CTC_CARVLRTXADMINISTRATIVA - CTC_CARVLRTXMENSAL
            - CTC_CARVLRTXOUTRAS;
        suspend;
    end
end^

/* Each seller's sales of the period (whole days) in the sales base, of every product
   (PRODUTO 0) or of one, with 100 x value / the period's total in two decimals; the sales
   without seller make one row "Sem vendedor" with a null code. */
create procedure SP_VENDA_MARGEM_VENDEDOR (INICIO date, FIM date, PRODUTO integer)
returns (
    VENDEDOR integer,
    VENDEDOR_NOME varchar(50),
    VALOR_VENDA numeric(18, 4),
    VALOR_PERCENTAGEM numeric(18, 2))
as
declare variable TOTAL numeric(18, 4);
begin
    select coalesce(sum(G.VL_TOTAL_ITEM), 0) from VW_VENDA_GERAL G
    where G.DATA_EMISSAO between :INICIO and :FIM and (:PRODUTO = 0 or G.PRODUTO = :PRODUTO)
    into :TOTAL;
    for select U.USU_IDUSUARIO, coalesce(U.USU_NOME, 'Sem vendedor'), sum(G.VL_TOTAL_ITEM)
        from VW_VENDA_GERAL G
        left join TBUSUARIO U on U.USU_IDUSUARIO = G.VENDEDOR
        where G.DATA_EMISSAO between :INICIO and :FIM and (:PRODUTO = 0 or G.PRODUTO = :PRODUTO)
        group by U.USU_IDUSUARIO, U.USU_NOME
        order by 3 desc, 2
        into :VENDEDOR, :VENDEDOR_NOME, :VALOR_VENDA
    do begin
        if (TOTAL = 0) then
            VALOR_PERCENTAGEM = 0;
        else
            VALOR_PERCENTAGEM = cast(VALOR_VENDA as double precision) * 100 / TOTAL;
        suspend;
    end
end^

set term ; ^

/* The point of sale's coupon items not cancelled of coupons not cancelled, each with its day
   and its kind: "Venda PDV" for a coupon with a fiscal document number, "Venda PDV Extra"
   without one. */
create view VWCONSOLIDACUPOM (TIPO, CUF_IDCPFISCAL, CUF_DTEMISSAO, DFE_NUMERO, DFE_SERIE,
    DFE_CHAVE, CFI_IDPRODUTO, PROD_DESCRICAO, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRDESCONTO,
    CFI_VLRTOTAL) as
select iif(coalesce(C.DFE_NUMERO, 0) <> 0, cast('Venda PDV' as varchar(20)),
    cast('Venda PDV Extra' as varchar(20))),
    C.CUF_IDCPFISCAL, cast(C.CUF_DTEMISSAO as date), C.DFE_NUMERO, C.DFE_SERIE, C.DFE_CHAVE,
    I.CFI_IDPRODUTO, P.PROD_DESCRICAO, I.CFI_QUANTIDADE, I.CFI_VLRUNITARIO,
    coalesce(I.CFI_VLRDESCONTO, 0), I.CFI_VLRTOTAL
from TBCUPOMFISCAL C
inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL
left join TBPRODUTO P on P.PROD_IDPRODUTO = I.CFI_IDPRODUTO
where C.CUF_CANCELADO = 'N' and I.CFI_CANCELADO = 'N';

/* PIS and COFINS of the coupon and note items of the sales base (coupons not cancelled, the
   independent sales notes), as stored on each item: the coupon lines' PIS_ and COFINS_ columns
   that the EFD Contribuições recalculation keeps, the note lines' NFSI_PIS_ and NFSI_COFINS_
   ones; the CSTs as integers. */
create view VW_APURACAO_PISCOFINS_ITEM (DATA, ID_PRODUTO, QUANTIDADE, VLR_TOTAL, VLR_BASE_PIS,
    PIS_ALIQUOTA, VLR_PIS, VLR_BASE_COFINS, COFINS_ALIQUOTA, VLR_COFINS, PIS_CST, COFINS_CST) as
select cast(C.CUF_DTEMISSAO as date), I.CFI_IDPRODUTO, I.CFI_QUANTIDADE, I.CFI_VLRTOTAL,
    coalesce(I.PIS_VBC, 0), coalesce(I.PIS_VALIQ, 0), coalesce(I.PIS_VIMPOSTO, 0),
    coalesce(I.COFINS_VBC, 0), coalesce(I.COFINS_VALIQ, 0), coalesce(I.COFINS_VIMPOSTO, 0),
    cast(nullif(trim(I.PIS_CST), '') as integer), cast(nullif(trim(I.COFINS_CST), '') as integer)
from TBCUPOMFISCAL C
inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL
where C.CUF_CANCELADO = 'N' and I.CFI_CANCELADO = 'N'
union all
select cast(N.NFS_DTEMISSAO as date), I.NFSI_IDPRODUTO, I.NFSI_QUANTIDADE, I.NFSI_VLRTOTAL,
    coalesce(I.NFSI_PIS_VLRBASE, 0), coalesce(I.NFSI_PIS_ALIQUOTA, 0),
    coalesce(I.NFSI_PIS_VLRIMPOSTO, 0), coalesce(I.NFSI_COFINS_VLRBASE, 0),
    coalesce(I.NFSI_COFINS_ALIQUOTA, 0), coalesce(I.NFSI_COFINS_VLRIMPOSTO, 0),
    cast(nullif(trim(I.NFSI_PIS_SITUACAO), '') as integer),
    cast(nullif(trim(I.NFSI_COFINS_SITUACAO), '') as integer)
from TBNFSAIDA N
inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA
inner join TBCFOP F on F.CFOP_IDCFOP = I.NFSI_IDCFOP and F.CFOP_CONSIDERA_VENDA = 'S'
where N.NFS_TIPO = 'S' and N.NFS_SITUACAO = 'E' and N.NFS_FINALIDADE = 'N'
  and not (exists (select 1 from TBVENDA V_V1 where V_V1.VEN_IDNFSAIDA = N.NFS_IDNFSAIDA
      and V_V1.VEN_IDNFSAIDASERIE = N.NFS_SERIE and V_V1.VEN_SITUACAO = 'F' and exists (select 1
      from TBVENDAITEM W_V1 where W_V1.VENI_IDVENDA = V_V1.VEN_IDVENDA and W_V1.VENI_CANCELADO = 'N'))
    or exists (select 1 from TBVENDA V_V1 where N.NFS_MODULO_ORIGEM = 'VENDA'
      and V_V1.VEN_IDVENDA = N.NFS_IDORIGEM and V_V1.VEN_SITUACAO = 'F' and exists (select 1
      from TBVENDAITEM W_V1 where W_V1.VENI_IDVENDA = V_V1.VEN_IDVENDA and W_V1.VENI_CANCELADO = 'N')))
  and not (exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = N.NFS_SERIE and R_V1.ID_NFSAIDA = N.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(N.NFS_REF_CHAVE, '')) <> '' and C_V1.DFE_CHAVE = N.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = N.NFS_SERIE and R_V1.ID_NFSAIDA = N.NFS_IDNFSAIDA and R_V1.ECF > 0 and R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where N.NFS_REF_ECF > 0 and N.NFS_REF_COO > 0 and C_V1.CUF_ECF = N.NFS_REF_ECF and C_V1.CUF_COOCUPOM = N.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = N.NFS_REF_ECF and D_V1.CUF_COOCUPOM = N.NFS_REF_COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N')));

set term ^ ;

/* Per day, product, CSTs and rates (a product with two rate pairs on a day gives two lines). */
create procedure PR_APURACAO_PISCOFINS (DT_INICIAL date, DT_FINAL date)
returns (
    DATA date,
    ID_PRODUTO integer,
    DESCRICAO varchar(120),
    QUANTIDADE numeric(18, 4),
    VLR_TOTAL numeric(18, 4),
    VLR_BASE_PIS numeric(18, 4),
    PIS_ALIQUOTA numeric(18, 4),
    VLR_PIS numeric(18, 4),
    VLR_BASE_COFINS numeric(18, 4),
    COFINS_ALIQUOTA numeric(18, 4),
    VLR_COFINS numeric(18, 4),
    PIS_CST integer,
    COFINS_CST integer)
as
begin
    for select A.DATA, A.ID_PRODUTO, max(P.PROD_DESCRICAO), sum(A.QUANTIDADE), sum(A.VLR_TOTAL),
               sum(A.VLR_BASE_PIS), A.PIS_ALIQUOTA, sum(A.VLR_PIS), sum(A.VLR_BASE_COFINS),
               A.COFINS_ALIQUOTA, sum(A.VLR_COFINS), A.PIS_CST, A.COFINS_CST
        from VW_APURACAO_PISCOFINS_ITEM A
        left join TBPRODUTO P on P.PROD_IDPRODUTO = A.ID_PRODUTO
        where A.DATA between :DT_INICIAL and :DT_FINAL
        group by A.DATA, A.ID_PRODUTO, A.PIS_CST, A.COFINS_CST, A.PIS_ALIQUOTA,
                 A.COFINS_ALIQUOTA
        order by A.DATA, 3, A.ID_PRODUTO, A.PIS_CST, A.COFINS_CST
        into :DATA, :ID_PRODUTO, :DESCRICAO, :QUANTIDADE, :VLR_TOTAL, :VLR_BASE_PIS,
             :PIS_ALIQUOTA, :VLR_PIS, :VLR_BASE_COFINS, :COFINS_ALIQUOTA, :VLR_COFINS, :PIS_CST,
             :COFINS_CST
    do
        suspend;
end^

/* The same per day, CSTs and rates; rates are never summed. */
create procedure PR_APURACAO_PISCOFINS_TOTAL_DIA (DT_INICIAL date, DT_FINAL date)
returns (
    DATA date,
    VLR_TOTAL numeric(18, 4),
    VLR_BASE_PIS numeric(18, 4),
    PIS_ALIQUOTA numeric(18, 4),
    VLR_PIS numeric(18, 4),
    VLR_BASE_COFINS numeric(18, 4),
    COFINS_ALIQUOTA numeric(18, 4),
    VLR_COFINS numeric(18, 4),
    PIS_CST integer,
    COFINS_CST integer)
as
begin
    for select A.DATA, sum(A.VLR_TOTAL), sum(A.VLR_BASE_PIS), A.PIS_ALIQUOTA, sum(A.VLR_PIS),
               sum(A.VLR_BASE_COFINS), A.COFINS_ALIQUOTA, sum(A.VLR_COFINS), A.PIS_CST,
               A.COFINS_CST
        from VW_APURACAO_PISCOFINS_ITEM A
        where A.DATA between :DT_INICIAL and :DT_FINAL
        group by A.DATA, A.PIS_CST, A.COFINS_CST, A.PIS_ALIQUOTA, A.COFINS_ALIQUOTA
        order by A.DATA, A.PIS_CST, A.COFINS_CST, A.PIS_ALIQUOTA, A.COFINS_ALIQUOTA
        into :DATA, :VLR_TOTAL, :VLR_BASE_PIS, :PIS_ALIQUOTA, :VLR_PIS, :VLR_BASE_COFINS,
             :COFINS_ALIQUOTA, :VLR_COFINS, :PIS_CST, :COFINS_CST
    do
        suspend;
end^

set term ; ^

/* The ICMS assessment of a period: the entries ('E') as the fiscal entries give them, the
   exits ('S') of the outgoing notes' goods and the lines of the NFC-e and CF-e not cancelled
   as the EFD reads them (accounting value the line's operation value; CST 40 and 41 exempt;
   what is neither base nor exempt as other). CFOP_TIPO is the CFOP's first digit. */
set term ^ ;

create procedure PR_APURACAO_ICMS (DT_INICIAL date, DT_FINAL date)
returns (
    TIPO char(1),
    CFOP_TIPO char(1),
    CFOP varchar(10),
    VL_CONTABIL numeric(18, 4),
    VL_ICMS_BC numeric(18, 4),
    VL_ICMS_IMPOSTO numeric(18, 4),
    VL_ISENTAS numeric(18, 4),
    VL_OUTRAS numeric(18, 4))
as
declare variable NUMERO integer;
declare variable CST varchar(3);
begin
    TIPO = 'E';
    for select E.CFOP, coalesce(E.VL_CONTABIL, 0), coalesce(E.VL_ICMS_BC, 0),
               coalesce(E.VL_ICMS_IMPOSTO, 0), coalesce(E.VL_ISENTAS, 0), coalesce(E.VL_OUTRAS, 0)
        from PR_LANCAMENTOS_ENTRADAS(:DT_INICIAL, :DT_FINAL, 'N') E
        into :NUMERO, :VL_CONTABIL, :VL_ICMS_BC, :VL_ICMS_IMPOSTO, :VL_ISENTAS, :VL_OUTRAS
    do begin
        CFOP = cast(NUMERO as varchar(10));
        CFOP_TIPO = left(CFOP, 1);
        suspend;
    end
    TIPO = 'S';
    for select S.CFOP, coalesce(S.VL_CONTABIL, 0), coalesce(S.VL_ICMS_BC, 0),
               coalesce(S.VL_ICMS_IMPOSTO, 0), coalesce(S.VL_ISENTAS, 0), coalesce(S.VL_OUTRAS, 0)
        from PR_LANCAMENTOS_SAIDAS(:DT_INICIAL, :DT_FINAL, 'N') S
        into :NUMERO, :VL_CONTABIL, :VL_ICMS_BC, :VL_ICMS_IMPOSTO, :VL_ISENTAS, :VL_OUTRAS
    do begin
        CFOP = cast(NUMERO as varchar(10));
        CFOP_TIPO = left(CFOP, 1);
        suspend;
    end
    for select C.CFOP, C.CST_ICMS, C.VL_OPR, C.VL_BC_ICMS, C.VL_ICMS
        from SP_SPED_FISCAL_ITENS_CUPONS(:DT_INICIAL, :DT_FINAL, 0, 1, 1) C
        where C.CUPOM_CANCELADO = 'N'
        into :NUMERO, :CST, :VL_CONTABIL, :VL_ICMS_BC, :VL_ICMS_IMPOSTO
    do begin
        CFOP = cast(NUMERO as varchar(10));
        CFOP_TIPO = left(CFOP, 1);
        VL_ISENTAS = iif(right(CST, 2) in ('40', '41'), VL_CONTABIL, 0);
        VL_OUTRAS = maxvalue(VL_CONTABIL - VL_ICMS_BC - VL_ISENTAS, 0);
        suspend;
    end
end^

set term ; ^

/* ---- The analysis centre: saved views and panels, their revisions, sharing and each user's
   preference. The texts are UTF8 (the centre's connections use that character set), so any
   name the editor accepts is kept. ---- */

create generator GEN_CA_VISAO;

create table TB_CA_VISAO (
    ID bigint not null,
    EMPRESA integer not null,
    PROPRIETARIO integer not null,
    NOME varchar(90) character set UTF8 not null,
    DESCRICAO varchar(1000) character set UTF8,
    PASTA varchar(60) character set UTF8,
    TIPO char(1) character set none not null,
    REVISAO integer not null,
    ARQUIVADA char(1) character set none default 'N' not null,
    ALTERADA_EM timestamp default current_timestamp not null,
    constraint PK_TB_CA_VISAO primary key (ID),
    constraint CK_TB_CA_VISAO_TIPO check (TIPO in ('V', 'P')),
    constraint CK_TB_CA_VISAO_ARQUIVADA check (ARQUIVADA in ('S', 'N'))
);

create index IDX_TB_CA_VISAO_EMPRESA on TB_CA_VISAO (EMPRESA, ARQUIVADA);

/* One row per saved revision, never changed: OPERACAO identifies the save that wrote it. */
create table TB_CA_REVISAO (
    VISAO bigint not null,
    REVISAO integer not null,
    AUTOR integer not null,
    OPERACAO char(38) character set none not null,
    NOME varchar(90) character set UTF8 not null,
    DESCRICAO varchar(1000) character set UTF8,
    PASTA varchar(60) character set UTF8,
    FORMATO integer not null,
    CATALOGO integer not null,
    DEFINICAO blob sub_type text character set UTF8 not null,
    CRIADA_EM timestamp default current_timestamp not null,
    constraint PK_TB_CA_REVISAO primary key (VISAO, REVISAO),
    constraint FK_TB_CA_REVISAO_VISAO foreign key (VISAO) references TB_CA_VISAO (ID)
);

create index IDX_TB_CA_REVISAO_OPERACAO on TB_CA_REVISAO (OPERACAO, AUTOR);

create table TB_CA_ACESSO (
    VISAO bigint not null,
    USUARIO integer not null,
    PAPEL char(1) character set none not null,
    constraint PK_TB_CA_ACESSO primary key (VISAO, USUARIO),
    constraint FK_TB_CA_ACESSO_VISAO foreign key (VISAO) references TB_CA_VISAO (ID),
    constraint CK_TB_CA_ACESSO_PAPEL check (PAPEL in ('C', 'E'))
);

create table TB_CA_PREFERENCIA (
    VISAO bigint not null,
    USUARIO integer not null,
    FAVORITA char(1) character set none default 'N' not null,
    LAYOUT blob sub_type text character set UTF8,
    constraint PK_TB_CA_PREFERENCIA primary key (VISAO, USUARIO),
    constraint FK_TB_CA_PREFERENCIA_VISAO foreign key (VISAO) references TB_CA_VISAO (ID),
    constraint CK_TB_CA_PREFERENCIA_FAVORITA check (FAVORITA in ('S', 'N'))
);

create exception EX_CA_REVISAO_IMUTAVEL 'As revisoes de uma visao nao podem ser alteradas.';

set term ^ ;

create trigger TB_CA_REVISAO_BUD for TB_CA_REVISAO active before update or delete position 0
as
begin
    exception EX_CA_REVISAO_IMUTAVEL;
end^

set term ; ^

/* The value of each item of the sales base with its day and its time of day, for the sales
   performance charts: coupons and sales carry the moment they were made, so the hourly charts
   place them; a note carries its emission's time. */
create view VW_PRODUTO_VENDA (DT_VENDA, HR_VENDA, VL_TOTAL) as
select G.DATA_EMISSAO, cast(G.EMISSAO as time), G.VL_TOTAL_ITEM
from VW_VENDA_GERAL G;

/* Each seller's sales indicators of a period (whole days), from the sales base so that a sale
   counts once. An attendance is a document (coupon, sale or note); pieces are the summed
   quantities; a day and an hour (of a day) count when a document was made in them. Documents
   whose seller is not a user, or that have none, make one row "Sem vendedor" without a code.
   A row exists only with a document, so no ratio divides by zero. */
set term ^ ;

create procedure PR_INDICADORES_VENDA (INICIO date, FIM date)
returns (
    ID_VENDEDOR integer,
    NOME_VENDEDOR varchar(50),
    DT_INICIAL date,
    DT_FINAL date,
    VL_TOTAL numeric(18, 4),
    QT_CUPONS integer,
    QT_PECAS_VENDIDAS numeric(18, 4),
    PECAS_POR_ATENDIMENTO numeric(18, 4),
    VALOR_POR_ATENDIMENTO numeric(18, 4),
    VALOR_MEDIO_VENDEDOR_DIA numeric(18, 4),
    VENDA_HORA numeric(18, 4))
as
declare variable DIAS integer;
declare variable HORAS integer;
declare variable APELIDO varchar(50);
begin
    for select U.USU_IDUSUARIO, max(U.USU_NOME), max(U.USU_APELIDO), min(D.DIA), max(D.DIA),
               sum(D.VALOR), count(*), sum(D.PECAS), count(distinct D.DIA),
               count(distinct D.HORA)
        from (select G.VENDEDOR, G.ORIGEM, G.SERIE, G.DOCUMENTO, min(G.DATA_EMISSAO) as DIA,
                     datediff(hour from timestamp '2000-01-01 00:00:00' to min(G.EMISSAO))
                         as HORA,
                     coalesce(sum(G.VL_TOTAL_ITEM), 0) as VALOR,
                     coalesce(sum(G.QUANTIDADE), 0) as PECAS
              from VW_VENDA_GERAL G
              where G.EMISSAO >= :INICIO and G.EMISSAO < dateadd(1 day to :FIM)
              group by G.VENDEDOR, G.ORIGEM, G.SERIE, G.DOCUMENTO) D
        left join TBUSUARIO U on U.USU_IDUSUARIO = D.VENDEDOR
        group by U.USU_IDUSUARIO
        into :ID_VENDEDOR, :NOME_VENDEDOR, :APELIDO, :DT_INICIAL, :DT_FINAL, :VL_TOTAL,
             :QT_CUPONS, :QT_PECAS_VENDIDAS, :DIAS, :HORAS
    do begin
        if (ID_VENDEDOR is null) then
            NOME_VENDEDOR = 'Sem vendedor';
        else if (coalesce(trim(NOME_VENDEDOR), '') = '') then
            NOME_VENDEDOR = APELIDO;
        PECAS_POR_ATENDIMENTO = cast(QT_PECAS_VENDIDAS / cast(QT_CUPONS as double precision)
                                     as numeric(18, 4));
        VALOR_POR_ATENDIMENTO = cast(VL_TOTAL / cast(QT_CUPONS as double precision)
                                     as numeric(18, 4));
        VALOR_MEDIO_VENDEDOR_DIA = cast(VL_TOTAL / cast(DIAS as double precision)
                                        as numeric(18, 4));
        VENDA_HORA = cast(VL_TOTAL / cast(HORAS as double precision) as numeric(18, 4));
        suspend;
    end
end^

set term ; ^
