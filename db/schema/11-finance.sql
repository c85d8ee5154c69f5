/* Finance: the receivable titles and the received cheques, with the procedure that lists a
   customer's open titles and cheques together for the customer receipt window. */

create generator GEN_TBCONTAR_ID;

create table TBCONTAR (
    REC_IDRECEBER bigint not null,
    REC_IDCLIENTE integer,
    REC_IDNATLANCAMENTO integer,
    REC_SITUACAO char(1),
    REC_HISTORICO varchar(50),
    REC_NUMDOCUMENTO varchar(15),
    REC_DTEMISSAO date,
    REC_DTVENCIMENTO date,
    REC_VALOR numeric(18,4),
    REC_TPJURO char(1),
    REC_TPTAXAJURO char(1),
    REC_VLRJURO numeric(18,4),
    REC_TPDESCONTO char(1),
    REC_VLRDESCONTO numeric(18,4),
    REC_DTVENCDESCONTO date,
    REC_DTCADASTRO timestamp,
    REC_DTQUITACAO timestamp,
    REC_PARCNUMERO integer,
    REC_PARCQUANTIDADE integer,
    REC_IDNFSAIDA integer,
    REC_NFSERIE integer,
    REC_IDTIPODOCUMENTO integer,
    REC_IDBANCOEMISSAO integer,
    REC_IDBANCOPAGTO integer,
    REC_DTRECEBIMENTO date,
    REC_DTALTERACAO timestamp,
    REC_DTESTORNO timestamp,
    REC_USUARIO_CADASTRO varchar(50),
    REC_USUARIO_ALTERACAO varchar(50),
    REC_USUARIO_ESTORNO varchar(50),
    REC_USUARIO_LIQUIDACAO varchar(50),
    REC_DESPESA_COBRANCA numeric(18,4),
    REC_DTEMISSAOBOLETO timestamp,
    REC_USUARIO_EMISSAOBOLETO integer,
    REC_GERA_COMISSAO char(1),
    REC_GERA_COMISSAO_IDTECNICO integer,
    REC_ORIGEM_MODULO varchar(20),
    REC_ORIGEM_MODULO_ID varchar(20),
    REC_VALOR_AMORTIZADO numeric(18,4),
    ID_TBCONTAR_PAGAMENTO bigint,
    REC_VALOR_RESTANTE numeric(18,4),
    constraint PK_TBCONTAR primary key (REC_IDRECEBER)
);

create index IDX_TBCONTAR_CLIENTE on TBCONTAR (REC_IDCLIENTE, REC_SITUACAO);

create generator GEN_TBCHEQUERECEB_ID;

create table TBCHEQUERECEB (
    CHR_IDCHEQUEREC bigint not null,
    CHR_IDCLIENTE integer,
    CHR_EMITENTE varchar(60),
    CHR_EMITCPFCNPJ varchar(18),
    CHR_IDNATLANCAMENTO integer,
    CHR_IDBANCO integer,
    CHR_AGENCIA varchar(10),
    CHR_CONTA varchar(20),
    CHR_NUMCHEQUE varchar(20),
    CHR_DTEMISSAO date,
    CHR_DTVENCIMENTO date,
    CHR_VALOR numeric(18,4),
    CHR_TPJURO char(1),
    CHR_TPTAXAJURO char(1),
    CHR_VLRJURO numeric(18,4),
    CHR_TPDESCONTO char(1),
    CHR_VLRDESCONTO numeric(18,4),
    CHR_DTVENCDESCONTO date,
    CHR_HISTORICO varchar(50),
    CHR_CMC7 varchar(40),
    CHR_OBSERVACAO blob sub_type text,
    CHR_SITUACAO char(1),
    CHR_DTCADASTRO timestamp,
    CHR_DTQUITACAO timestamp,
    CHR_ORIGEM_MODULO varchar(20),
    CHR_ORIGEM_MODULO_ID varchar(20),
    constraint PK_TBCHEQUERECEB primary key (CHR_IDCHEQUEREC),
    /* A cheque is registered once: its bank, branch, account and number. */
    constraint UK_TBCHEQUERECEB_CHEQUE unique (CHR_IDBANCO, CHR_AGENCIA, CHR_CONTA, CHR_NUMCHEQUE)
);

create index IDX_TBCHEQUERECEB_CLIENTE on TBCHEQUERECEB (CHR_IDCLIENTE, CHR_SITUACAO);
/* The cheque list and the cash flow read open cheques by their good-for date, the list also
   by registration date. */
create index IDX_TBCHEQUERECEB_SIT_VENC on TBCHEQUERECEB (CHR_SITUACAO, CHR_DTVENCIMENTO);
create index IDX_TBCHEQUERECEB_IDCLIENTE on TBCHEQUERECEB (CHR_IDCLIENTE);
create index IDX_TBCHEQUERECEB_DTCADASTRO on TBCHEQUERECEB (CHR_DTCADASTRO);

set term ^ ;

/* The codes of new titles and cheques come from their generators. */
create trigger TBCONTAR_BI for TBCONTAR active before insert position 0
as
begin
    if (new.REC_IDRECEBER is null) then
        new.REC_IDRECEBER = gen_id(GEN_TBCONTAR_ID, 1);
end^

create trigger TBCHEQUERECEB_BI for TBCHEQUERECEB active before insert position 0
as
begin
    if (new.CHR_IDCHEQUEREC is null) then
        new.CHR_IDCHEQUEREC = gen_id(GEN_TBCHEQUERECEB_ID, 1);
end^

/* A customer's open receivable titles ("TIT") and open received cheques ("CHQ"), with the
   days past due (0 when not due yet). */
