/* Registrations: the customer groups. */

create generator GEN_TB_CLIENTE_GRUPO_ID;

create table TB_CLIENTE_GRUPO (
    ID integer not null,
    DESCRICAO varchar(100) not null,
    OBSERVACAO blob sub_type text,
    constraint PK_TB_CLIENTE_GRUPO primary key (ID)
);

/* ---- Auxiliary registries (code and description lookups) ---- */

create generator GEN_TBMARCA_ID;

create table TBMARCA (
    MAR_IDMARCA integer not null,
    MAR_DESCRICAO varchar(50) not null,
    constraint PK_TBMARCA primary key (MAR_IDMARCA)
);

create table TBUNIDADE (
    UNI_IDUNIDADE varchar(3) not null,
    UNI_DESCRICAO varchar(20) not null,
    constraint PK_TBUNIDADE primary key (UNI_IDUNIDADE)
);

create generator GEN_TBDEPARTAMENTO_ID;

create table TBDEPARTAMENTO (
    DEP_IDDEPARTAMENTO integer not null,
    DEP_DESCRICAO varchar(50) not null,
    constraint PK_TBDEPARTAMENTO primary key (DEP_IDDEPARTAMENTO)
);

/* Countries by their BACEN code. */
create table TB_PAIS (
    COD_BACEN integer not null,
    DESCRICAO varchar(60) not null,
    constraint PK_TB_PAIS primary key (COD_BACEN)
);

/* INTERNO = 'S': a row the system relies on (may be edited, never deleted). */
create table TB_TIPO_DOCUMENTO (
    ID_TIPO_DOCUMENTO integer not null,
    DESCRICAO varchar(50) not null,
    INTERNO char(1) default 'N' not null,
    constraint PK_TB_TIPO_DOCUMENTO primary key (ID_TIPO_DOCUMENTO)
);

create generator GEN_TB_CARROCOR_ID;

create table TB_CARROCOR (
    ID_CARROCOR integer not null,
    DESCRICAO varchar(50) not null,
    constraint PK_TB_CARROCOR primary key (ID_CARROCOR)
);

create generator GEN_TB_CARROMARCA_ID;

create table TB_CARROMARCA (
    ID_CARROMARCA integer not null,
    DESCRICAO varchar(50) not null,
    constraint PK_TB_CARROMARCA primary key (ID_CARROMARCA)
);

create generator GEN_TB_COMBUSTIVEL_ID;

create table TB_COMBUSTIVEL (
    ID_COMBUSTIVEL integer not null,
    DESCRICAO varchar(50) not null,
    constraint PK_TB_COMBUSTIVEL primary key (ID_COMBUSTIVEL)
);

/* Vehicle models, numbered within their brand (the next number is the brand's highest plus
   one), and the vehicles. */
create table TB_CARROMODELO (
    ID_CARROMARCA integer not null,
    ID_CARROMODELO integer not null,
    DESCRICAO varchar(50) not null,
    constraint PK_TB_CARROMODELO primary key (ID_CARROMARCA, ID_CARROMODELO),
    constraint FK_TB_CARROMODELO_MARCA foreign key (ID_CARROMARCA)
        references TB_CARROMARCA (ID_CARROMARCA)
);

create table TB_CARRO (
    PLACA varchar(8) not null,
    CHASSI varchar(17),
    ID_CARROMARCA integer,
    ID_CARROMODELO integer,
    ID_CARROCOR integer,
    ID_COMBUSTIVEL integer,
    ANO_FABRICACAO integer,
    ANO_MODELO integer,
    constraint PK_TB_CARRO primary key (PLACA)
);

create index IDX_TB_CARRO_MARCA on TB_CARRO (ID_CARROMARCA);
/* The workshop views find a vehicle by its plate without "-" (the order stores it so, the
   register may hold either way): without this index each order scanned every vehicle. */
create index IDX_TB_CARRO_PLACA_SEM_HIFEN on TB_CARRO computed by (replace(PLACA, '-', ''));

/* Every vehicle with the names of its colour, brand and model. */
create view VW_CARRO (PLACA, CARRO_COR, CARRO_MARCA, CARRO_MODELO, ANO_FABRICACAO, ANO_MODELO)
as
select C.PLACA, COR.DESCRICAO, MARCA.DESCRICAO, MODELO.DESCRICAO, C.ANO_FABRICACAO,
       C.ANO_MODELO
