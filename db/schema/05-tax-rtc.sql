/* Tax: the catalogue of IBS/CBS tax classifications (cClassTrib) the company may use, with the
   rate type, the reductions of IBS and CBS (percent) and the document kinds each one is valid
   for ("1" valid, "0" not). The code is typed by the user; its first three digits are the CST. */

create table TB_RTC_CLASSIFICACAO (
    CCLASSTRIB varchar(6) not null,
    CST_IBSCBS varchar(3) not null,
    DESCRICAO varchar(500),
    TIPO_ALIQUOTA varchar(40),
    P_RED_IBS numeric(15, 4) default 0,
    P_RED_CBS numeric(15, 4) default 0,
    IND_NFE char(1) default '0',
    IND_NFCE char(1) default '0',
    IND_CTE char(1) default '0',
    IND_CTEOS char(1) default '0',
    constraint PK_TB_RTC_CLASSIFICACAO primary key (CCLASSTRIB),
    constraint CK_TB_RTC_CLASSIFICACAO_NFE check (IND_NFE in ('0', '1')),
    constraint CK_TB_RTC_CLASSIFICACAO_NFCE check (IND_NFCE in ('0', '1')),
    constraint CK_TB_RTC_CLASSIFICACAO_CTE check (IND_CTE in ('0', '1')),
    constraint CK_TB_RTC_CLASSIFICACAO_CTEOS check (IND_CTEOS in ('0', '1')),
    constraint CK_TB_RTC_CLASSIFICACAO_RED check (P_RED_IBS between 0 and 100
                                                  and P_RED_CBS between 0 and 100)
);
