/* Registrations: the customer groups. */

create generator GEN_TB_CLIENTE_GRUPO_ID;

create table TB_CLIENTE_GRUPO (
    ID integer not null,
    DESCRICAO varchar(100) not null,
    OBSERVACAO blob sub_type text,
    constraint PK_TB_CLIENTE_GRUPO primary key (ID)
);