from TB_CARRO C
left join TB_CARROCOR COR on COR.ID_CARROCOR = C.ID_CARROCOR
left join TB_CARROMARCA MARCA on MARCA.ID_CARROMARCA = C.ID_CARROMARCA
left join TB_CARROMODELO MODELO on MODELO.ID_CARROMARCA = C.ID_CARROMARCA
    and MODELO.ID_CARROMODELO = C.ID_CARROMODELO;

set term ^ ;

/* The description of a registered vehicle by its plate (written with or without "-"): brand,
   model, colour and year of manufacture; no row for an unknown plate. */
create procedure PR_CARRO_DESCRICAO_CON (PLACA varchar(10))
returns (CARRO_DESCRICAO varchar(200))
as
begin
    for select trim(coalesce(trim(V.CARRO_MARCA), '') || ' ' || coalesce(trim(V.CARRO_MODELO), '')
                    || ' ' || coalesce(trim(V.CARRO_COR), '') || ' '
                    || coalesce(cast(V.ANO_FABRICACAO as varchar(4)), ''))
          from VW_CARRO V
         where replace(V.PLACA, '-', '') = replace(:PLACA, '-', '')
          into :CARRO_DESCRICAO do
        suspend;
end^

set term ; ^

create generator GEN_TB_MECANICO_ID;

create table TB_MECANICO (
    ID_MECANICO integer not null,
    DESCRICAO varchar(50) not null,
    constraint PK_TB_MECANICO primary key (ID_MECANICO)
);

/* ---- Auxiliary registries: movement types and sections ---- */

/* TPM_TIPO: 'E' entry, 'S' exit, 'A' adjustment; TPM_SISTEMA = 'S': internal row. */
create generator GEN_TBTIPOMOVIMENTO_ID;

create table TBTIPOMOVIMENTO (
    TPM_IDTIPOMOVIMENTO integer not null,
    TPM_DESCRICAO varchar(50) not null,
    TPM_TIPO char(1),
    TPM_SISTEMA char(1) default 'N' not null,
    constraint PK_TBTIPOMOVIMENTO primary key (TPM_IDTIPOMOVIMENTO)
);

/* Sections belong to a department for good; the key keeps the per-department numbers of
   migrated rows valid beside the generated ones. */
create generator GEN_TBSECAO_ID;

create table TBSECAO (
    SEC_IDDEPARTAMENTO integer not null,
    SEC_IDSECAO integer not null,
    SEC_DESCRICAO varchar(50) not null,
    SEC_MENSAGEM varchar(250),
    constraint PK_TBSECAO primary key (SEC_IDDEPARTAMENTO, SEC_IDSECAO),
    constraint FK_TBSECAO_DEPARTAMENTO foreign key (SEC_IDDEPARTAMENTO)
        references TBDEPARTAMENTO (DEP_IDDEPARTAMENTO)
);

/* ---- Auxiliary registries: professions (shared with the customer card) ---- */

create generator GEN_TBPROFISSAO_ID;

create table TBPROFISSAO (
    PRO_IDPROFISSAO integer not null,
    PRO_DESCRICAO varchar(50) not null,
    constraint PK_TBPROFISSAO primary key (PRO_IDPROFISSAO)
);

/* ---- Customers: the customer card, its phones, history and firearms, and the catalogues
   the card reads (phone types, marital statuses; professions above). ---- */

create table TBTIPOFONE (
    TPF_IDTIPOFONE varchar(1) not null,
    TPF_DESCRICAO varchar(30) not null,
    constraint PK_TBTIPOFONE primary key (TPF_IDTIPOFONE)
);

create table TB_ESTADOCIVIL (
    ID_ESTADOCIVIL varchar(1) not null,
    DESCRICAO varchar(30) not null,
    constraint PK_TB_ESTADOCIVIL primary key (ID_ESTADOCIVIL)
);

create generator GEN_TBCLIENTE_ID;

/* No column default: the card writes every value itself and reads back exactly what it
   wrote. */
