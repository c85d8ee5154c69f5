/* Shell: the reference tables the company, users and supplier checks read (states, cities,
   posting natures, CNAE), the supplier columns of the access-key check, the per-user menu
   usage and saved tabs. */

create table TBUF (
    UF_IDUF varchar(2) not null,
    UF_DESCRICAO varchar(30),
    UF_CODIBGE integer,
    UF_ICME numeric(15, 4) default 0,
    UF_ICMS numeric(15, 4) default 0,
    UF_FCP numeric(15, 4) default 0,
    constraint PK_TBUF primary key (UF_IDUF)
);

create table TBCIDADE (
    CID_CODIBGE integer not null,
    CID_DESCRICAO varchar(50),
    CID_UF varchar(2),
    CID_PAIS integer,
    constraint PK_TBCIDADE primary key (CID_CODIBGE)
);

create index IDX_TBCIDADE_UF on TBCIDADE (CID_UF, CID_DESCRICAO);

create generator GEN_TBNATLANCAMENTO_ID;

create table TBNATLANCAMENTO (
    NTL_IDNATLANCAMENTO integer not null,
    NTL_DESCRICAO varchar(200),
    NTL_TIPO char(1),
    NTL_TIPO_DESPESA char(1),
    NTL_SISTEMA char(1) default 'N',
    constraint PK_TBNATLANCAMENTO primary key (NTL_IDNATLANCAMENTO)
);

/* CNAE 2.3: the divisions (codes 1 to 99) and the 7-digit subclasses. */
create table TB_CNAE (
    ID_CNAE integer not null,
    DESCRICAO varchar(200) not null,
    constraint PK_TB_CNAE primary key (ID_CNAE)
);

/* Menu usage counts of each user (the start page's most used shortcuts). */
create table TBUSUARIOMENUACESSO (
    USU_IDUSUARIO integer not null,
    MENU_ID varchar(100) not null,
    ACESSOS integer default 0 not null,
    ULTIMO_ACESSO timestamp,
    constraint PK_TBUSUARIOMENUACESSO primary key (USU_IDUSUARIO, MENU_ID),
    constraint FK_TBUSUARIOMENUACESSO_USUARIO foreign key (USU_IDUSUARIO)
        references TBUSUARIO (USU_IDUSUARIO) on delete cascade
);

/* The tabs each user had open at the last close. */
create table TBUSUARIOSESSAOABAS (
    USU_IDUSUARIO integer not null,
    ABAS blob sub_type text,
    constraint PK_TBUSUARIOSESSAOABAS primary key (USU_IDUSUARIO),
    constraint FK_TBUSUARIOSESSAOABAS_USUARIO foreign key (USU_IDUSUARIO)
        references TBUSUARIO (USU_IDUSUARIO) on delete cascade
);

set term ^ ;

/* The CNAE tree: each division (PARENT_ID -1) followed by its subclasses, whose parent is
   their division (the first two digits); IMAGE_IDX 1 marks the selectable subclasses. */
create procedure PR_CNAE_TREEVIEW
returns (
    ID integer,
    PARENT_ID integer,
    ID_CNAE integer,
    DESCRICAO varchar(200),
    IMAGE_IDX integer)
as
begin
    ID = 0;
    for select c.ID_CNAE, c.DESCRICAO
          from TB_CNAE c
         order by case when c.ID_CNAE <= 99 then c.ID_CNAE else c.ID_CNAE / 100000 end,
                  c.ID_CNAE
          into :ID_CNAE, :DESCRICAO
    do
    begin
        ID = ID + 1;
        if (ID_CNAE <= 99) then
        begin
            PARENT_ID = -1;
            IMAGE_IDX = 0;
        end
        else
        begin
            PARENT_ID = ID_CNAE / 100000;
            IMAGE_IDX = 1;
        end
        suspend;
    end
end^

set term ; ^

