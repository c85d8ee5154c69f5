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

set term ^ ;

/* The note check report: one row per note and CFOP of the period, for entries ("E"), exits
   ("S") or both ("A"). Entries are the uncancelled purchase entries by entry date, keyed by
   their entry code; exits the emitted outgoing notes by emission day, keyed by their number.
   TIPO_DOCUMENTO tells them apart ("E", "S"). The total is the lines' value less discount
   with their ST and IPI; exempt are the exempt or untaxed values, other the values of lines
   with no ICMS base that are not exempt, reduced base what the base reduction leaves out. */
create procedure SP_NF_CONFERENCIA (INICIO date, FIM date, TIPO char(1))
returns (IDNF integer, TIPO_DOCUMENTO varchar(10), DATA_ENTRADA date,
    NUMERO_INICIAL integer, CFOP integer, RAZAO_SOCIAL varchar(60),
    VALOR_TOTAL numeric(18,4), VALOR_BASE_ICMS numeric(18,4), VALOR_ICMS numeric(18,4),
    VALOR_BASE_ICMSST numeric(18,4), VALOR_ICMSST numeric(18,4), VALOR_ISENTAS numeric(18,4),
    VALOR_OUTRAS numeric(18,4), VALOR_BASEREDUZIDA numeric(18,4))
as
begin
    if (TIPO in ('E', 'A')) then
        for select N.NFE_IDNFENTRADA, 'E', N.NFE_DTENTRADA, N.NFE_NUMERO, I.NFEI_IDCFOP,
                   F.FOR_RAZAOSOCIAL,
                   sum(I.NFEI_VLRTOTAL - I.NFEI_VLRDESCONTO + I.NFEI_VLRICMSST + I.NFEI_VLRIPI),
                   sum(I.NFEI_ICMS_VBC), sum(I.NFEI_ICMS_VICMS), sum(I.NFEI_VLRBASEICMSST),
                   sum(I.NFEI_VLRICMSST), sum(I.NFEI_VLRISENTASNTRIBUTADA),
                   sum(iif(coalesce(I.NFEI_ICMS_VBC, 0) = 0
                           and coalesce(I.NFEI_VLRISENTASNTRIBUTADA, 0) = 0,
                           I.NFEI_VLRTOTAL - I.NFEI_VLRDESCONTO, 0)),
                   sum(iif(coalesce(I.NFEI_BASEICMS, 100) < 100 and I.NFEI_ICMS_VBC > 0,
                           (I.NFEI_VLRTOTAL - I.NFEI_VLRDESCONTO) - I.NFEI_ICMS_VBC, 0))
            from TBNFENTRADA N
            join TBNFENTRADAITEM I on I.NFEI_IDNFENTRADA = N.NFE_IDNFENTRADA
            left join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = N.NFE_IDFORNECEDOR
            where N.NFE_DTENTRADA between :INICIO and :FIM
              and coalesce(N.NFE_CANCELADO, 'N') <> 'S' and coalesce(N.NFE_SITUACAO, 'A') <> 'C'
            group by N.NFE_IDNFENTRADA, N.NFE_DTENTRADA, N.NFE_NUMERO, I.NFEI_IDCFOP,
                     F.FOR_RAZAOSOCIAL
            into :IDNF, :TIPO_DOCUMENTO, :DATA_ENTRADA, :NUMERO_INICIAL, :CFOP, :RAZAO_SOCIAL,
                 :VALOR_TOTAL, :VALOR_BASE_ICMS, :VALOR_ICMS, :VALOR_BASE_ICMSST, :VALOR_ICMSST,
                 :VALOR_ISENTAS, :VALOR_OUTRAS, :VALOR_BASEREDUZIDA
        do
            suspend;
    if (TIPO in ('S', 'A')) then
        for select S.NFS_IDNFSAIDA, 'S', cast(S.NFS_DTEMISSAO as date), S.NFS_IDNFSAIDA,
                   I.NFSI_IDCFOP, C.CLI_RAZAOSOCIAL,
                   sum(I.NFSI_VLRTOTAL - I.NFSI_VLRDESCONTO + I.NFSI_ST_VLRICMS
                       + I.NFSI_IPI_VLRIMPOSTO),
                   sum(I.NFSI_VLRBASEICMS), sum(I.NFSI_VLRICMS), sum(I.NFSI_ST_VLRBASEICMS),
                   sum(I.NFSI_ST_VLRICMS),
                   sum(iif(I.NFSI_IDCSTB in ('30', '40', '41')
                           or I.NFSI_SN_CSOSN in ('103', '300', '400'),
                           I.NFSI_VLRTOTAL - I.NFSI_VLRDESCONTO, 0)),
                   sum(iif(coalesce(I.NFSI_VLRBASEICMS, 0) = 0
                           and coalesce(I.NFSI_IDCSTB, '') not in ('30', '40', '41')
                           and coalesce(I.NFSI_SN_CSOSN, '') not in ('103', '300', '400'),
                           I.NFSI_VLRTOTAL - I.NFSI_VLRDESCONTO, 0)),
                   sum(iif(coalesce(I.NFSI_BASEICMS, 100) between 0.0001 and 99.9999
                           and I.NFSI_VLRBASEICMS > 0,
                           (I.NFSI_VLRTOTAL - I.NFSI_VLRDESCONTO) - I.NFSI_VLRBASEICMS, 0))
            from TBNFSAIDA S
            join TBNFSAIDAITEM I on I.NFSI_IDNFSAIDA = S.NFS_IDNFSAIDA
                                and I.NFSI_SERIE = S.NFS_SERIE
            left join TBCLIENTE C on C.CLI_IDCLIENTE = S.NFS_IDCLIENTE
            where S.NFS_DTEMISSAO >= :INICIO and S.NFS_DTEMISSAO < dateadd(1 day to :FIM)
              and S.NFS_SITUACAO = 'E'
            group by S.NFS_IDNFSAIDA, S.NFS_SERIE, 3, I.NFSI_IDCFOP, C.CLI_RAZAOSOCIAL
            into :IDNF, :TIPO_DOCUMENTO, :DATA_ENTRADA, :NUMERO_INICIAL, :CFOP, :RAZAO_SOCIAL,
                 :VALOR_TOTAL, :VALOR_BASE_ICMS, :VALOR_ICMS, :VALOR_BASE_ICMSST, :VALOR_ICMSST,
                 :VALOR_ISENTAS, :VALOR_OUTRAS, :VALOR_BASEREDUZIDA
        do
            suspend;
