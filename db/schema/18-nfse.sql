/* NFS-e issuing: the service invoices (RPS) of the national NFS-e, one TB_RPS row per RPS with
   its child tables, and the national service and NBS code tables a DPS may carry.
   Money, rates and percentages are numeric(18, 4) (up to 99 999 999 999 999.9999); keys of
   documents and protocols hold 50 characters, descriptions 150; the service codes are as wide
   as the company's fields a new RPS copies (EMP_ISS_CODA, EMP_ISS_CODB, EMP_NFSE_CCLASSTRIB);
   the taker snapshot as wide as its TBCLIENTE columns. Municipalities are IBGE codes. */

create generator GEN_TB_RPS_ID;

create table TB_RPS (
    ID_RPS integer not null,
    /* Number of the authorised NFS-e; null until authorised. */
    ID_NFSE integer,
    ID_CLIENTE integer,
    USUARIO_CADASTRO integer,
    DTHR_CADASTRO timestamp,
    DTHR_EMISSAO timestamp,
    DTHR_COMPETENCIA timestamp,
    DTHR_CANCELAMENTO timestamp,
    /* The send reservation: set before a request leaves, cleared once the outcome is known. */
    NFSE_ENVIO_PENDENTE timestamp,
    /* A cancellation sent and not yet recorded (the list's own mark, not the session's). */
    NFSE_CANC_PENDENTE timestamp,
    /* The service's XML may hold what ISO8859_1 cannot: an authorised NFS-e is never refused. */
    XML_NFSE blob sub_type text character set UTF8,
    XML_PROTOCOLO varchar(50),
    XML_PROCOCOLO_DATAHORA timestamp,
    XML_CANC blob sub_type text character set UTF8,
    XML_CANC_DATAHORA timestamp,
    XML_CANC_PROTOCOLO varchar(50),
    OBSERVACOES varchar(2000),
    NFSE_COD_TRIB_NACIONAL varchar(20),
    NFSE_COD_TRIB_MUNICIPIO varchar(20),
    NFSE_COD_NBS varchar(20),
    COD_TRIB_MUNICIPIO varchar(20),
    COD_LISTA_SERVICO varchar(20),
    NFSE_CCLASSTRIB varchar(10),
    /* The recipient when other than the taker (NFSE_IND_DEST "1"). */
    DEST_CNPJCPF varchar(18),
    DEST_NOME varchar(150),
    DEST_ENDERECO varchar(150),
    DEST_NUMERO varchar(60),
    DEST_COMPLEMENTO varchar(150),
    DEST_BAIRRO varchar(60),
    DEST_CEP varchar(10),
    DEST_CIDADE varchar(60),
    DEST_UF varchar(2),
    DEST_TELEFONE varchar(20),
    DEST_EMAIL varchar(100),
    DEST_COD_MUNICIPIO integer,
    /* "0" the recipient is the taker, "1" another person. */
    NFSE_IND_DEST varchar(1),
    /* The taker as it was when the RPS was saved. */
    NFSE_TOMADOR_CNPJCPF varchar(18),
    NFSE_TOMADOR_INSCR_MUNICIPAL varchar(20),
    NFSE_TOMADOR_NOME varchar(50),
    NFSE_TOMADOR_ENDERECO varchar(60),
    NFSE_TOMADOR_NUMERO varchar(10),
    NFSE_TOMADOR_COMPLEMENTO varchar(60),
    NFSE_TOMADOR_BAIRRO varchar(60),
    NFSE_TOMADOR_CEP varchar(8),
    NFSE_TOMADOR_EMAIL varchar(100),
    NFSE_TOMADOR_CIDADE varchar(60),
    NFSE_TOMADOR_UF varchar(2),
    NFSE_TOMADOR_TELEFONE varchar(20),
    NFSE_TOMADOR_COD_MUNICIPIO integer,
    NFSE_TOMADOR_COD_PAIS integer,
    NFSE_TOMADOR_PAIS varchar(60),
    NFSE_TOMADOR_EXTERIOR varchar(1),
    /* The taker abroad. */
    NFSE_TOM_EXT_PAIS varchar(10),
    NFSE_TOM_EXT_NIF varchar(40),
    NFSE_TOM_EXT_NOME varchar(150),
    NFSE_TOM_EXT_POSTAL varchar(11),
    NFSE_TOM_EXT_CIDADE varchar(60),
    NFSE_TOM_EXT_REGIAO varchar(60),
    NFSE_TOM_EXT_LOGRADOURO varchar(150),
    NFSE_TOM_EXT_NUMERO varchar(60),
    NFSE_TOM_EXT_COMPLEMENTO varchar(150),
    NFSE_TOM_EXT_BAIRRO varchar(60),
    /* Foreign trade: "S" export of services with result abroad. */
    NFSE_COMEX_EXPORTACAO varchar(1),
    NFSE_COMEX_MODO varchar(10),
    NFSE_COMEX_VINCULO varchar(10),
    NFSE_COMEX_MOEDA varchar(10),
    NFSE_COMEX_FATURA varchar(50),
    NFSE_COMEX_FOMENTO_P varchar(10),
    NFSE_COMEX_FOMENTO_T varchar(10),
    NFSE_COMEX_MOV_TEMP varchar(10),
    NFSE_COMEX_DUIMP varchar(50),
    NFSE_COMEX_DUE varchar(50),
    NFSE_COMEX_MDIC varchar(10),
    NFSE_COMEX_CAMBIO varchar(50),
    NFSE_COMEX_VL_FATURA numeric(18, 4),
    NFSE_COMEX_AJUSTE numeric(18, 4),
    /* The event the service belongs to. */
    NFSE_EVT_NOME varchar(150),
    NFSE_EVT_ID varchar(50),
    NFSE_EVT_CEP varchar(11),
    NFSE_EVT_LOGRADOURO varchar(150),
    NFSE_EVT_NUMERO varchar(60),
    NFSE_EVT_COMPLEMENTO varchar(150),
    NFSE_EVT_BAIRRO varchar(60),
    NFSE_EVT_CIDADE_EXT varchar(60),
    NFSE_EVT_REGIAO_EXT varchar(60),
    NFSE_EVT_INICIO timestamp,
    NFSE_EVT_FIM timestamp,
    NFSE_EVT_MUNICIPIO integer,
    NFSE_EVT_MUN_PRESTACAO integer,
    /* Real-estate and condominium operations (the units are TB_RPS_IMOVEL). */
    NFSE_IMOV_MUNICIPIO integer,
    NFSE_IMOV_P_COPROP numeric(18, 4),
    NFSE_IMOV_VALOR_TOTAL numeric(18, 4),
    NFSE_IMOV_DESC_INCOND numeric(18, 4),
    NFSE_IMOV_DESC_COND numeric(18, 4),
    NFSE_IMOV_VENCIMENTO timestamp,
    NFSE_COND_VENCIMENTO timestamp,
    /* ISS and the federal retentions. */
    ID_REGIME integer,
    ID_FORMA_REC integer,
    VLR_ALIQUOTA numeric(18, 4),
    VLR_DEDUCOES numeric(18, 4),
    NFSE_P_AJUSTE_BC_ISSQN numeric(18, 4),
    VLR_DESCONTO_INCONDICIONADO numeric(18, 4),
    VLR_DESCONTO numeric(18, 4),
    VLR_BSCALCULO numeric(18, 4),
    VLR_ISS numeric(18, 4),
    /* 1 ISS retained by the taker, 0 not. */
    RETISSQN_ORIGEM integer,
    RETISSQN_ALIQUOTA numeric(18, 4),
    RETISSQN_VLIMPOSTO numeric(18, 4),
    VLR_ISS_RETIDO_FONTE numeric(18, 4),
    VLR_REPASSE numeric(18, 4),
    VLR_PIS numeric(18, 4),
    VLR_COFINS numeric(18, 4),
    VLR_IR numeric(18, 4),
    VLR_CSLL numeric(18, 4),
    VLR_INSS numeric(18, 4),
    VLR_RETENCOES numeric(18, 4),
    VLR_LIQUIDO numeric(18, 4),
    /* The provider's own PIS/COFINS debits. */
    NFSE_CST_PISCOFINS varchar(2),
    NFSE_BASE_PISCOFINS numeric(18, 4),
    NFSE_ALIQ_PIS numeric(18, 4),
    NFSE_ALIQ_COFINS numeric(18, 4),
    NFSE_PIS_PROPRIO numeric(18, 4),
    NFSE_COFINS_PROPRIO numeric(18, 4),
    /* IBS/CBS, taken from the rule in force at the competence. */
    NFSE_CST_IBSCBS varchar(3),
    NFSE_CINDOP varchar(6),
    NFSE_IND_FINAL varchar(1),
    NFSE_VL_BC_IBSCBS numeric(18, 4),
    NFSE_ALIQ_IBSUF numeric(18, 4),
    NFSE_ALIQ_IBSMUN numeric(18, 4),
    NFSE_ALIQ_CBS numeric(18, 4),
    NFSE_P_RED_IBSUF numeric(18, 4),
    NFSE_P_RED_IBSMUN numeric(18, 4),
    NFSE_P_RED_CBS numeric(18, 4),
    NFSE_P_DIF_IBSUF numeric(18, 4),
    NFSE_P_DIF_IBSMUN numeric(18, 4),
    NFSE_P_DIF_CBS numeric(18, 4),
    NFSE_VL_IBSUF numeric(18, 4),
    NFSE_VL_IBSMUN numeric(18, 4),
    NFSE_VL_CBS numeric(18, 4),
    constraint PK_TB_RPS primary key (ID_RPS)
);

