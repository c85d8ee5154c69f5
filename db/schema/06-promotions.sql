/* Promotions: a named list of products with a promotional price each and one validity date.
   A promotion is in force while its validity date is after the current date; where several
   in force hold a product, the one with the latest validity counts (the changed-prices
   report and the scale load apply this). Written only by the promotion register. */

create generator GEN_TBPROMOCAO_ID;

create table TBPROMOCAO (
    PRM_IDPROMOCAO integer not null,
    PRM_DESCRICAO varchar(100),
    PRM_DTVALIDADE date,
    PRM_IDUSUARIO integer,
    PRM_DTCADASTRO timestamp,
    constraint PK_TBPROMOCAO primary key (PRM_IDPROMOCAO)
);

create index IDX_TBPROMOCAO_VALIDADE on TBPROMOCAO (PRM_DTVALIDADE);

/* A null price means that no price was typed. */
create table TBPROMOCAO_ITEM (
    PRMI_IDPROMOCAO integer not null,
    PRMI_IDPRODUTO integer not null,
    PRMI_VLRPROMOCIONAL numeric(18, 4),
    constraint PK_TBPROMOCAO_ITEM primary key (PRMI_IDPROMOCAO, PRMI_IDPRODUTO),
    constraint FK_TBPROMOCAO_ITEM_PROMOCAO foreign key (PRMI_IDPROMOCAO)
        references TBPROMOCAO (PRM_IDPROMOCAO) on delete cascade
);

create index IDX_TBPROMOCAO_ITEM_PRODUTO on TBPROMOCAO_ITEM (PRMI_IDPRODUTO);

/* The promotion list: every promotion with its number of items and its creator's nickname. */
create view VW_PROMOCAO (PRM_IDPROMOCAO, PRM_DESCRICAO, PRM_DTVALIDADE, PRM_IDUSUARIO,
    PRM_DTCADASTRO, PRM_QUANTITENS, PRM_USUAPELIDO) as
select P.PRM_IDPROMOCAO, P.PRM_DESCRICAO, P.PRM_DTVALIDADE, P.PRM_IDUSUARIO, P.PRM_DTCADASTRO,
       (select count(*) from TBPROMOCAO_ITEM I where I.PRMI_IDPROMOCAO = P.PRM_IDPROMOCAO),
       U.USU_APELIDO
from TBPROMOCAO P
left join TBUSUARIO U on U.USU_IDUSUARIO = P.PRM_IDUSUARIO;

/* The items of a promotion with the product's description and normal unit price. */
create view VW_PROMOCAO_ITEM (PRMI_IDPROMOCAO, PRMI_IDPRODUTO, PRMI_PRODDESCRICAO,
    PRMI_VLRPROMOCIONAL, PRMI_PRODVLRUNITARIO) as
select I.PRMI_IDPROMOCAO, I.PRMI_IDPRODUTO, P.PROD_DESCRICAO, I.PRMI_VLRPROMOCIONAL,
       P.PROD_VLRUNITARIO
from TBPROMOCAO_ITEM I
left join TBPRODUTO P on P.PROD_IDPRODUTO = I.PRMI_IDPRODUTO;
