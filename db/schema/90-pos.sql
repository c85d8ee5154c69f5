/* Point of sale: the sales that the point-of-sale program records in this database. The
   back office only reads them (a customer's purchases of a month, the sales reports and the
   management dashboard); only the columns it reads are declared. */

create generator GEN_TBVENDA_ID;

create table TBVENDA (
    VEN_IDVENDA integer not null,
    VEN_IDCLIENTE integer,
    VEN_IDUSUARIO integer,
    VEN_DATA timestamp,
    VEN_SITUACAO varchar(1),
    VEN_DATA_ALTERACAO timestamp,
    VEN_VLTOTAL numeric(18, 4),
    /* The discount of the whole sale, when it has no payment row of its own. */
    VEN_VLDESCONTO numeric(18, 4),
    VEN_IDFINALIZADORA integer,
    /* The outgoing note made from the sale. */
    VEN_IDNFSAIDASERIE integer,
    VEN_IDNFSAIDA integer,
    constraint PK_TBVENDA primary key (VEN_IDVENDA)
);

create index IDX_TBVENDA_CLIENTE on TBVENDA (VEN_IDCLIENTE, VEN_DATA);

create table TBVENDAITEM (
    VENI_IDVENDA integer not null,
    VENI_ITEM integer not null,
    VENI_VLRTOTAL numeric(15, 4),
    VENI_IDPRODUTO integer,
    VENI_QUANTIDADE numeric(18, 4),
    VENI_VLRVENDA numeric(18, 4),
    VENI_VLRDESCONTO numeric(18, 4),
    VENI_CANCELADO char(1) default 'N',
    constraint PK_TBVENDAITEM primary key (VENI_IDVENDA, VENI_ITEM),
    constraint FK_TBVENDAITEM_VENDA foreign key (VENI_IDVENDA)
        references TBVENDA (VEN_IDVENDA) on delete cascade
);

create index IDX_TBVENDAITEM_PRODUTO on TBVENDAITEM (VENI_IDPRODUTO);
create index IDX_TBVENDA_DATA on TBVENDA (VEN_DATA);
/* The sale an outgoing note was made from, found from the note. */
create index IDX_TBVENDA_NFSAIDA on TBVENDA (VEN_IDNFSAIDA, VEN_IDNFSAIDASERIE);

/* The payments of a sale: one row per closing of the sale (its moment and the discount given
   then), and the amounts by payment method with the change given back. */
create table TBVENDAPAGAMENTO (
    ID_VENDA integer not null,
    DATA_HORA timestamp,
    VALOR_DESCONTO numeric(18, 4),
    constraint FK_TBVENDAPAGAMENTO_VENDA foreign key (ID_VENDA)
        references TBVENDA (VEN_IDVENDA) on delete cascade
);

create table TBVENDAPAGAMENTO_FINALIZADORA (
    ID_VENDA integer not null,
    ID_FINALIZADORA integer,
    VALOR_PAGTO numeric(18, 4),
    VALOR_TROCO numeric(18, 4),
    constraint FK_TBVENDAPAGAMENTO_FIN_VENDA foreign key (ID_VENDA)
        references TBVENDA (VEN_IDVENDA) on delete cascade
);

/* Sales returns of the point of sale, as far as the outgoing notes release them. SITUACAO "A"
   open, "F" closed, "C" cancelled. */
create table TB_DEVOLUCAO_VENDA (
    ID_DEVOLUCAO integer not null,
    DT_DEVOLUCAO timestamp,
    ID_CLIENTE integer,
    ID_VENDA integer,
    ID_CUPOM bigint,
    ID_DFE integer,
    ID_DFE_CHAVE varchar(44),
    SITUACAO char(1) default 'A',
    ID_NFSAIDASERIE integer,
    ID_NFSAIDA integer,
    constraint PK_TB_DEVOLUCAO_VENDA primary key (ID_DEVOLUCAO)
);

/* The returned products of a return; DEVOLVER "S" for the items given back. */
create table TB_DEVOLUCAO_VENDA_ITEM (
    ID_DEVOLUCAO integer not null,
    ID_PRODUTO integer,
    QUANTIDADE numeric(18, 4),
    VALOR_TOTAL numeric(18, 4),
    DEVOLVER char(1),
    CANCELADO char(1),
    constraint FK_TB_DEVOLUCAO_VENDA_ITEM_DEV foreign key (ID_DEVOLUCAO)
        references TB_DEVOLUCAO_VENDA (ID_DEVOLUCAO) on delete cascade
);

