/* Stock counts: the counted quantity of each product for one date, the basis of the legal
   inventory register and of the accounting office's file. INV_SITUACAO "A" open, "F"
   closed; a closed count is never changed again. */

create generator GEN_TBINVENTARIO_ID;
create generator GEN_TBINVENTARIOITEM_ID;

create table TBINVENTARIO (
    INV_IDINVENTARIO integer not null,
    INV_SITUACAO char(1) default 'A' not null,
    INV_DESCRICAO varchar(100) not null,
    INV_DTINVENTARIO date not null,
    INV_DTIMPRESSAO date not null,
    INV_REFMES smallint,
    INV_REFANO smallint,
    constraint PK_TBINVENTARIO primary key (INV_IDINVENTARIO),
    constraint CK_TBINVENTARIO_SITUACAO check (INV_SITUACAO in ('A', 'F'))
);

/* The item key comes from its generator on insert; the total is kept by the database. */
create table TBINVENTARIOITEM (
    INVI_IDINVENTARIOITEM integer not null,
    INVI_IDINVENTARIO integer not null,
    INVI_IDPRODUTO integer not null,
    INVI_IDUNIDADE varchar(3),
    INVI_IDSITTRIBUTARIA char(1),
    INVI_VLRICMS numeric(18, 4),
    INVI_QUANTIDADE numeric(18, 4) default 0,
    INVI_VLRUNITARIO numeric(18, 4) default 0,
    INVI_VLRTOTAL computed by (cast(INVI_QUANTIDADE * INVI_VLRUNITARIO as numeric(18, 4))),
    constraint PK_TBINVENTARIOITEM primary key (INVI_IDINVENTARIOITEM),
    constraint FK_TBINVENTARIOITEM_INVENTARIO foreign key (INVI_IDINVENTARIO)
        references TBINVENTARIO (INV_IDINVENTARIO) on delete cascade
);

create index IDX_TBINVENTARIOITEM_PRODUTO on TBINVENTARIOITEM (INVI_IDPRODUTO);

set term ^ ;

create trigger TBINVENTARIOITEM_BI for TBINVENTARIOITEM
active before insert position 0
as
begin
    if (new.INVI_IDINVENTARIOITEM is null) then
        new.INVI_IDINVENTARIOITEM = gen_id(GEN_TBINVENTARIOITEM_ID, 1);
end^

/* A new open count for the date, described like the collector import's: every product that
   moves stock (not a third party's, not a service) with a positive balance at the end of the
   date, with its unit, tax situation, the import's ICMS rule (12 for a taxed product whose
   rate is 0) and its purchase value. */
create procedure PROC_INVENTARIO_NOVO (DATA date)
as
declare variable CODIGO integer;
begin
    CODIGO = gen_id(GEN_TBINVENTARIO_ID, 1);
    insert into TBINVENTARIO (INV_IDINVENTARIO, INV_SITUACAO, INV_DESCRICAO, INV_DTINVENTARIO,
        INV_DTIMPRESSAO)
    values (:CODIGO, 'A', 'IMP. ESTOQUE ATE O DIA: ' || lpad(extract(day from :DATA), 2, '0') ||
        '/' || lpad(extract(month from :DATA), 2, '0') || '/' || extract(year from :DATA),
        :DATA, :DATA);
    insert into TBINVENTARIOITEM (INVI_IDINVENTARIO, INVI_IDPRODUTO, INVI_IDUNIDADE,
        INVI_IDSITTRIBUTARIA, INVI_VLRICMS, INVI_QUANTIDADE, INVI_VLRUNITARIO)
    select :CODIGO, P.PROD_IDPRODUTO, P.PROD_IDUNIDADE, P.PROD_IDSITTRIBUTARIA,
           iif(S.SIT_TRIBUTA = 'S' and P.PROD_ICMS = 0, 12, P.PROD_ICMS), E.PROD_QTESTOQUE,
           P.PROD_VLRCOMPRA
    from TBPRODUTO P
    left join TBSITTRIBUTARIA S on S.SIT_IDSITTRIBUTARIA = P.PROD_IDSITTRIBUTARIA
    left join SP_PRODUTO_ESTOQUE(P.PROD_IDPRODUTO, :DATA) E on 1 = 1
    where coalesce(P.PROD_TERCEIROS, 'N') = 'N' and coalesce(S.SIT_SERVICO, 'N') = 'N'
      and E.PROD_QTESTOQUE > 0
    order by P.PROD_IDPRODUTO;
end^

/* Closes an open count. Stock is left as it is: a count may be dated in the past, and
   setting today's stock to it would undo the movements made since. */
create procedure PR_INVENTARIO_FECHAR (CODIGO integer)
as
begin
    update TBINVENTARIO set INV_SITUACAO = 'F'
    where INV_IDINVENTARIO = :CODIGO and INV_SITUACAO = 'A';
end^

set term ; ^