create index IX_TB_RPS_ID_NFSE on TB_RPS (ID_NFSE);
create index IX_TB_RPS_ID_CLIENTE on TB_RPS (ID_CLIENTE);
create index IX_TB_RPS_DTHR_CADASTRO on TB_RPS (DTHR_CADASTRO);
create index IX_TB_RPS_DTHR_EMISSAO on TB_RPS (DTHR_EMISSAO);

/* The child rows go with their RPS; each list is read in the order of its numbers. */

/* The service lines; a null value means the line has no value yet. The leased good is used
   only by the lease code. */
create table TB_RPS_ITENS (
    ID_RPS integer not null,
    ID_RPS_ITENS integer not null,
    ID_PRODUTO integer,
    VALOR_SERVICO numeric(18, 4),
    NFSE_BEM_NCM varchar(10),
    NFSE_BEM_DESCRICAO varchar(150),
    NFSE_BEM_QUANTIDADE integer,
    constraint PK_TB_RPS_ITENS primary key (ID_RPS, ID_RPS_ITENS),
    constraint FK_TB_RPS_ITENS_RPS foreign key (ID_RPS) references TB_RPS (ID_RPS)
        on delete cascade
);

/* The documents that adjust the base. ORIGEM: 0 not informed, 1 national DF-e repository,
   2 fiscal document outside it, 3 non-fiscal. TIPO_CHAVE: "1" NFS-e, "2" NF-e, "3" CT-e,
   "9" other. */
