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
declare variable DOCUMENTO varchar(64);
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

/* ---- Purchase quotations: the products asked, the suppliers taking part and their prices ---- */

create generator SEQ_COTACAO;

/* SITUACAO "A" open (the only situation a quotation has). */
create table TB_COTACAO (
    ID_COTACAO integer not null,
    SITUACAO char(1) default 'A' not null,
    DT_CADASTRO date not null,
    DESCRICAO varchar(100) not null,
    OBSERVACAO varchar(300),
    constraint PK_TB_COTACAO primary key (ID_COTACAO)
);

create index IDX_TB_COTACAO_CADASTRO on TB_COTACAO (DT_CADASTRO);

/* QT_PEDIDA in units of ID_UNIDADE, QT_EMBALAGEM units per package. */
create table TB_COTACAO_PRODUTO (
    ID_COTACAO integer not null,
    ID_PRODUTO integer not null,
    QT_PEDIDA numeric(18, 4) not null,
    ID_UNIDADE varchar(3) not null,
    QT_EMBALAGEM numeric(18, 4) default 1 not null,
    OBSERVACAO varchar(300),
    constraint PK_TB_COTACAO_PRODUTO primary key (ID_COTACAO, ID_PRODUTO),
    constraint FK_TB_COTACAO_PRODUTO_COTACAO foreign key (ID_COTACAO)
        references TB_COTACAO (ID_COTACAO) on delete cascade,
    constraint FK_TB_COTACAO_PRODUTO_PRODUTO foreign key (ID_PRODUTO)
        references TBPRODUTO (PROD_IDPRODUTO)
);

/* PREFERENCIAL "S": the supplier wins every product it priced. */
create table TB_COTACAO_FORNECEDOR (
    ID_COTACAO integer not null,
    ID_FORNECEDOR integer not null,
    PREFERENCIAL char(1) default 'N' not null,
    PRAZO_ENTREGA varchar(100),
    PRAZO_PAGAMENTO varchar(100),
    OBSERVACAO varchar(300),
    constraint PK_TB_COTACAO_FORNECEDOR primary key (ID_COTACAO, ID_FORNECEDOR),
    constraint FK_TB_COTACAO_FORN_COTACAO foreign key (ID_COTACAO)
        references TB_COTACAO (ID_COTACAO) on delete cascade,
    constraint FK_TB_COTACAO_FORN_FORNECEDOR foreign key (ID_FORNECEDOR)
        references TBFORNECEDOR (FOR_IDFORNECEDOR)
);

/* One price per supplier and product of the quotation, kept by the triggers below (the
   writer of the prices only updates them); VL_COTADO 0 while not typed, PREFERENCIAL "S" for a
   price marked preferred. */
create table TB_COTACAO_ITEM (
    ID_COTACAO integer not null,
    ID_FORNECEDOR integer not null,
    ID_PRODUTO integer not null,
    PREFERENCIAL char(1) default 'N' not null,
    VL_COTADO numeric(18, 4) default 0 not null,
    constraint PK_TB_COTACAO_ITEM primary key (ID_COTACAO, ID_FORNECEDOR, ID_PRODUTO),
    constraint FK_TB_COTACAO_ITEM_FORNECEDOR foreign key (ID_COTACAO, ID_FORNECEDOR)
        references TB_COTACAO_FORNECEDOR (ID_COTACAO, ID_FORNECEDOR) on delete cascade
);

create index IDX_TB_COTACAO_ITEM_PRODUTO on TB_COTACAO_ITEM (ID_COTACAO, ID_PRODUTO);

set term ^ ;

/* A supplier joining a quotation gets a price row (0, not preferred) for each product. */
create trigger TB_COTACAO_FORNECEDOR_AI for TB_COTACAO_FORNECEDOR active after insert position 0
as
begin
    insert into TB_COTACAO_ITEM (ID_COTACAO, ID_FORNECEDOR, ID_PRODUTO, PREFERENCIAL, VL_COTADO)
    select new.ID_COTACAO, new.ID_FORNECEDOR, P.ID_PRODUTO, 'N', 0
    from TB_COTACAO_PRODUTO P
    where P.ID_COTACAO = new.ID_COTACAO;