create procedure SP_CLIENTE_CONTARECEBER (IDCLIENTE integer)
returns (
    REC_IDRECEBER bigint,
    REC_IDCLIENTE integer,
    REC_TIPO varchar(3),
    REC_SITUACAO char(1),
    REC_IDBANCO integer,
    REC_AGENCIA varchar(10),
    REC_NUMCONTA varchar(20),
    REC_NUMDOCUMENTO varchar(20),
    REC_HISTORICO varchar(50),
    REC_DTEMISSAO date,
    REC_DTVENCIMENTO date,
    REC_PARCNUMERO integer,
    REC_PARCQUANTIDADE integer,
    REC_VALOR numeric(18,4),
    REC_TPJURO char(1),
    REC_TPTAXAJURO char(1),
    REC_VLRJURO numeric(18,4),
    REC_TPDESCONTO char(1),
    REC_VLRDESCONTO numeric(18,4),
    REC_DTVENCDESCONTO date,
    REC_DTCADASTRO timestamp,
    REC_DTQUITACAO timestamp,
    REC_DIASVENCIDOS integer,
    REC_IDNATLANCAMENTO integer,
    REC_VALOR_AMORTIZADO numeric(18,4),
    REC_VALOR_RESTANTE numeric(18,4))
as
begin
    for select R.REC_IDRECEBER, R.REC_IDCLIENTE, 'TIT', R.REC_SITUACAO, R.REC_IDBANCOEMISSAO,
               null, null, R.REC_NUMDOCUMENTO, R.REC_HISTORICO, R.REC_DTEMISSAO,
               R.REC_DTVENCIMENTO, R.REC_PARCNUMERO, R.REC_PARCQUANTIDADE, R.REC_VALOR,
               R.REC_TPJURO, R.REC_TPTAXAJURO, R.REC_VLRJURO, R.REC_TPDESCONTO,
               R.REC_VLRDESCONTO, R.REC_DTVENCDESCONTO, R.REC_DTCADASTRO, R.REC_DTQUITACAO,
               R.REC_IDNATLANCAMENTO, coalesce(R.REC_VALOR_AMORTIZADO, 0),
               coalesce(R.REC_VALOR_RESTANTE, 0)
          from TBCONTAR R
         where R.REC_IDCLIENTE = :IDCLIENTE and R.REC_SITUACAO = 'A'
          into :REC_IDRECEBER, :REC_IDCLIENTE, :REC_TIPO, :REC_SITUACAO, :REC_IDBANCO,
               :REC_AGENCIA, :REC_NUMCONTA, :REC_NUMDOCUMENTO, :REC_HISTORICO, :REC_DTEMISSAO,
               :REC_DTVENCIMENTO, :REC_PARCNUMERO, :REC_PARCQUANTIDADE, :REC_VALOR,
               :REC_TPJURO, :REC_TPTAXAJURO, :REC_VLRJURO, :REC_TPDESCONTO, :REC_VLRDESCONTO,
               :REC_DTVENCDESCONTO, :REC_DTCADASTRO, :REC_DTQUITACAO, :REC_IDNATLANCAMENTO,
               :REC_VALOR_AMORTIZADO, :REC_VALOR_RESTANTE
    do
    begin
        REC_DIASVENCIDOS = maxvalue(0, coalesce(current_date - REC_DTVENCIMENTO, 0));
        suspend;
    end
    for select C.CHR_IDCHEQUEREC, C.CHR_IDCLIENTE, 'CHQ', C.CHR_SITUACAO, C.CHR_IDBANCO,
               C.CHR_AGENCIA, C.CHR_CONTA, C.CHR_NUMCHEQUE, C.CHR_HISTORICO, C.CHR_DTEMISSAO,
               C.CHR_DTVENCIMENTO, 1, 1, C.CHR_VALOR, C.CHR_TPJURO, C.CHR_TPTAXAJURO,
               C.CHR_VLRJURO, C.CHR_TPDESCONTO, C.CHR_VLRDESCONTO, C.CHR_DTVENCDESCONTO,
               C.CHR_DTCADASTRO, C.CHR_DTQUITACAO, C.CHR_IDNATLANCAMENTO, 0, 0
          from TBCHEQUERECEB C
         where C.CHR_IDCLIENTE = :IDCLIENTE and C.CHR_SITUACAO = 'A'
          into :REC_IDRECEBER, :REC_IDCLIENTE, :REC_TIPO, :REC_SITUACAO, :REC_IDBANCO,
               :REC_AGENCIA, :REC_NUMCONTA, :REC_NUMDOCUMENTO, :REC_HISTORICO, :REC_DTEMISSAO,
               :REC_DTVENCIMENTO, :REC_PARCNUMERO, :REC_PARCQUANTIDADE, :REC_VALOR,
               :REC_TPJURO, :REC_TPTAXAJURO, :REC_VLRJURO, :REC_TPDESCONTO, :REC_VLRDESCONTO,
               :REC_DTVENCDESCONTO, :REC_DTCADASTRO, :REC_DTQUITACAO, :REC_IDNATLANCAMENTO,
               :REC_VALOR_AMORTIZADO, :REC_VALOR_RESTANTE
    do
    begin
        REC_DIASVENCIDOS = maxvalue(0, coalesce(current_date - REC_DTVENCIMENTO, 0));
        suspend;
    end
end^

set term ; ^

/* Banks, the company's bank accounts and the movements posted on them. The bank's number is
   typed by hand; accounts take the highest code plus one; a movement's key is the highest
   plus one computed inside its insert (the descending index serves that maximum), so that two
   sessions inserting at once make the later fail on the primary key at once. */
create table TBBANCO (
    BAN_IDBANCO integer not null,
    BAN_DESCRICAO varchar(50),
    BAN_APELIDO varchar(30),
    constraint PK_TBBANCO primary key (BAN_IDBANCO)
);

create table TB_BANCO_CONTA (
    ID_BANCO_CONTA integer not null,
    ID_BANCO integer not null,
    ID_NAT_LANCAMENTO integer,
    TIPO char(1),
    AGENCIA varchar(10),
    NUMERO varchar(20),
    GERENTE varchar(50),
    TELEFONE varchar(20),
    constraint PK_TB_BANCO_CONTA primary key (ID_BANCO_CONTA),
    constraint FK_TB_BANCO_CONTA_BANCO foreign key (ID_BANCO) references TBBANCO (BAN_IDBANCO)
);

