/* Bank slips: the company's one bank-slip configuration (the row with ID 1). ID_BANCO holds
   the collection type's enumerator name ("cobBradesco"); LAYOUT_CNAB 0 is CNAB 400, 1 CNAB 240. */

create table TB_CONFIG_BOLETO (
    ID integer not null,
    ID_BANCO varchar(60),
    AGENCIA varchar(20),
    AGENCIA_DIGITO varchar(5),
    CONTA varchar(20),
    CONTA_DIGITO varchar(5),
    CODIGO_CEDENTE varchar(40),
    CONVENIO varchar(40),
    PERCENTUAL_MULTA numeric(18,4),
    PERCENTUAL_JUROS numeric(18,4),
    CARTEIRA varchar(20),
    LOCAL_DE_PAGAMENTO varchar(200),
    MENSAGEM varchar(1000),
    INSTRUCAO1 varchar(200),
    INSTRUCAO2 varchar(200),
    DIR_ARQ_RETORNO varchar(500),
    DIR_ARQ_REMESSA varchar(500),
    MODALIDADE varchar(20),
    LAYOUT_CNAB integer,
    ESPECIE varchar(20),
    constraint PK_TB_CONFIG_BOLETO primary key (ID)
);

/* Bank-slip remittances: the number (the highest + 1, taken under the lock of the
   configuration row), who registered it and when, a copy of the configuration of that moment
   and, once generated, the file's full name. */
create table TBBOLETO_REMESSA (
    ID_BOLETO_REMESSA bigint not null,
    DATA timestamp,
    OPERADOR integer,
    OPERADOR_APELIDO varchar(50),
    ID_BANCO varchar(60),
    AGENCIA varchar(20),
    AGENCIA_DIGITO varchar(5),
    CONTA varchar(20),
    CONTA_DIGITO varchar(5),
    CODIGO_CEDENTE varchar(40),
    CONVENIO varchar(40),
    MODALIDADE varchar(20),
    LOCAL_DE_PAGAMENTO varchar(200),
    MENSAGEM varchar(1000),
    INSTRUCAO1 varchar(200),
    INSTRUCAO2 varchar(200),
    PERCENTUAL_JUROS numeric(18,4),
    PERCENTUAL_MULTA numeric(18,4),
    CARTEIRA varchar(20),
    ESPECIE varchar(20),
    LOCAL_ARQUIVO varchar(1000),
    constraint PK_TBBOLETO_REMESSA primary key (ID_BOLETO_REMESSA)
);

/* The titles of a remittance with a copy of the payer's data. A receivable belongs to one
   remittance only, whatever the code checks. */
create table TBBOLETO_REMESSA_TITULOS (
    ID_BOLETO_REMESSA bigint not null,
    ID_TITULO bigint not null,
    DT_VENCIMENTO date,
    VALOR numeric(18,4),
    CLI_RAZAOSOCIAL varchar(60),
    CLI_CNPJCPF varchar(18),
    CLI_ENDERECO varchar(60),
    CLI_ENDNUMERO varchar(10),
    CLI_ENDBAIRRO varchar(60),
    CLI_ENDCIDADE varchar(60),
    CLI_ENDUF varchar(2),
    CLI_ENDCEP varchar(8),
    constraint PK_TBBOLETO_REMESSA_TITULOS primary key (ID_BOLETO_REMESSA, ID_TITULO)
);

create unique index UNQ_TBBOLETO_REMESSA_TITULO on TBBOLETO_REMESSA_TITULOS (ID_TITULO);
create index IDX_TBBOLETO_REMESSA_TIT_REM on TBBOLETO_REMESSA_TITULOS (ID_BOLETO_REMESSA);

/* The receivables view of 11-finance.sql, now with REC_REMESSA_GERADA 1 for a receivable that
   a remittance holds (keep both definitions alike). */
alter view VWCONTAR as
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
       case when exists (select 1 from TBBOLETO_REMESSA_TITULOS B
                          where B.ID_TITULO = R.REC_IDRECEBER) then 1 else 0 end
           as REC_REMESSA_GERADA
  from TBCONTAR R
  left join TBCLIENTE C on C.CLI_IDCLIENTE = R.REC_IDCLIENTE
  left join TBNATLANCAMENTO N on N.NTL_IDNATLANCAMENTO = R.REC_IDNATLANCAMENTO
  left join TB_TIPO_DOCUMENTO T on T.ID_TIPO_DOCUMENTO = R.REC_IDTIPODOCUMENTO;