end^

/* A product joining a quotation gets a price row for each supplier already in it. */
create trigger TB_COTACAO_PRODUTO_AI for TB_COTACAO_PRODUTO active after insert position 0
as
begin
    insert into TB_COTACAO_ITEM (ID_COTACAO, ID_FORNECEDOR, ID_PRODUTO, PREFERENCIAL, VL_COTADO)
    select new.ID_COTACAO, F.ID_FORNECEDOR, new.ID_PRODUTO, 'N', 0
    from TB_COTACAO_FORNECEDOR F
    where F.ID_COTACAO = new.ID_COTACAO;
end^

/* A product replaced by another takes its price rows along, back to 0: the prices were typed
   for the old product. */
create trigger TB_COTACAO_PRODUTO_AU for TB_COTACAO_PRODUTO active after update position 0
as
begin
    if (new.ID_PRODUTO <> old.ID_PRODUTO or new.ID_COTACAO <> old.ID_COTACAO) then
        update TB_COTACAO_ITEM set ID_COTACAO = new.ID_COTACAO, ID_PRODUTO = new.ID_PRODUTO,
            VL_COTADO = 0, PREFERENCIAL = 'N'
        where ID_COTACAO = old.ID_COTACAO and ID_PRODUTO = old.ID_PRODUTO;
end^

/* A product leaving the quotation takes its prices with it. */
create trigger TB_COTACAO_PRODUTO_AD for TB_COTACAO_PRODUTO active after delete position 0
as
begin
    delete from TB_COTACAO_ITEM
    where ID_COTACAO = old.ID_COTACAO and ID_PRODUTO = old.ID_PRODUTO;
end^

set term ; ^

create view VW_COTACAO (ID_COTACAO, SITUACAO, SITUACAO_DESCRICAO, DT_CADASTRO, DESCRICAO,
    OBSERVACAO, QT_PRODUTOS, QT_FORNECEDORES) as
select C.ID_COTACAO, C.SITUACAO,
       cast(case C.SITUACAO when 'A' then 'Aberta' else C.SITUACAO end as varchar(20)),
       C.DT_CADASTRO, C.DESCRICAO, C.OBSERVACAO,
       (select count(*) from TB_COTACAO_PRODUTO P where P.ID_COTACAO = C.ID_COTACAO),
       (select count(*) from TB_COTACAO_FORNECEDOR F where F.ID_COTACAO = C.ID_COTACAO)
from TB_COTACAO C;

create view VW_COTACAO_PRODUTO (ID_COTACAO, ID_PRODUTO, PRODUTO_REFERENCIA, PRODUTO_DESCRICAO,
    QT_PEDIDA, ID_UNIDADE, QT_EMBALAGEM, OBSERVACAO) as
select CP.ID_COTACAO, CP.ID_PRODUTO, P.PROD_REFERENCIA, P.PROD_DESCRICAO, CP.QT_PEDIDA,
       CP.ID_UNIDADE, CP.QT_EMBALAGEM, CP.OBSERVACAO
from TB_COTACAO_PRODUTO CP
join TBPRODUTO P on P.PROD_IDPRODUTO = CP.ID_PRODUTO;

/* Every price row with its product as asked and its supplier with the terms of the quotation;
   the phone is the supplier's first registered one. */
create view VW_COTACAO_ITEM (ID_COTACAO, ID_PRODUTO, PRODUTO_DESCRICAO, PRODUTO_REFERENCIA,
    QT_PEDIDA, ID_UNIDADE, QT_EMBALAGEM, ID_FORNECEDOR, FORNECEDOR_RAZAOSOCIAL, FORNECEDOR_FONE,
    FORNECEDOR_PRAZOENTREGA, FORNECEDOR_PRAZOPAGAMENTO, FORNECEDOR_PREFERENCIAL, PREFERENCIAL,
    VL_COTADO_DIGITADO) as