create table TB_BANCO_MOVIMENTO (
    ID_BANCO_MOVIMENTO integer not null,
    ID_CONTA integer not null,
    DT_LANCAMENTO date,
    DT_VENCIMENTO date,
    DT_CONCILIACAO date,
    ID_OPERACAO varchar(3),
    TP_OPERACAO char(1),
    DOCUMENTO varchar(20),
    HISTORICO varchar(200),
    VALOR numeric(18,4),
    SITUACAO char(1),
    ID_NATLANCAMENTO integer,
    ID_OPLANCAMENTO integer,
    ID_OPALTERACAO integer,
    ID_OPCONCILIACAO integer,
    constraint PK_TB_BANCO_MOVIMENTO primary key (ID_BANCO_MOVIMENTO),
    constraint FK_TB_BANCO_MOVIMENTO_CONTA foreign key (ID_CONTA)
        references TB_BANCO_CONTA (ID_BANCO_CONTA)
);

create index IDX_TB_BANCO_MOV_CONTA_VENC on TB_BANCO_MOVIMENTO (ID_CONTA, DT_VENCIMENTO);
create descending index IDX_TB_BANCO_MOV_ID_DESC on TB_BANCO_MOVIMENTO (ID_BANCO_MOVIMENTO);

set term ^ ;

/* The statement of one account: its movements due in the period, in due-date then key order,
   with the running balance from the balance of every movement due before the period (credits
   added, debits subtracted, reconciled or not). No opening row: a period without movements
   gives no rows. */
create procedure PR_BANCO_EXTRATO (CONTA integer, INICIO date, FIM date)
returns (
    ID_BANCO_MOVIMENTO integer,
    DT_LANCAMENTO date,
    DT_VENCIMENTO date,
    DT_CONCILIACAO date,
    DOCUMENTO varchar(20),
    VALOR numeric(18,4),
    VL_SALDO numeric(18,4),
    TP_OPERACAO char(1),
    ID_OPERACAO varchar(3),
    HISTORICO varchar(200),
    SITUACAO varchar(3))
as
declare variable CONCILIADO char(1);
begin
    select coalesce(sum(case M.TP_OPERACAO when 'C' then M.VALOR when 'D' then -M.VALOR
                        else 0 end), 0)
      from TB_BANCO_MOVIMENTO M
     where M.ID_CONTA = :CONTA and M.DT_VENCIMENTO < :INICIO
      into :VL_SALDO;
    for select M.ID_BANCO_MOVIMENTO, M.DT_LANCAMENTO, M.DT_VENCIMENTO, M.DT_CONCILIACAO,
               M.DOCUMENTO, M.VALOR, M.TP_OPERACAO, M.ID_OPERACAO, M.HISTORICO, M.SITUACAO
          from TB_BANCO_MOVIMENTO M
         where M.ID_CONTA = :CONTA and M.DT_VENCIMENTO between :INICIO and :FIM
         order by M.DT_VENCIMENTO, M.ID_BANCO_MOVIMENTO
          into :ID_BANCO_MOVIMENTO, :DT_LANCAMENTO, :DT_VENCIMENTO, :DT_CONCILIACAO,
               :DOCUMENTO, :VALOR, :TP_OPERACAO, :ID_OPERACAO, :HISTORICO, :CONCILIADO
    do
    begin
        if (TP_OPERACAO = 'C') then
            VL_SALDO = VL_SALDO + coalesce(VALOR, 0);
        else if (TP_OPERACAO = 'D') then
            VL_SALDO = VL_SALDO - coalesce(VALOR, 0);
        if (DT_CONCILIACAO is not null or CONCILIADO = 'C') then
            SITUACAO = 'Sim';
        else
            SITUACAO = 'Nao';
        suspend;
    end
end^

set term ; ^

/* The receivable titles as the lists read them. */
create index IDX_TBCONTAR_SITUACAO_VENC on TBCONTAR (REC_SITUACAO, REC_DTVENCIMENTO);
create index IDX_TBCONTAR_IDCLIENTE on TBCONTAR (REC_IDCLIENTE);
create index IDX_TBCONTAR_DTCADASTRO on TBCONTAR (REC_DTCADASTRO);
create index IDX_TBCONTAR_DTEMISSAO on TBCONTAR (REC_DTEMISSAO);
create index IDX_TBCONTAR_NUMDOCUMENTO on TBCONTAR (REC_NUMDOCUMENTO);
create index IDX_TBCONTAR_NFSAIDA on TBCONTAR (REC_IDNFSAIDA, REC_NFSERIE);

/* Every column of a receivable title with its customer (the CNPJ/CPF as digits), nature and
   document type. 12-banking.sql redefines it (keep both alike) so that REC_REMESSA_GERADA
   is 1 for a receivable that a bank-slip remittance holds. */
create view VWCONTAR as
select R.*,
       cast(C.CLI_RAZAOSOCIAL as varchar(60)) as REC_CLIRAZAOSOCIAL,
       cast(left(replace(replace(replace(replace(replace(trim(coalesce(C.CLI_CNPJCPF, '')),
            '.', ''), '-', ''), '/', ''), ' ', ''), ',', ''), 14) as varchar(14))
           as REC_CLICNPJCPF,
       cast(left(N.NTL_DESCRICAO, 50) as varchar(50)) as REC_NTLDESCRICAO,
       cast(T.DESCRICAO as varchar(50)) as REC_TIPODOCUMENTO,
       cast(left(C.CLI_ENDERECO, 50) as varchar(50)) as CLI_ENDERECO,
       C.CLI_ENDNUMERO,
       cast(left(C.CLI_ENDBAIRRO, 30) as varchar(30)) as CLI_ENDBAIRRO,
       cast(left(C.CLI_ENDCIDADE, 30) as varchar(30)) as CLI_ENDCIDADE,
       C.CLI_ENDUF,
       C.CLI_ENDCEP,
       0 as REC_REMESSA_GERADA
  from TBCONTAR R
  left join TBCLIENTE C on C.CLI_IDCLIENTE = R.REC_IDCLIENTE
  left join TBNATLANCAMENTO N on N.NTL_IDNATLANCAMENTO = R.REC_IDNATLANCAMENTO
  left join TB_TIPO_DOCUMENTO T on T.ID_TIPO_DOCUMENTO = R.REC_IDTIPODOCUMENTO;