/* The point-of-sale coupons, their items and their payment lines (one per payment means
   used), as far as the back office reads them. */
create table TBCUPOMFISCAL (
    CUF_IDCPFISCAL integer not null,
    CUF_ECF integer,
    CUF_COOCUPOM integer,
    CUF_CANCELADO char(1) default 'N',
    CUF_DTEMISSAO timestamp,
    CUF_IDCLIENTE integer,
    CUF_IDVENDEDOR integer,
    CUF_VLRPRODUTOS numeric(18, 4) default 0,
    CUF_VLRDESCONTO numeric(18, 4) default 0,
    CUF_VLRACRESCIMO numeric(18, 4) default 0,
    CUF_VLRTOTAL numeric(18, 4) default 0,
    /* The electronic document of the coupon: model 59 (CF-e SAT), 65 (NFC-e) or none. */
    DFE_MODELO smallint,
    DFE_NUMERO integer,
    DFE_SERIE integer,
    DFE_CHAVE varchar(44),
    DFE_STATUS integer,
    DFE_STATUS_MSG varchar(255),
    DFE_PROTOCOLO varchar(20),
    DFE_DTHRPROTOCOLO timestamp,
    DFE_XML blob sub_type binary,
    constraint PK_TBCUPOMFISCAL primary key (CUF_IDCPFISCAL)
);

create table TBCUPOMFISCALITEM (
    CFI_IDCPFISCAL integer not null,
    CFI_IDITEM integer not null,
    CFI_IDPRODUTO integer,
    CFI_IDUNIDADE varchar(3),
    CFOP integer,
    CFI_SITTRIBUTARIA varchar(4),
    CFI_QUANTIDADE numeric(18, 4) default 0,
    CFI_VLRUNITARIO numeric(18, 4) default 0,
    CFI_VLRTOTAL numeric(18, 4) default 0,
    CFI_VLRDESCONTO numeric(18, 4) default 0,
    CFI_VLRDESCONTO_RATEIO numeric(18, 4) default 0,
    CFI_VLRACRESCIMO numeric(18, 4) default 0,
    CFI_VLRACRESCIMO_RATEIO numeric(18, 4) default 0,
    CFI_CANCELADO char(1) default 'N',
    constraint PK_TBCUPOMFISCALITEM primary key (CFI_IDCPFISCAL, CFI_IDITEM),
    constraint FK_TBCUPOMFISCALITEM_CUPOM foreign key (CFI_IDCPFISCAL)
        references TBCUPOMFISCAL (CUF_IDCPFISCAL) on delete cascade
);

create index IDX_TBCUPOMFISCALITEM_PRODUTO on TBCUPOMFISCALITEM (CFI_IDPRODUTO);
create index IDX_TBCUPOMFISCAL_EMISSAO on TBCUPOMFISCAL (CUF_DTEMISSAO);
create index IDX_TBCUPOMFISCAL_CHAVE on TBCUPOMFISCAL (DFE_CHAVE);
create index IDX_TBCUPOMFISCAL_ECF_COO on TBCUPOMFISCAL (CUF_ECF, CUF_COOCUPOM);

create table TBCUPOMFISCALFINALIZADORA (
    CFF_IDCPFISCAL integer not null,
    CFF_ITEM integer not null,
    CFF_IDFINALIZADORA integer,
    CFF_VALOR numeric(18, 4) default 0,
    /* The change given back from this payment line: what was paid is CFF_VALOR - CFF_TROCO. */
    CFF_TROCO numeric(18, 4) default 0,
    constraint PK_TBCUPOMFISCALFINALIZADORA primary key (CFF_IDCPFISCAL, CFF_ITEM),
    constraint FK_TBCUPOMFISCALFINALIZ_CUPOM foreign key (CFF_IDCPFISCAL)
        references TBCUPOMFISCAL (CUF_IDCPFISCAL) on delete cascade
);

create index IDX_TBCUPOMFISCALFINALIZ_FIN on TBCUPOMFISCALFINALIZADORA (CFF_IDFINALIZADORA);

/* The till movements of the point of sale: openings, withdrawals and supplies by payment
   method, one terminal (CXP_ECF) and day (CXP_DATA) at a time. CXP_TIPO "E" entry, "S" exit. */
create generator GEN_TBCAIXAPDV_ID;

