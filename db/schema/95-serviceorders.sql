/* Service orders: the outgoing note made from an open general or workshop order
   (PR_NFSAIDA_IMPORTAR_OS_NORMAL, PR_NFSAIDA_IMPORTAR_OS_OFICINA), run by the export inside
   its transaction before it closes the order. The tables are in 14-serviceorders.sql. */

create exception EX_OS_NOTA_SAIDA 'A ordem de serviço já gerou uma nota de saída.';

set term ^ ;

/* The head of an open outgoing note of origin ORIGEM for the order CODIGO: the customer, the
   seller, numbered by PR_NFSAIDA_PROXIMO_NUMERO in the company's series. Refused while a note
   of that origin for the order is neither cancelled nor denied (a reopened general order could
   otherwise be billed twice). */
create procedure PR_NFSAIDA_OS_CABECALHO (ORIGEM varchar(20), CODIGO integer, CLIENTE integer,
    VENDEDOR integer)
returns (SERIE integer, NUMERO integer)
as
declare variable EXISTENTE integer;
begin
    select first 1 NFS_IDNFSAIDA from TBNFSAIDA
     where NFS_MODULO_ORIGEM = :ORIGEM and NFS_IDORIGEM = :CODIGO
       and coalesce(NFS_SITUACAO, 'A') not in ('C', 'D')
     order by NFS_IDNFSAIDA
      into :EXISTENTE;
    if (EXISTENTE is not null) then
        exception EX_OS_NOTA_SAIDA 'A ordem de serviço ' || CODIGO || ' já gerou a nota de saída '
            || EXISTENTE || '. Cancele ou exclua a nota antes de exportar de novo.';
    select cast(coalesce(nullif(trim(EMP_NFSERIE), ''), '0') as integer) from TBEMPRESA
     where EMP_IDEMPRESA = 1
      into :SERIE;
    SERIE = coalesce(SERIE, 0);
    select NUMERO from PR_NFSAIDA_PROXIMO_NUMERO(:SERIE) into :NUMERO;
    insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_IDVENDEDOR, NFS_DTEMISSAO,
        NFS_DTSAIDA, NFS_SITUACAO, NFS_TIPO, NFS_IDTIPODOCUMENTO, NFS_FINALIDADE,
        NFS_MODULO_ORIGEM, NFS_IDORIGEM)
    values (:NUMERO, :SERIE, :CLIENTE, :VENDEDOR, current_date, current_date, 'A', 'S', '55',
        'N', :ORIGEM, :CODIGO);
    suspend;
end^

/* One goods line of the note: the product's unit, tax (taxed "T": ICMS on the net value at the
   product's rate) and IBS/CBS classification; the total is unit price x quantity to four
   decimals, a tie to even, as the consignment export computes it. */
create procedure PR_NFSAIDA_OS_ITEM (SERIE integer, NUMERO integer, ITEM integer,
    PRODUTO integer, UNIDADE varchar(3), QUANTIDADE numeric(18, 4), UNITARIO numeric(18, 4),
    DESCONTO numeric(18, 4))
returns (TOTAL numeric(18, 4), BASE numeric(18, 4), ICMS numeric(18, 4))
as
declare variable UNIDADE_PRODUTO varchar(3);
declare variable IMPOSTO varchar(1);
declare variable ALIQUOTA numeric(18, 4);
declare variable CLASSE varchar(6);
begin
    select P.PROD_IDUNIDADE, trim(P.PROD_IDSITTRIBUTARIA), coalesce(P.PROD_ICMS, 0), P.CCLASSTRIB
      from TBPRODUTO P where P.PROD_IDPRODUTO = :PRODUTO
      into :UNIDADE_PRODUTO, :IMPOSTO, :ALIQUOTA, :CLASSE;
    DESCONTO = coalesce(DESCONTO, 0);
    TOTAL = FN_ORCAMENTO_ARREDONDAR(UNITARIO * QUANTIDADE);
    BASE = case when IMPOSTO = 'T' then TOTAL - DESCONTO else 0 end;
    ALIQUOTA = case when IMPOSTO = 'T' then ALIQUOTA else 0 end;
    ICMS = cast(BASE * ALIQUOTA / 100 as numeric(18, 4));
    insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, NFSI_IDPRODUTO,
        NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRDESCONTO, NFSI_VLRTOTAL,
        NFSI_VLRALIQUOTA, NFSI_VLRBASEICMS, NFSI_VLRICMS, CCLASSTRIB)
    values (:NUMERO, :SERIE, :ITEM, :PRODUTO,
        coalesce(nullif(trim(:UNIDADE_PRODUTO), ''), nullif(trim(:UNIDADE), ''), 'UN'),
        :QUANTIDADE, :UNITARIO, :DESCONTO, :TOTAL, :ALIQUOTA, :BASE, :ICMS, :CLASSE);
    suspend;
end^

/* The outgoing note of an open general order: its customer, its attendant as the seller, one
   line per product line with its discount (services go on the municipal service note). */