/* The payable titles: the key from the generator behind "returning PAG_IDPAGAR". */
create generator GEN_TBCONTAP_ID;

create table TBCONTAP (
    PAG_IDPAGAR bigint not null,
    PAG_IDFORNECEDOR integer,
    PAG_IDNATLANCAMENTO integer,
    PAG_IDTIPODOCUMENTO integer,
    PAG_SITUACAO char(1),
    PAG_NUMDOCUMENTO varchar(100),
    PAG_HISTORICO varchar(50),
    PAG_TPJURO char(1),
    PAG_TPTAXAJURO char(1),
    PAG_TPDESCONTO char(1),
    PAG_DTEMISSAO date,
    PAG_DTVENCIMENTO date,
    PAG_DTVENCDESCONTO date,
    PAG_DTCADASTRO timestamp,
    PAG_DTQUITACAO timestamp,
    PAG_DTPAGAMENTO date,
    PAG_DTALTERACAO timestamp,
    PAG_DTESTORNO timestamp,
    PAG_VALOR numeric(18,4),
    PAG_VLRJURO numeric(18,4),
    PAG_VLRDESCONTO numeric(18,4),
    PAG_PARCNUMERO integer,
    PAG_PARCQUANTIDADE integer,
    PAG_IDBANCOEMISSAO integer,
    PAG_IDBANCOPAGTO integer,
    PAG_USUARIO_CADASTRO varchar(50),
    PAG_USUARIO_ALTERACAO varchar(50),
    PAG_USUARIO_ESTORNO varchar(50),
    PAG_USUARIO_LIQUIDACAO varchar(50),
    PAG_IDNFENTRADA integer,
    constraint PK_TBCONTAP primary key (PAG_IDPAGAR)
);

create index IDX_TBCONTAP_FORNECEDOR_DOC on TBCONTAP (PAG_IDFORNECEDOR, PAG_NUMDOCUMENTO);
create index IDX_TBCONTAP_SITUACAO_VENC on TBCONTAP (PAG_SITUACAO, PAG_DTVENCIMENTO);

set term ^ ;

create trigger TBCONTAP_BI for TBCONTAP active before insert position 0
as
begin
    if (new.PAG_IDPAGAR is null) then
        new.PAG_IDPAGAR = gen_id(GEN_TBCONTAP_ID, 1);
end^

set term ; ^

/* Every column of a payable title with its supplier, nature and document type. */
create view VWCONTAP as
select P.*,
       cast(F.FOR_RAZAOSOCIAL as varchar(60)) as PAG_FORRAZAOSOCIAL,
       cast(F.FOR_CNPJCPF as varchar(18)) as PAG_FORCNPJCPF,
       cast(left(N.NTL_DESCRICAO, 50) as varchar(50)) as PAG_NTLDESCRICAO,
       cast(T.DESCRICAO as varchar(50)) as PAG_TIPODOCUMENTO
  from TBCONTAP P
  left join TBFORNECEDOR F on F.FOR_IDFORNECEDOR = P.PAG_IDFORNECEDOR
  left join TBNATLANCAMENTO N on N.NTL_IDNATLANCAMENTO = P.PAG_IDNATLANCAMENTO
  left join TB_TIPO_DOCUMENTO T on T.ID_TIPO_DOCUMENTO = P.PAG_IDTIPODOCUMENTO;

/* The cash book: one row per movement of money through the till that is not a bank
   movement. The key comes from the generator behind "returning CXA_IDCAIXA". */
create generator GEN_TBCAIXA_ID;

create table TBCAIXA (
    CXA_IDCAIXA bigint not null,
    CXA_TIPO char(1),
    CXA_IDNATLANCAMENTO integer,
    CXA_DTEMISSAO date,
    CXA_DTCADASTRO timestamp,
    CXA_VALOR numeric(18,4),
    CXA_HISTORICO varchar(200),
    CXA_ORIGEM_MODULO varchar(20),
    CXA_ORIGEM_MODULO_ID varchar(20),
    constraint PK_TBCAIXA primary key (CXA_IDCAIXA)
);

create index IDX_TBCAIXA_ORIGEM on TBCAIXA (CXA_ORIGEM_MODULO, CXA_ORIGEM_MODULO_ID);
create index IDX_TBCAIXA_DTEMISSAO on TBCAIXA (CXA_DTEMISSAO);

set term ^ ;

create trigger TBCAIXA_BI for TBCAIXA active before insert position 0
as
begin
    if (new.CXA_IDCAIXA is null) then
        new.CXA_IDCAIXA = gen_id(GEN_TBCAIXA_ID, 1);
end^

set term ; ^

/* The cash book for reading: the value signed (credits positive, debits negative), the
   nature's description, the origin module as CXA_ORIGEM and no due date. */
create view VWCAIXA (CXA_IDCAIXA, CXA_TIPO, CXA_IDNATLANCAMENTO, CXA_NATDESCRICAO,
    CXA_DTEMISSAO, CXA_DTCADASTRO, CXA_VALOR, CXA_HISTORICO, CXA_DTVENCIMENTO, CXA_ORIGEM,
    CXA_ORIGEM_MODULO_ID) as
select C.CXA_IDCAIXA, C.CXA_TIPO, C.CXA_IDNATLANCAMENTO,
       cast(N.NTL_DESCRICAO as varchar(200)), C.CXA_DTEMISSAO, C.CXA_DTCADASTRO,
       cast(case when C.CXA_TIPO = 'C' then C.CXA_VALOR else -C.CXA_VALOR end
            as numeric(18,4)),
       C.CXA_HISTORICO, cast(null as date), C.CXA_ORIGEM_MODULO, C.CXA_ORIGEM_MODULO_ID
  from TBCAIXA C
  left join TBNATLANCAMENTO N on N.NTL_IDNATLANCAMENTO = C.CXA_IDNATLANCAMENTO;

/* The cash book with its forecast: the entries of VWCAIXA, the open receivable titles as
   credits of their open balance and the open payable titles as debits, each title dated by
   its due date in both date columns. */