create table TB_RPS_DOC_AJUSTE (
    ID_RPS integer not null,
    ID_DOCUMENTO integer not null,
    CODIGO_AJUSTE varchar(10),
    DESCRICAO_AJUSTE varchar(150),
    VALOR_DOCUMENTO numeric(18, 4),
    VALOR_APLICADO numeric(18, 4),
    EMISSAO timestamp,
    COMPETENCIA timestamp,
    ORIGEM integer,
    TIPO_CHAVE varchar(1),
    DESCRICAO_CHAVE varchar(150),
    CHAVE_DFE varchar(50),
    MUNICIPIO_DOCUMENTO integer,
    NUMERO_DOCUMENTO varchar(50),
    DESCRICAO_DOCUMENTO varchar(150),
    DOCUMENTO_FORNECEDOR varchar(18),
    NIF_FORNECEDOR varchar(40),
    NOME_FORNECEDOR varchar(150),
    constraint PK_TB_RPS_DOC_AJUSTE primary key (ID_RPS, ID_DOCUMENTO),
    constraint FK_TB_RPS_DOC_AJUSTE_RPS foreign key (ID_RPS) references TB_RPS (ID_RPS)
        on delete cascade
);

/* The property units of the real-estate and condominium operations, and their adjustments. */
create table TB_RPS_IMOVEL (
    ID_RPS integer not null,
    ID_UNIDADE integer not null,
    INSCRICAO_FISCAL varchar(50),
    CIB varchar(20),
    CEP varchar(10),
    LOGRADOURO varchar(150),
    NUMERO varchar(60),
    COMPLEMENTO varchar(150),
    BAIRRO varchar(60),
    constraint PK_TB_RPS_IMOVEL primary key (ID_RPS, ID_UNIDADE),
    constraint FK_TB_RPS_IMOVEL_RPS foreign key (ID_RPS) references TB_RPS (ID_RPS)
        on delete cascade
);

