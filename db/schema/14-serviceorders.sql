/* General service orders: the head, its product lines and its service lines (the columns the
   back office reads so far). Numbered by the highest plus one under a table reservation. */
create table TB_OSGERAL (
    ID_OSGERAL integer not null,
    ID_CLIENTE integer,
    ID_USUARIO integer,
    ID_TECNICO integer,
    ID_PARCELAMENTO integer,
    SITUACAO char(1) default 'A' not null,
    APRAZO char(1),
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
    ID_UNIDADE integer,
    ID_USUARIO integer,
    QUANTIDADE numeric(18, 4),
    VL_UNITARIO numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    TIPO_DESCONTO char(1),
    TAXA_DESCONTO numeric(18, 4),
    VL_DESCONTO numeric(18, 4),
    constraint PK_TB_OSGERAL_ITEM primary key (ID_OSGERAL, ID_PRODUTO),
    constraint FK_TB_OSGERAL_ITEM_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);

create table TB_OSGERAL_SERVICO (
    ID_OSGERAL integer not null,
    ID_PRODUTO integer not null,
    ID_UNIDADE integer,
    ID_USUARIO integer,
    QUANTIDADE numeric(18, 4),
    VL_UNITARIO numeric(18, 4),
    VL_TOTAL numeric(18, 4),
    constraint PK_TB_OSGERAL_SERVICO primary key (ID_OSGERAL, ID_PRODUTO),
    constraint FK_TB_OSGERAL_SERVICO_OS foreign key (ID_OSGERAL)
        references TB_OSGERAL (ID_OSGERAL) on delete cascade
);