create view VWCAIXAPREVISAO (CXA_IDCAIXA, CXA_TIPO, CXA_IDNATLANCAMENTO, CXA_NATDESCRICAO,
    CXA_DTEMISSAO, CXA_DTCADASTRO, CXA_VALOR, CXA_HISTORICO, CXA_DTVENCIMENTO, CXA_ORIGEM,
    CXA_ORIGEM_MODULO_ID) as
select CXA_IDCAIXA, CXA_TIPO, CXA_IDNATLANCAMENTO, CXA_NATDESCRICAO, CXA_DTEMISSAO,
       CXA_DTCADASTRO, CXA_VALOR, CXA_HISTORICO, CXA_DTVENCIMENTO, CXA_ORIGEM,
       CXA_ORIGEM_MODULO_ID
  from VWCAIXA
union all
select R.REC_IDRECEBER, cast('C' as char(1)), R.REC_IDNATLANCAMENTO,
       cast(N.NTL_DESCRICAO as varchar(200)), R.REC_DTVENCIMENTO,
       cast(R.REC_DTVENCIMENTO as timestamp),
       cast(coalesce(R.REC_VALOR, 0) - coalesce(R.REC_VALOR_AMORTIZADO, 0) as numeric(18,4)),
       cast(R.REC_HISTORICO as varchar(200)), R.REC_DTVENCIMENTO, cast('CONTAR' as varchar(20)),
       cast(R.REC_IDRECEBER as varchar(20))
  from TBCONTAR R
  left join TBNATLANCAMENTO N on N.NTL_IDNATLANCAMENTO = R.REC_IDNATLANCAMENTO
 where R.REC_SITUACAO = 'A'
union all
select P.PAG_IDPAGAR, cast('D' as char(1)), P.PAG_IDNATLANCAMENTO,
       cast(N.NTL_DESCRICAO as varchar(200)), P.PAG_DTVENCIMENTO,
       cast(P.PAG_DTVENCIMENTO as timestamp),
       cast(-coalesce(P.PAG_VALOR, 0) as numeric(18,4)),
       cast(P.PAG_HISTORICO as varchar(200)), P.PAG_DTVENCIMENTO, cast('CONTAP' as varchar(20)),
       cast(P.PAG_IDPAGAR as varchar(20))
  from TBCONTAP P
  left join TBNATLANCAMENTO N on N.NTL_IDNATLANCAMENTO = P.PAG_IDNATLANCAMENTO
 where P.PAG_SITUACAO = 'A';

set term ^ ;

/* One open receivable title typed by a settlement for the unpaid remainder: instalment 1 of
   1, document type 1, discount "P" 0, created now, origin "BAIXA". */
create procedure SP_TBCONTAR_NOVO (
    CLIENTE integer, NATUREZA integer, HISTORICO varchar(50), DOCUMENTO varchar(15),
    PARCELA integer, PARCELAS integer, EMISSAO date, VALOR numeric(18,4), VENCIMENTO date,
    TIPOJURO char(1), TAXAJURO char(1), JURO numeric(18,4))
as
begin
    insert into TBCONTAR (REC_IDCLIENTE, REC_IDNATLANCAMENTO, REC_IDTIPODOCUMENTO,
        REC_NUMDOCUMENTO, REC_HISTORICO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR,
        REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO,
        REC_PARCNUMERO, REC_PARCQUANTIDADE, REC_SITUACAO, REC_DTCADASTRO,
        REC_ORIGEM_MODULO, REC_GERA_COMISSAO, REC_DESPESA_COBRANCA, REC_VALOR_AMORTIZADO,
        REC_VALOR_RESTANTE)
    values (:CLIENTE, :NATUREZA, 1, :DOCUMENTO, :HISTORICO, :EMISSAO, :VENCIMENTO, :VALOR,
        :TIPOJURO, :TAXAJURO, :JURO, 'P', 0, :PARCELA, :PARCELAS, 'A', current_timestamp,
        'BAIXA', 'N', 0, 0, 0);
end^

set term ; ^

/* The received cheques as the lists read them: the customer, nature and bank, and the name
   of who signed the cheque (the issuer when set, else the customer). */
create view VWCHQRECEBIDO as
select Q.*,
       cast(C.CLI_RAZAOSOCIAL as varchar(60)) as CHR_CLIRAZAOSOCIAL,
       cast(left(replace(replace(replace(replace(trim(coalesce(C.CLI_CNPJCPF, '')),
            '.', ''), '-', ''), '/', ''), ' ', ''), 14) as varchar(14)) as CHR_CLICNPJCPF,
       cast(left(N.NTL_DESCRICAO, 50) as varchar(50)) as CHR_NTLDESCRICAO,
       B.BAN_APELIDO as CHR_BANAPELIDO,
       cast(coalesce(nullif(trim(Q.CHR_EMITENTE), ''), C.CLI_RAZAOSOCIAL) as varchar(60))
           as CHR_FORRAZAOSOCIAL
  from TBCHEQUERECEB Q
  left join TBCLIENTE C on C.CLI_IDCLIENTE = Q.CHR_IDCLIENTE
  left join TBNATLANCAMENTO N on N.NTL_IDNATLANCAMENTO = Q.CHR_IDNATLANCAMENTO
  left join TBBANCO B on B.BAN_IDBANCO = Q.CHR_IDBANCO;

/* Payment batches: open payable titles grouped to be printed and handed over. A batch's key
   is the highest plus one, read while the company row is locked; a title belongs to at most
   one batch (the index on the title serves that check), its value, due date, document and
   supplier kept as they were when it was linked. */
create table TBCONTAP_BORDERO (
    ID_TBCONTAP_BORDERO integer not null,
    DT_HORA timestamp,
    ID_USUARIO integer,
    FECHADO char(1) default 'N' not null,
    DT_HORA_FECHAMENTO timestamp,
    ID_USUARIO_FECHAMENTO integer,
    constraint PK_TBCONTAP_BORDERO primary key (ID_TBCONTAP_BORDERO)
);