create table TBCLIENTE (
    CLI_IDCLIENTE integer not null,
    CLI_RAZAOSOCIAL varchar(50) not null,
    CLI_NOMEFANTASIA varchar(50),
    CLI_TPPESSOA varchar(1),
    CLI_CNPJCPF varchar(18),
    CLI_INSCESTRG varchar(20),
    CLI_INDIE varchar(1),
    CLI_SUFRAMA varchar(14),
    CLI_PAI varchar(50),
    CLI_MAE varchar(50),
    CLI_DTNASCIMENTO date,
    CLI_NATURALIDADE varchar(50),
    CLI_CONJUGE varchar(50),
    CLI_DTNASCCONJUGE date,
    CLI_EMAIL varchar(100),
    CLI_WEBSITE varchar(100),
    CLI_FOTO blob sub_type binary,
    CLI_OBSERVACAO blob sub_type text,
    CLI_ENDERECO varchar(60),
    CLI_ENDNUMERO varchar(10),
    CLI_ENDCOMPLEMENTO varchar(60),
    CLI_ENDBAIRRO varchar(60),
    CLI_ENDCIDADE varchar(60),
    CLI_ENDUF varchar(2),
    CLI_ENDCEP varchar(8),
    CLI_ENDCOB varchar(60),
    CLI_ENDCOBNUMERO varchar(10),
    CLI_ENDCOBCOMPLEMENTO varchar(60),
    CLI_ENDCOBBAIRRO varchar(60),
    CLI_ENDCOBCIDADE varchar(60),
    CLI_ENDCOBUF varchar(2),
    CLI_ENDCOBCEP varchar(8),
    CLI_EMPRESA varchar(60),
    CLI_EMPENDERECO varchar(60),
    CLI_EMPENDNUMERO varchar(10),
    CLI_EMPENDCOMPLEMENTO varchar(60),
    CLI_EMPENDBAIRRO varchar(60),
    CLI_EMPENDCIDADE varchar(60),
    CLI_EMPENDUF varchar(2),
    CLI_EMPENDCEP varchar(8),
    CLI_EMPFONE varchar(20),
    CLI_DTCADASTRO timestamp,
    CLI_DTALTERACAO timestamp,
    CLI_ESTCIVIL varchar(1),
    CLI_SITUACAO varchar(1),
    CLI_VLRLIMITE numeric(15, 4),
    CLI_VLRSALARIO numeric(15, 4),
    CLI_IDPROFISSAO integer,
    CLI_IDGRUPO integer,
    CLI_PRODUTORRURAL varchar(1),
    CLI_FILIAR_CLUBE_TIRO varchar(1),
    CLI_SINCRONIZADO varchar(1),
    constraint PK_TBCLIENTE primary key (CLI_IDCLIENTE),
    constraint FK_TBCLIENTE_PROFISSAO foreign key (CLI_IDPROFISSAO)
        references TBPROFISSAO (PRO_IDPROFISSAO),
    constraint FK_TBCLIENTE_GRUPO foreign key (CLI_IDGRUPO) references TB_CLIENTE_GRUPO (ID),
    constraint FK_TBCLIENTE_ESTADOCIVIL foreign key (CLI_ESTCIVIL)
        references TB_ESTADOCIVIL (ID_ESTADOCIVIL)
);

/* The document as every duplicate check compares it: trimmed, without blanks, "(", ")",
   ",", "-", "." and "/". The checks write this expression exactly, so that they use the
   index instead of reading the whole table. */
create index IDX_TBCLIENTE_DOCUMENTO on TBCLIENTE computed by (replace(replace(replace(replace(replace(replace(replace(trim(CLI_CNPJCPF), ' ', ''), '(', ''), ')', ''), ',', ''), '-', ''), '.', ''), '/', ''));

create index IDX_TBCLIENTE_RAZAOSOCIAL on TBCLIENTE (CLI_RAZAOSOCIAL);

create table TBCLIFONE (
    CLIF_IDCLIENTE integer not null,
    CLIF_FONE varchar(20) not null,
    CLIF_TIPO varchar(1) not null,
    CLIF_RAMAL varchar(10),
    CLIF_CONTATO varchar(50),
    constraint PK_TBCLIFONE primary key (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO),
    constraint FK_TBCLIFONE_CLIENTE foreign key (CLIF_IDCLIENTE)
        references TBCLIENTE (CLI_IDCLIENTE) on delete cascade,
    constraint FK_TBCLIFONE_TIPO foreign key (CLIF_TIPO) references TBTIPOFONE (TPF_IDTIPOFONE)
);

create generator GEN_TBCLIHISTORICO_ID;

create table TBCLIHISTORICO (
    CLIH_IDCLIHISTORICO integer not null,
    CLIH_IDCLIENTE integer not null,
    CLIH_DATA date,
    CLIH_IDUSUARIO integer,
    CLIH_DESCRICAO varchar(500),
    constraint PK_TBCLIHISTORICO primary key (CLIH_IDCLIHISTORICO),
    constraint FK_TBCLIHISTORICO_CLIENTE foreign key (CLIH_IDCLIENTE)
        references TBCLIENTE (CLI_IDCLIENTE) on delete cascade
);

