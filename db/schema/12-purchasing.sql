/* Purchasing: what the purchase entries need of the products', invoicing and finance
   tables, so it runs after their files: the guard of the entry's product serials and the
   four procedures of the closing and the return (db/schema/05-purchasing.sql holds the
   tables). */

create exception EX_NFENTRADA_SERIE_VENDIDA 'Numero de serie ja usado em nota de saida.';

set term ^ ;

/* Deleting an entry takes its product serials with it, but never one that an outgoing note
   took: the delete is refused naming the serial. */
create trigger TBNFENTRADA_AD_NUMSERIE for TBNFENTRADA active after delete position 0
as
declare variable SERIE varchar(60);
begin
    for select NUMERO_SERIE from TBPRODUTO_NUMSERIE
        where ID_NFCOMPRA = old.NFE_IDNFENTRADA
          and (ID_NFVENDA is not null or ID_NFVENDA_SERIE is not null)
        into :SERIE do
        exception EX_NFENTRADA_SERIE_VENDIDA
            'O número de série ' || :SERIE || ' já foi usado em nota de saída.';
    delete from TBPRODUTO_NUMSERIE where ID_NFCOMPRA = old.NFE_IDNFENTRADA;
end^

/* The grade quantities of a closed entry, added to their grade entries as the products'
   stock movement does, and only where the closing moved the product's stock (models 01, 02
   and 55, a CFOP that moves stock; "E" CFOPs enter, the others leave), so that the grade
   and the product stock agree. */
create procedure PR_NFENTRADA_FECHAMENTO_GRADE (NOTA integer)
as
declare variable GRADE bigint;
declare variable QUANTIDADE numeric(18, 4);
declare variable TIPO char(1);
begin
    for select G.ID_GRADE, G.QUANTIDADE, C.CFOP_TIPO
        from TBNFENTRADA_GRADE G
        join TBNFENTRADA N on N.NFE_IDNFENTRADA = G.ID_NF
        join TBNFENTRADAITEM I on I.NFEI_IDNFENTRADA = G.ID_NF
                              and I.NFEI_IDNFENTRADAITEM = G.ID_ITEM
        join TBCFOP C on C.CFOP_IDCFOP = I.NFEI_IDCFOP
        where G.ID_NF = :NOTA and N.NFE_IDTIPODOCUMENTO in ('01', '02', '55')
          and C.CFOP_MOVIMENTA_ESTOQUE = 'S' and G.QUANTIDADE > 0
        order by G.ID_ITEM, G.ID_GRADE
        into :GRADE, :QUANTIDADE, :TIPO do
    begin
        if (TIPO = 'E') then
            update TB_PRODUTO_GRADE set QT_ENTRADAS = QT_ENTRADAS + :QUANTIDADE
            where ID_GRADE = :GRADE;
        else
            update TB_PRODUTO_GRADE set QT_SAIDAS = QT_SAIDAS + :QUANTIDADE
            where ID_GRADE = :GRADE;
        update TB_PRODUTO_GRADE set QT_ESTOQUE = QT_ENTRADAS - QT_SAIDAS where ID_GRADE = :GRADE;
    end
end^

/* Takes back what PR_NFENTRADA_FECHAMENTO_GRADE booked: the opposite movement of each grade
   quantity, as the return moves the product's stock. */
create procedure PR_NFENTRADA_RETORNO_GRADE (NOTA integer)
as
declare variable GRADE bigint;
declare variable QUANTIDADE numeric(18, 4);
declare variable TIPO char(1);
begin
    for select G.ID_GRADE, G.QUANTIDADE, C.CFOP_TIPO
        from TBNFENTRADA_GRADE G
        join TBNFENTRADA N on N.NFE_IDNFENTRADA = G.ID_NF
        join TBNFENTRADAITEM I on I.NFEI_IDNFENTRADA = G.ID_NF
                              and I.NFEI_IDNFENTRADAITEM = G.ID_ITEM
        join TBCFOP C on C.CFOP_IDCFOP = I.NFEI_IDCFOP
        where G.ID_NF = :NOTA and N.NFE_IDTIPODOCUMENTO in ('01', '02', '55')
          and C.CFOP_MOVIMENTA_ESTOQUE = 'S' and G.QUANTIDADE > 0
        order by G.ID_ITEM, G.ID_GRADE
        into :GRADE, :QUANTIDADE, :TIPO do
    begin
        if (TIPO = 'E') then
            update TB_PRODUTO_GRADE set QT_SAIDAS = QT_SAIDAS + :QUANTIDADE
            where ID_GRADE = :GRADE;
        else
            update TB_PRODUTO_GRADE set QT_ENTRADAS = QT_ENTRADAS + :QUANTIDADE
            where ID_GRADE = :GRADE;
        update TB_PRODUTO_GRADE set QT_ESTOQUE = QT_ENTRADAS - QT_SAIDAS where ID_GRADE = :GRADE;
    end