create table TBCONTAP_BORDERO_ITENS (
    ID_TBCONTAP_BORDERO integer not null,
    PAG_IDPAGAR bigint not null,
    PAG_VALOR numeric(18,4),
    PAG_DTVENCIMENTO date,
    PAG_NUMDOCUMENTO varchar(100),
    PAG_FORNECEDOR varchar(50),
    constraint PK_TBCONTAP_BORDERO_ITENS primary key (ID_TBCONTAP_BORDERO, PAG_IDPAGAR),
    constraint FK_TBCONTAP_BORDERO_ITENS foreign key (ID_TBCONTAP_BORDERO)
        references TBCONTAP_BORDERO (ID_TBCONTAP_BORDERO)
);

create index IDX_TBCONTAP_BORDERO_ITENS_TIT on TBCONTAP_BORDERO_ITENS (PAG_IDPAGAR);

/* What came in for receivable titles: one row "L" when a title is settled (the amount
   received at settlement: value - amortised - remaining + interest - discount) and one row
   "A" with the rise whenever its amortised amount rises. The user is the one whose full name
   the title records as its settler (none when no user bears it); the title keeps the key of
   its last row. Every road that settles a title (the settlement, the bank-slip return) gets
   its rows here. */
create generator GEN_TBCONTAR_PAGAMENTO_ID;

create table TBCONTAR_PAGAMENTO (
    ID_TBCONTAR_PAGAMENTO bigint not null,
    REC_IDRECEBER bigint,
    DTHORA_EMISSAO timestamp,
    ID_CLIENTE integer,
    ID_USUARIO integer,
    ID_TIPO_PAGAMENTO char(1),
    HISTORICO varchar(50),
    VLR_PAGO numeric(18,4),
    constraint PK_TBCONTAR_PAGAMENTO primary key (ID_TBCONTAR_PAGAMENTO)
);

create index IDX_TBCONTAR_PAGAMENTO_EMISSAO on TBCONTAR_PAGAMENTO (DTHORA_EMISSAO);

set term ^ ;

create trigger TBCONTAR_PAGAMENTO_BU for TBCONTAR active before update position 10
as
    declare variable ID bigint;
    declare variable USUARIO integer;
    declare variable SUBIDA numeric(18,4);
begin
    SUBIDA = coalesce(new.REC_VALOR_AMORTIZADO, 0) - coalesce(old.REC_VALOR_AMORTIZADO, 0);
    if (SUBIDA > 0) then
    begin
        ID = gen_id(GEN_TBCONTAR_PAGAMENTO_ID, 1);
        insert into TBCONTAR_PAGAMENTO (ID_TBCONTAR_PAGAMENTO, REC_IDRECEBER, DTHORA_EMISSAO,
            ID_CLIENTE, ID_USUARIO, ID_TIPO_PAGAMENTO, HISTORICO, VLR_PAGO)
        values (:ID, new.REC_IDRECEBER, current_timestamp, new.REC_IDCLIENTE, null, 'A',
            new.REC_HISTORICO, :SUBIDA);
        new.ID_TBCONTAR_PAGAMENTO = ID;
    end
    if (old.REC_SITUACAO = 'A' and new.REC_SITUACAO = 'L') then
    begin
        USUARIO = null;
        if (new.REC_USUARIO_LIQUIDACAO is not null) then
            select first 1 USU_IDUSUARIO from TBUSUARIO
             where USU_NOME = new.REC_USUARIO_LIQUIDACAO
             order by USU_IDUSUARIO
              into :USUARIO;
        ID = gen_id(GEN_TBCONTAR_PAGAMENTO_ID, 1);
        insert into TBCONTAR_PAGAMENTO (ID_TBCONTAR_PAGAMENTO, REC_IDRECEBER, DTHORA_EMISSAO,
            ID_CLIENTE, ID_USUARIO, ID_TIPO_PAGAMENTO, HISTORICO, VLR_PAGO)
        values (:ID, new.REC_IDRECEBER, coalesce(new.REC_DTQUITACAO, current_timestamp),
            new.REC_IDCLIENTE, :USUARIO, 'L', new.REC_HISTORICO,
            coalesce(new.REC_VALOR, 0) - coalesce(new.REC_VALOR_AMORTIZADO, 0)
            - coalesce(new.REC_VALOR_RESTANTE, 0) + coalesce(new.REC_VLRJURO, 0)
            - coalesce(new.REC_VLRDESCONTO, 0));
        new.ID_TBCONTAR_PAGAMENTO = ID;
    end
end^

/* The fiscal entries the bookkeeping receives, checked before the fiscal files: purchase
   entries and outgoing notes line by line per note, CFOP and rate (SERVICO "S": service
   values instead of ICMS), and the daily fiscal-printer reductions. They return no rows until
   the purchase entries, the outgoing notes and the fiscal printers give them their bodies. */
create procedure PR_LANCAMENTOS_ENTRADAS (INICIO date, FIM date, SERVICO char(1))
returns (ID_NF integer, DT_REFERENCIA date, A_PRAZO char(1), NUMERO integer,
    SERIE varchar(3), TIPO_DOCUMENTO varchar(10), CFOP integer, ALIQUOTA numeric(18,4),
    VL_CONTABIL numeric(18,4), VL_ICMS_BC numeric(18,4), VL_ICMS_IMPOSTO numeric(18,4),
    VL_ISENTAS numeric(18,4), VL_ST numeric(18,4), VL_OUTRAS numeric(18,4))
as
begin
    /* no rows yet */
    if (1 = 0) then
        suspend;
end^

create procedure PR_LANCAMENTOS_SAIDAS (INICIO date, FIM date, SERVICO char(1))
returns (ID_NF integer, DT_REFERENCIA date, A_PRAZO char(1), NUMERO integer,
    SERIE varchar(3), TIPO_DOCUMENTO varchar(10), CFOP integer, ESPECIE char(3),
    ALIQUOTA numeric(18,4), VL_CONTABIL numeric(18,4), VL_ICMS_BC numeric(18,4),
    VL_ICMS_IMPOSTO numeric(18,4), VL_ISENTAS numeric(18,4), VL_ST numeric(18,4),
    VL_OUTRAS numeric(18,4))
as
begin
    /* no rows yet */
    if (1 = 0) then
        suspend;
end^