create index IDX_TBCLIHISTORICO_CLIENTE on TBCLIHISTORICO (CLIH_IDCLIENTE);

create generator GEN_TBCLIARMA_ID;

create table TBCLIARMA (
    ID_TBCLIARMA integer not null,
    ID_CLIENTE integer not null,
    ARMA varchar(100),
    CALIBRE varchar(30),
    constraint PK_TBCLIARMA primary key (ID_TBCLIARMA),
    constraint FK_TBCLIARMA_CLIENTE foreign key (ID_CLIENTE)
        references TBCLIENTE (CLI_IDCLIENTE) on delete cascade
);

create index IDX_TBCLIARMA_CLIENTE on TBCLIARMA (ID_CLIENTE);

set term ^ ;

/* The card takes the keys of new history and firearm rows from their generators; a row
   written without one (other programs) gets it here. */
create trigger TBCLIHISTORICO_BI for TBCLIHISTORICO active before insert position 0
as
begin
    if (new.CLIH_IDCLIHISTORICO is null) then
        new.CLIH_IDCLIHISTORICO = next value for GEN_TBCLIHISTORICO_ID;
end^

create trigger TBCLIARMA_BI for TBCLIARMA active before insert position 0
as
begin
    if (new.ID_TBCLIARMA is null) then
        new.ID_TBCLIARMA = next value for GEN_TBCLIARMA_ID;
end^

set term ; ^

/* ---- end of customers ---- */

/* ---- Suppliers: the supplier row and its phones ---- */

create generator GEN_TBFORNECEDOR_ID;

/* No column default: the edit session writes every value itself and reads back exactly what
   it wrote. The legal name is required by the session, not here (other programs write rows
   of their own). */
create table TBFORNECEDOR (
    FOR_IDFORNECEDOR integer not null,
    FOR_TPPESSOA varchar(1),
    FOR_RAZAOSOCIAL varchar(60),
    FOR_NOMEFANTASIA varchar(60),
    FOR_CNPJCPF varchar(18),
    FOR_INSCESTRG varchar(20),
    FOR_MEEPP varchar(1),
    FOR_CONTATO varchar(50),
    FOR_EMAIL varchar(100),
    FOR_WEBSITE varchar(100),
    FOR_ENDCEP varchar(8),
    FOR_ENDUF varchar(2),
    FOR_ENDERECO varchar(50),
    FOR_ENDNUMERO varchar(10),
    FOR_ENDCOMPLEMENTO varchar(50),
    FOR_ENDBAIRRO varchar(30),
    FOR_ENDCIDADE varchar(30),
    FOR_OBSERVACOES blob sub_type text,
    FOR_TIPOFRETE varchar(1),
    FOR_BSICMSIPI varchar(1),
    FOR_BSICMSFRETE varchar(1),
    FOR_BSICMSDESPESAS varchar(1),
    FOR_BSICMSSEGURO varchar(1),
    FOR_PRAZOENTREGA varchar(30),
    FOR_PRAZOPAGAMENTO integer,
    FOR_PAG_QTPARCELAS integer,
    FOR_PAG_INTERVALO integer,
    FOR_PAG_PRIMEIRAAVISTA varchar(1),
    FOR_PAG_DIFERENCA1PARCELA varchar(1),
    FOR_PAG_TPJURO varchar(1),
    FOR_PAG_TPTAXAJURO varchar(1),
    FOR_PAG_VLJURO numeric(15, 4),
    FOR_PAG_TPDESCONTO varchar(1),
    FOR_PAG_VLDESCONTO numeric(15, 4),
    FOR_PAG_IDNATLANCAMENTO integer,
    constraint PK_TBFORNECEDOR primary key (FOR_IDFORNECEDOR)
);

/* The document as the duplicate check, the import's lookup and the migration compare it:
   the same expression as the customers' (trimmed, without blanks, "(", ")", ",", "-", "."
   and "/"), written exactly so by every lookup. */
create index IDX_TBFORNECEDOR_DOCUMENTO on TBFORNECEDOR computed by (replace(replace(replace(replace(replace(replace(replace(trim(FOR_CNPJCPF), ' ', ''), '(', ''), ')', ''), ',', ''), '-', ''), '.', ''), '/', ''));

create index IDX_TBFORNECEDOR_RAZAOSOCIAL on TBFORNECEDOR (FOR_RAZAOSOCIAL);