create table TBCAIXAPDV (
    CXP_IDCAIXAPDV bigint not null,
    CXP_TIPO char(1),
    CXP_ECF integer,
    CXP_IDFINALIZADORA integer,
    CXP_DATA date,
    CXP_VALOR numeric(18, 4) default 0,
    CXP_OBSERVACAO varchar(100),
    constraint PK_TBCAIXAPDV primary key (CXP_IDCAIXAPDV)
);

create index IDX_TBCAIXAPDV_DATA_ECF on TBCAIXAPDV (CXP_DATA, CXP_ECF);

/* The customer list and birthday reports read the customers through these views: a phone of
   the customer, the date of the last finished sale ('F') and the group's description; dates
   without time so that a period of days compares whole days. */
create view VW_CLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_FONE, CLI_DTNASCIMENTO,
    CLI_DTCADASTRO, CLI_DTULTIMACOMPRA, CLI_GRUPODESCRICAO, CLI_OBSERVACAO) as
select C.CLI_IDCLIENTE, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF,
    (select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = C.CLI_IDCLIENTE),
    C.CLI_DTNASCIMENTO, cast(C.CLI_DTCADASTRO as date),
    (select cast(max(V.VEN_DATA) as date) from TBVENDA V
        where V.VEN_IDCLIENTE = C.CLI_IDCLIENTE and V.VEN_SITUACAO = 'F'),
    G.DESCRICAO, C.CLI_OBSERVACAO
from TBCLIENTE C
left join TB_CLIENTE_GRUPO G on G.ID = C.CLI_IDGRUPO;

/* Birthdays: the customers whose birth date is known. */
create view VWCLIANIVERSARIO (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_FONE,
    CLI_DTNASCIMENTO, CLI_DTCADASTRO, CLI_DTULTIMACOMPRA, CLI_GRUPODESCRICAO, CLI_OBSERVACAO) as
select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_FONE, CLI_DTNASCIMENTO, CLI_DTCADASTRO,
    CLI_DTULTIMACOMPRA, CLI_GRUPODESCRICAO, CLI_OBSERVACAO
from VW_CLIENTE
where CLI_DTNASCIMENTO is not null;

/* A coupon with its customer's name and document, its seller's name and its NFC-e XML. */
create view VW_CUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_CANCELADO, CUF_COOCUPOM, CUF_DTEMISSAO,
    CUF_IDCLIENTE, CUF_CLIRAZAOSOCIAL, CUF_CLICNPJCPF, CUF_VLRDESCONTO, CUF_VLRACRESCIMO,
    CUF_VLRPRODUTOS, CUF_VLRTOTAL, CUF_VENDEDOR, DFE_MODELO, DFE_NUMERO, DFE_SERIE, DFE_CHAVE,
    DFE_STATUS, DFE_STATUS_MSG, DFE_PROTOCOLO, DFE_DTHRPROTOCOLO, DFE_XML) as
select CF.CUF_IDCPFISCAL, CF.CUF_ECF, CF.CUF_CANCELADO, CF.CUF_COOCUPOM, CF.CUF_DTEMISSAO,
    CF.CUF_IDCLIENTE, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, CF.CUF_VLRDESCONTO, CF.CUF_VLRACRESCIMO,
    CF.CUF_VLRPRODUTOS, CF.CUF_VLRTOTAL, U.USU_NOME, CF.DFE_MODELO, CF.DFE_NUMERO, CF.DFE_SERIE,
    CF.DFE_CHAVE, CF.DFE_STATUS, CF.DFE_STATUS_MSG, CF.DFE_PROTOCOLO, CF.DFE_DTHRPROTOCOLO,
    CF.DFE_XML
from TBCUPOMFISCAL CF
left join TBCLIENTE C on C.CLI_IDCLIENTE = CF.CUF_IDCLIENTE
left join TBUSUARIO U on U.USU_IDUSUARIO = CF.CUF_IDVENDEDOR;

/* The items of the coupons (CFI_CUPOMIDCPFISCAL: the coupon). */
create view VW_CUPOMFISCAL_ITEM (CFI_CUPOMIDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFI_IDUNIDADE,
    CFOP, CFI_SITTRIBUTARIA, CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO,
    CFI_VLRDESCONTO_RATEIO, CFI_VLRACRESCIMO, CFI_VLRACRESCIMO_RATEIO, CFI_CANCELADO) as
select CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, CFI_IDUNIDADE, CFOP, CFI_SITTRIBUTARIA,
    CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_VLRDESCONTO_RATEIO,
    CFI_VLRACRESCIMO, CFI_VLRACRESCIMO_RATEIO, CFI_CANCELADO
from TBCUPOMFISCALITEM;