create procedure PR_NFSAIDA_IMPORTAR_OS_NORMAL (CODIGO integer)
as
declare variable CLIENTE integer;
declare variable VENDEDOR integer;
declare variable SERIE integer;
declare variable NUMERO integer;
declare variable ITEM integer = 0;
declare variable PRODUTO integer;
declare variable UNIDADE varchar(3);
declare variable QUANTIDADE numeric(18, 4);
declare variable UNITARIO numeric(18, 4);
declare variable DESCONTO numeric(18, 4);
declare variable TOTAL numeric(18, 4);
declare variable BASE numeric(18, 4);
declare variable VALOR_ICMS numeric(18, 4);
declare variable PRODUTOS numeric(18, 4) = 0;
declare variable DESCONTOS numeric(18, 4) = 0;
declare variable BASES numeric(18, 4) = 0;
declare variable ICMS numeric(18, 4) = 0;
begin
    select ID_CLIENTE, ID_USUARIO from TB_OSGERAL where ID_OSGERAL = :CODIGO
      into :CLIENTE, :VENDEDOR;
    select SERIE, NUMERO from PR_NFSAIDA_OS_CABECALHO('OSGERAL', :CODIGO, :CLIENTE, :VENDEDOR)
      into :SERIE, :NUMERO;
    for select ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO, coalesce(VL_DESCONTO, 0)
          from TB_OSGERAL_ITEM where ID_OSGERAL = :CODIGO order by ID_PRODUTO
          into :PRODUTO, :UNIDADE, :QUANTIDADE, :UNITARIO, :DESCONTO do
    begin
        ITEM = ITEM + 1;
        select TOTAL, BASE, ICMS from PR_NFSAIDA_OS_ITEM(:SERIE, :NUMERO, :ITEM, :PRODUTO,
            :UNIDADE, :QUANTIDADE, :UNITARIO, :DESCONTO)
          into :TOTAL, :BASE, :VALOR_ICMS;
        PRODUTOS = PRODUTOS + TOTAL;
        DESCONTOS = DESCONTOS + DESCONTO;
        BASES = BASES + BASE;
        ICMS = ICMS + VALOR_ICMS;
    end
    update TBNFSAIDA set NFS_VLRPRODUTO = :PRODUTOS, NFS_VLRDESCONTO = :DESCONTOS,
        NFS_VLRNOTAFISCAL = :PRODUTOS - :DESCONTOS, NFS_VLRBASEICMS = :BASES,
        NFS_VLRICMS = :ICMS
     where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO;
end^

/* The outgoing note of an open workshop order: its customer, one line per goods line, the
   shop's goods and then the third parties' goods (goods sold, whoever supplied them); services
   go on the municipal service note. */
create procedure PR_NFSAIDA_IMPORTAR_OS_OFICINA (CODIGO integer)
as
declare variable CLIENTE integer;
declare variable SERIE integer;
declare variable NUMERO integer;
declare variable ITEM integer = 0;
declare variable PRODUTO integer;
declare variable UNIDADE varchar(3);
declare variable QUANTIDADE numeric(18, 4);
declare variable UNITARIO numeric(18, 4);
declare variable TOTAL numeric(18, 4);
declare variable BASE numeric(18, 4);
declare variable VALOR_ICMS numeric(18, 4);
declare variable PRODUTOS numeric(18, 4) = 0;
declare variable BASES numeric(18, 4) = 0;
declare variable ICMS numeric(18, 4) = 0;
begin
    select ID_CLIENTE from TB_ORDEMSERVICO where ID_ORDEMSERVICO = :CODIGO into :CLIENTE;
    select SERIE, NUMERO from PR_NFSAIDA_OS_CABECALHO('OSOFICINA', :CODIGO, :CLIENTE, null)
      into :SERIE, :NUMERO;
    for select ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO
          from (select 1 as SECAO, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO
                  from TB_OSITEM where ID_ORDEMSERVICO = :CODIGO
                union all
                select 2, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO
                  from TB_OSITEMTERCEIRO where ID_ORDEMSERVICO = :CODIGO)
         order by SECAO, ID_PRODUTO
          into :PRODUTO, :UNIDADE, :QUANTIDADE, :UNITARIO do
    begin
        ITEM = ITEM + 1;
        select TOTAL, BASE, ICMS from PR_NFSAIDA_OS_ITEM(:SERIE, :NUMERO, :ITEM, :PRODUTO,
            :UNIDADE, :QUANTIDADE, :UNITARIO, 0)
          into :TOTAL, :BASE, :VALOR_ICMS;
        PRODUTOS = PRODUTOS + TOTAL;
        BASES = BASES + BASE;
        ICMS = ICMS + VALOR_ICMS;
    end
    update TBNFSAIDA set NFS_VLRPRODUTO = :PRODUTOS, NFS_VLRDESCONTO = 0,
        NFS_VLRNOTAFISCAL = :PRODUTOS, NFS_VLRBASEICMS = :BASES, NFS_VLRICMS = :ICMS
     where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO;
end^

set term ; ^