create procedure PR_LANCAMENTOS_ECF (INICIO date, FIM date)
returns (ECF varchar(20), DT_EMISSAO date, COO_INICIAL integer, COO_FINAL integer,
    CONTADOR_REDUCAO integer, GT_INICIAL numeric(18,4), GT_FINAL numeric(18,4),
    VL_DESCONTOS numeric(18,4), VL_ISS numeric(18,4), VL_CANCELAMENTOS numeric(18,4),
    VL_VENDALIQUIDA numeric(18,4), VL_ISENTAS numeric(18,4), VL_NTRIBUTADAS numeric(18,4),
    VL_ST numeric(18,4), VL_ICMS_ALIQUOTA numeric(18,4), VL_ICMS_IMPOSTO numeric(18,4),
    VL_ICMS_BC numeric(18,4))
as
begin
    /* no rows yet */
    if (1 = 0) then
        suspend;
end^

set term ; ^

/* The collection letters issued, each with its PDF; a letter is cancelled, never deleted. */
create generator GEN_TB_COBRANCA_ID;

create table TB_COBRANCA (
    ID_COBRANCA bigint not null,
    DT_CADASTRO timestamp not null,
    ID_CLIENTE integer not null,
    ID_USUARIO integer not null,
    TIPO_CARTA integer not null,
    OBSERVACAO varchar(500),
    CARTA blob sub_type binary,
    CANC integer default 0 not null,
    CANC_DTHR timestamp,
    CANC_USUARIO integer,
    constraint PK_TB_COBRANCA primary key (ID_COBRANCA),
    constraint CK_TB_COBRANCA_TIPO check (TIPO_CARTA in (1, 2, 3)),
    constraint CK_TB_COBRANCA_CANC check (CANC in (0, 1))
);

create index IDX_TB_COBRANCA_CADASTRO on TB_COBRANCA (DT_CADASTRO);
create index IDX_TB_COBRANCA_CLIENTE on TB_COBRANCA (ID_CLIENTE);

set term ^ ;

create trigger TB_COBRANCA_BI for TB_COBRANCA active before insert position 0
as
begin
    if (new.ID_COBRANCA is null) then
        new.ID_COBRANCA = gen_id(GEN_TB_COBRANCA_ID, 1);
end^

set term ; ^

/* The titles of an outgoing note for its carnê and duplicata, with the customer's registered
   address until the outgoing notes give the address written on the note. */
create view VW_NFSAIDA_DUPLICATA (ID_RECEBER, NFSAIDA_ID, NFSAIDA_SERIE, NUMERO_DOCUMENTO,
    PARCELA, VLR_DOCUMENTO, ID_CLIENTE, DT_EMISSAO, DT_VENCIMENTO, RAZAOSOCIAL, CNPJ_CPF, IE_RG,
    END_LOGRADOURO, END_NUMERO, END_COMPLEMENTO, END_BAIRRO, END_CIDADE, END_UF, END_CEP)
as
select T.REC_IDRECEBER, T.REC_IDNFSAIDA, T.REC_NFSERIE, T.REC_NUMDOCUMENTO,
       cast(lpad(T.REC_PARCNUMERO, 2, '0') || '/' || lpad(T.REC_PARCQUANTIDADE, 2, '0')
            as varchar(5)),
       T.REC_VALOR, T.REC_IDCLIENTE, T.REC_DTEMISSAO, T.REC_DTVENCIMENTO, C.CLI_RAZAOSOCIAL,
       C.CLI_CNPJCPF, C.CLI_INSCESTRG, C.CLI_ENDERECO, C.CLI_ENDNUMERO, C.CLI_ENDCOMPLEMENTO,
       C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDUF, C.CLI_ENDCEP
from TBCONTAR T
join TBCLIENTE C on C.CLI_IDCLIENTE = T.REC_IDCLIENTE
where T.REC_IDNFSAIDA is not null and T.REC_SITUACAO <> 'C';

/* Card financial companies (acquirers), card terminals and the cards the company accepts, with
   their fee rates (stored for the sales-by-card report; no card screen applies them). */
create table TBCARTAOFINANCEIRA (
    ID integer not null,
    NOME varchar(100),
    CNPJ varchar(14),
    IE varchar(15),
    ENDERECO varchar(60),
    NUMERO varchar(10),
    COMPLE varchar(60),
    BAIRRO varchar(60),
    UF char(2),
    COD_MUN integer,
    constraint PK_TBCARTAOFINANCEIRA primary key (ID)
);

create generator GEN_TBCARTAOTERMINAL_ID;

create table TBCARTAOTERMINAL (
    CTR_IDCARTAOTERMINAL integer not null,
    CTR_DESCRICAO varchar(20),
    CTR_VLRALUGUEL numeric(18,4),
    constraint PK_TBCARTAOTERMINAL primary key (CTR_IDCARTAOTERMINAL)
);

create generator GEN_TBCARTAO_ID;

create table TBCARTAO (
    CRT_IDCARTAO integer not null,
    CRT_DESCRICAO varchar(50),
    CRT_IDCARTAOTERMINAL integer,
    CRT_IDFINANCEIRA integer,
    CRT_TIPO char(1),
    CRT_VLRTXADMINISTRATIVA numeric(18,4),
    CRT_VLRTXMENSAL numeric(18,4),
    CRT_VLRTXOUTRAS numeric(18,4),
    constraint PK_TBCARTAO primary key (CRT_IDCARTAO),
    constraint FK_TBCARTAO_TERMINAL foreign key (CRT_IDCARTAOTERMINAL)
        references TBCARTAOTERMINAL (CTR_IDCARTAOTERMINAL),
    constraint FK_TBCARTAO_FINANCEIRA foreign key (CRT_IDFINANCEIRA)
        references TBCARTAOFINANCEIRA (ID)
);

/* Card receivables: one instalment of a card sale that the acquirer credits later. */
create generator GEN_TBCARTAOCONTROLE_ID;