end^

/* The closed purchase entries of the period by entry date, per note, CFOP and ICMS rate, for
   the fiscal entries check; with SERVICO "S" the service items per CFOP and ISS rate in their
   place. Exempt and other as in the note check report. */
alter procedure PR_LANCAMENTOS_ENTRADAS (INICIO date, FIM date, SERVICO char(1))
returns (ID_NF integer, DT_REFERENCIA date, A_PRAZO char(1), NUMERO integer,
    SERIE varchar(3), TIPO_DOCUMENTO varchar(10), CFOP integer, ALIQUOTA numeric(18,4),
    VL_CONTABIL numeric(18,4), VL_ICMS_BC numeric(18,4), VL_ICMS_IMPOSTO numeric(18,4),
    VL_ISENTAS numeric(18,4), VL_ST numeric(18,4), VL_OUTRAS numeric(18,4))
as
begin
    if (SERVICO = 'S') then
        for select N.NFE_IDNFENTRADA, N.NFE_DTENTRADA, N.NFE_APRAZO, N.NFE_NUMERO, N.NFE_SERIE,
                   N.NFE_IDTIPODOCUMENTO, S.NFES_IDCFOP, S.NFES_ISSQN_PCIMPOSTO,
                   sum(S.NFES_VLTOTAL), sum(S.NFES_ISSQN_VLBC), sum(S.NFES_ISSQN_VLIMPOSTO),
                   0, 0,
                   sum(iif(coalesce(S.NFES_ISSQN_VLBC, 0) = 0, S.NFES_VLTOTAL, 0))
            from TBNFENTRADA N
            join TBNFENTRADASERVICO S on S.NFES_IDNFENTRADA = N.NFE_IDNFENTRADA
            where N.NFE_DTENTRADA between :INICIO and :FIM and N.NFE_SITUACAO = 'F'
              and coalesce(N.NFE_CANCELADO, 'N') <> 'S'
            group by 1, 2, 3, 4, 5, 6, 7, 8
            into :ID_NF, :DT_REFERENCIA, :A_PRAZO, :NUMERO, :SERIE, :TIPO_DOCUMENTO, :CFOP,
                 :ALIQUOTA, :VL_CONTABIL, :VL_ICMS_BC, :VL_ICMS_IMPOSTO, :VL_ISENTAS, :VL_ST,
                 :VL_OUTRAS
        do
            suspend;
    else
        for select N.NFE_IDNFENTRADA, N.NFE_DTENTRADA, N.NFE_APRAZO, N.NFE_NUMERO, N.NFE_SERIE,
                   N.NFE_IDTIPODOCUMENTO, I.NFEI_IDCFOP, I.NFEI_VLRALIQUOTA,
                   sum(I.NFEI_VLRTOTAL - I.NFEI_VLRDESCONTO + I.NFEI_VLRICMSST + I.NFEI_VLRIPI),
                   sum(I.NFEI_ICMS_VBC), sum(I.NFEI_ICMS_VICMS),
                   sum(I.NFEI_VLRISENTASNTRIBUTADA), sum(I.NFEI_VLRICMSST),
                   sum(iif(coalesce(I.NFEI_ICMS_VBC, 0) = 0
                           and coalesce(I.NFEI_VLRISENTASNTRIBUTADA, 0) = 0,
                           I.NFEI_VLRTOTAL - I.NFEI_VLRDESCONTO, 0))
            from TBNFENTRADA N
            join TBNFENTRADAITEM I on I.NFEI_IDNFENTRADA = N.NFE_IDNFENTRADA
            where N.NFE_DTENTRADA between :INICIO and :FIM and N.NFE_SITUACAO = 'F'
              and coalesce(N.NFE_CANCELADO, 'N') <> 'S'
            group by 1, 2, 3, 4, 5, 6, 7, 8
            into :ID_NF, :DT_REFERENCIA, :A_PRAZO, :NUMERO, :SERIE, :TIPO_DOCUMENTO, :CFOP,
                 :ALIQUOTA, :VL_CONTABIL, :VL_ICMS_BC, :VL_ICMS_IMPOSTO, :VL_ISENTAS, :VL_ST,
                 :VL_OUTRAS
        do
            suspend;
end^

set term ; ^
