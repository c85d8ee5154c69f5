/* General service orders: the head and its seven kinds of detail rows, each keyed within the
   order and deleted with it. Numbered by the highest plus one under a table reservation. */
create table TB_OSGERAL (
    ID_OSGERAL integer not null,
    ID_CLIENTE integer,
    ID_USUARIO integer,
    ID_TECNICO integer,
    ID_PARCELAMENTO integer,
    SITUACAO varchar(1) default 'A' not null,
    APRAZO varchar(1),
    OBSERVACAO blob sub_type text,
    DT_CADASTRO timestamp,
    DT_ENTRADA timestamp,
    DT_FECHAMENTO timestamp,
    DT_ENTREGA timestamp,
    DT_CANCELAMENTO timestamp,
    ID_USUARIO_CANCELAMENTO integer,
    constraint PK_TB_OSGERAL primary key (ID_OSGERAL)
);

create index IDX_TB_OSGERAL_CLIENTE on TB_OSGERAL (ID_CLIENTE, DT_ENTRADA);

create table TB_OSGERAL_ITEM (
    ID_OSGERAL integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    ID_USUARIO integer,
    QUANTIDADE numeric(18, 4),
    VL_UNITARIO numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    TIPO_DESCONTO varchar(1),
    TAXA_DESCONTO numeric(18, 4),
    VL_DESCONTO numeric(18, 4),
    constraint PK_TB_OSGERAL_ITEM primary key (ID_OSGERAL, ID_PRODUTO),
    constraint FK_TB_OSGERAL_ITEM_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

create table TB_OSGERAL_SERVICO (
    ID_OSGERAL integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    ID_USUARIO integer,
    QUANTIDADE numeric(18, 4),
    VL_UNITARIO numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    constraint PK_TB_OSGERAL_SERVICO primary key (ID_OSGERAL, ID_PRODUTO),
    constraint FK_TB_OSGERAL_SERVICO_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

/* The customer objects left with the order; an object whose register row was deleted is still
   read (no reference to TB_CLIENTE_OBJETO). */
create table TB_OSGERAL_OBJETO (
    ID_OSGERAL integer not null,
    ID_CLIENTE_OBJETO integer not null,
    PROBLEMA blob sub_type text,
    OBSERVACAO blob sub_type text,
    DT_ENTRADA timestamp,
    DT_PREVISAO_ENTREGA timestamp,
    DT_GARANTIA timestamp,
    DT_REVISAO timestamp,
    DT_ENTREGA timestamp,
    ID_USUARIO_ENTREGA integer,
    OBSERVACAO_ENTREGA blob sub_type text,
    constraint PK_TB_OSGERAL_OBJETO primary key (ID_OSGERAL, ID_CLIENTE_OBJETO),
    constraint FK_TB_OSGERAL_OBJETO_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

/* Billing installments; ID_RECEBER links the receivable the closing created. */
create table TB_OSGERAL_COBRANCA (
    ID_OSGERAL integer not null,
    ID_DUPLICATA integer not null,
    ID_PARCELAMENTO integer,
    ID_USUARIO integer,
    NUMERO_DOCUMENTO varchar(60),
    DT_VENCIMENTO timestamp,
    AVISTA varchar(1),
    AGRUPA varchar(1),
    SITUACAO varchar(1),
    VALOR numeric(18, 4),
    VALOR_BASE_COMISSAO numeric(18, 4),
    DT_LIQUIDACAO timestamp,
    ID_RECEBER bigint,
    constraint PK_TB_OSGERAL_COBRANCA primary key (ID_OSGERAL, ID_DUPLICATA),
    constraint FK_TB_OSGERAL_COBRANCA_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

/* Card installments (NSU and authorisation as long as the card receivable's); the closing
   links the card receivable. */
create table TB_OSGERAL_CARTAO (
    ID_OSGERAL integer not null,
    ID_PARCELA integer not null,
    ID_CARTAO integer,
    DT_EMISSAO timestamp,
    HR_EMISSAO time,
    DT_VENCIMENTO timestamp,
    NU_NSU varchar(30),
    NU_AUTORIZACAO varchar(30),
    VL_PARCELA numeric(18, 4),
    VL_BASE_COMISSAO numeric(18, 4),
    ID_CARTAOCONTROLE bigint,
    constraint PK_TB_OSGERAL_CARTAO primary key (ID_OSGERAL, ID_PARCELA),
    constraint FK_TB_OSGERAL_CARTAO_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

/* Cheques, sized as the received cheques the closing copies them into. */
create table TB_OSGERAL_CHEQUE (
    ID_OSGERAL integer not null,
    ID_PARCELA integer not null,
    CHR_IDBANCO integer,
    CHR_AGENCIA varchar(10),
    CHR_CONTA varchar(20),
    CHR_NUMCHEQUE varchar(20),
    CHR_DTVENCIMENTO timestamp,
    CHR_VALOR numeric(18, 4),
    CHR_OBSERVACAO blob sub_type text,
    CHR_IDCHEQUEREC bigint,
    constraint PK_TB_OSGERAL_CHEQUE primary key (ID_OSGERAL, ID_PARCELA),
    constraint FK_TB_OSGERAL_CHEQUE_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

/* The technician's travel legs, keyed by their exact start. */
create table TB_OSGERAL_DESLOCAMENTO (
    ID_OSGERAL integer not null,
    DT_INICIO timestamp not null,
    DT_FIM timestamp,
    KM_INICIO integer,
    KM_FIM integer,
    CAR_PLACA varchar(8),
    constraint PK_TB_OSGERAL_DESLOCAMENTO primary key (ID_OSGERAL, DT_INICIO),
    constraint FK_TB_OSGERAL_DESLOCAMENTO_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

/* Workshop service orders: the head of each order and its vehicle (the plate stored without
   "-"). */
create table TB_ORDEMSERVICO (
    ID_ORDEMSERVICO integer not null,
    FL_SITUACAO varchar(1),
    REQUISICAO varchar(30),
    ID_CLIENTE integer,
    ID_MECANICO integer,
    DT_ENTRADA timestamp,
    DT_CADASTRO timestamp,
    DT_ENTREGA timestamp,
    DT_FECHAMENTO timestamp,
    OBSERVACAO blob sub_type text,
    constraint PK_TB_ORDEMSERVICO primary key (ID_ORDEMSERVICO)
);

create table TB_OS_CARRO (
    ID_ORDEMSERVICO integer not null,
    PLACA varchar(8),
    QUILOMETRAGEM integer,
    COMBUSTIVEL integer,
    constraint PK_TB_OS_CARRO primary key (ID_ORDEMSERVICO),
    constraint FK_TB_OS_CARRO_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);

create index IDX_TB_OS_CARRO_PLACA on TB_OS_CARRO (PLACA);

/* One row per registered vehicle and customer of its workshop orders. */
create view VW_CARROCLIENTE (PLACA, COR, MARCA, MODELO, ANO_FABRICACAO, ANO_MODELO, ID_CLIENTE,
    RAZAO_SOCIAL, CNPJ_CPF)
as
select distinct V.PLACA, V.CARRO_COR, V.CARRO_MARCA, V.CARRO_MODELO, V.ANO_FABRICACAO,
       V.ANO_MODELO, CLI.CLI_IDCLIENTE, CLI.CLI_RAZAOSOCIAL, CLI.CLI_CNPJCPF
from TB_OS_CARRO OC
join TB_ORDEMSERVICO OS on OS.ID_ORDEMSERVICO = OC.ID_ORDEMSERVICO
join TBCLIENTE CLI on CLI.CLI_IDCLIENTE = OS.ID_CLIENTE
join VW_CARRO V on replace(V.PLACA, '-', '') = replace(OC.PLACA, '-', '');

/* The four item sections of a workshop order (goods, services, goods and services of third
   parties): a product at most once per section of an order. */
create table TB_OSITEM (
    ID_ORDEMSERVICO integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    QUANTIDADE numeric(18, 4) default 0 not null,
    VL_UNITARIO numeric(18, 4) default 0 not null,
    constraint PK_TB_OSITEM primary key (ID_ORDEMSERVICO, ID_PRODUTO),
    constraint FK_TB_OSITEM_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);

create table TB_OSSERVICO (
    ID_ORDEMSERVICO integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    QUANTIDADE numeric(18, 4) default 0 not null,
    VL_UNITARIO numeric(18, 4) default 0 not null,
    constraint PK_TB_OSSERVICO primary key (ID_ORDEMSERVICO, ID_PRODUTO),
    constraint FK_TB_OSSERVICO_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);

create table TB_OSITEMTERCEIRO (
    ID_ORDEMSERVICO integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    QUANTIDADE numeric(18, 4) default 0 not null,
    VL_UNITARIO numeric(18, 4) default 0 not null,
    constraint PK_TB_OSITEMTERCEIRO primary key (ID_ORDEMSERVICO, ID_PRODUTO),
    constraint FK_TB_OSITEMTERCEIRO_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);

create table TB_OSSERVICOTERCEIRO (
    ID_ORDEMSERVICO integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE varchar(3),
    QUANTIDADE numeric(18, 4) default 0 not null,
    VL_UNITARIO numeric(18, 4) default 0 not null,
    constraint PK_TB_OSSERVICOTERCEIRO primary key (ID_ORDEMSERVICO, ID_PRODUTO),
    constraint FK_TB_OSSERVICOTERCEIRO_ORDEM foreign key (ID_ORDEMSERVICO)
        references TB_ORDEMSERVICO (ID_ORDEMSERVICO) on delete cascade
);

/* The closing and the reopening of a general order find its stock movements by their
   observation ("SAIDA POR OS:" or "RETORNO POR OS:" and the number). */
create index IDX_TBESTOQUE_OBSERVACAO on TBESTOQUE (EST_OBSERVACAO);

/* A closed workshop order became an outgoing note or a sales order: deleting it would leave
   them without their source. */
create exception EX_OS_FECHADA_EXCLUSAO 'Uma ordem de serviço fechada não pode ser excluída.';

set term ^ ;

create trigger TB_ORDEMSERVICO_BD for TB_ORDEMSERVICO active before delete position 0
as
begin
    if (old.FL_SITUACAO = 'F') then
        exception EX_OS_FECHADA_EXCLUSAO;
end^

set term ; ^

/* One row per item line of the four sections of a workshop order (800 goods, 801 services, 900
   goods and 901 services of third parties); a line total is quantity x unit price to four
   decimals. */
create view VW_OSITEM (ID_ORDEMSERVICO, TIPO, ID_PRODUTO, PRODUTO_DESCRICAO, QUANTIDADE, UNIDADE,
    VL_UNITARIO, VL_TOTAL)
as
select I.ID_ORDEMSERVICO, cast('800' as varchar(3)), I.ID_PRODUTO, P.PROD_DESCRICAO,
       I.QUANTIDADE, I.ID_UNIDADE, I.VL_UNITARIO, cast(I.QUANTIDADE * I.VL_UNITARIO as
       numeric(18, 4))
from TB_OSITEM I left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
union all
select I.ID_ORDEMSERVICO, '801', I.ID_PRODUTO, P.PROD_DESCRICAO, I.QUANTIDADE, I.ID_UNIDADE,
       I.VL_UNITARIO, cast(I.QUANTIDADE * I.VL_UNITARIO as numeric(18, 4))
from TB_OSSERVICO I left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
union all
select I.ID_ORDEMSERVICO, '900', I.ID_PRODUTO, P.PROD_DESCRICAO, I.QUANTIDADE, I.ID_UNIDADE,
       I.VL_UNITARIO, cast(I.QUANTIDADE * I.VL_UNITARIO as numeric(18, 4))
from TB_OSITEMTERCEIRO I left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
union all
select I.ID_ORDEMSERVICO, '901', I.ID_PRODUTO, P.PROD_DESCRICAO, I.QUANTIDADE, I.ID_UNIDADE,
       I.VL_UNITARIO, cast(I.QUANTIDADE * I.VL_UNITARIO as numeric(18, 4))
from TB_OSSERVICOTERCEIRO I left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO;

/* One row per workshop order with its customer, mechanic, vehicle (by its plate without "-")
   and the totals of its four sections, each the sum of its line totals (VW_OSITEM's VL_TOTAL,
   read from the section's own table by its key: through the union view and its product join
   the five sums cost a listing of a year most of its time). The sections are summed once, in
   the derived table, and the order total adds them up. */
create view VW_OSMECANICA (ID_ORDEMSERVICO, FL_SITUACAO, SITUACAO_DESCR, REQUISICAO, OBSERVACAO,
    DT_ENTRADA, DT_CADASTRO, DT_ENTREGA, DT_FECHAMENTO, ID_CLIENTE, RAZAO_SOCIAL, CNPJ_CPF,
    ENDERECO, END_NUMERO, COMPLEMENTO, BAIRRO, CIDADE, UF, CEP, ID_MECANICO, MECANICO_NOME, PLACA,
    QUILOMETRAGEM, COMBUSTIVEL, CARRO_MARCA, CARRO_MODELO, CARRO_COR, ANO_FABRICACAO, ANO_MODELO,
    CHASSI, VL_TTITEM, VL_TTSERVICO, VL_TTITEMTERCEIRO, VL_TTSERVICOTERCEIRO, VL_TOTALOS)
as
select O.ID_ORDEMSERVICO, O.FL_SITUACAO,
       cast(case O.FL_SITUACAO when 'A' then 'Aberta' when 'F' then 'Fechada'
            when 'E' then 'Entregue' when 'C' then 'Cancelada' end as varchar(10)),
       O.REQUISICAO, O.OBSERVACAO, O.DT_ENTRADA, O.DT_CADASTRO, O.DT_ENTREGA, O.DT_FECHAMENTO,
       O.ID_CLIENTE, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, C.CLI_ENDERECO, C.CLI_ENDNUMERO,
       C.CLI_ENDCOMPLEMENTO, C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDUF, C.CLI_ENDCEP,
       O.ID_MECANICO, M.DESCRICAO, V.PLACA, V.QUILOMETRAGEM, V.COMBUSTIVEL, CA.CARRO_MARCA,
       CA.CARRO_MODELO, CA.CARRO_COR, CA.ANO_FABRICACAO, CA.ANO_MODELO, TC.CHASSI,
       O.VL_TTITEM, O.VL_TTSERVICO, O.VL_TTITEMTERCEIRO, O.VL_TTSERVICOTERCEIRO,
       cast(O.VL_TTITEM + O.VL_TTSERVICO + O.VL_TTITEMTERCEIRO + O.VL_TTSERVICOTERCEIRO as
           numeric(18, 4))
from (select OS.ID_ORDEMSERVICO, OS.FL_SITUACAO, OS.REQUISICAO, OS.ID_CLIENTE, OS.ID_MECANICO,
             OS.DT_ENTRADA, OS.DT_CADASTRO, OS.DT_ENTREGA, OS.DT_FECHAMENTO, OS.OBSERVACAO,
             cast(coalesce((select sum(cast(I.QUANTIDADE * I.VL_UNITARIO as numeric(18, 4)))
                 from TB_OSITEM I where I.ID_ORDEMSERVICO = OS.ID_ORDEMSERVICO), 0)
                 as numeric(18, 4)) as VL_TTITEM,
             cast(coalesce((select sum(cast(I.QUANTIDADE * I.VL_UNITARIO as numeric(18, 4)))
                 from TB_OSSERVICO I where I.ID_ORDEMSERVICO = OS.ID_ORDEMSERVICO), 0)
                 as numeric(18, 4)) as VL_TTSERVICO,
             cast(coalesce((select sum(cast(I.QUANTIDADE * I.VL_UNITARIO as numeric(18, 4)))
                 from TB_OSITEMTERCEIRO I where I.ID_ORDEMSERVICO = OS.ID_ORDEMSERVICO), 0)
                 as numeric(18, 4)) as VL_TTITEMTERCEIRO,
             cast(coalesce((select sum(cast(I.QUANTIDADE * I.VL_UNITARIO as numeric(18, 4)))
                 from TB_OSSERVICOTERCEIRO I where I.ID_ORDEMSERVICO = OS.ID_ORDEMSERVICO), 0)
                 as numeric(18, 4)) as VL_TTSERVICOTERCEIRO
      from TB_ORDEMSERVICO OS) O
left join TBCLIENTE C on C.CLI_IDCLIENTE = O.ID_CLIENTE
left join TB_MECANICO M on M.ID_MECANICO = O.ID_MECANICO
left join TB_OS_CARRO V on V.ID_ORDEMSERVICO = O.ID_ORDEMSERVICO
left join VW_CARRO CA on replace(CA.PLACA, '-', '') = replace(V.PLACA, '-', '')
left join TB_CARRO TC on replace(TC.PLACA, '-', '') = replace(V.PLACA, '-', '');

/* The technicians' commission on general orders closed ("F") with their closing day in the
   period, both days included: one row per product ("P") or service ("S") line of the incidence
   (TIPO "T": both) whose user exists; the base is the line's total, the commission the base times
   the user's rate on the spot (USU_COMISSAOAV, order not on credit) or on credit (USU_COMISSAOAP)
   over 100, to the cent. */
set term ^ ;

create procedure PR_COMISSAO_OS_ITENS (INICIO date, FIM date, TIPO char(1))
returns (CODIGO integer, NOME varchar(100), OS integer, DT_FECHAMENTO timestamp,
         PRODUTO_DESCRICAO varchar(255), VL_TOTAL numeric(18, 4), VL_COMISSAO numeric(18, 2),
         ORIGEM char(1))
as
begin
    for select U.USU_IDUSUARIO, U.USU_NOME, O.ID_OSGERAL, O.DT_FECHAMENTO, P.PROD_DESCRICAO,
               L.VL_TOTAL,
               cast(coalesce(L.VL_TOTAL, 0) * iif(O.APRAZO = 'S', coalesce(U.USU_COMISSAOAP, 0),
                   coalesce(U.USU_COMISSAOAV, 0)) / 100 as numeric(18, 2)),
               L.ORIGEM
        from (select ID_OSGERAL, ID_PRODUTO, ID_USUARIO, VL_TOTAL, cast('P' as char(1)) as ORIGEM
              from TB_OSGERAL_ITEM
              union all
              select ID_OSGERAL, ID_PRODUTO, ID_USUARIO, VL_TOTAL, cast('S' as char(1))
              from TB_OSGERAL_SERVICO) L
        join TB_OSGERAL O on O.ID_OSGERAL = L.ID_OSGERAL
        join TBUSUARIO U on U.USU_IDUSUARIO = L.ID_USUARIO
        left join TBPRODUTO P on P.PROD_IDPRODUTO = L.ID_PRODUTO
        where O.SITUACAO = 'F'
          and cast(O.DT_FECHAMENTO as date) between :INICIO and :FIM
          and (:TIPO = 'T' or L.ORIGEM = :TIPO)
        order by U.USU_NOME, O.ID_OSGERAL, L.ORIGEM, L.ID_PRODUTO
        into :CODIGO, :NOME, :OS, :DT_FECHAMENTO, :PRODUTO_DESCRICAO, :VL_TOTAL, :VL_COMISSAO,
             :ORIGEM
    do
        suspend;
end^

/* The same lines summed per person: products and services apart; the billing, card and cheque
   columns are 0, so that the per-person form equals the sums of the per-item form. */
create procedure PR_COMISSAO_OS_TOTAL (INICIO date, FIM date, TIPO char(1))
returns (CODIGO integer, NOME varchar(100),
         VL_BASE_PRODUTOS numeric(18, 4), VL_BASE_SERVICOS numeric(18, 4),
         VL_BASE_COBRANCA numeric(18, 4), VL_BASE_CARTAO numeric(18, 4),
         VL_BASE_CHEQUE numeric(18, 4),
         VL_COMISSAO_PRODUTOS numeric(18, 2), VL_COMISSAO_SERVICOS numeric(18, 2),
         VL_COMISSAO_COBRANCA numeric(18, 2), VL_COMISSAO_CARTAO numeric(18, 2),
         VL_COMISSAO_CHEQUE numeric(18, 2))
as
begin
    for select I.CODIGO, max(I.NOME),
               coalesce(sum(iif(I.ORIGEM = 'P', I.VL_TOTAL, 0)), 0),
               coalesce(sum(iif(I.ORIGEM = 'S', I.VL_TOTAL, 0)), 0),
               coalesce(sum(iif(I.ORIGEM = 'P', I.VL_COMISSAO, 0)), 0),
               coalesce(sum(iif(I.ORIGEM = 'S', I.VL_COMISSAO, 0)), 0)
        from PR_COMISSAO_OS_ITENS(:INICIO, :FIM, :TIPO) I
        group by I.CODIGO
        into :CODIGO, :NOME, :VL_BASE_PRODUTOS, :VL_BASE_SERVICOS, :VL_COMISSAO_PRODUTOS,
             :VL_COMISSAO_SERVICOS
    do
    begin
        VL_BASE_COBRANCA = 0;
        VL_BASE_CARTAO = 0;
        VL_BASE_CHEQUE = 0;
        VL_COMISSAO_COBRANCA = 0;
        VL_COMISSAO_CARTAO = 0;
        VL_COMISSAO_CHEQUE = 0;
        suspend;
    end
end^

set term ; ^