create table TB_RPS_IMOVEL_AJUSTE (
    ID_RPS integer not null,
    ID_UNIDADE integer not null,
    ID_AJUSTE integer not null,
    TIPO varchar(10),
    DESCRICAO varchar(150),
    VALOR numeric(18, 4),
    constraint PK_TB_RPS_IMOVEL_AJUSTE primary key (ID_RPS, ID_UNIDADE, ID_AJUSTE),
    constraint FK_TB_RPS_IMOVEL_AJUSTE_RPS foreign key (ID_RPS) references TB_RPS (ID_RPS)
        on delete cascade
);

/* The condominium charges, their details and discounts. */
create table TB_RPS_COND_COBRANCA (
    ID_RPS integer not null,
    ID_COBRANCA integer not null,
    TIPO varchar(10),
    DESCRICAO varchar(150),
    VALOR numeric(18, 4),
    constraint PK_TB_RPS_COND_COBRANCA primary key (ID_RPS, ID_COBRANCA),
    constraint FK_TB_RPS_COND_COBRANCA_RPS foreign key (ID_RPS) references TB_RPS (ID_RPS)
        on delete cascade
);

create table TB_RPS_COND_DETALHE (
    ID_RPS integer not null,
    ID_COBRANCA integer not null,
    ID_DETALHE integer not null,
    TIPO varchar(10),
    DESCRICAO varchar(150),
    VALOR numeric(18, 4),
    constraint PK_TB_RPS_COND_DETALHE primary key (ID_RPS, ID_COBRANCA, ID_DETALHE),
    constraint FK_TB_RPS_COND_DETALHE_RPS foreign key (ID_RPS) references TB_RPS (ID_RPS)
        on delete cascade
);

create table TB_RPS_COND_DESCONTO (
    ID_RPS integer not null,
    ID_DESCONTO integer not null,
    TIPO varchar(10),
    DESCRICAO varchar(150),
    VALOR numeric(18, 4),
    constraint PK_TB_RPS_COND_DESCONTO primary key (ID_RPS, ID_DESCONTO),
    constraint FK_TB_RPS_COND_DESCONTO_RPS foreign key (ID_RPS) references TB_RPS (ID_RPS)
        on delete cascade
);

/* Rows keyed by the RPS number; the authorisation writes its NFS-e number into them. */
create table TB_RPS_AUTIMP_ITENS (
    ID_RPS_AUTIMP_ITENS integer not null,
    ID_NFSE integer,
    constraint PK_TB_RPS_AUTIMP_ITENS primary key (ID_RPS_AUTIMP_ITENS),
    constraint FK_TB_RPS_AUTIMP_ITENS_RPS foreign key (ID_RPS_AUTIMP_ITENS)
        references TB_RPS (ID_RPS) on delete cascade
);

/* The national taxation codes (cTribNac, six digits) and the NBS codes (nine digits without
   dots) a DPS may carry, from Anexo B of the national NFS-e system. */
create table TB_NFSE_CTRIBNAC (
    CODIGO varchar(6) not null,
    DESCRICAO varchar(600),
    constraint PK_TB_NFSE_CTRIBNAC primary key (CODIGO)
);

