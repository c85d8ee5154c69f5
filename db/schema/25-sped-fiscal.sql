/* EFD ICMS/IPI generator (efdicmsipi): its work table, the point-of-sale tables it reads
   that only it names, and the procedures that give the rows of the file's records. */

/* The products of the inventory chosen for block H, filled before each generation. */
create table TBSPEDFISCAL_INVENTARIO (
    ID_PRODUTO integer not null,
    constraint PK_TBSPEDFISCAL_INVENTARIO primary key (ID_PRODUTO)
);

/* The fiscal printers (ECF) registered for the company, by their sequence number. */
create table TBEMPRESAECF (
    ECF_SEQUENCIAL integer not null,
    ECF_NUMSERIE varchar(21),
    ECF_MODELO varchar(20),
    constraint PK_TBEMPRESAECF primary key (ECF_SEQUENCIAL)
);

/* The Z reductions of the fiscal printers, as the point-of-sale program records them. */
create generator GEN_TBREDUCAOZ_ID;

create table TBREDUCAOZ (
    RDZ_IDREDUCAO integer not null,
    RDZ_DTEMISSAO timestamp,
    RDZ_NUMSERIE varchar(22),
    RDZ_NUMSEQUENCIA integer,
    RDZ_CONTREDUCAO integer,
    RDZ_CONTREINICIO integer,
    RDZ_COOINICIAL integer,
    RDZ_COOFINAL integer,
    RDZ_GTINICIAL numeric(18, 2),
    RDZ_GTFINAL numeric(18, 2),
    RDZ_VLRVENDABRUTA numeric(18, 2),
    constraint PK_TBREDUCAOZ primary key (RDZ_IDREDUCAO)
);

create index IDX_TBREDUCAOZ_EMISSAO on TBREDUCAOZ (RDZ_DTEMISSAO);

set term ^ ;

/* The digits of a text, in order (documents, postal codes and phones of the file). */
create function FN_SPED_DIGITOS (TEXTO varchar(200)) returns varchar(200)
as
declare variable I integer = 1;
declare variable C char(1);
declare variable R varchar(200) = '';
begin
    while (I <= char_length(coalesce(TEXTO, ''))) do
    begin
        C = substring(TEXTO from I for 1);
        if (C between '0' and '9') then
            R = R || C;
        I = I + 1;
    end
    return R;
end^

/* The IBGE code of a city named in a registration (name and state), 0 when not found. */
create function FN_SPED_COD_MUN (CIDADE varchar(100), UF varchar(2)) returns integer
as
declare variable CODIGO integer;
begin
    select first 1 CID_CODIBGE from TBCIDADE
    where CID_UF = upper(trim(:UF)) and upper(CID_DESCRICAO) = upper(trim(:CIDADE))
    into :CODIGO;
    return coalesce(CODIGO, 0);
end^

/* 0000: the company (row 1 of TBEMPRESA). */
create procedure SP_SPED_FISCAL_REG_0000
returns (
    NOME varchar(100),
    CNPJ varchar(14),
    UF varchar(2),
    IE varchar(14),
    COD_MUN integer,
    IM varchar(50),
    SUFRAMA varchar(9))
as
begin
    for select left(trim(EMP_RAZAOSOCIAL), 100), left(FN_SPED_DIGITOS(EMP_CNPJCPF), 14),
               upper(EMP_UF), left(FN_SPED_DIGITOS(EMP_INSCESTRG), 14),
               FN_SPED_COD_MUN(EMP_CIDADE, EMP_UF), left(trim(EMP_INSCMUNICIPAL), 50), ''
        from TBEMPRESA where EMP_IDEMPRESA = 1
        into :NOME, :CNPJ, :UF, :IE, :COD_MUN, :IM, :SUFRAMA
    do
        suspend;
end^

/* 0005: the company's complementary data. */
create procedure SP_SPED_FISCAL_REG_0005
returns (
    FANTASIA varchar(60),
    CEP varchar(8),
    ENDE varchar(60),
    NUM varchar(10),
    COMPL varchar(60),
    BAIRRO varchar(60),
    FONE varchar(11),
    FAX varchar(11),
    EMAIL varchar(200))
as
begin
    for select left(trim(EMP_NOMEFANTASIA), 60), left(FN_SPED_DIGITOS(EMP_CEP), 8),
               left(trim(EMP_ENDERECO), 60), left(trim(EMP_NUMERO), 10),
               left(trim(EMP_COMPLEMENTO), 60), left(trim(EMP_BAIRRO), 60),
               left(FN_SPED_DIGITOS(EMP_FONE), 11), '', left(trim(EMP_EMAIL), 200)
        from TBEMPRESA where EMP_IDEMPRESA = 1
        into :FANTASIA, :CEP, :ENDE, :NUM, :COMPL, :BAIRRO, :FONE, :FAX, :EMAIL
    do
        suspend;
end^

/* 0100: the company's accountant (row 1 of TB_CONTADOR). */
create procedure SP_SPED_FISCAL_REG_0100
returns (
    NOME varchar(100),
    CPF varchar(11),
    CRC varchar(15),
    CNPJ varchar(14),
    CEP varchar(8),
    ENDERECO varchar(60),
    NUM varchar(10),
    COMPL varchar(60),
    BAIRRO varchar(60),
    FONE varchar(11),
    FAX varchar(11),
    EMAIL varchar(200),
    COD_MUN integer)
as
begin
    for select left(trim(NOME), 100), left(FN_SPED_DIGITOS(CPF), 11), left(trim(CRC), 15),
               left(FN_SPED_DIGITOS(CNPJ), 14), left(FN_SPED_DIGITOS(CEP), 8),
               left(trim(ENDERECO), 60), left(trim(NUMERO), 10), left(trim(COMPLEMENTO), 60),
               left(trim(BAIRRO), 60), left(FN_SPED_DIGITOS(FONE), 11),
               left(FN_SPED_DIGITOS(FAX), 11), left(trim(EMAIL), 200),
               FN_SPED_COD_MUN(CIDADE, UF)
        from TB_CONTADOR where ID_CONTADOR = 1
        into :NOME, :CPF, :CRC, :CNPJ, :CEP, :ENDERECO, :NUM, :COMPL, :BAIRRO, :FONE, :FAX,
             :EMAIL, :COD_MUN
    do
        suspend;
end^

set term ; ^