/* The company row's registration columns (the row EMP_IDEMPRESA = 1). */
alter table TBEMPRESA
    add EMP_CODIGO integer,
    add EMP_ENDERECO varchar(100),
    add EMP_NUMERO varchar(10),
    add EMP_COMPLEMENTO varchar(60),
    add EMP_BAIRRO varchar(60),
    add EMP_CEP varchar(8),
    add EMP_UF varchar(2),
    add EMP_CIDADE varchar(50),
    add EMP_INSCESTRG varchar(20),
    add EMP_IEST varchar(20),
    add EMP_INSCMUNICIPAL varchar(20),
    add EMP_CNAE integer,
    add EMP_RESPONSAVEL varchar(60),
    add EMP_FONE varchar(14),
    add EMP_WEBSITE varchar(100),
    add EMP_EMAIL varchar(100),
    add EMP_NFQUANTITEM integer,
    add EMP_CUSTOFIXO numeric(15, 4),
    add EMP_ALIQPIS numeric(15, 4),
    add EMP_ALIQCOFINS numeric(15, 4),
    add EMP_ALIQSIMPLES numeric(15, 4),
    add EMP_PC_CREDITO_ICMS_SN numeric(15, 4),
    add EMP_MARGEM_PADRAO numeric(15, 4),
    add EMP_EMITENFELETRONICA char(1),
    add EMP_VENDESEMESTOQUE char(1),
    add EMP_VENDESEMESTOQUE_PREVENDA char(1),
    add EMP_TIPOFRETE char(1),
    add EMP_BSICMSIPI char(1),
    add EMP_BSICMSFRETE char(1),
    add EMP_BSICMSDESPESAS char(1),
    add EMP_BSICMSSEGURO char(1),
    add EMP_NFTIPOCALCULO smallint,
    add EMP_UTILIZAECF char(1),
    add EMP_PRESTASERVICO char(1),
    add EMP_REGIMETRIBUTARIO char(1),
    add EMP_PRECIFICA_NFE char(1),
    add EMP_IND_NAT_PJ varchar(2),
    add EMP_IND_ATIV char(1),
    add EMP_PERMPRODDESCREPETIDA char(1),
    add EMP_COMERCIALIZA_ARMAS_FOGO char(1),
    add EMP_ABATE_PIS_COFINS_BASEICMS char(1),
    add EMP_CALCULAR_ICMS_DESONERADO char(1),
    add EMP_INDDEDUZDESON char(1),
    add EMP_SPEDPC_TIPOESCRITURACAO char(1),
    add EMP_SPEDPC_SITUACAOESPECIAL char(1),
    add EMP_SPEDPC_INCIDENCTRIBUPERIODO char(1),
    add EMP_SPEDPC_METODAPROPRCREDCOMUN char(1),
    add EMP_SPEDPC_TIPOCONTRAPURPERIODO char(1),
    add EMP_SPEDPC_CRITERIOESCRAPURADOT char(1),
    add EMP_NFSERIE varchar(3),
    add EMP_NFE_UTILIZAREFERENCIA char(1),
    add EMP_NFE_ULTEMITIDA integer,
    add EMP_CTESERIE integer,
    add EMP_CTEULTNUMERO integer,
    add EMP_RNTRC varchar(20),
    add EMP_MDFE_SERIE integer,
    add EMP_MDFE_ULTEMITIDO integer,
    add BANCO varchar(60),
    add AGENCIA varchar(20),
    add EMP_CONDICOES varchar(500),
    add EMP_OBSCARNE varchar(500),
    add EMP_PRACAPGTO varchar(100),
    add GS1_LICENCA varchar(20),
    add GS1_TARACAIXA numeric(15, 3),
    add GS1_TARAEMB numeric(18, 6),
    add GS1_QUANT_UNID_EMB integer,
    add GS1_QT_DIAS_VALIDADE integer,
    add GS1_SIF varchar(20),
    add GS1_SEQ_PROCESSADOR smallint,
    add EMP_ISS_ALIQUOTA numeric(15, 4),
    add EMP_ISS_CODA varchar(20),
    add EMP_ISS_CODB varchar(20),
    add EMP_NFSE_CCLASSTRIB varchar(10),
    add EMP_NFSE_CST_PISCOFINS varchar(2),
    add EMP_NFSE_ALIQ_PIS numeric(15, 4),
    add EMP_NFSE_ALIQ_COFINS numeric(15, 4);

/* The company's accountant: one row, ID_CONTADOR = 1. Documents, postal code and phones
   hold digits only. */
create table TB_CONTADOR (
    ID_CONTADOR integer not null,
    NOME varchar(100),
    CPF varchar(14),
    CNPJ varchar(14),
    CRC varchar(15),
    ENDERECO varchar(200),
    NUMERO varchar(30),
    COMPLEMENTO varchar(100),
    BAIRRO varchar(100),
    CIDADE varchar(100),
    UF varchar(2),
    CEP varchar(8),
    FONE varchar(30),
    FAX varchar(30),
    EMAIL varchar(200),
    constraint PK_TB_CONTADOR primary key (ID_CONTADOR)
);

/* Helpers of the fiscal files' procedures (NF-e, SPED, SINTEGRA). */
set term ^ ;

/* The digits and upper-case letters of a text; an empty text for null. */
create function FN_NFE_DIGITOS (TEXTO varchar(100)) returns varchar(100)
as
declare variable I integer = 1;
declare variable C char(1);
declare variable R varchar(100) = '';
begin
    TEXTO = upper(coalesce(TEXTO, ''));
    /* Most texts are digits and letters with dots, dashes, slashes or spaces: those go at once,
       without the walk through every character. */
    R = replace(replace(replace(replace(TEXTO, '.', ''), '-', ''), '/', ''), ' ', '');
    if (R similar to '[0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ]*') then
        return R;
    R = '';
    while (I <= char_length(TEXTO)) do
    begin
        C = substring(TEXTO from I for 1);
        if ((C between '0' and '9') or (C between 'A' and 'Z')) then
            R = R || C;
        I = I + 1;
    end
    return R;
end^

/* The IBGE code of the city of that name in that state; null when none. */
create function FN_NFE_CIDADE_IBGE (CIDADE varchar(100), UF varchar(2)) returns integer
as
declare variable CODIGO integer;
begin
    select first 1 C.CID_CODIBGE from TBCIDADE C
     where C.CID_UF = upper(trim(:UF)) and upper(trim(C.CID_DESCRICAO)) = upper(trim(:CIDADE))
     order by C.CID_CODIBGE
      into :CODIGO;
    return CODIGO;
end^

set term ; ^