select I.ID_COTACAO, I.ID_PRODUTO, P.PROD_DESCRICAO, P.PROD_REFERENCIA, CP.QT_PEDIDA,
       CP.ID_UNIDADE, CP.QT_EMBALAGEM, I.ID_FORNECEDOR, F.FOR_RAZAOSOCIAL,
       (select first 1 T.FORF_FONE from TBFORFONE T where T.FORF_IDFORNECEDOR = I.ID_FORNECEDOR
        order by T.FORF_TIPO, T.FORF_FONE),
       CF.PRAZO_ENTREGA, CF.PRAZO_PAGAMENTO, CF.PREFERENCIAL, I.PREFERENCIAL, I.VL_COTADO
from TB_COTACAO_ITEM I
join TB_COTACAO_PRODUTO CP on CP.ID_COTACAO = I.ID_COTACAO and CP.ID_PRODUTO = I.ID_PRODUTO
join TB_COTACAO_FORNECEDOR CF on CF.ID_COTACAO = I.ID_COTACAO
    and CF.ID_FORNECEDOR = I.ID_FORNECEDOR
join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = I.ID_FORNECEDOR;

set term ^ ;

/* The winner of each product with a typed price (above 0): the supplier marked preferred on the
   quotation when it priced the product, else a price marked preferred, else the lowest price;
   equal candidates go to the lowest supplier code. VL_TOTAL = price x quantity asked, to four
   decimals with halves to the even digit. */
create procedure PR_COTACAO_APURACAO (CODIGO integer)
returns (ID_FORNECEDOR integer, FORNECEDOR_RAZAOSOCIAL varchar(60),
         FORNECEDOR_PRAZOENTREGA varchar(100), FORNECEDOR_PRAZOPAGAMENTO varchar(100),
         ID_PRODUTO integer, PRODUTO_REFERENCIA varchar(30), PRODUTO_DESCRICAO varchar(100),
         QT_PEDIDA numeric(18, 4), ID_UNIDADE varchar(3), QT_EMBALAGEM numeric(18, 4),
         VL_COTADO_DIGITADO numeric(18, 4), VL_TOTAL numeric(18, 4))
as
declare variable EXATO numeric(18, 8);
declare variable INTEIRO bigint;
declare variable RESTO numeric(18, 8);
begin
    for select ID_PRODUTO, PRODUTO_REFERENCIA, PRODUTO_DESCRICAO, QT_PEDIDA, ID_UNIDADE,
               QT_EMBALAGEM
        from VW_COTACAO_PRODUTO where ID_COTACAO = :CODIGO
        into :ID_PRODUTO, :PRODUTO_REFERENCIA, :PRODUTO_DESCRICAO, :QT_PEDIDA, :ID_UNIDADE,
             :QT_EMBALAGEM
    do
    begin
        ID_FORNECEDOR = null;
        /* The base tables by their keys: the candidates of one product. */
        select first 1 I.ID_FORNECEDOR, I.VL_COTADO
        from TB_COTACAO_ITEM I
        join TB_COTACAO_FORNECEDOR CF on CF.ID_COTACAO = I.ID_COTACAO
            and CF.ID_FORNECEDOR = I.ID_FORNECEDOR
        where I.ID_COTACAO = :CODIGO and I.ID_PRODUTO = :ID_PRODUTO and I.VL_COTADO > 0
        order by iif(CF.PREFERENCIAL = 'S', 0, 1), iif(I.PREFERENCIAL = 'S', 0, 1),
                 I.VL_COTADO, I.ID_FORNECEDOR
        into :ID_FORNECEDOR, :VL_COTADO_DIGITADO;
        if (ID_FORNECEDOR is not null) then
            select F.FOR_RAZAOSOCIAL, CF.PRAZO_ENTREGA, CF.PRAZO_PAGAMENTO
            from TB_COTACAO_FORNECEDOR CF
            join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = CF.ID_FORNECEDOR
            where CF.ID_COTACAO = :CODIGO and CF.ID_FORNECEDOR = :ID_FORNECEDOR
            into :FORNECEDOR_RAZAOSOCIAL, :FORNECEDOR_PRAZOENTREGA, :FORNECEDOR_PRAZOPAGAMENTO;
        if (ID_FORNECEDOR is not null) then
        begin
            EXATO = VL_COTADO_DIGITADO * QT_PEDIDA;
            INTEIRO = trunc(EXATO * 10000);
            RESTO = EXATO * 10000 - INTEIRO;
            if (RESTO > 0.5 or (RESTO = 0.5 and mod(INTEIRO, 2) = 1)) then
                INTEIRO = INTEIRO + 1;
            VL_TOTAL = INTEIRO / 10000.0000;
            suspend;
        end
    end
