/* Session: the users with their menu rights, and the company row read at login and by the
   common helpers (the company registration extends it). */

create generator GEN_TBUSUARIO_ID;

create table TBUSUARIO (
    USU_IDUSUARIO integer not null,
    USU_APELIDO varchar(10) not null,
    USU_NOME varchar(50),
    USU_TIPO varchar(2) default 'U',
    USU_COMISSAOAP numeric(9, 2) default 0,
    USU_COMISSAOAV numeric(9, 2) default 0,
    USU_DESCONTOMAXIMO numeric(9, 2) default 0,
    USU_ATIVO char(1) default 'S',
    USU_FIXACLIENTE char(1) default 'N',
    USU_IDNATLANCAMENTO integer,
    USU_HISTORICO varchar(50),
    USU_TPJURO char(1) default 'P',
    USU_TPTAXAJURO char(1) default 'D',
    USU_VLRJURO numeric(15, 4) default 0,
    USU_TPDESCONTO char(1) default 'P',
    USU_VLRDESCONTO numeric(15, 4) default 0,
    USU_ALTPRECOVENDA char(1) default 'N',
    USU_CONTARBAIXALANCADIFERENCA char(1) default 'N',
    USU_ALT_DESCEJUROS_BAIXATITULO char(1) default 'N',
    USU_SENHA varchar(100),
    USU_CONECTADO char(1) default 'N',
    USU_TERMINAL varchar(64),
    USU_TERMINALIP varchar(15),
    USU_UTILIZASKIN char(1) default 'S',
    USU_SKIN varchar(50),
    USU_LAYOUTTELA blob sub_type binary,
    constraint PK_TBUSUARIO primary key (USU_IDUSUARIO),
    constraint UK_TBUSUARIO_APELIDO unique (USU_APELIDO)
);

/* One row per user and menu command (the name of the command's button). */
create table TBUSUARIODIREITO (
    USD_IDUSUARIO integer not null,
    USD_MENU varchar(60) not null,
    USD_ATIVO char(1) default 'N',
    USD_INSERIR char(1) default 'N',
    USD_ALTERAR char(1) default 'N',
    USD_EXCLUIR char(1) default 'N',
    USD_IMPRIMIR char(1) default 'N',
    constraint PK_TBUSUARIODIREITO primary key (USD_IDUSUARIO, USD_MENU),
    constraint FK_TBUSUARIODIREITO_USUARIO foreign key (USD_IDUSUARIO)
        references TBUSUARIO (USU_IDUSUARIO) on delete cascade
);

create table TBEMPRESA (
    EMP_IDEMPRESA integer not null,
    EMP_RAZAOSOCIAL varchar(100),
    EMP_NOMEFANTASIA varchar(100),
    EMP_CNPJCPF varchar(18),
    EMP_CONFIRMASUPERVISOR char(1) default 'N',
    EMP_UTILIZAOS smallint default 0,
    EMP_LOGOMARCA blob sub_type binary,
    EMP_NFE_MARGEM_SUPERIOR numeric(15, 4) default 0,
    EMP_NFE_MARGEM_INFERIOR numeric(15, 4) default 0,
    EMP_NFE_MARGEM_ESQUERDA numeric(15, 4) default 0,
    EMP_NFE_MARGEM_DIREITA numeric(15, 4) default 0,
    EMP_CTE_MARGEM_SUPERIOR numeric(15, 4) default 0,
    EMP_CTE_MARGEM_INFERIOR numeric(15, 4) default 0,
    EMP_CTE_MARGEM_ESQUERDA numeric(15, 4) default 0,
    EMP_CTE_MARGEM_DIREITA numeric(15, 4) default 0,
    EMP_MDFE_MARGEM_SUPERIOR numeric(15, 4) default 0,
    EMP_MDFE_MARGEM_INFERIOR numeric(15, 4) default 0,
    EMP_MDFE_MARGEM_ESQUERDA numeric(15, 4) default 0,
    EMP_MDFE_MARGEM_DIREITA numeric(15, 4) default 0,
    constraint PK_TBEMPRESA primary key (EMP_IDEMPRESA)
);

set term ^ ;

/* Removes every right of the user; the users' registration rewrites them all. */
create procedure SP_TBUSUARIODIREITO_EXCLUIRTUDO (USUARIO integer)
as
begin
    delete from TBUSUARIODIREITO where USD_IDUSUARIO = :USUARIO;
end^

/* Stores one right of the user ("S"/"N" flags); a second call for the same menu replaces
   the first. */
create procedure SP_TBUSUARIODIREITO_INSERIR (
    USUARIO integer,
    MENU varchar(60),
    ATIVO char(1),
    INSERIR char(1),
    ALTERAR char(1),
    EXCLUIR char(1),
    IMPRIMIR char(1))
as
begin
    update or insert into TBUSUARIODIREITO (USD_IDUSUARIO, USD_MENU, USD_ATIVO, USD_INSERIR,
                                            USD_ALTERAR, USD_EXCLUIR, USD_IMPRIMIR)
    values (:USUARIO, :MENU, coalesce(:ATIVO, 'N'), coalesce(:INSERIR, 'N'),
            coalesce(:ALTERAR, 'N'), coalesce(:EXCLUIR, 'N'), coalesce(:IMPRIMIR, 'N'))
    matching (USD_IDUSUARIO, USD_MENU);
end^

set term ; ^