create table TBFORFONE (
    FORF_IDFORNECEDOR integer not null,
    FORF_FONE varchar(20) not null,
    FORF_TIPO varchar(1) not null,
    FORF_RAMAL varchar(10),
    FORF_CONTATO varchar(50),
    constraint PK_TBFORFONE primary key (FORF_IDFORNECEDOR, FORF_FONE, FORF_TIPO),
    constraint FK_TBFORFONE_FORNECEDOR foreign key (FORF_IDFORNECEDOR)
        references TBFORNECEDOR (FOR_IDFORNECEDOR) on delete cascade,
    constraint FK_TBFORFONE_TIPO foreign key (FORF_TIPO) references TBTIPOFONE (TPF_IDTIPOFONE)
);

/* Carriers and their vehicles (the plate identifies a vehicle across carriers). */
create generator GEN_TBTRANSPORTADORA_ID;

create table TBTRANSPORTADORA (
    TRA_IDTRANSPORTADORA integer not null,
    TRA_TPPESSOA varchar(1),
    TRA_RAZAOSOCIAL varchar(60),
    TRA_CNPJCPF varchar(18),
    TRA_INSCESTRG varchar(20),
    TRA_CONTATO varchar(50),
    TRA_FONE varchar(20),
    TRA_EMAIL varchar(100),
    TRA_WEBSITE varchar(100),
    TRA_ENDCEP varchar(8),
    TRA_ENDUF varchar(2),
    TRA_ENDERECO varchar(50),
    TRA_ENDNUMERO varchar(10),
    TRA_ENDCOMPLEMENTO varchar(50),
    TRA_ENDBAIRRO varchar(30),
    TRA_ENDCIDADE varchar(30),
    constraint PK_TBTRANSPORTADORA primary key (TRA_IDTRANSPORTADORA)
);

create index IDX_TBTRANSP_RAZAOSOCIAL on TBTRANSPORTADORA (TRA_RAZAOSOCIAL);

create table TBTRANSPCARRO (
    TCAR_PLACA varchar(8) not null,
    TCAR_IDTRANSPORTADORA integer not null,
    TCAR_DESCRICAO varchar(60),
    TCAR_UF varchar(2),
    TCAR_RNTC varchar(15),
    TCAR_RENAVAN varchar(11),
    constraint PK_TBTRANSPCARRO primary key (TCAR_PLACA),
    constraint FK_TBTRANSPCARRO_TRANSPORTADORA foreign key (TCAR_IDTRANSPORTADORA)
        references TBTRANSPORTADORA (TRA_IDTRANSPORTADORA) on delete cascade
);

create index IDX_TBTRANSPCARRO_TRANSP on TBTRANSPCARRO (TCAR_IDTRANSPORTADORA);

/* ---- end of suppliers ---- */

/* ---- Auxiliary registries: point of sale (payment methods, installment plans, operators,
   waiters) and the chart of accounts ---- */

/* The payment means of the NF-e layout (tPag): ID is the code written in the documents;
   NFCE = 'S' when the point-of-sale registry offers it. */
create table TB_PAGAMENTO_TIPO (
    ID integer not null,
    DESCRICAO varchar(60) not null,
    NFCE char(1) default 'S' not null,
    constraint PK_TB_PAGAMENTO_TIPO primary key (ID)
);

/* FIN_TIPO: '1' to '8'; the option columns hold 'S' or 'N'; FIN_SISTEMA = 'S': internal row. */
create generator GEN_TBFINALIZADORA_ID;

create table TBFINALIZADORA (
    FIN_IDFINALIZADORA integer not null,
    FIN_DESCRICAO varchar(15) not null,
    FIN_TIPO varchar(1),
    FIN_IDNATLANCAMENTO integer,
    FIN_IDPGTO_NFCE integer,
    FIN_TROCOMAXIMO numeric(15, 4) default 0,
    FIN_POSICAOECF integer default 0,
    FIN_SISTEMA char(1) default 'N' not null,
    FIN_SOLCLIENTE char(1) default 'N',
    FIN_IMPCHEQUE char(1) default 'N',
    FIN_SUPERVISOR char(1) default 'N',
    FIN_GAVETA char(1) default 'N',
    FIN_TROCO char(1) default 'N',
    FIN_TEF char(1) default 'N',
    FIN_INTFINANCEIRO char(1) default 'N',
    FIN_PARCELADA char(1) default 'N',
    FIN_LANCACAIXA char(1) default 'N',
    constraint PK_TBFINALIZADORA primary key (FIN_IDFINALIZADORA)
);