create table TBCARTAOCONTROLE (
    CTC_IDCARTAOCONTROLE bigint not null,
    CTC_SITUACAO char(1) default 'A' not null,
    CTC_IDCARTAO integer,
    CTC_IDCLIENTE integer,
    CTC_NSU varchar(30),
    CTC_AUTORIZACAO varchar(30),
    CTC_PARCNUMERO integer,
    CTC_PARCQUANTIDADE integer,
    CTC_DTTRANSACAO date,
    CTC_HRTRANSACAO time,
    CTC_DTVENCIMENTO date,
    CTC_VALOR numeric(18,4),
    CTC_ECFNUMERO integer,
    CTC_ECFCUPOM integer,
    CTC_DTLIQUIDACAO date,
    CTC_DTCANCELAMENTO date,
    CTC_HRCANCELAMENTO time,
    CTC_ORIGEM_MODULO varchar(20),
    CTC_ORIGEM_MODULO_ID varchar(20),
    constraint PK_TBCARTAOCONTROLE primary key (CTC_IDCARTAOCONTROLE),
    constraint CK_TBCARTAOCONTROLE_SITUACAO check (CTC_SITUACAO in ('A', 'L', 'C'))
);

create index IDX_TBCARTAOCONTROLE_TRANSACAO on TBCARTAOCONTROLE (CTC_DTTRANSACAO);
create index IDX_TBCARTAOCONTROLE_VENCIMENTO on TBCARTAOCONTROLE (CTC_DTVENCIMENTO);
create index IDX_TBCARTAOCONTROLE_LIQUIDACAO on TBCARTAOCONTROLE (CTC_DTLIQUIDACAO);
create index IDX_TBCARTAOCONTROLE_NSU on TBCARTAOCONTROLE (CTC_NSU);
create index IDX_TBCARTAOCONTROLE_SIT_VENC on TBCARTAOCONTROLE (CTC_SITUACAO, CTC_DTVENCIMENTO);

set term ^ ;

create trigger TBCARTAOCONTROLE_BI for TBCARTAOCONTROLE active before insert position 0
as
begin
    if (new.CTC_IDCARTAOCONTROLE is null) then
        new.CTC_IDCARTAOCONTROLE = gen_id(GEN_TBCARTAOCONTROLE_ID, 1);
end^

set term ; ^

/* The card receivables with their card, financial company, terminal and customer. */
create view VWVENDACARTAO (CTC_IDCARTAOCONTROLE, CTC_SITUACAO, CTC_IDCARTAO, CTC_IDCLIENTE,
    CTC_NSU, CTC_AUTORIZACAO, CTC_PARCNUMERO, CTC_PARCQUANTIDADE, CTC_DTTRANSACAO,
    CTC_HRTRANSACAO, CTC_DTVENCIMENTO, CTC_VALOR, CTC_ECFNUMERO, CTC_ECFCUPOM, CTC_DTLIQUIDACAO,
    CTC_DTCANCELAMENTO, CTC_HRCANCELAMENTO, CTC_ORIGEM_MODULO, CTC_ORIGEM_MODULO_ID, CTC_CARTAO,
    CRT_FINANCEIRA, CTC_CARTIPO, CTC_TERMINAL, CTC_CLIRAZAOSOCIAL, CTC_CLICNPJCPF)
as
select K.CTC_IDCARTAOCONTROLE, K.CTC_SITUACAO, K.CTC_IDCARTAO, K.CTC_IDCLIENTE, K.CTC_NSU,
       K.CTC_AUTORIZACAO, K.CTC_PARCNUMERO, K.CTC_PARCQUANTIDADE, K.CTC_DTTRANSACAO,
       K.CTC_HRTRANSACAO, K.CTC_DTVENCIMENTO, K.CTC_VALOR, K.CTC_ECFNUMERO, K.CTC_ECFCUPOM,
       K.CTC_DTLIQUIDACAO, K.CTC_DTCANCELAMENTO, K.CTC_HRCANCELAMENTO, K.CTC_ORIGEM_MODULO,
       K.CTC_ORIGEM_MODULO_ID, C.CRT_DESCRICAO, F.NOME, C.CRT_TIPO, T.CTR_DESCRICAO,
       L.CLI_RAZAOSOCIAL, L.CLI_CNPJCPF
from TBCARTAOCONTROLE K
left join TBCARTAO C on C.CRT_IDCARTAO = K.CTC_IDCARTAO
left join TBCARTAOFINANCEIRA F on F.ID = C.CRT_IDFINANCEIRA
left join TBCARTAOTERMINAL T on T.CTR_IDCARTAOTERMINAL = C.CRT_IDCARTAOTERMINAL
left join TBCLIENTE L on L.CLI_IDCLIENTE = K.CTC_IDCLIENTE;

/* The money available now for the cash flow: one row for the cash book (its credits less its
   debits up to today) and one per bank account (nickname / branch / number, its type, and the
   balance of its movements due up to today, as the account list shows it). */
create index IDX_TB_BANCO_MOV_SIT_VENC on TB_BANCO_MOVIMENTO (SITUACAO, DT_VENCIMENTO);

set term ^ ;

create procedure PROC_CAIXA_FLUXO_DISPONIVEL
returns (CONTA varchar(30), TIPO varchar(30), SALDO numeric(18,2))
as
begin
    CONTA = 'CAIXA';
    TIPO = 'Caixa';
    select coalesce(sum(CXA_VALOR), 0) from VWCAIXA where CXA_DTEMISSAO <= current_date
      into :SALDO;
    suspend;
    for select cast(left(coalesce(B.BAN_APELIDO, '') || ' / ' || coalesce(C.AGENCIA, '') ||
                         ' / ' || coalesce(C.NUMERO, ''), 30) as varchar(30)),
               case C.TIPO when 'C' then 'Conta Corrente' when 'P' then 'Poupança'
                           when 'I' then 'Investimento' when 'O' then 'Interno'
                           else coalesce(C.TIPO, '') end,
               (select coalesce(sum(case M.TP_OPERACAO when 'C' then M.VALOR
                                                       when 'D' then -M.VALOR end), 0)
                  from TB_BANCO_MOVIMENTO M
                 where M.ID_CONTA = C.ID_BANCO_CONTA and M.DT_VENCIMENTO <= current_date)
          from TB_BANCO_CONTA C
          left join TBBANCO B on B.BAN_IDBANCO = C.ID_BANCO
         order by C.ID_BANCO_CONTA
          into :CONTA, :TIPO, :SALDO
    do
        suspend;
end^

set term ; ^