end^

/* The products whose lowest typed price two or more suppliers share: one row per such
   supplier. */
create procedure PR_COTACAO_PRODUTO_EMPATE (CODIGO integer)
returns (ID_PRODUTO integer, PRODUTO_DESCRICAO varchar(100), ID_FORNECEDOR integer,
         FORNECEDOR_RAZAOSOCIAL varchar(60), FORNECEDOR_PRAZOENTREGA varchar(100),
         FORNECEDOR_PRAZOPAGAMENTO varchar(100), VL_COTADO_DIGITADO numeric(18, 4))
as
declare variable MENOR numeric(18, 4);
begin
    for select ID_PRODUTO, min(VL_COTADO) from TB_COTACAO_ITEM
        where ID_COTACAO = :CODIGO and VL_COTADO > 0
        group by ID_PRODUTO
        into :ID_PRODUTO, :MENOR
    do
        if ((select count(*) from TB_COTACAO_ITEM where ID_COTACAO = :CODIGO
             and ID_PRODUTO = :ID_PRODUTO and VL_COTADO = :MENOR) > 1) then
            for select P.PROD_DESCRICAO, I.ID_FORNECEDOR, F.FOR_RAZAOSOCIAL,
                       CF.PRAZO_ENTREGA, CF.PRAZO_PAGAMENTO, I.VL_COTADO
                from TB_COTACAO_ITEM I
                join TB_COTACAO_FORNECEDOR CF on CF.ID_COTACAO = I.ID_COTACAO
                    and CF.ID_FORNECEDOR = I.ID_FORNECEDOR
                join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = I.ID_FORNECEDOR
                join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
                where I.ID_COTACAO = :CODIGO and I.ID_PRODUTO = :ID_PRODUTO
                  and I.VL_COTADO = :MENOR
                order by I.ID_FORNECEDOR
                into :PRODUTO_DESCRICAO, :ID_FORNECEDOR, :FORNECEDOR_RAZAOSOCIAL,
                     :FORNECEDOR_PRAZOENTREGA, :FORNECEDOR_PRAZOPAGAMENTO, :VL_COTADO_DIGITADO
            do
                suspend;
end^

/* The products of the quotation without any typed price. */
create procedure PR_COTACAO_PRODUTO_NAO_COTADO (CODIGO integer)
returns (ID_PRODUTO integer, PRODUTO_DESCRICAO varchar(100), PRODUTO_REFERENCIA varchar(30))
as
begin
    for select P.ID_PRODUTO, P.PRODUTO_DESCRICAO, P.PRODUTO_REFERENCIA
        from VW_COTACAO_PRODUTO P
        where P.ID_COTACAO = :CODIGO
          and not exists (select 1 from TB_COTACAO_ITEM I where I.ID_COTACAO = P.ID_COTACAO
                          and I.ID_PRODUTO = P.ID_PRODUTO and I.VL_COTADO > 0)
        order by P.PRODUTO_DESCRICAO, P.ID_PRODUTO
        into :ID_PRODUTO, :PRODUTO_DESCRICAO, :PRODUTO_REFERENCIA
    do
        suspend;
end^

