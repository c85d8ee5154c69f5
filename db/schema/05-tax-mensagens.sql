/* Tax: stock texts for the additional information of a note (fiscal messages). */

create generator GEN_TBMENSAGEMNF_ID;

create table TBMENSAGEMNF (
    MSG_IDMENSAGEMNF integer not null,
    MSG_MENSAGEM varchar(300),
    constraint PK_TBMENSAGEMNF primary key (MSG_IDMENSAGEMNF)
);