end^

/* Registers the entry's firearm serials as in stock (a serial already registered for the
   same entry and item is left as it is). */
create procedure PR_NFENTRADA_FECHAMENTO_ARMAS (NOTA integer)
as
begin
    insert into TBPRODUTO_NUMSERIE_ARMA (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NSERIE,
        ID_PRODUTO, TPARMA, CANO, DESCRICAO, NFS_IDNFSAIDA)
    select A.NFEI_IDNFENTRADA, A.NFEI_IDNFENTRADAITEM, A.NSERIE, I.NFEI_IDPRODUTO, A.TPARMA,
           A.CANO, A.DESCRICAO, null
    from TBNFENTRADA_ARMASSERIE A
    left join TBNFENTRADAITEM I on I.NFEI_IDNFENTRADA = A.NFEI_IDNFENTRADA
                               and I.NFEI_IDNFENTRADAITEM = A.NFEI_IDNFENTRADAITEM
    where A.NFEI_IDNFENTRADA = :NOTA
      and not exists (select 1 from TBPRODUTO_NUMSERIE_ARMA R
                      where R.NFEI_IDNFENTRADA = A.NFEI_IDNFENTRADA
                        and R.NFEI_IDNFENTRADAITEM = A.NFEI_IDNFENTRADAITEM
                        and R.NSERIE = A.NSERIE);
end^

/* One open payable title per duplicate of the entry: the supplier, the duplicate number as
   document, its due date and value, emitted on the entry date, instalment i of n in the
   order of the numbers, nature 1 as the closing's cash entry, document type 1 (new title).
   A duplicate that already has a title of the same entry and number gets none, so that a
   return that kept the payables and a new closing do not double them. */
create procedure PR_NFENTRADA_FECHAM_DUPLICATA (NOTA integer)
as
declare variable FORNECEDOR integer;
declare variable NUMERO integer;
declare variable ENTRADA date;
declare variable DOCUMENTO varchar(20);
declare variable VENCIMENTO date;
declare variable VALOR numeric(18, 4);
declare variable PARCELA integer = 0;
declare variable PARCELAS integer;
begin
    select NFE_IDFORNECEDOR, NFE_NUMERO, NFE_DTENTRADA from TBNFENTRADA
    where NFE_IDNFENTRADA = :NOTA
    into :FORNECEDOR, :NUMERO, :ENTRADA;
    select count(*) from TBNFENTRADADUPLICATA where ID_NFENTRADA = :NOTA into :PARCELAS;
    for select NUMERO_DOCUMENTO, DT_VENCIMENTO, VALOR from TBNFENTRADADUPLICATA
        where ID_NFENTRADA = :NOTA
        order by NUMERO_DOCUMENTO
        into :DOCUMENTO, :VENCIMENTO, :VALOR do
    begin
        PARCELA = PARCELA + 1;
        if (not exists (select 1 from TBCONTAP
                        where PAG_IDNFENTRADA = :NOTA and PAG_NUMDOCUMENTO = :DOCUMENTO)) then
            insert into TBCONTAP (PAG_IDFORNECEDOR, PAG_IDNATLANCAMENTO, PAG_IDTIPODOCUMENTO,
                PAG_SITUACAO, PAG_NUMDOCUMENTO, PAG_HISTORICO, PAG_TPJURO, PAG_TPTAXAJURO,
                PAG_TPDESCONTO, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_DTCADASTRO, PAG_VALOR,
                PAG_VLRJURO, PAG_VLRDESCONTO, PAG_PARCNUMERO, PAG_PARCQUANTIDADE,
                PAG_IDNFENTRADA)
            values (:FORNECEDOR, 1, 1, 'A', :DOCUMENTO,
                'NF ENTRADA N: ' || coalesce(:NUMERO, 0), 'P', 'D', 'P', :ENTRADA,
                :VENCIMENTO, current_timestamp, :VALOR, 0, 0, :PARCELA, :PARCELAS, :NOTA);
    end
end^

set term ; ^

create index IDX_TBCONTAP_NFENTRADA on TBCONTAP (PAG_IDNFENTRADA, PAG_NUMDOCUMENTO);