/* The suppliers of the quotation without any typed price. */
create procedure PR_COTACAO_FORNECEDOR_NAO_COTOU (CODIGO integer)
returns (ID_FORNECEDOR integer, RAZAO_SOCIAL varchar(60))
as
begin
    for select CF.ID_FORNECEDOR, F.FOR_RAZAOSOCIAL
        from TB_COTACAO_FORNECEDOR CF
        join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = CF.ID_FORNECEDOR
        where CF.ID_COTACAO = :CODIGO
          and not exists (select 1 from TB_COTACAO_ITEM I where I.ID_COTACAO = CF.ID_COTACAO
                          and I.ID_FORNECEDOR = CF.ID_FORNECEDOR and I.VL_COTADO > 0)
        order by F.FOR_RAZAOSOCIAL, CF.ID_FORNECEDOR
        into :ID_FORNECEDOR, :RAZAO_SOCIAL
    do
        suspend;
end^

/* The purchase suggestion of the last MESES months: the active products with a stock exit
   (TBESTOQUE "S") since the same day MESES months ago whose stock is below their minimum, by
   description. */
create procedure PR_PRODUTO_SUGESTAO_COMPRA (MESES integer)
returns (ID_PRODUTO integer, DESCRICAO varchar(100), QT_ESTOQUE numeric(18, 4),
         QT_MINIMO numeric(18, 4), QT_MAXIMO numeric(18, 4), UNIDADE varchar(3),
         QT_EMBALAGEM numeric(18, 4), DT_ULTIMA_COMPRA date)
as
declare variable INICIO date;
begin
    INICIO = dateadd(-MESES month to current_date);
    for select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_QTENTRADAS - P.PROD_QTSAIDAS,
               coalesce(P.PROD_ESTMINIMO, 0), coalesce(P.PROD_ESTMAXIMO, 0), P.PROD_IDUNIDADE,
               1, P.PROD_ULTIMACOMPRA
        from TBPRODUTO P
        where P.PROD_ATIVO = 'S'
          and coalesce(P.PROD_ESTMINIMO, 0) - (P.PROD_QTENTRADAS - P.PROD_QTSAIDAS) > 0
          and exists (select 1 from TBESTOQUE E where E.EST_IDPRODUTO = P.PROD_IDPRODUTO
                      and E.EST_TIPO = 'S' and E.EST_DATA >= :INICIO)
        order by P.PROD_DESCRICAO, P.PROD_IDPRODUTO
        into :ID_PRODUTO, :DESCRICAO, :QT_ESTOQUE, :QT_MINIMO, :QT_MAXIMO, :UNIDADE,
             :QT_EMBALAGEM, :DT_ULTIMA_COMPRA
    do
        suspend;
end^

/* The product's three latest items on closed purchase entries, newest first. */
create procedure PR_PRODUTO_ULTIMAS3COMPRAS (PRODUTO integer)
returns (DT_ENTRADA date, ID_FORNECEDOR integer, RAZAO_SOCIAL varchar(60),
         ID_UNIDADE varchar(3), QT_DIGITADA numeric(18, 4), QT_EMBALAGEM numeric(18, 4),
         VL_DIGITADO numeric(18, 4))
as
begin
    for select first 3 N.NFE_DTENTRADA, N.NFE_IDFORNECEDOR, F.FOR_RAZAOSOCIAL, I.NFEI_IDUNIDADE,
               I.NFEI_QUANTDIGITADA, I.NFEI_QUANTEMBALAGEM, I.NFEI_VLRUNITARIO
        /* From the product's items on: the outer join keeps that order, so that the entries
           are reached by their key instead of being read whole. */
        from TBNFENTRADAITEM I
        left join TBNFENTRADA N on N.NFE_IDNFENTRADA = I.NFEI_IDNFENTRADA
        left join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = N.NFE_IDFORNECEDOR
        where I.NFEI_IDPRODUTO = :PRODUTO and N.NFE_SITUACAO = 'F'
          and coalesce(N.NFE_CANCELADO, 'N') <> 'S'
        order by N.NFE_DTENTRADA desc, N.NFE_IDNFENTRADA desc, I.NFEI_IDNFENTRADAITEM desc
        into :DT_ENTRADA, :ID_FORNECEDOR, :RAZAO_SOCIAL, :ID_UNIDADE, :QT_DIGITADA,
             :QT_EMBALAGEM, :VL_DIGITADO
    do
        suspend;
end^

set term ; ^