/* Card payments whose payment network is not linked to a card yet: the point of sale writes
   the pair (payment means, network name) with the acquirer's CNPJ and the reason; the back
   office links it to a card and the pair leaves this table. */
create table TB_PDV_CARTAO_REDE_PENDENTE (
    MEIO varchar(30) not null,
    REDE varchar(60) not null,
    CNPJ varchar(14),
    MOTIVO varchar(200),
    constraint PK_TB_PDV_CARTAO_REDE_PENDENTE primary key (MEIO, REDE)
);

/* The card each payment network of the point of sale belongs to. */
create table TB_PDV_CARTAO_REDE (
    MEIO varchar(30) not null,
    REDE varchar(60) not null,
    CRT_IDCARTAO integer not null,
    constraint PK_TB_PDV_CARTAO_REDE primary key (MEIO, REDE),
    constraint FK_TB_PDV_CARTAO_REDE_CARTAO foreign key (CRT_IDCARTAO)
        references TBCARTAO (CRT_IDCARTAO)
);

set term ^ ;

/* Links the pair to the card (a pair linked before gets the new card) and removes it from the
   pending list, all in the caller's transaction. */
create procedure PR_PDV_CARTAO_REDE_VINCULAR (MEIO varchar(30), REDE varchar(60),
    CARTAO integer)
as
begin
    update or insert into TB_PDV_CARTAO_REDE (MEIO, REDE, CRT_IDCARTAO)
    values (:MEIO, :REDE, :CARTAO)
    matching (MEIO, REDE);
    delete from TB_PDV_CARTAO_REDE_PENDENTE where MEIO = :MEIO and REDE = :REDE;
end^

create trigger TBCAIXAPDV_BI for TBCAIXAPDV active before insert position 0
as
begin
    if (new.CXP_IDCAIXAPDV is null) then
        new.CXP_IDCAIXAPDV = gen_id(GEN_TBCAIXAPDV_ID, 1);
end^

/* The sales of the non-cancelled coupons issued from the first to the last day of the period
   (a half-open range on the emission moment, so the index serves it), by product: the totals
   of the items not cancelled. */
create procedure SP_ACUMULADO_PRODUTO (DT_INICIAL date, DT_FINAL date)
returns (CFI_IDPRODUTO integer, CFI_PRODUTO varchar(100), CFI_VLRTOTAL numeric(18, 4))
as
begin
    for select I.CFI_IDPRODUTO, max(P.PROD_DESCRICAO), sum(I.CFI_VLRTOTAL)
          from TBCUPOMFISCAL C
          join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL
          left join TBPRODUTO P on P.PROD_IDPRODUTO = I.CFI_IDPRODUTO
         where C.CUF_DTEMISSAO >= :DT_INICIAL
           and C.CUF_DTEMISSAO < dateadd(1 day to :DT_FINAL)
           and C.CUF_CANCELADO = 'N'
           and coalesce(I.CFI_CANCELADO, 'N') = 'N'
         group by I.CFI_IDPRODUTO
         order by I.CFI_IDPRODUTO
          into :CFI_IDPRODUTO, :CFI_PRODUTO, :CFI_VLRTOTAL
    do
        suspend;
end^

/* The same coupons by payment method: what each method paid, less the change given. */
create procedure SP_ACUMULADO_FINALIZADORA (DT_INICIAL date, DT_FINAL date)
returns (CFF_IDFINALIZADORA integer, CFF_FINALIZADORA varchar(15), CFF_VALOR numeric(18, 4))
as
begin
    for select F.CFF_IDFINALIZADORA, max(M.FIN_DESCRICAO),
               sum(coalesce(F.CFF_VALOR, 0) - coalesce(F.CFF_TROCO, 0))
          from TBCUPOMFISCAL C
          join TBCUPOMFISCALFINALIZADORA F on F.CFF_IDCPFISCAL = C.CUF_IDCPFISCAL
          left join TBFINALIZADORA M on M.FIN_IDFINALIZADORA = F.CFF_IDFINALIZADORA
         where C.CUF_DTEMISSAO >= :DT_INICIAL
           and C.CUF_DTEMISSAO < dateadd(1 day to :DT_FINAL)
           and C.CUF_CANCELADO = 'N'
         group by F.CFF_IDFINALIZADORA
         order by F.CFF_IDFINALIZADORA
          into :CFF_IDFINALIZADORA, :CFF_FINALIZADORA, :CFF_VALOR
    do
        suspend;
end^

set term ; ^