create table TB_NFSE_NBS (
    CODIGO varchar(9) not null,
    DESCRICAO varchar(600),
    constraint PK_TB_NFSE_NBS primary key (CODIGO)
);

set term ^ ;

/* A new RPS written without a key takes the next one (the editing session reads it back). */
create trigger TB_RPS_BI for TB_RPS active before insert position 0
as
begin
    if (new.ID_RPS is null) then
        new.ID_RPS = next value for GEN_TB_RPS_ID;
end^

set term ; ^

create exception EX_NFSE_CLONE_SEM_ORIGEM 'O RPS a copiar nao existe.';

set term ^ ;

/* A copy of an RPS as a new draft: the header and the service lines of the source, emission
   and competence kept, registered now by the given user, with no NFS-e, send or cancellation
   state and no XML. Adjustment documents, property units and condominium lists are not
   copied (an applied document value would count twice); the copy's save and emission checks
   ask for what it lacks. Returns the copy's key. */
create procedure PR_NFSE_CRIAR_CLONE (ORIGEM integer, USUARIO integer)
returns (ID_COPIA integer)
as
begin
    if (not exists(select 1 from TB_RPS where ID_RPS = :ORIGEM)) then
        exception EX_NFSE_CLONE_SEM_ORIGEM;
    ID_COPIA = next value for GEN_TB_RPS_ID;

    insert into TB_RPS (ID_RPS, USUARIO_CADASTRO, DTHR_CADASTRO,
        ID_CLIENTE, DTHR_EMISSAO, DTHR_COMPETENCIA, OBSERVACOES, NFSE_COD_TRIB_NACIONAL,
        NFSE_COD_TRIB_MUNICIPIO, NFSE_COD_NBS, COD_TRIB_MUNICIPIO, COD_LISTA_SERVICO,
        NFSE_CCLASSTRIB, DEST_CNPJCPF, DEST_NOME, DEST_ENDERECO, DEST_NUMERO,
        DEST_COMPLEMENTO, DEST_BAIRRO, DEST_CEP, DEST_CIDADE, DEST_UF, DEST_TELEFONE,
        DEST_EMAIL, DEST_COD_MUNICIPIO, NFSE_IND_DEST, NFSE_TOMADOR_CNPJCPF,
        NFSE_TOMADOR_INSCR_MUNICIPAL, NFSE_TOMADOR_NOME, NFSE_TOMADOR_ENDERECO,
        NFSE_TOMADOR_NUMERO, NFSE_TOMADOR_COMPLEMENTO, NFSE_TOMADOR_BAIRRO,
        NFSE_TOMADOR_CEP, NFSE_TOMADOR_EMAIL, NFSE_TOMADOR_CIDADE, NFSE_TOMADOR_UF,
        NFSE_TOMADOR_TELEFONE, NFSE_TOMADOR_COD_MUNICIPIO, NFSE_TOMADOR_COD_PAIS,
        NFSE_TOMADOR_PAIS, NFSE_TOMADOR_EXTERIOR, NFSE_TOM_EXT_PAIS, NFSE_TOM_EXT_NIF,
        NFSE_TOM_EXT_NOME, NFSE_TOM_EXT_POSTAL, NFSE_TOM_EXT_CIDADE, NFSE_TOM_EXT_REGIAO,
        NFSE_TOM_EXT_LOGRADOURO, NFSE_TOM_EXT_NUMERO, NFSE_TOM_EXT_COMPLEMENTO,
        NFSE_TOM_EXT_BAIRRO, NFSE_COMEX_EXPORTACAO, NFSE_COMEX_MODO, NFSE_COMEX_VINCULO,
        NFSE_COMEX_MOEDA, NFSE_COMEX_FATURA, NFSE_COMEX_FOMENTO_P, NFSE_COMEX_FOMENTO_T,
        NFSE_COMEX_MOV_TEMP, NFSE_COMEX_DUIMP, NFSE_COMEX_DUE, NFSE_COMEX_MDIC,
        NFSE_COMEX_CAMBIO, NFSE_COMEX_VL_FATURA, NFSE_COMEX_AJUSTE, NFSE_EVT_NOME,
        NFSE_EVT_ID, NFSE_EVT_CEP, NFSE_EVT_LOGRADOURO, NFSE_EVT_NUMERO,
        NFSE_EVT_COMPLEMENTO, NFSE_EVT_BAIRRO, NFSE_EVT_CIDADE_EXT, NFSE_EVT_REGIAO_EXT,
        NFSE_EVT_INICIO, NFSE_EVT_FIM, NFSE_EVT_MUNICIPIO, NFSE_EVT_MUN_PRESTACAO,
        NFSE_IMOV_MUNICIPIO, NFSE_IMOV_P_COPROP, NFSE_IMOV_VALOR_TOTAL,
        NFSE_IMOV_DESC_INCOND, NFSE_IMOV_DESC_COND, NFSE_IMOV_VENCIMENTO,
        NFSE_COND_VENCIMENTO, ID_REGIME, ID_FORMA_REC, VLR_ALIQUOTA, VLR_DEDUCOES,
        NFSE_P_AJUSTE_BC_ISSQN, VLR_DESCONTO_INCONDICIONADO, VLR_DESCONTO, VLR_BSCALCULO,
        VLR_ISS, RETISSQN_ORIGEM, RETISSQN_ALIQUOTA, RETISSQN_VLIMPOSTO,
        VLR_ISS_RETIDO_FONTE, VLR_REPASSE, VLR_PIS, VLR_COFINS, VLR_IR, VLR_CSLL, VLR_INSS,
        VLR_RETENCOES, VLR_LIQUIDO, NFSE_CST_PISCOFINS, NFSE_BASE_PISCOFINS, NFSE_ALIQ_PIS,
        NFSE_ALIQ_COFINS, NFSE_PIS_PROPRIO, NFSE_COFINS_PROPRIO, NFSE_CST_IBSCBS,
        NFSE_CINDOP, NFSE_IND_FINAL, NFSE_VL_BC_IBSCBS, NFSE_ALIQ_IBSUF, NFSE_ALIQ_IBSMUN,
        NFSE_ALIQ_CBS, NFSE_P_RED_IBSUF, NFSE_P_RED_IBSMUN, NFSE_P_RED_CBS,
        NFSE_P_DIF_IBSUF, NFSE_P_DIF_IBSMUN, NFSE_P_DIF_CBS, NFSE_VL_IBSUF, NFSE_VL_IBSMUN,
        NFSE_VL_CBS)
    select :ID_COPIA, :USUARIO, current_timestamp,
        ID_CLIENTE, DTHR_EMISSAO, DTHR_COMPETENCIA, OBSERVACOES, NFSE_COD_TRIB_NACIONAL,
        NFSE_COD_TRIB_MUNICIPIO, NFSE_COD_NBS, COD_TRIB_MUNICIPIO, COD_LISTA_SERVICO,
        NFSE_CCLASSTRIB, DEST_CNPJCPF, DEST_NOME, DEST_ENDERECO, DEST_NUMERO,
        DEST_COMPLEMENTO, DEST_BAIRRO, DEST_CEP, DEST_CIDADE, DEST_UF, DEST_TELEFONE,
        DEST_EMAIL, DEST_COD_MUNICIPIO, NFSE_IND_DEST, NFSE_TOMADOR_CNPJCPF,
        NFSE_TOMADOR_INSCR_MUNICIPAL, NFSE_TOMADOR_NOME, NFSE_TOMADOR_ENDERECO,
        NFSE_TOMADOR_NUMERO, NFSE_TOMADOR_COMPLEMENTO, NFSE_TOMADOR_BAIRRO,
        NFSE_TOMADOR_CEP, NFSE_TOMADOR_EMAIL, NFSE_TOMADOR_CIDADE, NFSE_TOMADOR_UF,
        NFSE_TOMADOR_TELEFONE, NFSE_TOMADOR_COD_MUNICIPIO, NFSE_TOMADOR_COD_PAIS,
        NFSE_TOMADOR_PAIS, NFSE_TOMADOR_EXTERIOR, NFSE_TOM_EXT_PAIS, NFSE_TOM_EXT_NIF,
        NFSE_TOM_EXT_NOME, NFSE_TOM_EXT_POSTAL, NFSE_TOM_EXT_CIDADE, NFSE_TOM_EXT_REGIAO,
        NFSE_TOM_EXT_LOGRADOURO, NFSE_TOM_EXT_NUMERO, NFSE_TOM_EXT_COMPLEMENTO,
        NFSE_TOM_EXT_BAIRRO, NFSE_COMEX_EXPORTACAO, NFSE_COMEX_MODO, NFSE_COMEX_VINCULO,
        NFSE_COMEX_MOEDA, NFSE_COMEX_FATURA, NFSE_COMEX_FOMENTO_P, NFSE_COMEX_FOMENTO_T,
        NFSE_COMEX_MOV_TEMP, NFSE_COMEX_DUIMP, NFSE_COMEX_DUE, NFSE_COMEX_MDIC,
        NFSE_COMEX_CAMBIO, NFSE_COMEX_VL_FATURA, NFSE_COMEX_AJUSTE, NFSE_EVT_NOME,
        NFSE_EVT_ID, NFSE_EVT_CEP, NFSE_EVT_LOGRADOURO, NFSE_EVT_NUMERO,
        NFSE_EVT_COMPLEMENTO, NFSE_EVT_BAIRRO, NFSE_EVT_CIDADE_EXT, NFSE_EVT_REGIAO_EXT,
        NFSE_EVT_INICIO, NFSE_EVT_FIM, NFSE_EVT_MUNICIPIO, NFSE_EVT_MUN_PRESTACAO,
        NFSE_IMOV_MUNICIPIO, NFSE_IMOV_P_COPROP, NFSE_IMOV_VALOR_TOTAL,
        NFSE_IMOV_DESC_INCOND, NFSE_IMOV_DESC_COND, NFSE_IMOV_VENCIMENTO,
        NFSE_COND_VENCIMENTO, ID_REGIME, ID_FORMA_REC, VLR_ALIQUOTA, VLR_DEDUCOES,
        NFSE_P_AJUSTE_BC_ISSQN, VLR_DESCONTO_INCONDICIONADO, VLR_DESCONTO, VLR_BSCALCULO,
        VLR_ISS, RETISSQN_ORIGEM, RETISSQN_ALIQUOTA, RETISSQN_VLIMPOSTO,
        VLR_ISS_RETIDO_FONTE, VLR_REPASSE, VLR_PIS, VLR_COFINS, VLR_IR, VLR_CSLL, VLR_INSS,
        VLR_RETENCOES, VLR_LIQUIDO, NFSE_CST_PISCOFINS, NFSE_BASE_PISCOFINS, NFSE_ALIQ_PIS,
        NFSE_ALIQ_COFINS, NFSE_PIS_PROPRIO, NFSE_COFINS_PROPRIO, NFSE_CST_IBSCBS,
        NFSE_CINDOP, NFSE_IND_FINAL, NFSE_VL_BC_IBSCBS, NFSE_ALIQ_IBSUF, NFSE_ALIQ_IBSMUN,
        NFSE_ALIQ_CBS, NFSE_P_RED_IBSUF, NFSE_P_RED_IBSMUN, NFSE_P_RED_CBS,
        NFSE_P_DIF_IBSUF, NFSE_P_DIF_IBSMUN, NFSE_P_DIF_CBS, NFSE_VL_IBSUF, NFSE_VL_IBSMUN,
        NFSE_VL_CBS
    from TB_RPS where ID_RPS = :ORIGEM;

    insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, VALOR_SERVICO, NFSE_BEM_NCM,
        NFSE_BEM_DESCRICAO, NFSE_BEM_QUANTIDADE)
    select :ID_COPIA, ID_RPS_ITENS, ID_PRODUTO, VALOR_SERVICO, NFSE_BEM_NCM,
        NFSE_BEM_DESCRICAO, NFSE_BEM_QUANTIDADE
    from TB_RPS_ITENS where ID_RPS = :ORIGEM;

    suspend;
end^

set term ; ^
