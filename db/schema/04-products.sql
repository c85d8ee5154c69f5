/* Products: the tax situations a product, a tax type or a stock-count line points to
   (SIT_TRIBUTA "S": the ICMS rate applies; SIT_SERVICO "S": a service). Definition only; the
   products' schema completes it. */

create table TBSITTRIBUTARIA (
    SIT_IDSITTRIBUTARIA char(1) not null,
    SIT_DESCRICAO varchar(60),
    SIT_TRIBUTA char(1) default 'N',
    SIT_SERVICO char(1) default 'N',
    constraint PK_TBSITTRIBUTARIA primary key (SIT_IDSITTRIBUTARIA)
);
