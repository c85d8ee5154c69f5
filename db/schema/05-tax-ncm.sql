/* Tax: the code tables the pickers choose from. The NCM tree: the 21 sections of the
   nomenclature and every node of its hierarchy in the dotted form 2.2.2.1.1 ("22.03.00.0.0"
   for a full code; "22", "22.03", "22.03.00" and "22.03.00.0" for its chapter, heading,
   subheading and item), each under its parent and in its chapter's section; IMAGE_IDX 1 marks a
   full code. The CEST table (7 digits, no points) with the NCM/SH list and segment of its annex.
   The service types of the LC 116/2003 list: groups 1 to 40 and their subitems as a number
   (14.01 is 1401). */

create table TB_NCM_SESSAO (
    ID_NCM_SESSAO smallint not null,
    DESCRICAO varchar(400) not null,
    constraint PK_TB_NCM_SESSAO primary key (ID_NCM_SESSAO)
);

create table TB_NCM (
    ID_NCM varchar(12) not null,
    ID_NCM_SESSAO smallint not null,
    PARENT_NCM varchar(12),
    DESCRICAO varchar(1200),
    IMAGE_IDX smallint default 0 not null,
    constraint PK_TB_NCM primary key (ID_NCM),
    constraint FK_TB_NCM_SESSAO foreign key (ID_NCM_SESSAO) references TB_NCM_SESSAO
);

create index IX_TB_NCM_SESSAO on TB_NCM (ID_NCM_SESSAO, ID_NCM);

create table TB_CEST (
    CEST varchar(7) not null,
    DESCRICAO varchar(1024) not null,
    NCM_SH varchar(100),
    SEGMENTO varchar(100),
    constraint PK_TB_CEST primary key (CEST)
);

create table TB_TIPO_SERVICO (
    ID_TIPO_SERVICO integer not null,
    DESCRICAO varchar(600) not null,
    constraint PK_TB_TIPO_SERVICO primary key (ID_TIPO_SERVICO),
    constraint CK_TB_TIPO_SERVICO check (ID_TIPO_SERVICO between 1 and 99
                                         or ID_TIPO_SERVICO between 101 and 9999)
);

set term ^ ;

/* The service tree: each group (code up to 99) at the root, each subitem (code above 99) under
   its group; IMAGE_IDX 1 marks a subitem, the only rows a user may choose. */
create procedure PR_TIPO_SERVICO_TREEVIEW
returns (
    ID integer,
    PARENT_ID integer,
    ID_TIPO_SERVICO integer,
    DESCRICAO varchar(600),
    IMAGE_IDX integer)
as
begin
    for select t.ID_TIPO_SERVICO, t.DESCRICAO
          from TB_TIPO_SERVICO t
         order by t.ID_TIPO_SERVICO
          into :ID_TIPO_SERVICO, :DESCRICAO
    do
    begin
        ID = ID_TIPO_SERVICO;
        if (ID_TIPO_SERVICO > 99) then
        begin
            PARENT_ID = ID_TIPO_SERVICO / 100;
            IMAGE_IDX = 1;
        end
        else
        begin
            PARENT_ID = null;
            IMAGE_IDX = 0;
        end
        suspend;
    end
end^

set term ; ^
