/* Tax: the fiscal classes, which fix an item's ICMS, IPI, PIS and COFINS situations and rates
   by NCM (dotted form "22.03.00.0.0"), CFOP and destination state. The three identify a class:
   one class per NCM, CFOP and UF. IPI_CST is stored padded with spaces to two characters. */

create table TB_CLASSE_FISCAL (
    ID_CLASSE_FISCAL integer not null,
    NCM varchar(12) not null,
    CFOP integer not null,
    UF varchar(2) not null,
    ICMS_CST char(2),
    ICMS_CSOSN varchar(3),
    IPI_CST char(2),
    PIS_CST char(2),
    COFINS_CST char(2),
    ICMS_ALIQUOTA numeric(15, 4) default 0,
    ICMS_BASE_CALCULO numeric(15, 4) default 0,
    IPI_ALIQUOTA numeric(15, 4) default 0,
    PIS_ALIQUOTA numeric(15, 4) default 0,
    COFINS_ALIQUOTA numeric(15, 4) default 0,
    ST_BASE_CALCULO numeric(15, 4) default 0,
    ST_ALIQUOTA numeric(15, 4) default 0,
    ST_MVA numeric(15, 4) default 0,
    constraint PK_TB_CLASSE_FISCAL primary key (ID_CLASSE_FISCAL),
    constraint UK_TB_CLASSE_FISCAL unique (NCM, CFOP, UF)
);

set term ^ ;

/* The class of a dotted NCM, a CFOP and a state: its columns, or no row when there is none
   (never a row of zeros). */
create procedure PR_CLASSE_FISCAL_CONS (
    NCM varchar(12),
    CFOP integer,
    UF varchar(2))
returns (
    ID_CLASSE_FISCAL integer,
    ICMS_CST char(2),
    ICMS_CSOSN varchar(3),
    IPI_CST char(2),
    PIS_CST char(2),
    COFINS_CST char(2),
    ICMS_ALIQUOTA numeric(15, 4),
    ICMS_BASE_CALCULO numeric(15, 4),
    IPI_ALIQUOTA numeric(15, 4),
    PIS_ALIQUOTA numeric(15, 4),
    COFINS_ALIQUOTA numeric(15, 4),
    ST_BASE_CALCULO numeric(15, 4),
    ST_ALIQUOTA numeric(15, 4),
    ST_MVA numeric(15, 4))
as
begin
    for select c.ID_CLASSE_FISCAL, c.ICMS_CST, c.ICMS_CSOSN, c.IPI_CST, c.PIS_CST,
               c.COFINS_CST, c.ICMS_ALIQUOTA, c.ICMS_BASE_CALCULO, c.IPI_ALIQUOTA,
               c.PIS_ALIQUOTA, c.COFINS_ALIQUOTA, c.ST_BASE_CALCULO, c.ST_ALIQUOTA, c.ST_MVA
          from TB_CLASSE_FISCAL c
         where c.NCM = :NCM and c.CFOP = :CFOP and c.UF = :UF
          into :ID_CLASSE_FISCAL, :ICMS_CST, :ICMS_CSOSN, :IPI_CST, :PIS_CST, :COFINS_CST,
               :ICMS_ALIQUOTA, :ICMS_BASE_CALCULO, :IPI_ALIQUOTA, :PIS_ALIQUOTA,
               :COFINS_ALIQUOTA, :ST_BASE_CALCULO, :ST_ALIQUOTA, :ST_MVA
    do
        suspend;
end^

set term ; ^