create generator GEN_TBPARCELAMENTO_ID;

create table TBPARCELAMENTO (
    PRC_IDPARCELAMENTO integer not null,
    PRC_DESCRICAO varchar(50) not null,
    PRC_IDNATLANCAMENTO integer,
    PRC_QUANTPARCELAS integer,
    PRC_INTERVALO integer,
    PRC_TIPOJURO char(1),
    PRC_TIPOTAXAJURO char(1),
    PRC_PRIMEIRAAVISTA char(1) default 'N',
    PRC_DIFERENCA1PARCELA char(1) default 'N',
    PRC_JUROS numeric(15, 4) default 0,
    constraint PK_TBPARCELAMENTO primary key (PRC_IDPARCELAMENTO)
);

/* The point-of-sale program reads the passwords as stored here. */
create generator GEN_TBOPERADOR_ID;

create table TBOPERADOR (
    OPE_IDOPERADOR integer not null,
    OPE_NOME varchar(30) not null,
    OPE_SENHA varchar(6),
    OPE_TIPO char(1),
    constraint PK_TBOPERADOR primary key (OPE_IDOPERADOR)
);

create generator GEN_TB_GARCOM;

create table TB_GARCOM (
    ID_GARCOM integer not null,
    NOME varchar(100) not null,
    SENHA varchar(100),
    PODE_CANCELAR char(1) default 'N',
    PODE_TRANSFERIR char(1) default 'N',
    PODE_REIMPRIMIR char(1) default 'N',
    constraint PK_TB_GARCOM primary key (ID_GARCOM)
);

/* TIPO_CONTA: 'A' analytic, 'S' synthetic; CODIGO_NAT_CONTA: 01-05, 09 (SPED). */
create table TB_CONTA_CONTABIL (
    ID_CONTA_CONTABIL integer not null,
    NOME_CONTA varchar(60),
    NIVEL integer,
    TIPO_CONTA char(1),
    CODIGO_NAT_CONTA varchar(2),
    COD_CONTA_ANALITICA varchar(255),
    COD_CONTA_RFB varchar(60),
    CNPJ_ESTABELECIMENTO varchar(15),
    DATA_ALTERACAO timestamp,
    constraint PK_TB_CONTA_CONTABIL primary key (ID_CONTA_CONTABIL)
);

/* The company's mobile phone, printed on the customer firearms card ("WhatsApp:"). */
alter table TBEMPRESA add EMP_CELULAR varchar(14);

/* Service contracts of the customers; the key is the highest plus one. */
create table TB_CONTRATO (
    ID_CONTRATO integer not null,
    ID_CLIENTE integer not null,
    DT_CADASTRO timestamp not null,
    DT_INICIO timestamp not null,
    DT_FINAL timestamp,
    ATIVO char(1) default 'S' not null,
    OBSERVACAO blob sub_type text,
    VALOR_CONTRATO numeric(18, 4) default 0,
    constraint PK_TB_CONTRATO primary key (ID_CONTRATO),
    constraint FK_TB_CONTRATO_CLIENTE foreign key (ID_CLIENTE)
        references TBCLIENTE (CLI_IDCLIENTE),
    constraint CK_TB_CONTRATO_ATIVO check (ATIVO in ('S', 'N'))
);

create index IDX_TB_CONTRATO_CLIENTE on TB_CONTRATO (ID_CLIENTE);

/* Objects a customer brings in for service; an object without customer is offered to every
   customer. The key is the highest plus one; DT_CADASTRO is written on insert only. */
create table TB_CLIENTE_OBJETO (
    ID_CLIENTE_OBJETO integer not null,
    DESCRICAO varchar(100) not null,
    OBSERVACAO varchar(1000),
    ID_CLIENTE integer,
    DT_CADASTRO date not null,
    ATIVO char(1) default 'S' not null,
    MODELO varchar(50),
    NU_SERIE varchar(50),
    IDENTIFICADOR varchar(50),
    constraint PK_TB_CLIENTE_OBJETO primary key (ID_CLIENTE_OBJETO),
    constraint FK_TB_CLIENTE_OBJETO_CLIENTE foreign key (ID_CLIENTE)
        references TBCLIENTE (CLI_IDCLIENTE),
    constraint CK_TB_CLIENTE_OBJETO_ATIVO check (ATIVO in ('S', 'N'))
);

create index IDX_TB_CLIENTE_OBJETO_CLIENTE on TB_CLIENTE_OBJETO (ID_CLIENTE, ATIVO);
