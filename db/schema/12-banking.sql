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
